#include "src/annotations/shared_marks.h"

#include <array>
#include <cmath>
#include <string_view>

namespace teamloft {
namespace {

using platform::Json;

constexpr std::array<std::string_view, 4> kTools{"pen", "arrow", "rectangle", "highlighter"};
// Lower case only: the page writes them so, and the overlay draws exactly these.
constexpr std::array<std::string_view, 5> kColors{"#f05252", "#f5c542", "#4097ef", "#46bc83",
                                                  "#bf79ec"};

// A member that is missing, or an element that is not an object, reads as null.
const Json& member(const Json& mark, const char* name) {
  static const Json kNull;
  if (!mark.is_object()) return kNull;
  auto found = mark.find(name);
  return found == mark.end() ? kNull : *found;
}

bool is_short_text(const Json& value) {
  if (!value.is_string()) return false;
  const auto bytes = value.get_ref<const std::string&>().size();
  return bytes >= 1 && bytes <= kMaxMarkTextBytes;
}

template <std::size_t N>
bool is_one_of(const Json& value, const std::array<std::string_view, N>& allowed) {
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  for (auto candidate : allowed) {
    if (text == candidate) return true;
  }
  return false;
}

bool is_coordinate(const Json& value) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  // A NaN fails both comparisons as well as the finiteness test.
  return std::isfinite(number) && number >= 0.0 && number <= 1.0;
}

bool is_point(const Json& point) {
  return point.is_array() && point.size() == 2 && is_coordinate(point[0]) &&
         is_coordinate(point[1]);
}

bool is_points(const Json& points) {
  if (!points.is_array() || points.empty() || points.size() > kMaxMarkPoints) return false;
  for (const auto& point : points) {
    if (!is_point(point)) return false;
  }
  return true;
}

bool is_mark(const Json& mark) {
  return is_short_text(member(mark, "id")) && is_short_text(member(mark, "author")) &&
         is_one_of(member(mark, "tool"), kTools) && is_one_of(member(mark, "color"), kColors) &&
         is_points(member(mark, "points"));
}

}  // namespace

bool is_valid_shared_marks(const Json& marks) {
  if (!marks.is_array() || marks.size() > kMaxMarks) return false;
  for (const auto& mark : marks) {
    if (!is_mark(mark)) return false;
  }
  return true;
}

}  // namespace teamloft
