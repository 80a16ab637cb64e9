#pragma once

#include <string>
#include <string_view>

namespace platform {

// "%" followed by two hexadecimal digits becomes that byte; any other "%" stays as it is.
std::string percent_decode(std::string_view input);

}  // namespace platform
