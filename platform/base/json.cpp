#include "platform/base/json.h"

namespace platform {
namespace {

// The library's own tree builder, with a bound on how deep arrays and objects may nest. Writing
// and comparing a value recurse once per level, so text from outside that nests without end
// would otherwise overflow the stack long after it was read.
class BoundedDomBuilder {
 public:
  using Builder = nlohmann::detail::json_sax_dom_parser<Json>;
  explicit BoundedDomBuilder(Json& result) : builder_(result, /*allow_exceptions=*/false) {}

  bool null() { return builder_.null(); }
  bool boolean(bool value) { return builder_.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return builder_.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return builder_.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return builder_.number_float(value, text);
  }
  bool string(Json::string_t& value) { return builder_.string(value); }
  bool binary(Json::binary_t& value) { return builder_.binary(value); }
  bool key(Json::string_t& value) { return builder_.key(value); }
  bool start_object(std::size_t size) { return enter() && builder_.start_object(size); }
  bool start_array(std::size_t size) { return enter() && builder_.start_array(size); }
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

  bool too_deep() const { return too_deep_; }

 private:
  bool enter() {
    if (++depth_ <= kMaxJsonDepth) return true;
    too_deep_ = true;
    return false;
  }
  Builder builder_;
  std::size_t depth_ = 0;
  bool too_deep_ = false;
};

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
  // The library skips a leading byte-order mark; here it is a character before the value.
  if (text.starts_with("\xEF\xBB\xBF")) return std::nullopt;
  Json value;
  BoundedDomBuilder builder(value);
  const bool parsed = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json,
                                      /*strict=*/true);
  if (!parsed || builder.too_deep() || value.is_discarded()) return std::nullopt;
  return value;
}

std::string write_json(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string write_json(const RecordJson& value) {
  return value.dump(-1, ' ', false, RecordJson::error_handler_t::replace);
}

}  // namespace platform
