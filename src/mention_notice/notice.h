// The mention notice that the workspace page hands over: eight texts, identified by `message`.
#pragma once

#include <string>

#include "platform/base/json.h"
#include "platform/base/result.h"

namespace teamloft {

struct Notice {
  std::string org;
  std::string organization_name;
  std::string user;
  std::string channel;
  std::string message;
  std::string author;
  std::string channel_name;
  std::string theme;

  friend bool operator==(const Notice&, const Notice&) = default;
};

// Reads the object form (exactly the eight keys) or the array form (eight strings in field
// order). The error is the JSON reader's message, which the shell wraps in its argument error.
platform::Result<Notice> read_notice_arg(const platform::Json& value);
bool is_valid_notice(const Notice& notice);
// One compact object, keys in field order.
std::string serialize_notice(const Notice& notice);
platform::RecordJson notice_record(const Notice& notice);
inline Notice clone_notice(const Notice& notice) {
  return notice;
}

}  // namespace teamloft
