// A test host of the Qt WebEngine shell: the stand-in page from a dist folder on disk (the real
// program embeds its assets) and a few commands that the end-to-end driver calls.
//
//   shell_host <dist-folder>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "platform/runtime/runtime.h"
#include "platform/webview/app.h"
#include "platform/webview/app_tasks.h"
#include "platform/webview/event_outbox.h"
#include "platform/webview/qt/qt_backend.h"

namespace {

using platform::App;
using platform::CommandRequest;
using platform::Json;

// Files of the dist folder by key ("/index.html"). Keys with ".." are refused outright.
class DiskAssets final : public platform::AssetProvider {
 public:
  explicit DiskAssets(std::filesystem::path root) : root_(std::move(root)) {}

  // Answers nullopt for a refused key and for a file that cannot be opened. An empty file is still
  // found and gives an empty string.
  std::optional<std::string> get(std::string_view key) const override {
    if (key.find("..") != std::string_view::npos || key.empty() || key.front() != '/') {
      return std::nullopt;
    }
    // The leading slash has to go, because appending an absolute path to root_ would replace root_
    // instead of extending it: "/index.html" becomes "index.html", then <root>/index.html. Binary
    // mode and the stream iterators keep every byte, zero bytes included.
    std::ifstream file(root_ / std::filesystem::path(key.substr(1)), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  std::vector<std::string> script_hashes(std::string_view) const override { return {}; }
  // Lists the top level only and does not descend, although get() also reads keys such as
  // "/assets/app.js". A subfolder's own name appears among the keys, the order is whatever the
  // file system gives, and a root_ that does not exist makes the iterator throw.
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
  // The cast to char keeps the byte's bit pattern for values above 127. Message 0 starts 0, 1, 2
  // and message 1 starts 7, 8, 9; after 250 the values wrap to 0, so message 36 starts at 252 %
  // 251 = 1.
  for (std::size_t j = 0; j < size; ++j) bytes[j] = static_cast<char>((index * 7 + j) % 251);
  return bytes;
}

// Reads the "channel" argument, a string made of kChannelPrefix and a number. The label comes from
// the request and not from the page's text, so the channel belongs to the webview that called. All
// malformed input ends in the same nullopt.
std::optional<platform::ByteChannel> channel_argument(const CommandRequest& request) {
  if (request.body.is_bytes() || !request.body.json().contains("channel")) return std::nullopt;
  const Json& value = request.body.json()["channel"];
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  if (text.rfind(platform::kChannelPrefix, 0) != 0) return std::nullopt;
  try {
    // stoul throws when no number follows the prefix or when it does not fit an unsigned long; the
    // catch turns both into nullopt.
    const auto id = std::stoul(text.substr(platform::kChannelPrefix.size()));
    return platform::ByteChannel{request.webview_label, static_cast<std::uint32_t>(id)};
  } catch (...) {
    return std::nullopt;
  }
}

// Sends one message per entry of sizes, in order, then an empty one as the end mark. A size of 0
// in the list therefore looks the same to the page as the end. The task holds app by reference, so
// app must outlive it; channel and sizes are captured by copy because this function's parameters
// are gone when it returns.
void send_messages(App& app, platform::ByteChannel channel, std::vector<std::size_t> sizes) {
  platform::spawn_app_task(&app, [&app, channel, sizes]() -> platform::Task<void> {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      auto sent = app.send_channel_message(channel, message_bytes(i, sizes[i]));
      // The first failed send ends the task, and the empty end message is not sent either.
      if (!sent) co_return;
    }
    (void)app.send_channel_message(channel, std::string());
    co_return;
  });
}

// Describes the window that made the call. Each query can fail on its own and then gives null for
// its field, so one failure does not cost the driver the other values.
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

// What the host saw of its windows, for the driver to read back. Main thread only.
struct HostLog {
  // Grows in the order things happened and is not cleared between reads. Entries look like
  // "main:CloseRequested", "tray:menu:first" or "main:permission:" and a number.
  std::vector<std::string> entries;
  // Labels of windows whose close requests are prevented. test_keep_open changes the set and the
  // window event handler in main() consults it.
  std::set<std::string> keep_open;
};

// The switch has no default, so a compiler that checks enum switches can point out a new kind; a
// value outside the four gives "?".
std::string event_name(platform::WindowEventKind kind) {
  switch (kind) {
    case platform::WindowEventKind::CloseRequested:
      return "CloseRequested";
    case platform::WindowEventKind::Destroyed:
      return "Destroyed";
    case platform::WindowEventKind::Focused:
      return "Focused";
    case platform::WindowEventKind::Unfocused:
      return "Unfocused";
  }
  return "?";
}

// The bytes check matters because handle_windows() calls this before it looks at the command, so
// the binary body of test_echo passes through here too. A missing label gives an empty string.
std::string label_argument(const CommandRequest& request) {
  if (request.body.is_bytes()) return {};
  return request.body.json().value("label", std::string());
}

// Window lifecycle commands: open a second window, keep it from closing, close or destroy it.
bool handle_windows(App& app, HostLog& log, CommandRequest& request) {
  const std::string& command = request.command;
  const std::string label = label_argument(request);
  if (command == "test_open_window") {
    platform::WindowOptions options;
    options.label = label;
    options.title = "Teamloft " + label;
    options.inner_size = platform::LogicalSize{320, 240};
    // Beside the main window, which starts at x = 64 and is 800 wide: at scale factor 1 its
    // content ends at 864, left of 1000.
    options.position = platform::PhysicalPosition{1000, 100};
    options.url = request.body.json().value("url", std::string("index.html"));
    options.decorations = !request.body.json().value("frameless", false);
    auto created = app.create_window(options);
    // The comma expression answers the request and then returns true. True means that the command
    // was recognised, not that it succeeded; the failures below follow the same pattern.
    if (!created) return request.reply.reject(created.error_text()), true;
    auto id = created->native_id();
    // The window exists at this point, so a missing native id is answered with null and not with
    // an error.
    request.reply.resolve(id ? Json(*id) : Json(nullptr));
    return true;
  }
  if (command == "test_keep_open") {
    // A call without "keep" releases the window. Repeating either form is harmless, since
    // inserting a present label or erasing an absent one changes nothing.
    if (request.body.json().value("keep", false)) {
      log.keep_open.insert(label);
    } else {
      log.keep_open.erase(label);
    }
    request.reply.resolve(Json(nullptr));
    return true;
  }
  if (command == "test_close" || command == "test_destroy") {
    auto window = app.find_window(label);
    if (!window) return request.reply.reject("no window " + label), true;
    // The two commands differ in this call only; both need an existing window and pass on the
    // call's own error text.
    auto done = command == "test_close" ? window->close() : window->destroy();
    if (!done) return request.reply.reject(done.error_text()), true;
    request.reply.resolve(Json(nullptr));
    return true;
  }
  if (command == "test_window_log") {
    request.reply.resolve(Json{{"entries", log.entries}, {"labels", app.window_labels()}});
    return true;
  }
  if (command == "test_tray") {
    platform::TrayOptions options;
    options.id = "main-tray";
    options.tooltip = "Teamloft";
    options.icon = platform::Icon{std::string(16 * 16 * 4, '\0'), 16, 16};
    // Four bytes per pixel, 16 * 16 * 4 = 1024 in all. The fourth byte of each pixel is 0xff,
    // which makes the icon opaque.
    for (std::size_t i = 0; i < options.icon.rgba.size(); i += 4) {
      options.icon.rgba[i] = '\x2f';
      options.icon.rgba[i + 1] = '\x5b';
      options.icon.rgba[i + 2] = '\xea';
      options.icon.rgba[i + 3] = '\xff';
    }
    options.menu = {{"first", "First item"}, {"second", "Second item"}};
    platform::TrayHandlers handlers;
    // Runs long after this command has been answered, so it refers to the log that main() owns and
    // to nothing local.
    handlers.on_menu_item = [&log](const std::string& id) {
      log.entries.push_back("tray:menu:" + id);
    };
    handlers.on_click = [&log](platform::TrayClick click) {
      log.entries.push_back("tray:click:" + std::to_string(static_cast<int>(click)));
    };
    auto created = app.create_tray(options, std::move(handlers));
    if (!created) return request.reply.reject(created.error_text()), true;
    request.reply.resolve(Json(nullptr));
    return true;
  }
  if (command == "test_geometry") {
    // Moves and sizes a window, then reports what the shell sees of it and of the screens.
    auto window = app.find_window(label);
    if (!window) return request.reply.reject("no window " + label), true;
    const Json& args = request.body.json();
    auto moved = window->set_position({args.value("x", 0), args.value("y", 0)});
    // Runs even if the move failed, and one message covers both calls. Absent arguments count as
    // 0. The answer carries no geometry; test_window_geometry reads it.
    auto sized = window->set_size({args.value("width", 0u), args.value("height", 0u)});
    if (!moved || !sized) return request.reply.reject("unable to place the window"), true;
    request.reply.resolve(Json(nullptr));
    return true;
  }
  if (command == "test_window_geometry") {
    auto window = app.find_window(label);
    if (!window) return request.reply.reject("no window " + label), true;
    auto position = window->outer_position();
    auto size = window->inner_size();
    // A result around an optional: the first check below asks whether the query worked, the second
    // whether it found a monitor. Either one failing gives null.
    auto monitor = window->current_monitor();
    Json monitors = Json::array();
    for (const auto& m : app.monitors()) {
      monitors.push_back({{"name", m.name},
                          {"x", m.position.x},
                          {"y", m.position.y},
                          {"width", m.size.width},
                          {"height", m.size.height},
                          {"scale", m.scale_factor}});
    }
    auto primary = app.primary_monitor();
    request.reply.resolve(
        Json{{"x", position ? Json(position->x) : Json(nullptr)},
             {"y", position ? Json(position->y) : Json(nullptr)},
             {"width", size ? Json(size->width) : Json(nullptr)},
             {"height", size ? Json(size->height) : Json(nullptr)},
             {"monitor", monitor && *monitor ? Json((*monitor)->name) : Json(nullptr)},
             {"primary", primary ? Json(primary->name) : Json(nullptr)},
             {"monitors", monitors}});
    return true;
  }
  if (command == "test_flags") {
    // Read when the command arrives, so it shows what the process environment holds after
    // start-up. An unset variable and an empty one give the same answer.
    const char* flags = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
    request.reply.resolve(Json(flags ? flags : ""));
    return true;
  }
  return false;
}

// Offers the request to handle_windows() first. That call takes it by reference, and for a command
// it does not know it leaves the reply unanswered, so the branches below can still use it. False
// means that neither function knows the command.
bool handle(App& app, HostLog& log, CommandRequest&& request) {
  if (handle_windows(app, log, request)) return true;
  const std::string& command = request.command;
  if (command == "test_echo") {
    if (request.body.is_bytes()) {
      const std::string& bytes = request.body.bytes();
      Json values = Json::array();
      // Through unsigned char, because plain char may be signed and byte 0xff would then reach the
      // page as -1 instead of 255.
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
  if (command == "test_emit_burst") {
    // {"n": 0} ... {"n": count - 1} through an outbox, handed to the page `perTurn` at a time.
    const Json& args = request.body.json();
    const int count = args.value("count", 0);
    platform::EventOutbox outbox(app, args.value("event", std::string("test-event")),
                                 {.events = args.value("perTurn", std::size_t{512})});
    // A count of 0 or less emits nothing. The reply gives the count once these calls have returned
    // and does not say that the page has received the events.
    for (int n = 0; n < count; ++n) outbox.emit_to_all_windows(Json{{"n", n}});
    request.reply.resolve(Json(count));
    return true;
  }
  if (command == "test_channel") {
    auto channel = channel_argument(request);
    if (!channel) return request.reply.reject("test_channel needs a channel"), true;
    std::vector<std::size_t> sizes;
    for (const auto& size : request.body.json().value("sizes", Json::array())) {
      sizes.push_back(size.get<std::size_t>());
    }
    // Answered before the sending starts and before sizes is moved away. The end message is not
    // counted: sizes of [3, 10] resolve to 2, and three messages follow.
    request.reply.resolve(Json(sizes.size()));
    send_messages(app, *channel, std::move(sizes));
    return true;
  }
  if (command == "test_window") {
    request.reply.resolve(window_state(request));
    return true;
  }
  if (command == "test_exit") {
    // Answered before the exit is requested, so the page's call is not left open by the shutdown.
    request.reply.resolve(Json(nullptr));
    app.exit(0);
    return true;
  }
  return false;
}

// One undecorated main window at a fixed place and size, so the driver has known values to compare
// with. The label "main" is also the prefix of this window's log entries.
platform::AppContext test_context(const std::string& dist) {
  platform::WindowOptions main;
  main.label = "main";
  main.title = "Teamloft";
  main.url = "index.html";
  main.inner_size = platform::LogicalSize{800, 600};
  main.position = platform::PhysicalPosition{64, 48};
  main.decorations = false;
  main.incognito = true;
  // Lets the permission check run without real devices; the driver checks it was appended.
  main.additional_browser_args = "--use-fake-device-for-media-stream";

  platform::AppContext context;
  context.product_name = "Teamloft";
  context.version = "0.0.0-test";
  context.identifier = "com.teamloft.e2e";
  context.windows.push_back(main);
  context.assets = std::make_shared<DiskAssets>(dist);
  // Scripts and styles may come from the page's own origin only, so inline ones are blocked; this
  // agrees with script_hashes() returning none. Images may also be data: URLs.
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
  // The command, window event, permission and tray handlers keep references to this object, so it
  // has to stay in scope for as long as app.run() does.
  HostLog log;
  app.set_command_handler(
      [&app, &log](CommandRequest&& request) { return handle(app, log, std::move(request)); });
  app.add_window_event_handler(
      [&log](const platform::Window& window, const platform::WindowEvent& event) {
        // Logged before the decision below, so a window that is kept open still leaves a
        // "CloseRequested" entry for the driver to find.
        log.entries.push_back(window.label() + ":" + event_name(event.kind));
        if (event.kind == platform::WindowEventKind::CloseRequested &&
            log.keep_open.count(window.label())) {
          event.prevent();
        }
      });
  // Microphone yes, camera no, the rest to the browser's default.
  app.set_permission_callback([&log](const platform::Window& window, unsigned kind) {
    log.entries.push_back(window.label() + ":permission:" + std::to_string(kind));
    if (kind == platform::kMicrophone) return platform::PermissionAnswer::Allow;
    if (kind == platform::kCamera) return platform::PermissionAnswer::Deny;
    return platform::PermissionAnswer::Default;
  });
  auto ran = app.run();
  // Status 101 marks a run that failed and 2 a missing argument; otherwise the value that run()
  // gave becomes the exit status.
  if (!ran) {
    std::fprintf(stderr, "%s\n", ran.error_text().c_str());
    return 101;
  }
  return *ran;
}
