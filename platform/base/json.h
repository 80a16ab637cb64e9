// JSON as the page and the services see it. Generic values keep their object members in
// ascending byte order of their keys; records keep their declared member order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// Generic value: objects are std::map-backed, so members come out in ascending key order.
using Json = nlohmann::json;
// Record: members in the order they were inserted (the record's declared order).
using RecordJson = nlohmann::ordered_json;

// How deep arrays and objects may nest in text from outside; deeper text is refused.
inline constexpr std::size_t kMaxJsonDepth = 128;

// What a value read from outside may cost in memory once parsed, estimated as it is read: every
// value and every member name counts kJsonNodeFootprint, and strings and names count their bytes
// as well. The footprint is what this library's tree spends on one small value measured in place
// (the value, its slot in its container, and the container or member node it brings), so ten
// bytes of text such as "[{},{},{}]" can cost some 250 bytes of memory.
inline constexpr std::size_t kJsonNodeFootprint = 80;

// Strict reader: the whole text must be one JSON value (no byte-order mark before it), nested
// at most kMaxJsonDepth deep. Nothing on failure.
std::optional<Json> parse_json(std::string_view text);
// The same, and nothing as soon as the estimated size of the value passes `size_limit` bytes:
// the reading stops there, so a text that would not fit costs no more than the limit.
std::optional<Json> parse_json(std::string_view text, std::size_t size_limit);

// Compact writer. Invalid UTF-8 in strings is replaced rather than thrown on.
std::string write_json(const Json& value);
std::string write_json(const RecordJson& value);

}  // namespace platform
