// The files below a folder as the asset table keys them, read straight from disk.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace assets_test {

inline std::string read_bytes(const std::filesystem::path& path) {
  // Binary mode keeps line endings as they are on Windows, where text mode would turn CRLF into
  // LF. A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::map<std::string, std::string> files_below(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    // generic_string gives forward slashes on Windows too, so assets\a.js below the root becomes
    // /assets/a.js.
    files["/" + entry.path().lexically_relative(root).generic_string()] = read_bytes(entry.path());
  }
  return files;
}

inline std::size_t count_of(const std::string& text, const std::string& needle) {
  std::size_t count = 0;
  // The search resumes one character later, so overlapping matches count: "aa" occurs twice in
  // "aaa".
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace assets_test
