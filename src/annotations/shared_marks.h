// The form a set of shared marks must have before it is stored or sent to the overlay.
#pragma once

#include "platform/base/json.h"

namespace teamloft {

inline constexpr std::size_t kMaxMarks = 200;
inline constexpr std::size_t kMaxMarkPoints = 256;
inline constexpr std::size_t kMaxMarkTextBytes = 100;

// True when `marks` is an array of at most 200 marks, each with an id and an author of 1 to 100
// bytes, one of the four tools, one of the five colours and 1 to 256 points whose coordinates
// are finite numbers in [0, 1]. Other members of a mark are allowed.
bool is_valid_shared_marks(const platform::Json& marks);

}  // namespace teamloft
