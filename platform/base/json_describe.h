#pragma once

#include <string>

#include "platform/base/json.h"

namespace platform {

// How the JSON reader names a value in its type errors: "integer `2`", "string \"x\"", "map".
std::string describe_json(const Json& value);

}  // namespace platform
