// The basic URL parser: a state machine over the input's bytes. The input is scrubbed to
// well-formed UTF-8 first, so every byte above 0x7F is part of a code point that is
// percent-encoded byte by byte, which is what encoding the code point as UTF-8 gives.
#include <string>

#include "platform/base/utf8.h"
#include "platform/url/percent_encoding.h"
#include "platform/url/scheme.h"
#include "platform/url/url.h"

namespace platform {
namespace {

using namespace url_detail;

// Lies outside 0 to 255, the values current() gives for real bytes, so a NUL byte in the input is
// not taken for the end.
constexpr int kEof = -1;

// A handler picks the next state with go(), which lets it start on the following byte, or steps
// the pointer back as well, so that the next state sees the same byte again.
enum class State {
  kSchemeStart,
  kScheme,
  kNoScheme,
  kSpecialRelativeOrAuthority,
  kPathOrAuthority,
  kRelative,
  kRelativeSlash,
  kSpecialAuthoritySlashes,
  kSpecialAuthorityIgnoreSlashes,
  kAuthority,
  kHost,
  kPort,
  kFile,
  kFileSlash,
  kFileHost,
  kPathStart,
  kPath,
  kOpaquePath,
  kQuery,
  kFragment,
};

// Takes an int so that kEof can be passed in; it falls outside both ranges.
bool is_alpha(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_digit(int c) {
  return c >= '0' && c <= '9';
}
char to_lower(int c) {
  return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// Accepts "C:" and "C|"; finish_path_segment() turns the second form into the first.
bool is_windows_drive_letter(std::string_view s) {
  return s.size() == 2 && is_alpha(s[0]) && (s[1] == ':' || s[1] == '|');
}

bool is_normalized_windows_drive_letter(std::string_view s) {
  return is_windows_drive_letter(s) && s[1] == ':';
}

// The pair must fill a whole segment: "C|/x" and "C:" qualify, but "C:x" does not, as its third
// character continues the segment.
bool starts_with_windows_drive_letter(std::string_view s) {
  if (s.size() < 2 || !is_windows_drive_letter(s.substr(0, 2))) return false;
  return s.size() == 2 || s[2] == '/' || s[2] == '\\' || s[2] == '?' || s[2] == '#';
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (to_lower(a[i]) != to_lower(b[i])) return false;
  }
  return true;
}

// Percent-encoded input is not decoded on its way into the buffer, so the encoded spelling of a
// dot has to be matched as text, in either case.
bool is_single_dot_segment(std::string_view s) {
  return s == "." || equals_ignoring_case(s, "%2e");
}

bool is_double_dot_segment(std::string_view s) {
  return s == ".." || equals_ignoring_case(s, ".%2e") || equals_ignoring_case(s, "%2e.") ||
         equals_ignoring_case(s, "%2e%2e");
}

// Leading and trailing C0 controls and spaces go; tabs and newlines go everywhere, so that URLs
// broken across lines still parse.
std::string clean_input(std::string_view input) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
  // stripped as if they were controls.
  while (!input.empty() && static_cast<unsigned char>(input.front()) <= 0x20) {
    input.remove_prefix(1);
  }
  while (!input.empty() && static_cast<unsigned char>(input.back()) <= 0x20) {
    input.remove_suffix(1);
  }
  std::string out(input);
  std::erase_if(out, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
  // Has to come after the removal above, which can join a split sequence: C3 0A A9 becomes the
  // well-formed C3 A9.
  return replace_invalid_utf8(out);
}

// Holds one parse and is used once, since run() moves url_ out. buffer_ collects the component
// being read and must be empty when the next one starts; the exception is a drive letter, which
// file_host() hands on to the path state. base_ is borrowed and has to stay alive until run()
// returns.
class Parser {
 public:
  Parser(std::string input, const Url* base) : input_(std::move(input)), base_(base) {}

  std::optional<Url> run() {
    // The end of input is a step of its own, in which a handler gets kEof and can finish its
    // component. The test follows the step because the handler may have moved back: with empty
    // input and an "http" base, two states step back to -1 before relative() accepts kEof and the
    // loop ends.
    for (;;) {
      if (!step(current())) return std::nullopt;
      if (pointer_ >= static_cast<std::ptrdiff_t>(input_.size())) break;
      ++pointer_;
    }
    return std::move(url_);
  }

 private:
  int current() const {
    if (pointer_ < 0 || pointer_ >= static_cast<std::ptrdiff_t>(input_.size())) return kEof;
    // The cast keeps byte 0xFF from becoming -1, which is kEof.
    return static_cast<unsigned char>(input_[pointer_]);
  }

  // What follows the current code point.
  std::string_view remaining() const {
    const std::size_t next = static_cast<std::size_t>(pointer_ + 1);
    return next < input_.size() ? std::string_view(input_).substr(next) : std::string_view();
  }

  std::string_view from_pointer() const {
    return pointer_ < static_cast<std::ptrdiff_t>(input_.size())
               ? std::string_view(input_).substr(static_cast<std::size_t>(pointer_))
               : std::string_view();
  }

  // Asked for nearly every code point, so kept rather than recomputed from the scheme.
  bool special() const { return special_; }
  // The scheme is written only here, which keeps special_ in step with it. A direct assignment
  // would leave is_slash() and the choice of query encoding working from the old scheme.
  void set_scheme(std::string scheme) {
    url_.scheme = std::move(scheme);
    special_ = is_special_scheme(url_.scheme);
  }
  bool is_slash(int c) const { return c == '/' || (special() && c == '\\'); }
  bool ends_authority(int c) const { return c == kEof || is_slash(c) || c == '?' || c == '#'; }

  void go(State state) { state_ = state; }
  // The increment in run() cancels the decrement. From the first byte the pointer becomes -1, so
  // it has to be signed.
  void go_back(State state) {
    state_ = state;
    --pointer_;
  }

  // The query or fragment starts here, present even if it stays empty.
  void start_query() {
    url_.query = "";
    go(State::kQuery);
  }
  void start_fragment() {
    url_.fragment = "";
    go(State::kFragment);
  }

  // Appends the current code point, and the ones after it up to the first that `ends` the
  // component, encoding those in `set`. Leaves the pointer on the last one appended: taking the
  // common plain stretch of a path or query at once rather than one state step per byte.
  template <typename Ends>
  void append_encoded_run(std::string& out, EncodeSet set, Ends ends) {
    std::size_t end = static_cast<std::size_t>(pointer_);
    // The first byte is appended without asking `ends`, so callers must have ruled out a
    // terminator and kEof; at kEof the index would be out of range.
    do {
      append_percent_encoded(out, static_cast<unsigned char>(input_[end]), set);
      ++end;
    } while (end < input_.size() && !ends(static_cast<unsigned char>(input_[end])));
    pointer_ = static_cast<std::ptrdiff_t>(end) - 1;
  }

  // Reads base_ unchecked: the states that call this are entered only after scheme() or
  // no_scheme() has found a base.
  void copy_authority_from_base() {
    url_.username = base_->username;
    url_.password = base_->password;
    url_.host = base_->host;
    url_.port = base_->port;
  }

  void shorten_path() {
    if (url_.scheme == "file" && url_.path.size() == 1 &&
        is_normalized_windows_drive_letter(url_.path.front())) {
      return;
    }
    if (!url_.path.empty()) url_.path.pop_back();
  }

  bool step(int c) {
    switch (state_) {
      case State::kSchemeStart:
        return scheme_start(c);
      case State::kScheme:
        return scheme(c);
      case State::kNoScheme:
        return no_scheme(c);
      case State::kSpecialRelativeOrAuthority:
        return special_relative_or_authority(c);
      case State::kPathOrAuthority:
        return path_or_authority(c);
      case State::kRelative:
        return relative(c);
      case State::kRelativeSlash:
        return relative_slash(c);
      case State::kSpecialAuthoritySlashes:
        return special_authority_slashes(c);
      case State::kSpecialAuthorityIgnoreSlashes:
        return special_authority_ignore_slashes(c);
      case State::kAuthority:
        return authority(c);
      case State::kHost:
        return host(c);
      case State::kPort:
        return port(c);
      case State::kFile:
        return file(c);
      case State::kFileSlash:
        return file_slash(c);
      case State::kFileHost:
        return file_host(c);
      case State::kPathStart:
        return path_start(c);
      case State::kPath:
        return path(c);
      case State::kOpaquePath:
        return opaque_path(c);
      case State::kQuery:
        return query(c);
      case State::kFragment:
        return fragment(c);
    }
    return false;
  }

  // In every handler, false abandons the parse without a URL, and true continues with the byte
  // after pointer_.
  bool scheme_start(int c);
  bool scheme(int c);
  bool no_scheme(int c);
  bool special_relative_or_authority(int c);
  bool path_or_authority(int c);
  bool relative(int c);
  bool relative_slash(int c);
  bool special_authority_slashes(int c);
  bool special_authority_ignore_slashes(int c);
  bool authority(int c);
  void flush_userinfo();
  bool host(int c);
  bool port(int c);
  bool file(int c);
  bool file_slash(int c);
  bool file_host(int c);
  bool path_start(int c);
  bool path(int c);
  void finish_path_segment(int c);
  bool opaque_path(int c);
  bool query(int c);
  bool fragment(int c);

  std::string input_;
  const Url* base_;
  std::ptrdiff_t pointer_ = 0;
  State state_ = State::kSchemeStart;
  Url url_;
  std::string buffer_;
  bool special_ = false;
  bool at_sign_seen_ = false;
  // While set, a ":" belongs to the host, as in "[::1]:80", and does not start the port.
  bool inside_brackets_ = false;
  // Stays set across "@" signs, so only the first ":" splits: "a:b@c:d@h" gives user name "a" and
  // password "b%40c%3Ad".
  bool password_token_seen_ = false;
};

bool Parser::scheme_start(int c) {
  if (is_alpha(c)) {
    buffer_.push_back(to_lower(c));
    go(State::kScheme);
  } else {
    go_back(State::kNoScheme);
  }
  return true;
}

bool Parser::scheme(int c) {
  if (is_alpha(c) || is_digit(c) || c == '+' || c == '-' || c == '.') {
    buffer_.push_back(to_lower(c));
    return true;
  }
  if (c != ':') {
    // Not a scheme after all: start over and read the input as relative.
    buffer_.clear();
    state_ = State::kNoScheme;
    // The increment in run() turns this into the first byte. It also works from the end of input:
    // for "abc" the pointer goes from 3 to -1, which is below the size, so the loop continues.
    pointer_ = -1;
    return true;
  }
  set_scheme(std::move(buffer_));
  // A moved-from string has unspecified contents, so it is emptied before the next component uses
  // it.
  buffer_.clear();
  if (url_.scheme == "file") {
    go(State::kFile);
  } else if (special() && base_ != nullptr && base_->scheme == url_.scheme) {
    // "http:foo" is relative when the base is also "http"; without such a base the next branch
    // reads "foo" as the host.
    go(State::kSpecialRelativeOrAuthority);
  } else if (special()) {
    go(State::kSpecialAuthoritySlashes);
  } else if (remaining().starts_with('/')) {
    go(State::kPathOrAuthority);
    ++pointer_;
  } else {
    url_.opaque_path = true;
    // opaque_path() appends to path.front(), so the single element has to exist before that state
    // runs.
    url_.path.assign(1, std::string());
    go(State::kOpaquePath);
  }
  return true;
}

bool Parser::no_scheme(int c) {
  // A reference without a scheme needs a base, and a base with an opaque path accepts nothing but
  // a new fragment.
  if (base_ == nullptr || (base_->opaque_path && c != '#')) return false;
  if (base_->opaque_path) {
    set_scheme(base_->scheme);
    url_.opaque_path = true;
    url_.path = base_->path;
    url_.query = base_->query;
    start_fragment();
  } else if (base_->scheme != "file") {
    go_back(State::kRelative);
  } else {
    go_back(State::kFile);
  }
  return true;
}

// Only "//" leaves the base's host behind; with an "http" base, "http:/x" is still a path on that
// host.
bool Parser::special_relative_or_authority(int c) {
  if (c == '/' && remaining().starts_with('/')) {
    go(State::kSpecialAuthorityIgnoreSlashes);
    ++pointer_;
  } else {
    go_back(State::kRelative);
  }
  return true;
}

bool Parser::path_or_authority(int c) {
  if (c == '/') {
    go(State::kAuthority);
  } else {
    go_back(State::kPath);
  }
  return true;
}

bool Parser::relative(int c) {
  set_scheme(base_->scheme);
  if (is_slash(c)) {
    go(State::kRelativeSlash);
    return true;
  }
  copy_authority_from_base();
  url_.path = base_->path;
  url_.query = base_->query;
  if (c == '?') {
    start_query();
  } else if (c == '#') {
    start_fragment();
  } else if (c != kEof) {
    url_.query.reset();
    shorten_path();
    go_back(State::kPath);
  }
  return true;
}

bool Parser::relative_slash(int c) {
  if (special() && (c == '/' || c == '\\')) {
    go(State::kSpecialAuthorityIgnoreSlashes);
  } else if (c == '/') {
    go(State::kAuthority);
  } else {
    copy_authority_from_base();
    go_back(State::kPath);
  }
  return true;
}

bool Parser::special_authority_slashes(int c) {
  if (c == '/' && remaining().starts_with('/')) {
    go(State::kSpecialAuthorityIgnoreSlashes);
    ++pointer_;
  } else {
    go_back(State::kSpecialAuthorityIgnoreSlashes);
  }
  return true;
}

bool Parser::special_authority_ignore_slashes(int c) {
  if (c != '/' && c != '\\') go_back(State::kAuthority);
  return true;
}

bool Parser::authority(int c) {
  if (c == '@') {
    // The earlier "@" turned out to be data, so it goes back in front of the text read since:
    // "a@b@h" gives the user name "a%40b".
    if (at_sign_seen_) buffer_.insert(0, "%40");
    at_sign_seen_ = true;
    flush_userinfo();
    return true;
  }
  if (ends_authority(c)) {
    // What was read was the host (and port): read it again in the host state.
    if (at_sign_seen_ && buffer_.empty()) return false;
    pointer_ -= static_cast<std::ptrdiff_t>(buffer_.size()) + 1;
    buffer_.clear();
    go(State::kHost);
    return true;
  }
  buffer_.push_back(static_cast<char>(c));
  return true;
}

// Everything before an "@" is user name and password; an earlier "@" became "%40" in the buffer.
void Parser::flush_userinfo() {
  for (char c : buffer_) {
    if (c == ':' && !password_token_seen_) {
      password_token_seen_ = true;
      continue;
    }
    std::string& target = password_token_seen_ ? url_.password : url_.username;
    append_percent_encoded(target, static_cast<unsigned char>(c), EncodeSet::kUserinfo);
  }
  buffer_.clear();
}

bool Parser::host(int c) {
  if (c == ':' && !inside_brackets_) {
    if (buffer_.empty()) return false;
    url_.host = parse_host(buffer_, !special());
    if (!url_.host) return false;
    buffer_.clear();
    go(State::kPort);
    return true;
  }
  if (ends_authority(c)) {
    --pointer_;
    // Only special schemes refuse an empty host here; for the others parse_host() decides.
    if (special() && buffer_.empty()) return false;
    url_.host = parse_host(buffer_, !special());
    if (!url_.host) return false;
    buffer_.clear();
    go(State::kPathStart);
    return true;
  }
  if (c == '[') inside_brackets_ = true;
  if (c == ']') inside_brackets_ = false;
  buffer_.push_back(static_cast<char>(c));
  return true;
}

bool Parser::port(int c) {
  if (is_digit(c)) {
    buffer_.push_back(static_cast<char>(c));
    return true;
  }
  if (!ends_authority(c)) return false;
  if (!buffer_.empty()) {
    std::uint32_t value = 0;
    for (char digit : buffer_) {
      value = value * 10 + static_cast<std::uint32_t>(digit - '0');
      // Tested after each digit, so the value cannot pass 655359 and wrap, however long the number
      // is. Leading zeros do no harm: "00080" is 80.
      if (value > 65535) return false;
    }
    if (default_port(url_.scheme) == value) {
      url_.port.reset();
    } else {
      url_.port = static_cast<std::uint16_t>(value);
    }
    buffer_.clear();
  }
  go_back(State::kPathStart);
  return true;
}

bool Parser::file(int c) {
  // When no_scheme() led here, the scheme has not been set yet.
  set_scheme("file");
  url_.host = "";
  if (c == '/' || c == '\\') {
    go(State::kFileSlash);
    return true;
  }
  if (base_ == nullptr || base_->scheme != "file") {
    go_back(State::kPath);
    return true;
  }
  url_.host = base_->host;
  url_.path = base_->path;
  url_.query = base_->query;
  if (c == '?') {
    start_query();
  } else if (c == '#') {
    start_fragment();
  } else if (c != kEof) {
    url_.query.reset();
    if (!starts_with_windows_drive_letter(from_pointer())) {
      shorten_path();
    } else {
      url_.path.clear();
    }
    go_back(State::kPath);
  }
  return true;
}

bool Parser::file_slash(int c) {
  if (c == '/' || c == '\\') {
    go(State::kFileHost);
    return true;
  }
  if (base_ != nullptr && base_->scheme == "file") {
    url_.host = base_->host;
    if (!starts_with_windows_drive_letter(from_pointer()) && !base_->path.empty() &&
        is_normalized_windows_drive_letter(base_->path.front())) {
      url_.path.push_back(base_->path.front());
    }
  }
  go_back(State::kPath);
  return true;
}

bool Parser::file_host(int c) {
  if (c != kEof && c != '/' && c != '\\' && c != '?' && c != '#') {
    buffer_.push_back(static_cast<char>(c));
    return true;
  }
  --pointer_;
  if (is_windows_drive_letter(buffer_)) {
    // "file://C:/" names a drive, not a host: the buffer becomes the first path segment.
    go(State::kPath);
    // buffer_ stays filled, and finish_path_segment() takes the drive from it. The host remains
    // the empty one set by file().
    return true;
  }
  if (buffer_.empty()) {
    url_.host = "";
  } else {
    url_.host = parse_host(buffer_, false);
    if (!url_.host) return false;
    if (url_.host == "localhost") url_.host = "";
    buffer_.clear();
  }
  go(State::kPathStart);
  return true;
}

bool Parser::path_start(int c) {
  if (special()) {
    go(State::kPath);
    if (c != '/' && c != '\\') --pointer_;
  } else if (c == '?') {
    start_query();
  } else if (c == '#') {
    start_fragment();
  } else if (c != kEof) {
    go(State::kPath);
    if (c != '/') --pointer_;
  }
  return true;
}

bool Parser::path(int c) {
  if (c == kEof || is_slash(c) || c == '?' || c == '#') {
    finish_path_segment(c);
    if (c == '?') start_query();
    if (c == '#') start_fragment();
    return true;
  }
  append_encoded_run(buffer_, EncodeSet::kPath,
                     [this](int b) { return is_slash(b) || b == '?' || b == '#'; });
  return true;
}

// "." and ".." segments are resolved as they end; a trailing one leaves an empty last segment.
void Parser::finish_path_segment(int c) {
  const bool slash = is_slash(c);
  if (is_double_dot_segment(buffer_)) {
    shorten_path();
    // After a slash another segment follows, so adding an empty one here would turn "/a/../c" into
    // "//c".
    if (!slash) url_.path.emplace_back();
  } else if (is_single_dot_segment(buffer_)) {
    if (!slash) url_.path.emplace_back();
  } else {
    // Only the first segment of a file path can be a drive. Storing "C|" as "C:" gives
    // shorten_path() the form it recognises.
    if (url_.scheme == "file" && url_.path.empty() && is_windows_drive_letter(buffer_)) {
      buffer_[1] = ':';
    }
    url_.path.push_back(buffer_);
  }
  buffer_.clear();
}

bool Parser::opaque_path(int c) {
  if (c == '?') {
    start_query();
  } else if (c == '#') {
    start_fragment();
  } else if (c == ' ' && (remaining().starts_with('?') || remaining().starts_with('#'))) {
    // Encoded so that the space survives when the query or fragment is later removed.
    url_.path.front() += "%20";
  } else if (c != kEof) {
    // Slashes and dot segments have no meaning in an opaque path and stay in the one string.
    append_percent_encoded(url_.path.front(), static_cast<unsigned char>(c), EncodeSet::kC0Control);
  }
  return true;
}

bool Parser::query(int c) {
  if (c == '#') {
    start_fragment();
  } else if (c != kEof) {
    const EncodeSet set = special() ? EncodeSet::kSpecialQuery : EncodeSet::kQuery;
    // The optional is safe to dereference because this state is entered only through
    // start_query().
    append_encoded_run(*url_.query, set, [](int b) { return b == '#'; });
  }
  return true;
}

bool Parser::fragment(int c) {
  // Nothing ends a fragment, so one call takes the rest of the input, further "#" bytes included.
  if (c != kEof)
    append_encoded_run(*url_.fragment, EncodeSet::kFragment, [](int) { return false; });
  return true;
}

}  // namespace

// The parser owns the cleaned copy of the input, and what it takes from the base is copied, so the
// result refers to neither argument.
std::optional<Url> parse_url(std::string_view input, const Url* base) {
  return Parser(clean_input(input), base).run();
}

}  // namespace platform
