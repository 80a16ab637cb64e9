#include "platform/plugins/single_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "platform/base/json.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

using Socket = asio::local::stream_protocol::socket;
using Endpoint = asio::local::stream_protocol::endpoint;
constexpr std::uint32_t kMaxMessageBytes = 1 << 20;

std::string current_folder() {
  std::error_code ignored;
  return std::filesystem::current_path(ignored).string();
}

std::string frame(const std::string& payload) {
  const auto size = static_cast<std::uint32_t>(payload.size());
  std::string framed(reinterpret_cast<const char*>(&size), sizeof size);
  return framed + payload;
}

// Only a process of the same user may hand over arguments.
bool peer_is_same_user(int fd) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
  return credentials.uid == geteuid();
}

}  // namespace

Result<std::string> runtime_folder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
    return std::string(runtime);
  }
  const std::string folder = "/tmp/teamloft-" + std::to_string(geteuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return error(std::string("cannot create the runtime folder: ") + std::strerror(errno));
  }
  struct stat info {};
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
      (info.st_mode & 0077) != 0) {
    return error("the runtime folder " + folder + " is not private to this user");
  }
  return folder;
}

struct SingleInstancePlugin::Listener {
  explicit Listener(asio::io_context& context) : acceptor(context) {}
  asio::local::stream_protocol::acceptor acceptor;
  TaskHandle task;
};

SingleInstancePlugin::SingleInstancePlugin(std::string socket_name, std::vector<std::string> args,
                                           SecondInstanceCallback callback)
    : socket_name_(std::move(socket_name)),
      args_(std::move(args)),
      callback_(std::move(callback)) {}

SingleInstancePlugin::~SingleInstancePlugin() {
  // The accept loop holds the listener; aborting it closes the socket when the loop ends.
  if (listener_) abort_task(listener_->task);
}

Result<void> SingleInstancePlugin::initialize(App& app) {
  auto folder = runtime_folder();
  if (!folder) return folder.error();
  const std::string path = *folder + "/" + socket_name_;

  // A running instance answers: hand over and let this process end.
  {
    asio::io_context local;
    Socket socket(local);
    boost::system::error_code ec;
    socket.connect(Endpoint(path), ec);
    if (!ec && peer_is_same_user(socket.native_handle())) {
      Json message{{"args", args_}, {"cwd", current_folder()}};
      asio::write(socket, asio::buffer(frame(write_json(message))), ec);
      char ack = 0;
      if (!ec) asio::read(socket, asio::buffer(&ack, 1), ec);
      if (!ec && ack == '1') {
        handed_off_ = true;
        return success();
      }
    }
  }

  // This is the running instance: a stale socket from an ended process is replaced.
  ::unlink(path.c_str());
  listener_ = std::make_shared<Listener>(runtime_context());
  boost::system::error_code ec;
  listener_->acceptor.open(asio::local::stream_protocol(), ec);
  if (!ec) listener_->acceptor.bind(Endpoint(path), ec);
  if (!ec) ::chmod(path.c_str(), 0600);
  if (!ec) listener_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) return error("cannot listen for a second start: " + ec.message());

  auto listener = listener_;
  auto callback = callback_;
  App* app_ptr = &app;
  listener_->task = spawn_task([listener, callback, app_ptr]() -> Task<void> {
    for (;;) {
      Socket socket = co_await listener->acceptor.async_accept(asio::use_awaitable);
      if (!peer_is_same_user(socket.native_handle())) continue;
      try {
        std::uint32_t size = 0;
        co_await asio::async_read(socket, asio::buffer(&size, sizeof size), asio::use_awaitable);
        if (size > kMaxMessageBytes) continue;
        std::string payload(size, '\0');
        co_await asio::async_read(socket, asio::buffer(payload), asio::use_awaitable);
        auto message = parse_json(payload);
        if (!message || !message->is_object() || !message->value("args", Json()).is_array()) {
          continue;
        }
        std::vector<std::string> args;
        for (const auto& arg : (*message)["args"]) {
          if (arg.is_string()) args.push_back(arg.get<std::string>());
        }
        std::string cwd = message->value("cwd", Json("")).is_string()
                              ? message->value("cwd", std::string())
                              : std::string();
        co_await asio::async_write(socket, asio::buffer("1", 1), asio::use_awaitable);
        app_ptr->post([app_ptr, callback, args = std::move(args), cwd = std::move(cwd)] {
          callback(*app_ptr, args, cwd);
        });
      } catch (const boost::system::system_error&) {
        // A second start that went away mid-message hands over nothing.
      }
    }
  });
  return success();
}

}  // namespace platform
