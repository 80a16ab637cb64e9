/*
 * Turns a request path into a served asset: the path becomes a key, a short list of candidate keys
 * is tried against the provider, and the first hit is returned with a content type taken from its
 * extension. An HTML hit takes a further route, in a fixed order: its text is made valid UTF-8,
 * the policy is extended with the script hashes of that document, and the finished policy is
 * written into the markup as a meta element. The policy helpers work on plain text and build new
 * strings, so nothing is shared between calls.
 */
#include "platform/webview/asset_serving.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/base/percent_decode.h"
#include "platform/base/utf8.h"

namespace platform {
namespace {

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The cast to unsigned char matters: std::tolower is undefined for the negative values that a
// plain char can hold for non-ASCII bytes.
char lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Matches a start tag in any letter case; `name` itself must be lower case. The character after
// the name has to end it, so "<header>" does not pass for "head", and a tag cut off right after
// its name is no match.
bool starts_tag(std::string_view html, std::size_t at, std::string_view name) {
  if (at + 1 + name.size() > html.size() || html[at] != '<') return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (lower(html[at + 1 + i]) != name[i]) return false;
  }
  if (at + 1 + name.size() == html.size()) return false;
  const char next = html[at + 1 + name.size()];
  return next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\n' ||
         next == '\r' || next == '\f';
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A directive without a value has no space, and find then gives npos, so the whole text is its
// name.
std::string_view directive_name(std::string_view directive) {
  return directive.substr(0, directive.find(' '));
}

// The results are views into `policy`, which must outlive them. Empty parts are dropped: "a
// 'self'; ; b" gives two directives, and a trailing ";" adds none.
std::vector<std::string_view> split_directives(std::string_view policy) {
  std::vector<std::string_view> directives;
  while (!policy.empty()) {
    const auto end = policy.find(';');
    const auto directive = trim(policy.substr(0, end));
    if (!directive.empty()) directives.push_back(directive);
    if (end == std::string_view::npos) break;
    policy.remove_prefix(end + 1);
  }
  return directives;
}

// Where the meta element goes: just after the head's start tag; failing that (the head is
// implied), after the doctype and the html start tag, where the parser opens the implied head.
std::size_t policy_position(std::string_view html) {
  // Stays 0, the very start of the text, when neither a doctype nor an html tag comes first.
  std::size_t fallback = 0;
  std::size_t at = 0;
  while ((at = html.find('<', at)) != std::string_view::npos) {
    // Comments are skipped whole, so that a "<head>" written inside one is not taken for the real
    // tag.
    if (html.compare(at, 4, "<!--") == 0) {
      const auto close = html.find("-->", at + 4);
      if (close == std::string_view::npos) break;
      at = close + 3;
      continue;
    }
    // Comments are already handled above, so any other "<!" counts as the doctype.
    const bool doctype = at + 2 < html.size() && html[at + 1] == '!';
    // Any other tag means that the head is implied or already over; searching on could only find a
    // place that is too late.
    if (!doctype && !starts_tag(html, at, "head") && !starts_tag(html, at, "html")) break;
    const auto close = html.find('>', at);
    if (close == std::string_view::npos) break;
    // In "<!doctype html><html><head>" the doctype moves the fallback to 15 and the html tag to
    // 21, then the head tag returns 27, just past its ">".
    if (starts_tag(html, at, "head")) return close + 1;
    fallback = close + 1;
    at = close + 1;
  }
  return fallback;
}

// Escapes what would end or alter a double-quoted attribute value. The single quotes of sources
// such as 'self' need no escape there.
std::string attribute_text(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (const char c : value) {
    if (c == '"')
      out += "&quot;";
    else if (c == '&')
      out += "&amp;";
    else
      out.push_back(c);
  }
  return out;
}

}  // namespace

std::string asset_key_for_path(std::string_view path) {
  // The cut comes before decoding, so an encoded "%3F" or "%23" stays part of the file's name.
  if (const auto query = path.find_first_of("?#"); query != std::string_view::npos) {
    path = path.substr(0, query);
  }
  if (!path.empty() && path.back() == '/') path.remove_suffix(1);
  std::string decoded = replace_invalid_utf8(percent_decode(path));
  // Both "" and "/" end up here, since the lone slash was removed above.
  if (decoded.empty()) return "/index.html";
  // With or without its leading slash a path gives the same key: "docs/a.js" and "/docs/a.js" both
  // become "/docs/a.js".
  if (decoded.front() == '/') decoded.erase(0, 1);
  return "/" + decoded;
}

std::string policy_with_sources(std::string_view policy, std::string_view directive,
                                const std::vector<std::string>& sources) {
  // With nothing to add the policy is returned byte for byte, and no directive is created for it.
  if (sources.empty()) return std::string(policy);
  std::string extra;
  for (const auto& source : sources) extra += " " + source;
  const auto directives = split_directives(policy);
  const bool has_directive = std::any_of(directives.begin(), directives.end(),
                                         [&](auto d) { return directive_name(d) == directive; });
  std::string text;
  for (const auto each : directives) {
    if (!text.empty()) text += "; ";
    text += each;
    if (directive_name(each) == directive) text += extra;
  }
  if (!has_directive) {
    // Without its own directive, the kind falls back to "default-src"; a directive holding the
    // new sources alone would shut out the sources that "default-src" allows.
    const auto fallback = std::find_if(directives.begin(), directives.end(),
                                       [](auto d) { return directive_name(d) == "default-src"; });
    // The substring keeps its leading space, so the pieces join directly. Adding 'sha256-A' to
    // "script-src" in "default-src 'self'; img-src data:" appends "; script-src 'self'
    // 'sha256-A'". Without "default-src" the new directive holds the added sources alone.
    std::string fallback_sources =
        fallback == directives.end()
            ? std::string()
            : std::string(fallback->substr(directive_name(*fallback).size()));
    if (!text.empty()) text += "; ";
    text += std::string(directive) + fallback_sources + extra;
  }
  return text;
}

std::string policy_with_script_hashes(std::string_view policy,
                                      const std::vector<std::string>& hashes) {
  return policy_with_sources(policy, "script-src", hashes);
}

// Qt WebEngine 6.4 cannot send response headers from a scheme handler, so the policy travels
// in the document; as the head's first element it is in force before any script or style loads.
std::string with_policy_element(std::string_view html, std::string_view policy) {
  std::string out(html);
  const std::string element =
      "<meta http-equiv=\"Content-Security-Policy\" content=\"" + attribute_text(policy) + "\">";
  // The position is computed on `html`, and `out` is still an identical copy at this point, so the
  // offset fits both.
  out.insert(policy_position(html), element);
  return out;
}

std::string mime_type_for(std::string_view key) {
  // Extensions are compared in lower case with their dot, so new entries must be written that way,
  // and the array's size must grow with them.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 34> kTypes{{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".mjs", "text/javascript"},
      {".cjs", "text/javascript"},
      {".css", "text/css"},
      {".json", "application/json"},
      {".map", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},
      {".webp", "image/webp"},
      {".avif", "image/avif"},
      {".ico", "image/x-icon"},
      {".woff", "font/woff"},
      {".woff2", "font/woff2"},
      {".ttf", "font/ttf"},
      {".otf", "font/otf"},
      {".pfb", "application/x-font-type1"},
      {".wasm", "application/wasm"},
      {".bcmap", "application/octet-stream"},
      {".tflite", "application/octet-stream"},
      {".pdf", "application/pdf"},
      {".txt", "text/plain"},
      {".md", "text/markdown"},
      {".xml", "application/xml"},
      {".mp3", "audio/mpeg"},
      {".wav", "audio/wav"},
      {".ogg", "audio/ogg"},
      {".mp4", "video/mp4"},
      {".webm", "video/webm"},
      {".csv", "text/csv"},
  }};
  // Only the last path segment counts, so the dot in "/v1.2/readme" is no extension. Without a
  // slash, npos + 1 wraps to 0 and the whole key is the name.
  const auto name = key.substr(key.rfind('/') + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return "application/octet-stream";
  std::string extension(name.substr(dot));
  std::transform(extension.begin(), extension.end(), extension.begin(), lower);
  for (const auto& [known, type] : kTypes) {
    if (extension == known) return std::string(type);
  }
  return "application/octet-stream";
}

