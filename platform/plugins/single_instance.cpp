#include "platform/plugins/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "platform/base/json.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/app_tasks.h"

namespace platform {
namespace {

using Socket = asio::local::stream_protocol::socket;
using Endpoint = asio::local::stream_protocol::endpoint;
constexpr std::uint32_t kMaxMessageBytes = 1 << 20;
// How long a second start keeps trying to reach the running instance, which may have just taken
// the role and not be listening yet.
constexpr auto kHandOverDeadline = std::chrono::seconds(5);

std::string current_folder() {
  std::error_code ignored;
  return std::filesystem::current_path(ignored).string();
}

std::string frame(const std::string& payload) {
  const auto size = static_cast<std::uint32_t>(payload.size());
  std::string framed(reinterpret_cast<const char*>(&size), sizeof size);
  return framed + payload;
}

// Only a process of the same user may hand over arguments, or take them.
bool peer_is_same_user(int fd) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
  return credentials.uid == geteuid();
}

// The longest name a socket address holds (the path's terminating zero excluded).
constexpr std::size_t kMaxSocketName = sizeof(sockaddr_un::sun_path) - 1;

std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// A name in Linux's abstract socket namespace, for when no path fits: one per user and per
// socket path that would have been used, so instances of different runtime folders stay apart.
std::string abstract_name(std::string_view wanted_path) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(wanted_path)));
  return std::string(1, '\0') + "teamloft-" + std::to_string(geteuid()) + "-" + hash;
}

