// Script sources that the inline scripts of an HTML document need under a policy whose
// "script-src" admits only the application's own origin.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace asset_table_gen {

// The text of every inline script element (one without a "src" attribute), in document order.
// Scripts inside comments are not elements and are skipped.
std::vector<std::string> inline_scripts(std::string_view html);

// "'sha256-<Base64 of the SHA-256 digest>'" of the script text as the browser hashes it: after
// the document's invalid UTF-8 is replaced and its line breaks are normalised to "\n".
std::string script_hash(std::string_view script);

// The hashes of a document's inline scripts, each once, in document order.
std::vector<std::string> document_script_hashes(std::string_view html);

}  // namespace asset_table_gen
