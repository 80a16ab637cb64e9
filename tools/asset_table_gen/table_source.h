// Writes an asset table as C++ source: constant arrays that the compiler places in read-only
// data, so the program builds nothing for the table when it starts.
#pragma once

#include <string>
#include <vector>

#include "tools/asset_table_gen/perfect_hash.h"

namespace asset_table_gen {

struct PackedAsset {
  std::string key;
  std::string compressed;
  std::size_t size = 0;
};

struct PackedDocument {
  std::string key;
  std::vector<std::string> script_hashes;
};

struct PackedTable {
  std::vector<PackedAsset> assets;  // in slot order of asset_layout
  HashLayout asset_layout;
  std::vector<std::string> global_script_hashes;
  std::vector<PackedDocument> documents;  // in slot order of document_layout
  HashLayout document_layout;
};

// The header declares, in namespace `name_space`, asset_table() and embedded_assets(); the
// source defines them. `header_include` is how the source includes the header.
std::string table_header(const std::string& name_space);
std::string table_source(const PackedTable& table, const std::string& name_space,
                         const std::string& header_include);

// `bytes` as a C++ string literal (split over lines, adjacent literals joined by the compiler).
std::string string_literal(std::string_view bytes);

}  // namespace asset_table_gen
