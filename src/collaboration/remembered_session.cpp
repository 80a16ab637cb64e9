/*
 * Turns a session into JSON text for the credential store and reads such text back. Writing gives
 * an object; reading also takes an array holding the same values by position. Reading goes over
 * the text twice: a streaming check first refuses what a parsed value could no longer show, then
 * the value is built and handed to the reader for its form. Both save functions share the one
 * writer, so a session that cannot be written never reaches the store or the lane.
 */
#include "src/collaboration/remembered_session.h"

#include <array>
#include <cstddef>
#include <utility>

#include "platform/base/json.h"
#include "src/collaboration/sign_in_store.h"

namespace teamloft::collaboration {
namespace {

using platform::Json;

constexpr std::size_t kMaxNesting = 128;
// A name's index here is also its index in `seen_`, so the two arrays must keep the same length.
constexpr std::array<std::string_view, 3> kMembers = {"base", "token", "organization_id"};

// First pass over the text: enforces the nesting limit and finds members named twice at the top
// level, which the value reader would otherwise let the last one win.
class ShapeCheck : public nlohmann::json_sax<Json> {
 public:
  // Set by each callback that returns false, since that stops the parse and this text is then the
  // caller's error. It stays empty while the text passes.
  std::string failure;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool key(string_t& name) override {
    // Depth 1 is the inside of the outermost container. Members of nested objects, and of objects
    // inside a top-level array, are deeper and may repeat, as may top-level names not listed in
    // `kMembers`.
    if (depth_ != 1) return true;
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
      if (name != kMembers[i]) continue;
      if (seen_[i]) {
        failure = "duplicate field `" + name + "`";
        return false;
      }
      seen_[i] = true;
    }
    return true;
  }
  // Reached for malformed text only; a refusal by `enter` or `key` ends the parse with its own
  // text.
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception&) override {
    failure = "invalid JSON at byte " + std::to_string(position);
    return false;
  }

 private:
  bool enter() {
    // Counted before the test, so 128 open containers pass and the 129th is refused. Objects and
    // arrays share the count.
    if (++depth_ > kMaxNesting) {
      failure = "recursion limit exceeded";
      return false;
    }
    return true;
  }
  bool leave() {
    --depth_;
    return true;
  }
  std::size_t depth_ = 0;
  std::array<bool, 3> seen_{};
};

// Two layers: an empty optional is a success meaning no organization, while an error means the
// value had the wrong type.
platform::Result<std::optional<std::string>> optional_text(const Json& value) {
  if (value.is_null()) return std::optional<std::string>();
  if (value.is_string()) return std::optional<std::string>(value.get<std::string>());
  return platform::error("invalid type for `organization_id`, expected a string or null");
}

// `base` is checked fully before `token`, so an empty object reports `base` as missing. Unknown
// members are ignored, and an absent `organization_id` counts the same as null.
platform::Result<Session> session_from_object(const Json& object) {
  Session session;
  const auto base = object.find("base");
  if (base == object.end()) return platform::error("missing field `base`");
  if (!base->is_string()) return platform::error("invalid type for `base`, expected a string");
  const auto token = object.find("token");
  if (token == object.end()) return platform::error("missing field `token`");
  if (!token->is_string()) return platform::error("invalid type for `token`, expected a string");
  session.base = base->get<std::string>();
  session.token = token->get<std::string>();
  if (const auto org = object.find("organization_id"); org != object.end()) {
    auto id = optional_text(*org);
    if (!id) return id.error();
    session.organization_id = std::move(id).value();
  }
  return session;
}

platform::Result<Session> session_from_array(const Json& array) {
  // Two elements are base and token without an organization; a third may be a string or null. One
  // element gives "invalid length 1, expected struct Session with 3 elements".
  if (array.size() < 2 || array.size() > 3) {
    return platform::error("invalid length " + std::to_string(array.size()) +
                           ", expected struct Session with 3 elements");
  }
  if (!array[0].is_string() || !array[1].is_string()) {
    return platform::error("invalid type, expected a string");
  }
  // Filled by position, so the order here must follow that of Session's own members.
  Session session{array[0].get<std::string>(), array[1].get<std::string>(), std::nullopt};
  if (array.size() == 3) {
    auto id = optional_text(array[2]);
    if (!id) return id.error();
    session.organization_id = std::move(id).value();
  }
  return session;
}

}  // namespace

platform::Result<std::string> write_remembered_session(const Session& session) {
  platform::RecordJson form;
  form["base"] = session.base;
  form["token"] = session.token;
  // Without an organization the member is still written, as null, which `optional_text` reads back
  // as none.
  form["organization_id"] = session.organization_id ? platform::RecordJson(*session.organization_id)
                                                    : platform::RecordJson(nullptr);
  std::string bytes;
  bytes.reserve(128);
  try {
    // Strict: a text that is not UTF-8 cannot be remembered faithfully, so nothing is stored.
    bytes = form.dump(-1, ' ', false, platform::RecordJson::error_handler_t::strict);
  } catch (const nlohmann::json::exception&) {
    return platform::error(kCouldNotRememberSignIn);
  }
  return bytes;
}

platform::Result<Session> parse_saved_session(std::string_view bytes) {
  // Only JSON white space may come before the value; the general reader would skip a byte order
  // mark too.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return platform::error("expected value at byte 0");
  ShapeCheck check;
  // Must come before the value is built: with "token" given twice, the parsed object would hold
  // just the last one and nothing would show the clash. Here it ends as "duplicate field `token`".
  if (!Json::sax_parse(bytes, &check)) return platform::error(std::move(check.failure));
  const auto value = platform::parse_json(bytes);
  if (!value) return platform::error("invalid JSON");
  if (value->is_object()) return session_from_object(*value);
  if (value->is_array()) return session_from_array(*value);
  // Valid JSON of another kind ends here: the text 5 gives "invalid type: number, expected struct
  // Session".
  return platform::error(std::string("invalid type: ") + value->type_name() +
                         ", expected struct Session");
}

platform::Result<void> save_remembered_session(const Session& session,
                                               platform::CredentialStore& store) {
  auto bytes = write_remembered_session(session);
  if (!bytes) return bytes.error();
  return remember_sign_in(store, *bytes);
}

platform::Task<platform::Result<void>> save_remembered_session(
    const Session& session, platform::CredentialLane& keyring,
    std::function<void()> ended_unheard) {
  // Not a coroutine: the bytes are made now, from the session as it is at the call.
  auto bytes = write_remembered_session(session);
  // No write was started, so `ended_unheard` is dropped uncalled and the error comes back as a
  // finished task.
  if (!bytes) return platform::ready_task(platform::Result<void>(bytes.error()));
  // The bytes are handed over by value, so the task does not depend on `session` staying alive or
  // unchanged.
  return remember_sign_in(keyring, std::move(*bytes), std::move(ended_unheard));
}

}  // namespace teamloft::collaboration
