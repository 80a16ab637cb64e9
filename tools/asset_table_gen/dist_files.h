// The files of a built web interface, keyed as the asset table keys them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/result.h"

namespace asset_table_gen {

struct SourceFile {
  std::string key;  // "/"-separated path below the root, with one leading "/"
  std::string bytes;
};

// Every regular file below `root`, recursively, in ascending key order.
platform::Result<std::vector<SourceFile>> read_dist(const std::filesystem::path& root);

platform::Result<std::string> read_file(const std::filesystem::path& path);

}  // namespace asset_table_gen
