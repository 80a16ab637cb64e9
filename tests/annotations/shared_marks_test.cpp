// The form of a set of shared marks, at every limit.
#include "src/annotations/shared_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace teamloft {
namespace {

using platform::Json;

// The valid baseline. The cases change one member of it at a time, so a refusal can be put down to
// that member alone. Its two points already cover the inclusive ends 0 and 1 and a decimal between
// them.
Json mark() {
  return Json::parse(
      R"({"id":"m1","author":"ann","tool":"pen","color":"#f05252","points":[[0,0],[0.5,1]]})");
}

// Puts `count` copies of one mark in an array. The copies share the same id, so the 200-mark case
// also shows that repeated ids are accepted.
Json marks_of(const Json& one, std::size_t count = 1) {
  Json marks = Json::array();
  for (std::size_t i = 0; i < count; ++i) marks.push_back(one);
  return marks;
}

// Repeats one pair that lies well inside the range 0 to 1, so only the number of points can decide
// the verdict at 256 and 257.
Json points(std::size_t count) {
  Json list = Json::array();
  for (std::size_t i = 0; i < count; ++i) list.push_back(Json::array({0.25, 0.75}));
  return list;
}

// Replaces the member when the baseline has it and adds it otherwise, as the "width" case does.
// The baseline is built afresh on each call, so no change leaks into another case.
Json with(const char* member, Json value) {
  Json changed = mark();
  changed[member] = std::move(value);
  return changed;
}

Json without(const char* member) {
  Json changed = mark();
  changed.erase(member);
  return changed;
}

// `what` is printed when the verdict differs from `valid`, so it should tell the case apart from
// its neighbours.
struct Case {
  std::string what;
  Json marks;
  bool valid;
};

// Limits come in pairs, the last accepted value and the first refused one: 200 and 201 marks, 100
// and 101 bytes, 256 and 257 points. NaN and infinity are built as values because JSON text has no
// way to write them.
std::vector<Case> cases() {
  const std::string hundred(100, 'a');
  // 100 bytes of UTF-8 in 50 characters, then one byte more.
  std::string two_byte;
  // Each round adds one character of two bytes. The 102-byte case has only 51 characters, so a
  // limit counted in characters would let it through.
  for (int i = 0; i < 50; ++i) two_byte += "\xc3\xa9";
  return {
      {"empty array", Json::array(), true},
      {"one mark", marks_of(mark()), true},
      {"200 marks", marks_of(mark(), 200), true},
      {"201 marks", marks_of(mark(), 201), false},
      {"not an array", mark(), false},
      {"null", Json(nullptr), false},
      {"an element that is not an object", Json::array({1}), false},
      {"extra members pass", marks_of(with("width", 3)), true},
      {"id of 100 bytes", marks_of(with("id", hundred)), true},
      {"id of 100 bytes in 50 characters", marks_of(with("id", two_byte)), true},
      {"id of 101 bytes", marks_of(with("id", hundred + "a")), false},
      {"id of 102 bytes in 51 characters", marks_of(with("id", two_byte + "\xc3\xa9")), false},
      {"empty id", marks_of(with("id", "")), false},
      {"id not a string", marks_of(with("id", 7)), false},
      {"missing id", marks_of(without("id")), false},
      {"author of 100 bytes", marks_of(with("author", hundred)), true},
      {"author of 101 bytes", marks_of(with("author", hundred + "a")), false},
      {"empty author", marks_of(with("author", "")), false},
      {"missing author", marks_of(without("author")), false},
      {"arrow", marks_of(with("tool", "arrow")), true},
      {"rectangle", marks_of(with("tool", "rectangle")), true},
      {"highlighter", marks_of(with("tool", "highlighter")), true},
      {"unknown tool", marks_of(with("tool", "eraser")), false},
      {"tool in upper case", marks_of(with("tool", "Pen")), false},
      {"missing tool", marks_of(without("tool")), false},
      {"yellow", marks_of(with("color", "#f5c542")), true},
      {"blue", marks_of(with("color", "#4097ef")), true},
      {"green", marks_of(with("color", "#46bc83")), true},
      {"violet", marks_of(with("color", "#bf79ec")), true},
      {"colour in upper case", marks_of(with("color", "#F05252")), false},
      {"other colour", marks_of(with("color", "#000000")), false},
      {"missing colour", marks_of(without("color")), false},
      {"256 points", marks_of(with("points", points(256))), true},
      {"257 points", marks_of(with("points", points(257))), false},
      {"no points", marks_of(with("points", Json::array())), false},
      {"points not an array", marks_of(with("points", "0,0")), false},
      {"missing points", marks_of(without("points")), false},
      {"integer corner [1, 0]", marks_of(with("points", Json::parse("[[1,0]]"))), true},
      {"decimal corner [1.0, 0.0]", marks_of(with("points", Json::parse("[[1.0,0.0]]"))), true},
      {"x above 1", marks_of(with("points", Json::parse("[[1.0000001,0]]"))), false},
      {"y above 1", marks_of(with("points", Json::parse("[[0,2]]"))), false},
      {"x below 0", marks_of(with("points", Json::parse("[[-0.5,0]]"))), false},
      {"y negative integer", marks_of(with("points", Json::parse("[[0,-1]]"))), false},
      {"three numbers", marks_of(with("points", Json::parse("[[0,0,0]]"))), false},
      {"one number", marks_of(with("points", Json::parse("[[0]]"))), false},
      {"x a string", marks_of(with("points", Json::parse(R"([["0",0]])"))), false},
      {"y a boolean", marks_of(with("points", Json::parse("[[0,true]]"))), false},
      {"a point that is an object", marks_of(with("points", Json::parse(R"([{"x":0,"y":0}])"))),
       false},
      {"NaN", marks_of(with("points", Json::array({Json::array({std::nan(""), 0.0})}))), false},
      {"infinity",
       marks_of(with("points",
                     Json::array({Json::array({0.0, std::numeric_limits<double>::infinity()})}))),
       false},
      {"a bad mark after good ones",
       [] {
         // The bad mark comes sixth, after five valid ones, so a check that looked only at the
         // first element would wrongly accept the set.
         Json marks = marks_of(mark(), 5);
         marks.push_back(with("tool", "laser"));
         return marks;
       }(),
       false},
  };
}

TEST(SharedMarks, AcceptedExactlyAtTheLimits) {
  for (const auto& c : cases()) {
    // EXPECT lets the loop go on after a mismatch, so one run reports every case that differs.
    EXPECT_EQ(is_valid_shared_marks(c.marks), c.valid) << c.what;
  }
}

}  // namespace
}  // namespace teamloft
