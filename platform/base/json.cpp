#include "platform/base/json.h"

#include <limits>

namespace platform {
namespace {

// The library's own tree builder, with a bound on how deep arrays and objects may nest and on
// the estimated size of the tree. Writing and comparing a value recurse once per level, so text
// from outside that nests without end would otherwise overflow the stack long after it was read;
// and a small text of many empty values would otherwise take many times its size in memory.
class BoundedDomBuilder {
 public:
  using Builder = nlohmann::detail::json_sax_dom_parser<Json>;
  BoundedDomBuilder(Json& result, std::size_t size_limit)
      : builder_(result, /*allow_exceptions=*/false), size_left_(size_limit) {}

  bool null() { return spend(0) && builder_.null(); }
  bool boolean(bool value) { return spend(0) && builder_.boolean(value); }
  bool number_integer(Json::number_integer_t value) {
    return spend(0) && builder_.number_integer(value);
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    return spend(0) && builder_.number_unsigned(value);
  }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return spend(0) && builder_.number_float(value, text);
  }
  bool string(Json::string_t& value) { return spend(value.size()) && builder_.string(value); }
  bool binary(Json::binary_t& value) { return spend(value.size()) && builder_.binary(value); }
  bool key(Json::string_t& value) { return spend(value.size()) && builder_.key(value); }
  bool start_object(std::size_t size) { return spend(0) && enter() && builder_.start_object(size); }
  bool start_array(std::size_t size) { return spend(0) && enter() && builder_.start_array(size); }
  bool end_object() {
    --depth_;
    return builder_.end_object();
  }
  bool end_array() {
    --depth_;
    return builder_.end_array();
  }
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& failure) {
    return builder_.parse_error(position, token, failure);
  }

  bool refused() const { return too_deep_ || too_large_; }

 private:
  bool spend(std::size_t bytes) {
    const std::size_t cost = kJsonNodeFootprint + bytes;
    if (cost <= size_left_) {
      size_left_ -= cost;
      return true;
    }
    too_large_ = true;
    return false;
  }
  bool enter() {
    if (++depth_ <= kMaxJsonDepth) return true;
    too_deep_ = true;
    return false;
  }
  Builder builder_;
  std::size_t depth_ = 0;
  std::size_t size_left_;
  bool too_deep_ = false;
  bool too_large_ = false;
};

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
  return parse_json(text, std::numeric_limits<std::size_t>::max());
}

std::optional<Json> parse_json(std::string_view text, std::size_t size_limit) {
  // The library skips a leading byte-order mark; here it is a character before the value.
  if (text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
  Json value;
  BoundedDomBuilder builder(value, size_limit);
  const bool parsed = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json,
                                      /*strict=*/true);
  if (!parsed || builder.refused() || value.is_discarded()) return std::nullopt;
  return value;
}

std::string write_json(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string write_json(const RecordJson& value) {
  return value.dump(-1, ' ', false, RecordJson::error_handler_t::replace);
}

}  // namespace platform
