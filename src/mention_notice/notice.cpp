/*
 * Turns the page's JSON into a Notice and back, and separately judges its contents. The name table
 * and `field` share one index order, which both readers and the writer walk, so the two must
 * change together. Reading checks only the shape: exactly eight strings, from an object or an
 * array. Limits on those strings apply only once a caller runs `is_valid_notice` on the result.
 */
#include "src/mention_notice/notice.h"

#include <array>
#include <optional>

#include "platform/base/json_describe.h"
#include "platform/base/utf8.h"
#include "platform/base/uuid.h"

namespace teamloft {
namespace {

constexpr std::array<const char*, 8> kFields{
    "org", "organizationName", "user", "channel", "message", "author", "channelName", "theme"};
constexpr char kExpecting[] = "struct Notice";

// The index is not range-checked: callers pass only positions in `kFields`.
std::string* field(Notice& notice, std::size_t index) {
  std::array<std::string*, 8> fields{
      &notice.org,    &notice.organization_name, &notice.user, &notice.channel, &notice.message,
      &notice.author, &notice.channel_name,      &notice.theme};
  return fields[index];
}

std::optional<std::size_t> parse_notice_field(const std::string& key) {
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (key == kFields[i]) return i;
  }
  return std::nullopt;
}

platform::Error invalid_type(const platform::Json& value, const char* expected) {
  return platform::error("invalid type: " + platform::describe_json(value) + ", expected " +
                         expected);
}

platform::Result<Notice> notice_from_seq(const platform::Json& array) {
  Notice notice;
  // Elements are judged in order, so a wrong type is reported before a short length: `[1]` fails
  // on its number, `["a"]` with "invalid length 1".
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (i >= array.size()) {
      return platform::error("invalid length " + std::to_string(array.size()) +
                             ", expected struct Notice with 8 elements");
    }
    if (!array[i].is_string()) return invalid_type(array[i], "a string");
    *field(notice, i) = array[i].get<std::string>();
  }
  if (array.size() > kFields.size()) {
    return platform::error("invalid length " + std::to_string(array.size()) +
                           ", expected fewer elements in array");
  }
  return notice;
}

platform::Result<Notice> notice_from_map(const platform::Json& object) {
  Notice notice;
  std::array<bool, 8> seen{};
  for (const auto& [key, value] : object.items()) {
    auto index = parse_notice_field(key);
    if (!index) {
      std::string expected;
      for (const char* name : kFields) {
        expected += (expected.empty() ? "`" : ", `") + std::string(name) + "`";
      }
      return platform::error("unknown field `" + key + "`, expected one of " + expected);
    }
    if (seen[*index]) return platform::error("duplicate field `" + key + "`");
    if (!value.is_string()) return invalid_type(value, "a string");
    *field(notice, *index) = value.get<std::string>();
    seen[*index] = true;
  }
  // Reports the first gap in field order, whatever the object's own order: `{}` gives "missing
  // field `org`".
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (!seen[i]) return platform::error(std::string("missing field `") + kFields[i] + "`");
  }
  return notice;
}

bool is_display_text(const std::string& text) {
  // Counts characters, not bytes: 200 two-byte letters take 400 bytes and still pass.
  const std::size_t characters = platform::count_scalar_values(text);
  return characters >= 1 && characters <= 200;
}

bool is_channel_id(const std::string& text) {
  // The loop below would accept an empty text, so it is refused here. Bytes equal characters for a
  // passing id, as only ASCII is let through.
  if (text.empty() || text.size() > 200) return false;
  for (char c : text) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                    c == ':' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

platform::Result<Notice> read_notice_arg(const platform::Json& value) {
  if (value.is_array()) return notice_from_seq(value);
  if (value.is_object()) return notice_from_map(value);
  return invalid_type(value, kExpecting);
}

bool is_valid_notice(const Notice& notice) {
  // The theme has only an upper limit, in bytes, so an empty one passes.
  return platform::parse_uuid(notice.org) && platform::parse_uuid(notice.user) &&
         platform::parse_uuid(notice.message) && is_channel_id(notice.channel) &&
         is_display_text(notice.author) && is_display_text(notice.channel_name) &&
         is_display_text(notice.organization_name) && notice.theme.size() <= 40;
}

platform::RecordJson notice_record(const Notice& notice) {
  platform::RecordJson record;
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    // The cast only lets `field` serve a const notice; the text is read, never written.
    record[kFields[i]] = *field(const_cast<Notice&>(notice), i);
  }
  return record;
}

std::string serialize_notice(const Notice& notice) {
  return platform::write_json(notice_record(notice));
}

}  // namespace teamloft
