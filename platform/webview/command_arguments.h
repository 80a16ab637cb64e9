// The one reader of a command's arguments, for the program's commands and the built-in ones
// alike, and the shell's sentences for what it cannot read. Each reader takes the value under
// `key` by kind; an arguments value that is not an object counts as one without keys, and raw
// bytes fail every read by key.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/webview/app.h"
#include "platform/webview/command.h"

namespace platform {

using TextMap = std::map<std::string, std::string>;

// "command {} missing required key {}"
Error missing_argument(const CommandRequest& request, std::string_view key);
// "invalid args `{}` for command `{}`: {}"
Error invalid_argument(const CommandRequest& request, std::string_view key, std::string_view why);
// The JSON reader's message inside an invalid-argument error: "invalid type: {}, expected {}".
std::string invalid_type(const Json& value, std::string_view expected);

Result<std::string> read_text(const CommandRequest& request, std::string_view key);
Result<std::optional<std::string>> read_optional_text(const CommandRequest& request,
                                                      std::string_view key);
Result<bool> read_flag(const CommandRequest& request, std::string_view key);
Result<std::optional<bool>> read_optional_flag(const CommandRequest& request, std::string_view key);
// A number written without fraction or exponent, from 0 to the largest value of the type.
Result<std::uint64_t> read_unsigned(const CommandRequest& request, std::string_view key);
Result<std::uint32_t> read_unsigned_32(const CommandRequest& request, std::string_view key);
Result<double> read_number(const CommandRequest& request, std::string_view key);
Result<std::vector<std::string>> read_texts(const CommandRequest& request, std::string_view key);
Result<Json> read_json_value(const CommandRequest& request, std::string_view key);
Result<std::optional<Json>> read_optional_json(const CommandRequest& request, std::string_view key);
Result<std::optional<TextMap>> read_optional_text_map(const CommandRequest& request,
                                                      std::string_view key);
// A byte channel of the calling page, given by its reference "__CHANNEL__:{id}".
Result<ByteChannel> read_channel(const CommandRequest& request, std::string_view key);

// The present member under `key`: nothing when absent, an error for a bytes payload.
Result<const Json*> find_argument(const CommandRequest& request, std::string_view key);

// Answers the call with a failed read's error: true when `value` failed, so a body that reads
// its arguments one by one stops at the first bad one.
template <class T>
bool refused(const CommandRequest& request, const Result<T>& value) {
  if (value) return false;
  request.reply.reject(value.error_text());
  return true;
}

}  // namespace platform
