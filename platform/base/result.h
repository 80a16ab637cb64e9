// Errors as values: a result is either its value or the one sentence that reaches the page.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

// Carries failure as a return value: a function returns either its value or an Error, and both
// convert implicitly to Result. Callers test ok() before they read the value or the error.
// Result<void> has no value to hold, so it keeps a flag beside its Error.
struct Error {
  std::string text;
};

inline Error error(std::string text) {
  return Error{std::move(text)};
}

inline Error error(std::string_view text) {
  return Error{std::string(text)};
}

// Without this overload a string literal would be ambiguous, as it converts equally well to
// std::string and std::string_view.
inline Error error(const char* text) {
  return Error{text};
}

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error failure) : state_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Throws std::bad_variant_access when the result holds an Error, as do the operators built on
  // it.
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  // Throws std::bad_variant_access on success, whereas Result<void> then returns an Error with
  // empty text.
  const Error& error() const { return std::get<1>(state_); }
  const std::string& error_text() const { return error().text; }

 private:
  std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error failure) : failure_(std::move(failure)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const Error& error() const { return failure_; }
  const std::string& error_text() const { return failure_.text; }

 private:
  Error failure_;
  bool failed_ = false;
};

inline Result<void> success() {
  return {};
}

}  // namespace platform
