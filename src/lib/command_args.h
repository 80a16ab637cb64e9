// Reading a command's values: page arguments by key and kind (read by the shell's one reader),
// and the values the shell injects (application handle, calling window, shared states).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/webview/app.h"
#include "platform/webview/command.h"
#include "platform/webview/command_arguments.h"
#include "src/mention_notice/notice.h"

namespace teamloft {

using platform::Json;
using platform::Result;
using platform::TextMap;

// A body that succeeds with nothing answers JSON null.
struct Nothing {};

// The program's own kind: a mention notice in its object or array form.
platform::Result<Notice> read_notice(const platform::CommandRequest& request, std::string_view key);

// --- value specifications: one type per kind, keyed by a compile-time string ----------------

template <std::size_t N>
struct Key {
  char text[N]{};
  constexpr Key(const char (&source)[N]) { std::copy_n(source, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

#define TEAMLOFT_ARG_KIND(Name, Type, reader)                               \
  template <Key K>                                                          \
  struct Name {                                                             \
    using type = Type;                                                      \
    static platform::Result<type> read(platform::CommandRequest& request) { \
      return reader(request, K.view());                                     \
    }                                                                       \
  };

TEAMLOFT_ARG_KIND(Text, std::string, platform::read_text)
TEAMLOFT_ARG_KIND(OptionalText, std::optional<std::string>, platform::read_optional_text)
TEAMLOFT_ARG_KIND(Flag, bool, platform::read_flag)
TEAMLOFT_ARG_KIND(OptionalFlag, std::optional<bool>, platform::read_optional_flag)
TEAMLOFT_ARG_KIND(Unsigned, std::uint64_t, platform::read_unsigned)
TEAMLOFT_ARG_KIND(JsonValue, Json, platform::read_json_value)
TEAMLOFT_ARG_KIND(OptionalJson, std::optional<Json>, platform::read_optional_json)
TEAMLOFT_ARG_KIND(OptionalTextMap, std::optional<TextMap>, platform::read_optional_text_map)
TEAMLOFT_ARG_KIND(NoticeArg, Notice, read_notice)
TEAMLOFT_ARG_KIND(Channel, platform::ByteChannel, platform::read_channel)

#undef TEAMLOFT_ARG_KIND

struct AppArg {
  using type = std::reference_wrapper<platform::App>;
  static platform::Result<type> read(platform::CommandRequest& request) {
    return std::ref(*request.app);
  }
};

// The calling window; in this shell every webview is the single webview of its window, so the
// calling webview and the calling native window are the same object.
struct WindowArg {
  using type = platform::Window;
  static platform::Result<type> read(platform::CommandRequest& request) {
    return platform::calling_window(request);
  }
};

template <class T>
struct StateArg {
  using type = std::reference_wrapper<T>;
  static platform::Result<type> read(platform::CommandRequest& request) {
    return std::ref(platform::managed_state<T>(*request.app));
  }
};

}  // namespace teamloft
