// The URL Standard's "domain to ASCII" with beStrict false.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::url_detail {

// `domain` is well-formed UTF-8. Nothing when UTS #46 processing fails or gives an empty name.
std::optional<std::string> domain_to_ascii(std::string_view domain);

}  // namespace platform::url_detail
