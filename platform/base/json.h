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

// Strict reader: the whole text must be one JSON value (no byte-order mark before it), nested
// at most kMaxJsonDepth deep. Nothing on failure.
std::optional<Json> parse_json(std::string_view text);

// Compact writer. Invalid UTF-8 in strings is replaced rather than thrown on.
std::string write_json(const Json& value);
std::string write_json(const RecordJson& value);

}  // namespace platform
