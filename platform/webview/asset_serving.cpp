#include "platform/webview/asset_serving.h"

#include <array>
#include <utility>

namespace platform {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = hex_digit(text[i + 1]);
      const int low = hex_digit(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high << 4 | low));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Adds the policy as the first element of the document's head: Qt WebEngine 6.4 cannot send
// response headers from a scheme handler, and Chromium honours the meta form for every
// directive this policy relies on.
std::string with_policy(std::string html, std::string_view policy) {
  if (policy.empty()) return html;
  std::string meta = "<meta http-equiv=\"Content-Security-Policy\" content=\"";
  for (char c : policy) {
    if (c == '"')
      meta += "&quot;";
    else if (c == '&')
      meta += "&amp;";
    else
      meta.push_back(c);
  }
  meta += "\">";
  const auto head = html.find("<head");
  if (head != std::string::npos) {
    const auto close = html.find('>', head);
    if (close != std::string::npos) {
      html.insert(close + 1, meta);
      return html;
    }
  }
  return meta + html;
}

std::string policy_with_hashes(std::string_view policy, const std::vector<std::string>& hashes) {
  std::string text(policy);
  if (hashes.empty()) return text;
  std::string extra;
  for (const auto& hash : hashes) extra += " " + hash;
  const auto at = text.find("script-src");
  if (at == std::string::npos) return text + "; script-src" + extra;
  auto end = text.find(';', at);
  if (end == std::string::npos) end = text.size();
  text.insert(end, extra);
  return text;
}

}  // namespace

std::string mime_type_for(std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kTypes{{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".mjs", "text/javascript"},
      {".css", "text/css"},
      {".json", "application/json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".ico", "image/x-icon"},
      {".woff", "font/woff"},
      {".woff2", "font/woff2"},
      {".ttf", "font/ttf"},
      {".pfb", "application/x-font-type1"},
      {".wasm", "application/wasm"},
      {".bcmap", "application/octet-stream"},
      {".tflite", "application/octet-stream"},
      {".txt", "text/plain"},
      {".md", "text/markdown"},
      {".map", "application/json"},
      {".webp", "image/webp"},
      {".gif", "image/gif"},
      {".mp3", "audio/mpeg"},
  }};
  for (const auto& [extension, type] : kTypes) {
    if (ends_with(key, extension)) return std::string(type);
  }
  return "application/octet-stream";
}

std::optional<ServedAsset> serve_asset(const AssetProvider& assets, std::string_view path,
                                       std::string_view content_security_policy) {
  if (const auto query = path.find_first_of("?#"); query != std::string_view::npos) {
    path = path.substr(0, query);
  }
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  std::string decoded = percent_decode(path);
  if (!decoded.empty() && decoded.front() == '/') decoded.erase(0, 1);
  if (decoded.empty()) decoded = "index.html";
  const std::string key = "/" + decoded;

  const std::array<std::string, 4> candidates{key, key + ".html", key + "/index.html",
                                              "/index.html"};
  for (const auto& candidate : candidates) {
    auto bytes = assets.get(candidate);
    if (!bytes) continue;
    ServedAsset served{candidate, mime_type_for(candidate), std::move(*bytes)};
    if (ends_with(candidate, ".html")) {
      served.bytes =
          with_policy(std::move(served.bytes),
                      policy_with_hashes(content_security_policy, assets.script_hashes(candidate)));
    }
    return served;
  }
  return std::nullopt;
}

}  // namespace platform
