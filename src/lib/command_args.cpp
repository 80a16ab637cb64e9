#include "src/lib/command_args.h"

#include <charconv>
#include <limits>

#include "platform/base/json_describe.h"

namespace teamloft {
namespace {

using platform::CommandRequest;
using platform::error;

platform::Error invalid(const CommandRequest& request, std::string_view key, const Json& value,
                        std::string_view expected) {
  return error("invalid args `" + std::string(key) + "` for command `" + request.command +
               "`: invalid type: " + platform::describe_json(value) + ", expected " +
               std::string(expected));
}

platform::Error missing(const CommandRequest& request, std::string_view key) {
  return error("command " + request.command + " missing required key " + std::string(key));
}

// The member under `key`: nothing when absent (or when the arguments are not an object), an
// error when the page sent raw bytes.
platform::Result<const Json*> lookup(const CommandRequest& request, std::string_view key) {
  if (request.body.is_bytes()) {
    return error("command " + request.command + " expected a value for key " + std::string(key) +
                 " but the IPC call used a bytes payload");
  }
  const Json& args = request.body.json();
  if (!args.is_object()) return static_cast<const Json*>(nullptr);
  auto found = args.find(key);
  return found == args.end() ? nullptr : &*found;
}

}  // namespace

Result<std::string> read_text(const CommandRequest& request, std::string_view key) {
  auto value = lookup(request, key);
  if (!value) return value.error();
  if (!*value) return missing(request, key);
  if (!(*value)->is_string()) return invalid(request, key, **value, "a string");
  return (*value)->get<std::string>();
}

Result<std::optional<std::string>> read_optional_text(const CommandRequest& request,
                                                      std::string_view key) {
  auto value = lookup(request, key);
  if (!value) return value.error();
  if (!*value || (*value)->is_null()) return std::optional<std::string>();
  if (!(*value)->is_string()) return invalid(request, key, **value, "a string");
  return std::optional<std::string>((*value)->get<std::string>());
}

Result<bool> read_flag(const CommandRequest& request, std::string_view key) {
  auto value = lookup(request, key);
  if (!value) return value.error();
  if (!*value) return missing(request, key);
  if (!(*value)->is_boolean()) return invalid(request, key, **value, "a boolean");
  return (*value)->get<bool>();
}

Result<std::optional<bool>> read_optional_flag(const CommandRequest& request,
                                               std::string_view key) {
  auto value = lookup(request, key);
  if (!value) return value.error();
  if (!*value || (*value)->is_null()) return std::optional<bool>();
  if (!(*value)->is_boolean()) return invalid(request, key, **value, "a boolean");
  return std::optional<bool>((*value)->get<bool>());
}

Result<std::uint64_t> read_unsigned(const CommandRequest& request, std::string_view key) {
  auto value = lookup(request, key);
  if (!value) return value.error();
  if (!*value) return missing(request, key);
  const Json& number = **value;
  // Only integers written without fraction or exponent reach the two integer kinds; 2.0, 1e3
  // and anything beyond 2^64 - 1 arrive as floating point and are refused.
  if (number.is_number_unsigned()) return number.get<std::uint64_t>();
  if (number.is_number_integer() && number.get<std::int64_t>() >= 0) {
    return static_cast<std::uint64_t>(number.get<std::int64_t>());
  }
  return invalid(request, key, number, "u64");
}

Result<Json> read_json_value(const CommandRequest& request, std::string_view key) {
  auto value = lookup(request, key);
  if (!value) return value.error();
  if (!*value) return missing(request, key);
  return **value;
}

Result<std::optional<Json>> read_optional_json(const CommandRequest& request,
                                               std::string_view key) {
  auto value = lookup(request, key);
  if (!value) return value.error();
  if (!*value || (*value)->is_null()) return std::optional<Json>();
  return std::optional<Json>(**value);
}

Result<std::optional<TextMap>> read_optional_text_map(const CommandRequest& request,
                                                      std::string_view key) {
  auto value = lookup(request, key);
  if (!value) return value.error();
  if (!*value || (*value)->is_null()) return std::optional<TextMap>();
  if (!(*value)->is_object()) return invalid(request, key, **value, "a map");
  TextMap map;
  for (const auto& [name, text] : (*value)->items()) {
    if (!text.is_string()) return invalid(request, key, text, "a string");
    map.emplace(name, text.get<std::string>());
  }
  return std::optional<TextMap>(std::move(map));
}

Result<Notice> read_notice(const CommandRequest& request, std::string_view key) {
  auto value = lookup(request, key);
  if (!value) return value.error();
  if (!*value) return missing(request, key);
  auto notice = read_notice_arg(**value);
  if (!notice) {
    return error("invalid args `" + std::string(key) + "` for command `" + request.command +
                 "`: " + notice.error_text());
  }
  return std::move(notice).value();
}

Result<platform::ByteChannel> read_channel(const CommandRequest& request, std::string_view key) {
  auto value = lookup(request, key);
  if (!value) return value.error();
  if (!*value) return missing(request, key);
  if (!(*value)->is_string()) return invalid(request, key, **value, "a string");
  const std::string text = (*value)->get<std::string>();
  const std::string_view prefix = platform::kChannelPrefix;
  auto refused = [&] {
    return error("invalid channel value `" + text + "`, expected a string in the `" +
                 std::string(prefix) + "ID` format");
  };
  if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return refused();
  std::uint32_t id = 0;
  const char* begin = text.data() + prefix.size();
  const char* end = text.data() + text.size();
  auto [stop, problem] = std::from_chars(begin, end, id);
  if (problem != std::errc() || stop != end) return refused();
  return platform::ByteChannel{request.webview_label, id};
}

}  // namespace teamloft
