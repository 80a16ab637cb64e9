// The reply forms: what the page receives for each kind of body result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/json.h"
#include "src/lib/command_args.h"

namespace teamloft {

// A record writes its members in declared order; types opt in with `to_record()`.
template <class T>
concept Record = requires(const T& value) {
  { value.to_record() } -> std::convertible_to<platform::RecordJson>;
};

// The overloads are chosen by the static type of a body's result. A plain int would be ambiguous
// between bool and std::uint64_t, so a number has to arrive as std::uint64_t.
inline std::string reply_text(const Nothing&) {
  return "null";
}
inline std::string reply_text(bool value) {
  return value ? "true" : "false";
}
inline std::string reply_text(std::uint64_t value) {
  return std::to_string(value);
}
inline std::string reply_text(const std::string& value) {
  return platform::write_json(Json(value));
}
inline std::string reply_text(const Json& value) {
  return platform::write_json(value);
}
inline std::string reply_text(const platform::RecordJson& value) {
  return platform::write_json(value);
}
inline std::string reply_text(const TextMap& value) {
  return platform::write_json(Json(value));
}
// Goes through RecordJson rather than Json, which is what preserves the order of the members.
template <Record T>
std::string reply_text(const T& value) {
  return platform::write_json(value.to_record());
}
template <class T>
std::string reply_text(const std::optional<T>& value) {
  return value ? reply_text(*value) : "null";
}
// It stands after the optional form so that it can call it: a vector holding 1 and an empty
// optional gives [1,null]. The comma goes before each element but the first, and an empty vector
// gives [].
template <class T>
std::string reply_text(const std::vector<T>& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) text += ',';
    text += reply_text(values[i]);
  }
  return text + "]";
}

}  // namespace teamloft