// Sends this start's arguments to the instance at `endpoint` and waits for its acknowledgement,
// retrying a refused connection until the deadline (the holder of the role may not listen yet).
// True when the running instance took them.
bool hand_over(const Endpoint& endpoint, const std::string& message) {
  const auto deadline = std::chrono::steady_clock::now() + kHandOverDeadline;
  for (;;) {
    asio::io_context local;
    Socket socket(local);
    boost::system::error_code connected = asio::error::would_block;
    bool acknowledged = false;
    socket.async_connect(endpoint, [&](boost::system::error_code ec) {
      connected = ec;
      if (ec || !peer_is_same_user(socket.native_handle())) return;
      auto framed = std::make_shared<std::string>(frame(message));
      asio::async_write(socket, asio::buffer(*framed),
                        [&, framed](boost::system::error_code ec, std::size_t) {
                          if (ec) return;
                          auto ack = std::make_shared<char>(0);
                          asio::async_read(socket, asio::buffer(ack.get(), 1),
                                           [&, ack](boost::system::error_code ec, std::size_t) {
                                             acknowledged = !ec && *ack == '1';
                                           });
                        });
    });
    local.run_until(deadline);
    if (acknowledged) return true;
    const bool refused = connected == boost::system::errc::connection_refused ||
                         connected == boost::system::errc::no_such_file_or_directory;
    if (!refused || std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Takes the role of the running instance for `path`: a lock on a file beside the socket, held for
// the life of the process, so that of two starts at the same moment exactly one wins. False when
// another process holds it.
Result<bool> take_path_role(const std::string& path, int& lock_fd) {
  const std::string lock_path = path + ".lock";
  lock_fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_fd < 0) return error("cannot open " + lock_path + ": " + std::strerror(errno));
  if (::flock(lock_fd, LOCK_EX | LOCK_NB) == 0) return true;
  const int failure = errno;
  ::close(lock_fd);
  lock_fd = -1;
  if (failure == EWOULDBLOCK) return false;
  return error("cannot lock " + lock_path + ": " + std::strerror(failure));
}

Result<void> bind_and_listen(asio::local::stream_protocol::acceptor& acceptor,
                             const Endpoint& endpoint, const std::string& path) {
  boost::system::error_code ec;
  acceptor.open(asio::local::stream_protocol(), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec && !path.empty()) ::chmod(path.c_str(), 0600);
  if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    boost::system::error_code ignored;
    acceptor.close(ignored);
    return error(ec.message());
  }
  return success();
}

struct Handshake {
  std::vector<std::string> args;
  std::string cwd;
};

// Reads one second start's message and acknowledges it; nothing when it is not a valid one.
Task<std::optional<Handshake>> read_handshake(Socket& socket) {
  std::uint32_t size = 0;
  co_await asio::async_read(socket, asio::buffer(&size, sizeof size), asio::use_awaitable);
  if (size > kMaxMessageBytes) co_return std::nullopt;
  std::string payload(size, '\0');
  co_await asio::async_read(socket, asio::buffer(payload), asio::use_awaitable);
  auto message = parse_json(payload);
  if (!message || !message->is_object() || !message->value("args", Json()).is_array()) {
    co_return std::nullopt;
  }
  Handshake handshake;
  for (const auto& arg : (*message)["args"]) {
    if (arg.is_string()) handshake.args.push_back(arg.get<std::string>());
  }
  const Json cwd = message->value("cwd", Json(""));
  if (cwd.is_string()) handshake.cwd = cwd.get<std::string>();
  co_await asio::async_write(socket, asio::buffer("1", 1), asio::use_awaitable);
  co_return handshake;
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
  ~Listener() {
    if (lock_fd >= 0) ::close(lock_fd);
  }
  asio::local::stream_protocol::acceptor acceptor;
  int lock_fd = -1;
};

SingleInstancePlugin::SingleInstancePlugin(std::string socket_name, std::vector<std::string> args,
                                           SecondInstanceCallback callback)
    : socket_name_(std::move(socket_name)),
      args_(std::move(args)),
      callback_(std::move(callback)) {}

// The accept loop, which holds the listener, is one of the App's tasks: it ends with the App's
// tasks (at quit, or when the App goes), and the socket closes with the loop.
SingleInstancePlugin::~SingleInstancePlugin() = default;

Result<void> SingleInstancePlugin::initialize(App& app) {
  // A start never fails for want of single-instance: whatever stops it, the program runs alone
  // and says so once.
  std::string failure;
  try {
    auto taken = take_role();
    if (taken) {
      if (handed_off_) {
        listener_.reset();
      } else {
        start_accepting(app);
      }
      return success();
    }
    failure = taken.error_text();
  } catch (const std::exception& caught) {
    failure = caught.what();
  }
  listener_.reset();
  std::fprintf(stderr, "Teamloft: starting without single-instance (%s)\n", failure.c_str());
  return success();
}

Result<void> SingleInstancePlugin::take_role() {
  const std::string message = write_json(Json{{"args", args_}, {"cwd", current_folder()}});
  listener_ = std::make_shared<Listener>(runtime_context());
  auto folder = runtime_folder();
  const std::string path = folder ? *folder + "/" + socket_name_ : std::string();

  if (folder && path.size() <= kMaxSocketName) {
    auto role = take_path_role(path, listener_->lock_fd);
    if (!role) return role.error();
    if (!*role) {
      if (hand_over(Endpoint(path), message)) {
        handed_off_ = true;
        return success();
      }
      return error("the running instance did not answer at " + path);
    }
    // The role is ours, so a socket file left there belongs to an ended process.
    ::unlink(path.c_str());
    auto bound = bind_and_listen(listener_->acceptor, Endpoint(path), path);
    if (!bound) return error("cannot listen at " + path + ": " + bound.error_text());
    return success();
  }

  // No path fits a socket address: the abstract namespace, where binding is itself the role
  // (a taken name refuses the bind) and the name vanishes with its process.
  const std::string name = abstract_name(folder ? path : "/" + socket_name_);
  const Endpoint endpoint(name);
  auto bound = bind_and_listen(listener_->acceptor, endpoint, std::string());
  if (bound) return success();
  if (hand_over(endpoint, message)) {
    handed_off_ = true;
    return success();
  }
  return error("cannot listen for a second start: " + bound.error_text());
}

void SingleInstancePlugin::start_accepting(App& app) {
  auto listener = listener_;
  auto callback = callback_;
  auto timeout = handshake_timeout_;
  App* app_ptr = &app;
  spawn_app_task(app_ptr, [listener, callback, timeout, app_ptr]() -> Task<void> {
    for (;;) {
      auto socket =
          std::make_shared<Socket>(co_await listener->acceptor.async_accept(asio::use_awaitable));
      if (!peer_is_same_user(socket->native_handle())) continue;
      // Each second start on its own task, with its own deadline: one that stalls mid-message
      // neither blocks the starts after it nor holds its connection for long.
      spawn_app_task(app_ptr, [socket, callback, timeout, app_ptr]() -> Task<void> {
        Alarm deadline(co_await asio::this_coro::executor, monotonic_now() + timeout, [socket] {
          boost::system::error_code ignored;
          socket->close(ignored);
        });
        std::optional<Handshake> handshake;
        try {
          handshake = co_await read_handshake(*socket);
        } catch (const boost::system::system_error&) {
          // A second start that went away or stalled mid-message hands over nothing.
        }
        if (!handshake) co_return;
        app_ptr->post([app_ptr, callback, handshake = std::move(*handshake)] {
          callback(*app_ptr, handshake.args, handshake.cwd);
        });
      });
    }
  });
}

}  // namespace platform
