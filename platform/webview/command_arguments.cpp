/*
 * Reads one named argument out of a command's JSON body, checks its kind and returns a typed value
 * or a ready-made error sentence. Every typed reader starts at find_argument, which separates a
 * bytes payload, an absent key and a present member. Readers of required values go through a
 * helper that turns absence into an error, while the optional ones turn absence and JSON null
 * alike into an empty optional. Results are copies, except for the pointer from find_argument,
 * which points into the request. Nothing here answers the call; errors go back to the caller.
 */
#include "platform/webview/command_arguments.h"

#include <charconv>
#include <limits>

#include "platform/base/json_describe.h"

namespace platform {
namespace {

// `value` is the JSON that failed, which may be an element inside the argument, while `key` stays
// the argument's own name.
Error wrong_type(const CommandRequest& request, std::string_view key, const Json& value,
                 std::string_view expected) {
  return invalid_argument(request, key, invalid_type(value, expected));
}

// The member under `key` that a required kind needs: absent is the missing-argument error.
Result<const Json*> required(const CommandRequest& request, std::string_view key) {
  // Three outcomes meet here: an error for a bytes payload, a null pointer for an absent key, and
  // a pointer to the member. Just the null pointer is turned into an error, so a JSON null still
  // counts as present and each reader decides about it.
  auto value = find_argument(request, key);
  if (value && !*value) return missing_argument(request, key);
  return value;
}

// Only integers written without fraction or exponent are integers to the JSON reader; 2.0, 1e3
// and anything beyond 2^64 - 1 arrive as floating point and are refused.
std::optional<std::uint64_t> whole_number(const Json& number) {
  // Unsigned comes first because the signed test below also holds for unsigned values, and 2^64 -
  // 1 read as int64 would look negative and be refused.
  if (number.is_number_unsigned()) return number.get<std::uint64_t>();
  // A Json built in C++ from a signed int is held as signed even when it is not negative, so 5
  // made that way passes here and -5 does not.
  if (number.is_number_integer() && number.get<std::int64_t>() >= 0) {
    return static_cast<std::uint64_t>(number.get<std::int64_t>());
  }
  return std::nullopt;
}

}  // namespace

Error missing_argument(const CommandRequest& request, std::string_view key) {
  return error("command " + request.command + " missing required key " + std::string(key));
}

Error invalid_argument(const CommandRequest& request, std::string_view key, std::string_view why) {
  return error("invalid args `" + std::string(key) + "` for command `" + request.command +
               "`: " + std::string(why));
}

std::string invalid_type(const Json& value, std::string_view expected) {
  return "invalid type: " + describe_json(value) + ", expected " + std::string(expected);
}

Result<const Json*> find_argument(const CommandRequest& request, std::string_view key) {
  // This test must precede json(), since std::get throws when the variant holds bytes.
  if (request.body.is_bytes()) {
    return error("command " + request.command + " expected a value for key " + std::string(key) +
                 " but the IPC call used a bytes payload");
  }
  const Json& args = request.body.json();
  if (!args.is_object()) return static_cast<const Json*>(nullptr);
  auto found = args.find(key);
  // The pointer refers to the request's own body, so it is valid only while that body lives
  // unchanged.
  return found == args.end() ? nullptr : &*found;
}

Result<std::string> read_text(const CommandRequest& request, std::string_view key) {
  auto value = required(request, key);
  if (!value) return value.error();
  if (!(*value)->is_string()) return wrong_type(request, key, **value, "a string");
  return (*value)->get<std::string>();
}

Result<std::optional<std::string>> read_optional_text(const CommandRequest& request,
                                                      std::string_view key) {
  auto value = find_argument(request, key);
  if (!value) return value.error();
  // Absent and null read the same, but a value of another kind is still an error and not an empty
  // result.
  if (!*value || (*value)->is_null()) return std::optional<std::string>();
  if (!(*value)->is_string()) return wrong_type(request, key, **value, "a string");
  return std::optional<std::string>((*value)->get<std::string>());
}

Result<bool> read_flag(const CommandRequest& request, std::string_view key) {
  auto value = required(request, key);
  if (!value) return value.error();
  if (!(*value)->is_boolean()) return wrong_type(request, key, **value, "a boolean");
  return (*value)->get<bool>();
}

Result<std::optional<bool>> read_optional_flag(const CommandRequest& request,
                                               std::string_view key) {
  auto value = find_argument(request, key);
  if (!value) return value.error();
  if (!*value || (*value)->is_null()) return std::optional<bool>();
  if (!(*value)->is_boolean()) return wrong_type(request, key, **value, "a boolean");
  return std::optional<bool>((*value)->get<bool>());
}

// 7 is accepted; -1, 7.0 and "7" are all refused with the same "expected u64" message.
Result<std::uint64_t> read_unsigned(const CommandRequest& request, std::string_view key) {
  auto value = required(request, key);
  if (!value) return value.error();
  auto number = whole_number(**value);
  if (!number) return wrong_type(request, key, **value, "u64");
  return *number;
}

Result<std::uint32_t> read_unsigned_32(const CommandRequest& request, std::string_view key) {
  auto value = required(request, key);
  if (!value) return value.error();
  auto number = whole_number(**value);
  // The range is tested before the cast, which would otherwise wrap: 4294967296 would become 0.
  if (!number || *number > std::numeric_limits<std::uint32_t>::max()) {
    return wrong_type(request, key, **value, "u32");
  }
  return static_cast<std::uint32_t>(*number);
}

// Integers are accepted too, so 3 reads as 3.0; beyond 2^53 an integer may be rounded to the
// nearest double.
Result<double> read_number(const CommandRequest& request, std::string_view key) {
  auto value = required(request, key);
  if (!value) return value.error();
  if (!(*value)->is_number()) return wrong_type(request, key, **value, "a number");
  return (*value)->get<double>();
}

Result<std::vector<std::string>> read_texts(const CommandRequest& request, std::string_view key) {
  auto value = required(request, key);
  if (!value) return value.error();
  if (!(*value)->is_array()) return wrong_type(request, key, **value, "a sequence");
  std::vector<std::string> texts;
  for (const auto& element : **value) {
    // One bad element fails the whole read, and the message describes that element. An empty array
    // gives an empty vector.
    if (!element.is_string()) return wrong_type(request, key, element, "a string");
    texts.push_back(element.get<std::string>());
  }
  return texts;
}

// Null is a value here: a key holding null succeeds with a null Json, and only an absent key
// fails.
Result<Json> read_json_value(const CommandRequest& request, std::string_view key) {
  auto value = required(request, key);
  if (!value) return value.error();
  return **value;
}

// The caller cannot tell null from an absent key, unlike with read_json_value.
Result<std::optional<Json>> read_optional_json(const CommandRequest& request,
                                               std::string_view key) {
  auto value = find_argument(request, key);
  if (!value) return value.error();
  if (!*value || (*value)->is_null()) return std::optional<Json>();
  return std::optional<Json>(**value);
}

Result<std::optional<TextMap>> read_optional_text_map(const CommandRequest& request,
                                                      std::string_view key) {
  auto value = find_argument(request, key);
  if (!value) return value.error();
  if (!*value || (*value)->is_null()) return std::optional<TextMap>();
  if (!(*value)->is_object()) return wrong_type(request, key, **value, "a map");
  TextMap map;
  for (const auto& [name, text] : (*value)->items()) {
    // A null entry is not skipped: {"a": null} fails the read, though null for the whole argument
    // gives an empty optional.
    if (!text.is_string()) return wrong_type(request, key, text, "a string");
    map.emplace(name, text.get<std::string>());
  }
  return std::optional<TextMap>(std::move(map));
}

Result<ByteChannel> read_channel(const CommandRequest& request, std::string_view key) {
  auto text = read_text(request, key);
  if (!text) return text.error();
  const std::string_view prefix = kChannelPrefix;
  auto refused = [&] {
    return error("invalid channel value `" + *text + "`, expected a string in the `" +
                 std::string(prefix) + "ID` format");
  };
  // The size test also refuses the prefix with no digits after it.
  if (text->size() <= prefix.size() || !text->starts_with(prefix)) return refused();
  std::uint32_t id = 0;
  const char* begin = text->data() + prefix.size();
  const char* end = text->data() + text->size();
  auto [stop, problem] = std::from_chars(begin, end, id);
  // from_chars takes no sign or leading space for an unsigned type, reports ids above 4294967295
  // as a problem, and stops at the first non-digit. So "7" gives 7, while "-7" and "7x" are
  // refused, the latter because `stop` is short of `end`.
  if (problem != std::errc() || stop != end) return refused();
  // The id is paired with the calling webview's label, so the channel always belongs to the page
  // that made the call.
  return ByteChannel{request.webview_label, id};
}

}  // namespace platform
