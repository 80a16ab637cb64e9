#include "platform/webview/builtin_support.h"

namespace platform::builtin {
namespace {

const char* kind_name(const Json& value) {
  return value.type_name();
}

std::string expected(const char* what, const Json& value) {
  return std::string("expected ") + what + ", found " + kind_name(value);
}

// A present value, or the missing-argument answer (also for a bytes payload).
const Json* required(const CommandRequest& request, const char* key) {
  if (request.body.is_bytes()) {
    request.reply.reject("command " + request.command + " expected a value for key " + key +
                         " but the IPC call used a bytes payload");
    return nullptr;
  }
  const Json* value = argument(request, key);
  if (!value) reject_missing(request, key);
  return value;
}

}  // namespace

void offer(App& app, std::string key, BuiltinCommand command) {
  if (!app.has_builtin(key)) app.register_builtin(std::move(key), std::move(command));
}

const Json* argument(const CommandRequest& request, const char* key) {
  if (request.body.is_bytes() || !request.body.json().is_object()) return nullptr;
  auto found = request.body.json().find(key);
  return found == request.body.json().end() ? nullptr : &*found;
}

void reject_missing(const CommandRequest& request, const char* key) {
  request.reply.reject("command " + request.command + " missing required key " + key);
}

void reject_invalid(const CommandRequest& request, const char* key, const std::string& why) {
  request.reply.reject(std::string("invalid args `") + key + "` for command `" + request.command +
                       "`: " + why);
}

std::optional<std::string> read_text(const CommandRequest& request, const char* key) {
  const Json* value = required(request, key);
  if (!value) return std::nullopt;
  if (!value->is_string()) {
    reject_invalid(request, key, expected("a string", *value));
    return std::nullopt;
  }
  return value->get<std::string>();
}

std::optional<bool> read_flag(const CommandRequest& request, const char* key) {
  const Json* value = required(request, key);
  if (!value) return std::nullopt;
  if (!value->is_boolean()) {
    reject_invalid(request, key, expected("a boolean", *value));
    return std::nullopt;
  }
  return value->get<bool>();
}

std::optional<double> read_number(const CommandRequest& request, const char* key) {
  const Json* value = required(request, key);
  if (!value) return std::nullopt;
  if (!value->is_number()) {
    reject_invalid(request, key, expected("a number", *value));
    return std::nullopt;
  }
  return value->get<double>();
}

std::optional<std::uint64_t> read_unsigned(const CommandRequest& request, const char* key) {
  const Json* value = required(request, key);
  if (!value) return std::nullopt;
  if (!value->is_number_unsigned() &&
      !(value->is_number_integer() && value->get<std::int64_t>() >= 0)) {
    reject_invalid(request, key, expected("an unsigned integer", *value));
    return std::nullopt;
  }
  return value->get<std::uint64_t>();
}

std::optional<std::vector<std::string>> read_texts(const CommandRequest& request, const char* key) {
  const Json* value = required(request, key);
  if (!value) return std::nullopt;
  if (!value->is_array()) {
    reject_invalid(request, key, expected("a sequence of strings", *value));
    return std::nullopt;
  }
  std::vector<std::string> texts;
  for (const auto& element : *value) {
    if (!element.is_string()) {
      reject_invalid(request, key, expected("a string", element));
      return std::nullopt;
    }
    texts.push_back(element.get<std::string>());
  }
  return texts;
}

OptionalText read_optional_text(const CommandRequest& request, const char* key) {
  const Json* value = argument(request, key);
  if (!value || value->is_null()) return {true, std::nullopt};
  if (!value->is_string()) {
    reject_invalid(request, key, expected("a string", *value));
    return {};
  }
  return {true, value->get<std::string>()};
}

}  // namespace platform::builtin
