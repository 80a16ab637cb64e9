/*
 * Decides whether a method and path may be sent, by looking them up in a table of rows compiled in
 * from the .inc file. is_allowed_service_request compares the path with the exact rows first, then
 * cuts it at its slashes and tests the pieces against the segment rows. Those rows are parsed into
 * patterns on the first call that needs them and kept for the life of the process. A placeholder
 * in a pattern selects the check its piece of the path must pass. Apart from the query checks,
 * which decode keys, everything compares the text as it stands.
 */
#include "src/collaboration/service_allowlist.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/uuid.h"
#include "platform/url/url.h"

namespace teamloft::collaboration {
namespace {

// An exact row is compared with the whole path, query included; a segments row is matched piece by
// piece and may hold placeholders.
enum class RowKind { exact, segments };

struct Row {
  std::string_view methods;  // space-separated
  std::string_view path;
  RowKind kind;
};

// clang-format off
constexpr Row kRows[] = {
#include "src/collaboration/service_allowlist_rows.inc"
};
// clang-format on

// What one segment of a row stands for.
enum class Placeholder { literal, id, channel, number, date, sales_board_query, records_query };

// One piece of a row between two slashes. A query_value of Placeholder::literal means that the
// piece has no query to check.
struct SegmentPattern {
  Placeholder kind = Placeholder::literal;
  std::string_view literal;
  // A fixed query at the end of the segment ("?chatId=" and the like) and what its value must be.
  std::string_view query_key;
  Placeholder query_value = Placeholder::literal;
};

// The whole text must be the placeholder: "{id}" is one, while "{id}x" or a misspelt name becomes
// a literal that is compared byte for byte.
Placeholder placeholder_named(std::string_view text) {
  if (text == "{id}") return Placeholder::id;
  if (text == "{channel}") return Placeholder::channel;
  if (text == "{n}") return Placeholder::number;
  if (text == "{date}") return Placeholder::date;
  if (text == "{sales-board-query}") return Placeholder::sales_board_query;
  if (text == "{records-query}") return Placeholder::records_query;
  return Placeholder::literal;
}

// Splits a row's piece at its first "?". For "{id}?before={n}" the kind is id, query_key is
// "?before=" and query_value is number. The views point into the row's text, which lives as long
// as the program.
SegmentPattern pattern_of(std::string_view text) {
  SegmentPattern pattern;
  const auto question = text.find('?');
  if (question != std::string_view::npos) {
    const auto rest = text.substr(question);
    const auto checked = placeholder_named(rest.substr(1));
    // A whole-query placeholder stands directly after the "?" and has no key of its own, so
    // query_key stays empty.
    if (checked == Placeholder::sales_board_query || checked == Placeholder::records_query) {
      pattern.query_value = checked;
    } else {
      const auto equals = rest.find('=');
      pattern.query_key = rest.substr(0, equals + 1);
      pattern.query_value = placeholder_named(rest.substr(equals + 1));
    }
    text = text.substr(0, question);
  }
  pattern.kind = placeholder_named(text);
  pattern.literal = text;
  return pattern;
}

// Empty pieces are dropped, so "/a//b/" gives "a" and "b". A raw "/" inside a query splits too,
// which changes the number of pieces. The views are valid only as long as the text behind `path`.
std::vector<std::string_view> split_segments(std::string_view path) {
  std::vector<std::string_view> segments;
  std::size_t start = 0;
  while (start <= path.size()) {
    auto end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) segments.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return segments;
}

struct SegmentRow {
  const Row* row;
  std::vector<SegmentPattern> segments;
};

const std::vector<SegmentRow>& segment_rows() {
  // The static is initialised once, even with several threads calling; later calls only read it.
  // The row pointers stay valid because kRows is static.
  static const std::vector<SegmentRow> rows = [] {
    std::vector<SegmentRow> built;
    for (const Row& row : kRows) {
      if (row.kind != RowKind::segments) continue;
      SegmentRow entry{&row, {}};
      for (auto segment : split_segments(row.path)) entry.segments.push_back(pattern_of(segment));
      built.push_back(std::move(entry));
    }
    return built;
  }();
  return rows;
}

// Compares whole words: with "GET POST" the first round tests "GET", the second "POST", and a part
// such as "GE" matches neither.
bool method_listed(std::string_view methods, std::string_view method) {
  while (!methods.empty()) {
    const auto space = methods.find(' ');
    if (methods.substr(0, space) == method) return true;
    if (space == std::string_view::npos) break;
    methods.remove_prefix(space + 1);
  }
  return false;
}

bool is_id(std::string_view text) {
  // The URN form is accepted with its prefix in lower case only.
  if (text.size() == 45 && text.substr(0, 9) != "urn:uuid:") return false;
  return platform::parse_uuid(text).has_value();
}

// One leading "+" is allowed, and it is removed first because from_chars does not take it. The
// value must fit in 64 bits: 18446744073709551615 passes, one more is out of range and refused.
bool is_number(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  std::uint64_t value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failure == std::errc() && end == text.data() + text.size();
}

// Tests length and alphabet only, not the calendar. The length test also refuses empty text, which
// has_non_date_character lets through.
bool is_date(std::string_view text) {
  return text.size() == 10 && !has_non_date_character(text);
}

bool matches(Placeholder kind, std::string_view literal, std::string_view text,
             std::string_view organization) {
  switch (kind) {
    case Placeholder::literal:
      return text == literal;
    case Placeholder::id:
      return is_id(text);
    case Placeholder::channel:
      // A channel is its own id, or the organization's general channel written as the
      // organization segment exactly as it appears in the path, then "%3Ageneral".
      return is_id(text) || (!organization.empty() && text.size() > organization.size() &&
                             text.substr(0, organization.size()) == organization &&
                             text.substr(organization.size()) == "%3Ageneral");
    case Placeholder::number:
      return is_number(text);
    case Placeholder::date:
      return is_date(text);
    case Placeholder::sales_board_query:
      return check_sales_board_query(text);
    case Placeholder::records_query:
      return check_records_query(text);
  }
  return false;
}

// Takes one of three ways: no query in the pattern, a whole query checked by its keys, or a fixed
// key with one value.
bool segment_matches(const SegmentPattern& pattern, std::string_view segment,
                     std::string_view organization) {
  if (pattern.query_value == Placeholder::literal) {
    return matches(pattern.kind, pattern.literal, segment, organization);
  }
  if (pattern.query_value == Placeholder::sales_board_query ||
      pattern.query_value == Placeholder::records_query) {
    const auto question = segment.find('?');
    // The "?" is required even when no key follows it; a path without it needs a row of its own.
    if (question == std::string_view::npos) return false;
    return segment.substr(0, question) == pattern.literal &&
           matches(pattern.query_value, {}, segment.substr(question + 1), organization);
  }
  // With "?before=" as the key, "X?before=12" splits into "X" and "12". All that follows the key
  // is the value, so "12&a=1" is not a number and a second parameter is refused.
  const auto key = segment.find(pattern.query_key);
  if (key == std::string_view::npos) return false;
  return matches(pattern.kind, pattern.literal, segment.substr(0, key), organization) &&
         matches(pattern.query_value, {}, segment.substr(key + pattern.query_key.size()),
                 organization);
}

bool row_matches(const SegmentRow& row, const std::vector<std::string_view>& segments) {
  // A row never matches a mere prefix of a path, and equal sizes let the loops below index both
  // lists with one `i`.
  if (row.segments.size() != segments.size()) return false;
  // The organization segment is the one after "organizations" at the start of the path.
  const std::string_view organization =
      segments.size() > 1 && segments[0] == "organizations" ? segments[1] : std::string_view();
  // Plain words first: a comparison rules most rows out before any placeholder is parsed (an id
  // in the path would otherwise be parsed again for every row that starts like the path).
  const auto plain = [](const SegmentPattern& pattern) {
    return pattern.kind == Placeholder::literal && pattern.query_value == Placeholder::literal;
  };
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (plain(row.segments[i]) && segments[i] != row.segments[i].literal) return false;
  }
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (!plain(row.segments[i]) && !segment_matches(row.segments[i], segments[i], organization)) {
      return false;
    }
  }
  return true;
}

