// The names of the process's threads as the system shows them (/proc/self/task/*/comm).
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace platform::testing {

inline std::vector<std::string> thread_names() {
  std::vector<std::string> names;
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", failure)) {
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    // A thread that ends meanwhile leaves an unreadable entry behind; it is not counted.
    if (std::getline(comm, name)) names.push_back(name);
  }
  return names;
}

inline bool has_thread_named(const std::string& name) {
  const auto names = thread_names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace platform::testing
