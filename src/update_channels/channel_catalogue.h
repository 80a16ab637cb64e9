// The update service's list of release channels, read strictly, and the published list derived
// from it: the first "stable" entry decides the stable version, and only well-formed, unique
// channels (betas ahead of stable) are kept, in the service's order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/result.h"

namespace teamloft::updates {

inline constexpr std::string_view kCouldNotLoadChannels = "Could not load update channels.";
inline constexpr std::string_view kNoStableVersion =
    "Could not determine the current Stable version.";
inline constexpr std::string_view kChannelListPath = "/updates/channels.json";

struct ReleaseChannel {
  std::string id;
  std::string label;
  std::optional<std::string> version;
  friend bool operator==(const ReleaseChannel&, const ReleaseChannel&) = default;

  // {"id", "label", "version"} in this order; no version is written as null.
  platform::RecordJson to_record() const;
};

struct Catalog {
  std::vector<ReleaseChannel> channels;
};

// Objects and arrays nested this deep are refused (one level less is read).
inline constexpr std::size_t kCatalogNestingLimit = 128;

// The whole body as one catalogue, or a rejection whose wording is never shown. The catalogue is
// an object with one "channels" member or an array of exactly one element; an entry is an object
// ({"id", "label", optional "version"}) or an array of exactly three elements. Repeated members
// that the reader uses, wrong kinds, and anything but whitespace after the value are refused.
platform::Result<Catalog> parse_catalog(std::string_view body);

// The published list, or "Could not determine the current Stable version.".
platform::Result<std::vector<ReleaseChannel>> published_channels(Catalog catalog);

// The compact JSON array written for the page.
std::string serialize_release_channels(const std::vector<ReleaseChannel>& channels);

}  // namespace teamloft::updates
