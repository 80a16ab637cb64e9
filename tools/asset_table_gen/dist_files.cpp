/*
 * Loads a folder tree into memory as a list of keys and bytes sorted by key. read_dist() walks the
 * tree, derives each key from the path below the root and fetches the contents through
 * read_file(), whose first error ends the walk.
 */
#include "tools/asset_table_gen/dist_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace asset_table_gen {
namespace {

// The key is built from the path's own components so that it never depends on the host's
// separator, and keeps the file name's bytes exactly (keys are case-sensitive).
std::string key_for(const std::filesystem::path& relative) {
  std::string key;
  // For example, assets/app.js becomes "/assets/app.js".
  for (const auto& part : relative) {
    key += '/';
    key += part.string();
  }
  return key;
}

}  // namespace

platform::Result<std::string> read_file(const std::filesystem::path& path) {
  // Binary mode keeps line breaks as they are on hosts that would translate them.
  std::ifstream in(path, std::ios::binary);
  if (!in) return platform::error("cannot open " + path.string());
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return platform::error("cannot read " + path.string());
  return bytes;
}

platform::Result<std::vector<SourceFile>> read_dist(const std::filesystem::path& root) {
  std::error_code failure;
  if (!std::filesystem::is_directory(root, failure)) {
    return platform::error("not a folder: " + root.string());
  }
  std::vector<SourceFile> files;
  std::filesystem::recursive_directory_iterator it(
      root, std::filesystem::directory_options::follow_directory_symlink, failure);
  for (; !failure && it != std::filesystem::recursive_directory_iterator(); it.increment(failure)) {
    // Folders are skipped as entries, but the iterator still descends into them.
    if (!it->is_regular_file(failure)) continue;
    auto bytes = read_file(it->path());
    if (!bytes) return bytes.error();
    // lexically_relative() works on the path text alone, so a file reached through a linked folder
    // is keyed by the link's name.
    files.push_back({key_for(it->path().lexically_relative(root)), std::move(bytes).value()});
  }
  if (failure) return platform::error("cannot list " + root.string() + ": " + failure.message());
  // The order of a directory walk is unspecified; sorting makes the result repeatable. Keys
  // compare bytewise, so "/B" comes before "/a".
  std::sort(files.begin(), files.end(),
            [](const SourceFile& a, const SourceFile& b) { return a.key < b.key; });
  return files;
}

}  // namespace asset_table_gen
