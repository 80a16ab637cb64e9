/*
 * Builds one space-separated switch string from the switches already set and those of the windows.
 * Texts are split at blanks and compared as whole words, so `--a=1` and `--a=2` both stay.
 */
#include "platform/webview/qt/browser_flags.h"

#include <algorithm>

namespace platform::qt {
namespace {

std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto start = text.find_first_not_of(" \t\n", at);
    if (start == std::string_view::npos) break;
    auto end = text.find_first_of(" \t\n", start);
    if (end == std::string_view::npos) end = text.size();
    words.emplace_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

}  // namespace

std::string merged_chromium_flags(std::string_view existing,
                                  const std::vector<WindowOptions>& windows) {
  std::string merged(existing);
  std::vector<std::string> present = split_words(existing);
  // With `--a --b` existing, a window asking for `--b --c` gives `--a --b --c`. Added words join
  // `present`, so a repeat in the same or a later window is skipped too.
  for (const auto& window : windows) {
    for (auto& word : split_words(window.additional_browser_args)) {
      if (std::find(present.begin(), present.end(), word) != present.end()) continue;
      if (!merged.empty() && merged.back() != ' ') merged.push_back(' ');
      merged += word;
      present.push_back(std::move(word));
    }
  }
  return merged;
}

}  // namespace platform::qt
