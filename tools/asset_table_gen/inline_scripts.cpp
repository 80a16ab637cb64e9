/*
 * Finds the inline scripts of an HTML document and turns them into the quoted SHA-256 sources that
 * a Content-Security-Policy lists. document_script_hashes() repairs the UTF-8, has
 * inline_scripts() cut out the bodies of script elements without a src, and passes each to
 * script_hash(). The scan is no full HTML parser: it looks only at comments, script tags and their
 * attributes.
 */
#include "tools/asset_table_gen/inline_scripts.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/base/utf8.h"

namespace asset_table_gen {
namespace {

char lower(char c) {
  // std::tolower is undefined for negative values, which a plain char may hold for non-ASCII
  // bytes.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Only the text is lowered, so `prefix` must be lower case already. The min() keeps the
// subtraction from wrapping when `at` lies past the end.
bool starts_with_nocase(std::string_view text, std::size_t at, std::string_view prefix) {
  if (text.size() - std::min(at, text.size()) < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (lower(text[at + i]) != prefix[i]) return false;
  }
  return true;
}

std::size_t find_nocase(std::string_view text, std::size_t from, std::string_view needle) {
  for (std::size_t at = from; at + needle.size() <= text.size(); ++at) {
    if (starts_with_nocase(text, at, needle)) return at;
  }
  return std::string_view::npos;
}

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The position of the ">" that closes the tag whose attributes start at `from`; a ">" inside a
// quoted attribute value does not close it.
std::size_t tag_end(std::string_view html, std::size_t from) {
  // Holds the quote that is open, or 0. The other kind of quote is plain text meanwhile, so the
  // apostrophe in title="it's" opens nothing.
  char quote = 0;
  for (std::size_t at = from; at < html.size(); ++at) {
    const char c = html[at];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return at;
    }
  }
  return std::string_view::npos;
}

// Whether the attribute list of a tag names `wanted` (lower case), by walking the attribute
// names and skipping their values.
bool has_attribute(std::string_view attributes, std::string_view wanted) {
  std::size_t at = 0;
  while (at < attributes.size()) {
    while (at < attributes.size() && (is_space(attributes[at]) || attributes[at] == '/')) ++at;
    const std::size_t name_start = at;
    while (at < attributes.size() && !is_space(attributes[at]) && attributes[at] != '=' &&
           attributes[at] != '/') {
      ++at;
    }
    std::string name(attributes.substr(name_start, at - name_start));
    std::transform(name.begin(), name.end(), name.begin(), lower);
    // Whole names are compared, so "data-src" does not count as "src", nor does a "src" inside a
    // value, since values are skipped below.
    if (!name.empty() && name == wanted) return true;
    while (at < attributes.size() && is_space(attributes[at])) ++at;
    // An attribute without a value, such as "async": `at` already stands at the next name.
    if (at >= attributes.size() || attributes[at] != '=') continue;
    ++at;
    while (at < attributes.size() && is_space(attributes[at])) ++at;
    if (at < attributes.size() && (attributes[at] == '"' || attributes[at] == '\'')) {
      const char quote = attributes[at];
      const std::size_t close = attributes.find(quote, at + 1);
      // An unclosed quote takes up the rest of the list, which ends the walk.
      at = close == std::string_view::npos ? attributes.size() : close + 1;
    } else {
      while (at < attributes.size() && !is_space(attributes[at])) ++at;
    }
  }
  return false;
}

// Turns "a\r\nb\rc" into "a\nb\nc". HTML parsers normalise line breaks this way before a script's
// text is hashed, so without it the hash of a file with "\r\n" would not match.
std::string normalise_line_breaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\r') {
      out.push_back('\n');
      if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
    } else {
      out.push_back(text[at]);
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> inline_scripts(std::string_view html) {
  std::vector<std::string> scripts;
  std::size_t at = 0;
  while ((at = html.find('<', at)) != std::string_view::npos) {
    // Scripts inside a comment do not run, so the whole comment is skipped; an unclosed one
    // swallows the rest of the document.
    if (html.compare(at, 4, "<!--") == 0) {
      const std::size_t close = html.find("-->", at + 4);
      if (close == std::string_view::npos) break;
      at = close + 3;
      continue;
    }
    // 7 is the length of "<script". The character after it must end the tag name, or "<scripted>"
    // would pass for a script.
    const std::size_t after_name = at + 7;
    if (!starts_with_nocase(html, at, "<script") || after_name >= html.size() ||
        !(is_space(html[after_name]) || html[after_name] == '>' || html[after_name] == '/')) {
      ++at;
      continue;
    }
    const std::size_t end = tag_end(html, after_name);
    if (end == std::string_view::npos) break;
    // The body is raw text up to the first "</script", so a "<" or a quote within it has no
    // meaning here.
    const std::size_t close = find_nocase(html, end + 1, "</script");
    if (close == std::string_view::npos) break;
    // A src attribute, even an empty one, makes the script external and its body is not run.
    if (!has_attribute(html.substr(after_name, end - after_name), "src")) {
      scripts.emplace_back(html.substr(end + 1, close - end - 1));
    }
    // 8 is the length of "</script"; the rest of the closing tag is passed over by the next search
    // for "<".
    at = close + 8;
  }
  return scripts;
}

std::string script_hash(std::string_view script) {
  const std::string text = normalise_line_breaks(platform::replace_invalid_utf8(script));
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  // The 32 bytes of the digest give 4 * ((32 + 2) / 3) = 44 characters, plus one for the
  // terminating zero that EVP_EncodeBlock writes but leaves out of the returned length.
  std::array<unsigned char, 4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1> base64{};
  const int length = EVP_EncodeBlock(base64.data(), digest.data(), SHA256_DIGEST_LENGTH);
  // The single quotes are part of the policy's syntax for a hash source.
  return "'sha256-" + std::string(reinterpret_cast<const char*>(base64.data()), length) + "'";
}

std::vector<std::string> document_script_hashes(std::string_view html) {
  std::vector<std::string> hashes;
  const std::string text = platform::replace_invalid_utf8(html);
  for (const auto& script : inline_scripts(text)) {
    std::string hash = script_hash(script);
    // Scripts with equal text share a hash, which is listed once, at its first appearance.
    if (std::find(hashes.begin(), hashes.end(), hash) == hashes.end()) {
      hashes.push_back(std::move(hash));
    }
  }
  return hashes;
}

}  // namespace asset_table_gen
