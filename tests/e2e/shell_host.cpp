// A test host of the Qt WebEngine shell: the stand-in page from a dist folder on disk (the real
// program embeds its assets) and a few commands that the end-to-end driver calls.
//
//   shell_host <dist-folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "platform/webview/app.h"
#include "platform/webview/qt/qt_backend.h"
#include "platform/webview/runtime.h"

namespace {

using platform::App;
using platform::CommandRequest;
using platform::Json;

// Files of the dist folder by key ("/index.html"). Keys with ".." are refused outright.
class DiskAssets final : public platform::AssetProvider {
 public:
  explicit DiskAssets(std::filesystem::path root) : root_(std::move(root)) {}

  std::optional<std::string> get(std::string_view key) const override {
    if (key.find("..") != std::string_view::npos || key.empty() || key.front() != '/') {
      return std::nullopt;
    }
    std::ifstream file(root_ / std::filesystem::path(key.substr(1)), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  std::vector<std::string> script_hashes(std::string_view) const override { return {}; }
  std::vector<std::string> keys() const override {
    std::vector<std::string> keys;
    for (const auto& entry : std::filesystem::directory_iterator(root_)) {
      keys.push_back("/" + entry.path().filename().string());
    }
    return keys;
  }

 private:
  std::filesystem::path root_;
};

// Byte j of message i: recognisable, so the page can check order and content.
std::string message_bytes(std::size_t index, std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t j = 0; j < size; ++j) bytes[j] = static_cast<char>((index * 7 + j) % 251);
  return bytes;
}

std::optional<platform::ByteChannel> channel_argument(const CommandRequest& request) {
  if (request.body.is_bytes() || !request.body.json().contains("channel")) return std::nullopt;
  const Json& value = request.body.json()["channel"];
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  if (text.rfind(platform::kChannelPrefix, 0) != 0) return std::nullopt;
  try {
    const auto id = std::stoul(text.substr(platform::kChannelPrefix.size()));
    return platform::ByteChannel{request.webview_label, static_cast<std::uint32_t>(id)};
  } catch (...) {
    return std::nullopt;
  }
}

void send_messages(App& app, platform::ByteChannel channel, std::vector<std::size_t> sizes) {
  platform::spawn_task([&app, channel, sizes]() -> platform::Task<void> {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      auto sent = app.send_channel_message(channel, message_bytes(i, sizes[i]));
      if (!sent) co_return;
    }
    (void)app.send_channel_message(channel, std::string());
    co_return;
  });
}

Json window_state(CommandRequest& request) {
  auto window = platform::calling_window(request);
  auto size = window.inner_size();
  auto id = window.native_id();
  auto decorated = window.is_decorated();
  return Json{{"label", window.label()},
              {"decorated", decorated ? Json(*decorated) : Json(nullptr)},
              {"width", size ? Json(size->width) : Json(nullptr)},
              {"height", size ? Json(size->height) : Json(nullptr)},
              {"nativeId", id ? Json(*id) : Json(nullptr)}};
}

bool handle(App& app, CommandRequest&& request) {
  const std::string& command = request.command;
  if (command == "test_echo") {
    if (request.body.is_bytes()) {
      const std::string& bytes = request.body.bytes();
      Json values = Json::array();
      for (unsigned char c : bytes) values.push_back(c);
      request.reply.resolve(Json{{"byteLength", bytes.size()}, {"bytes", values}});
    } else {
      request.reply.resolve(request.body.json());
    }
    return true;
  }
  if (command == "test_fail") {
    request.reply.reject("the test command failed on purpose");
    return true;
  }
  if (command == "test_emit") {
    const Json& args = request.body.json();
    auto sent = app.emit_to_all_windows(args.value("event", std::string("test-event")),
                                        args.value("payload", Json(nullptr)));
    if (!sent) return request.reply.reject(sent.error_text()), true;
    request.reply.resolve(Json(nullptr));
    return true;
  }
  if (command == "test_channel") {
    auto channel = channel_argument(request);
    if (!channel) return request.reply.reject("test_channel needs a channel"), true;
    std::vector<std::size_t> sizes;
    for (const auto& size : request.body.json().value("sizes", Json::array())) {
      sizes.push_back(size.get<std::size_t>());
    }
    request.reply.resolve(Json(sizes.size()));
    send_messages(app, *channel, std::move(sizes));
    return true;
  }
  if (command == "test_window") {
    request.reply.resolve(window_state(request));
    return true;
  }
  if (command == "test_exit") {
    request.reply.resolve(Json(nullptr));
    app.exit(0);
    return true;
  }
  return false;
}

platform::AppContext test_context(const std::string& dist) {
  platform::WindowOptions main;
  main.label = "main";
  main.title = "Teamloft";
  main.url = "index.html";
  main.inner_size = platform::LogicalSize{800, 600};
  main.position = platform::PhysicalPosition{64, 48};
  main.decorations = false;
  main.incognito = true;

  platform::AppContext context;
  context.product_name = "Teamloft";
  context.version = "0.0.0-test";
  context.identifier = "com.teamloft.e2e";
  context.windows.push_back(main);
  context.assets = std::make_shared<DiskAssets>(dist);
  context.content_security_policy =
      "default-src 'self'; script-src 'self'; img-src 'self' data:; style-src 'self'";
  return context;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <dist-folder>\n", argv[0]);
    return 2;
  }
  auto context = test_context(argv[1]);
  auto backend = platform::qt::make_qt_backend(argc, argv, context);
  App app(context, std::move(backend));
  app.set_command_handler(
      [&app](CommandRequest&& request) { return handle(app, std::move(request)); });
  return app.run();
}