// Shared by the two public query checks. Only key names are tested: values may be anything, a key
// may repeat, and order does not matter.
template <std::size_t N>
bool check_query(std::string_view query, const std::array<std::string_view, N>& keys) {
  // Bounds the work before the text is copied and parsed.
  if (query.size() > 4096) return false;
  // The URL exists only to read the query the way a browser would; it is never requested.
  std::string text = "http://localhost/?";
  text += query;
  const auto url = platform::parse_url(text);
  // A "#" would end the query and put the rest into the fragment, where the key test below would
  // not see it.
  if (!url || url->fragment) return false;
  // The names arrive decoded, so "%71=x" counts as the key "q". The comparison is case-sensitive:
  // "ownerid" is not "ownerId".
  for (const auto& [name, value] : platform::parse_form_urlencoded(url->query.value_or(""))) {
    if (std::find(keys.begin(), keys.end(), name) == keys.end()) return false;
  }
  return true;
}

}  // namespace

bool has_non_date_character(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return c != '-' && (c < '0' || c > '9'); });
}

bool check_sales_board_query(std::string_view query) {
  static constexpr std::array<std::string_view, 7> kKeys = {
      "q", "stage", "offset", "ownerId", "archived", "attention", "pipelineId"};
  return check_query(query, kKeys);
}

bool check_records_query(std::string_view query) {
  static constexpr std::array<std::string_view, 8> kKeys = {
      "q", "kind", "limit", "status", "offset", "ownerId", "archived", "customerId"};
  return check_query(query, kKeys);
}

// Works on the segment alone, without the table, so a change to the incident rows has to be made
// here as well.
bool is_allowed_incident_request(std::string_view segment, std::string_view method) {
  const auto cursor = segment.find("?before=");
  if (cursor == std::string_view::npos) {
    return is_id(segment) && (method == "GET" || method == "POST");
  }
  // 8 is the length of "?before=", so the number check gets just the cursor's value.
  return method == "GET" && is_id(segment.substr(0, cursor)) &&
         is_number(segment.substr(cursor + 8));
}

bool is_allowed_service_request(std::string_view method, std::string_view path) {
  if (path.empty() || path.front() != '/') return false;
  for (const Row& row : kRows) {
    // The first exact row with this path decides: if it does not list the method, the answer is no
    // and the segment rows are not asked. All methods of an exact path therefore belong in one
    // row.
    if (row.kind == RowKind::exact && row.path == path) return method_listed(row.methods, method);
  }
  const auto segments = split_segments(path);
  for (const SegmentRow& row : segment_rows()) {
    // Here a failed row does not end the search, so several segment rows may share a path form
    // with different methods. The cheap method test comes first.
    if (method_listed(row.row->methods, method) && row_matches(row, segments)) return true;
  }
  return false;
}

}  // namespace teamloft::collaboration