std::optional<ServedAsset> serve_asset(const AssetProvider& assets, std::string_view path,
                                       std::string_view content_security_policy) {
  const std::string key = asset_key_for_path(path);
  // The order decides which file wins: "/docs" tries "/docs", "/docs.html", "/docs/index.html" and
  // last "/index.html". That last one lets a path that only the page's own router knows still load
  // the application.
  const std::array<std::string, 4> candidates{key, key + ".html", key + "/index.html",
                                              "/index.html"};
  for (const auto& candidate : candidates) {
    auto bytes = assets.get(candidate);
    if (!bytes) continue;
    // Key and type come from the candidate that was found, not from the request: "/docs" answered
    // by "/docs.html" is text/html.
    ServedAsset served{candidate, mime_type_for(candidate), std::move(*bytes),
                       std::string(content_security_policy)};
    if (ends_with(candidate, ".html")) {
      served.bytes = replace_invalid_utf8(served.bytes);
      // An empty policy means none at all: the document goes out without a meta element, and its
      // hashes are not asked for.
      if (content_security_policy.empty()) return served;
      // Hashes belong to one document, so they are looked up under the key that matched. Other
      // assets keep the plain policy set above.
      served.content_security_policy =
          policy_with_script_hashes(content_security_policy, assets.script_hashes(candidate));
      served.bytes = with_policy_element(served.bytes, served.content_security_policy);
    }
    return served;
  }
  return std::nullopt;
}

}  // namespace platform
