/*
 * Checks two generators byte by byte: the badge drawn over an icon's RGBA pixels, and the ringtone
 * held as a WAV file in a string. The badge tests build a one-colour icon, pass it through
 * draw_badge and sort each resulting pixel into badge, background or neither. The ringtone tests
 * decode little-endian numbers straight from the string, first in the header and then in the
 * samples, and compare them with tables.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "src/desktop/badge.h"
#include "src/desktop/ringtone.h"

namespace teamloft {
namespace {

constexpr char kBackground[] = {0x10, 0x20, 0x30, 0x40};
// Bytes above 0x7F need the cast: where char is signed, narrowing them inside braces does not
// compile.
constexpr char kBadge[] = {static_cast<char>(0xF5), static_cast<char>(0xB9), 0x46,
                           static_cast<char>(0xFF)};

platform::Icon plain_icon(std::uint32_t width, std::uint32_t height) {
  platform::Icon icon;
  icon.width = width;
  icon.height = height;
  for (std::uint32_t i = 0; i < width * height; ++i) icon.rgba.append(kBackground, 4);
  return icon;
}

bool is_badge(const platform::Icon& icon, std::uint32_t x, std::uint32_t y) {
  return icon.rgba.compare((y * icon.width + x) * 4, 4, kBadge, 4) == 0;
}

TEST(Badge, DiscByTheIntegerRuleClippedToTheImage) {
  struct Case {
    std::uint32_t width, height;
    std::uint32_t centre_x, centre_y, radius;
    std::size_t pixels;  // badge pixels in the image
  };
  // The figures fit a centre at three quarters of the width and one quarter of the height, with
  // radius width / 6 rounded down: 256 gives 192 and 42. A pixel belongs when dx*dx + dy*dy <=
  // radius*radius, which for radius 2 makes rows of 1, 3, 5, 3 and 1, 13 in all.
  const Case cases[] = {
      {32, 32, 24, 8, 5, 81},
      {256, 256, 192, 64, 42, 5525},
      {48, 32, 36, 8, 8, 197},
      {256, 16, 192, 4, 42, 1326},  // very wide: the disc is cut at the top and the bottom
      {16, 64, 12, 16, 2, 13},
      {1, 1, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    const platform::Icon badged = draw_badge(plain_icon(c.width, c.height));
    // Must hold before the loops, because compare throws when its start lies past the end of the
    // string.
    ASSERT_EQ(badged.rgba.size(), std::size_t{c.width} * c.height * 4);
    std::size_t badge = 0, untouched = 0;
    for (std::uint32_t y = 0; y < c.height; ++y) {
      for (std::uint32_t x = 0; x < c.width; ++x) {
        if (is_badge(badged, x, y)) {
          ++badge;
        } else if (badged.rgba.compare((y * c.width + x) * 4, 4, kBackground, 4) == 0) {
          ++untouched;
        }
      }
    }
    EXPECT_EQ(badge, c.pixels) << c.width << "x" << c.height;
    EXPECT_EQ(badge + untouched, std::size_t{c.width} * c.height) << "no blending";
    EXPECT_TRUE(is_badge(badged, c.centre_x, c.centre_y));
    // Keeps the outside pixel in the same row; in the 1x1 case its x would be 1, which is not in
    // the image.
    if (c.centre_x + c.radius + 1 < c.width) {
      EXPECT_TRUE(is_badge(badged, c.centre_x + c.radius, c.centre_y));
      EXPECT_FALSE(is_badge(badged, c.centre_x + c.radius + 1, c.centre_y));
    }
  }
}

TEST(Badge, AnIconWithTooFewPixelsIsLeftAlone) {
  platform::Icon short_icon = plain_icon(32, 32);
  short_icon.rgba.resize(short_icon.rgba.size() - 4);
  EXPECT_EQ(draw_badge(short_icon).rgba, short_icon.rgba);
  EXPECT_TRUE(draw_badge(platform::Icon{}).rgba.empty());
}

std::uint32_t u32_at(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Works from the highest byte down: A4 38 01 00 gives 0x000138A4 = 80036. The cast keeps bytes
  // from 0x80 up from being sign-extended over the rest.
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint16_t u16_at(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::int16_t sample(const std::string& wave, std::size_t n) {
  // The cast brings the sign back: FF FF reads as -1.
  return static_cast<std::int16_t>(u16_at(wave, kRingtoneHeaderBytes + 2 * n));
}

TEST(Ringtone, HeaderFields) {
  const std::string& wave = ringtone_wave();
  ASSERT_EQ(wave.size(), 44u + 80000u);
  struct Field {
    const char* name;
    std::size_t at;
    std::uint32_t width;  // bytes
    std::uint32_t value;
  };
  // The RIFF size leaves out the first 8 bytes: 44 + 80000 - 8 = 80036. The byte rate is 16000 *
  // 2, so 80000 bytes last 2.5 s.
  const Field fields[] = {
      {"RIFF size", 4, 4, 80036}, {"fmt size", 16, 4, 16}, {"format", 20, 2, 1},
      {"channels", 22, 2, 1},     {"rate", 24, 4, 16000},  {"byte rate", 28, 4, 32000},
      {"block align", 32, 2, 2},  {"bits", 34, 2, 16},     {"data size", 40, 4, 80000},
  };
  EXPECT_EQ(wave.substr(0, 4), "RIFF");
  EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(wave.substr(36, 4), "data");
  for (const auto& f : fields) {
    EXPECT_EQ(f.width == 4 ? u32_at(wave, f.at) : u16_at(wave, f.at), f.value) << f.name;
  }
}

TEST(Ringtone, TwoBurstsThenSilence) {
  const std::string& wave = ringtone_wave();
  struct Range {
    std::size_t first, last;  // inclusive
  };
  // A burst lasts 5600 / 16000 = 0.35 s; the second starts at sample 8000, or 0.5 s.
  for (const Range silent : {Range{5600, 7999}, Range{13600, 39999}}) {
    for (std::size_t n = silent.first; n <= silent.last; ++n) {
      ASSERT_EQ(sample(wave, n), 0) << n;
    }
  }
  int peak = 0;
  int largest_difference = 0;
  for (std::size_t i = 0; i < 5600; ++i) {
    peak = std::max({peak, std::abs(sample(wave, i)), std::abs(sample(wave, i + 8000))});
    largest_difference =
        std::max(largest_difference, std::abs(sample(wave, i) - sample(wave, i + 8000)));
  }
  EXPECT_EQ(peak, 3784);
  // Both tones restart at phase 0, so the bursts agree but for the last bit of rounding.
  EXPECT_LE(largest_difference, 1);
  // Values by the formula, truncated toward zero; the fades at both ends of a burst.
  const std::pair<std::size_t, int> samples[] = {
      {0, 0},     {1, 2},    {100, -593},  {1234, -516}, {5500, 395},
      {5599, -1}, {8000, 0}, {8100, -593}, {9999, -682}, {13599, -1},
  };
  for (const auto& [n, value] : samples) EXPECT_EQ(sample(wave, n), value) << n;
}

}  // namespace
}  // namespace teamloft
