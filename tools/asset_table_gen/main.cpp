// asset_table_gen: packs a built web interface into an embedded asset table.
//
//   asset_table_gen --input DIR --namespace NAME --header FILE --header-include PATH
//                   --source FILE [--global-script FILE]...
//
// Every file below DIR becomes one entry, compressed with Brotli. The inline scripts of its HTML
// documents give each document its script hashes; every --global-script file gives one hash
// that applies to all documents.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/asset_table_gen/brotli_pack.h"
#include "tools/asset_table_gen/dist_files.h"
#include "tools/asset_table_gen/inline_scripts.h"
#include "tools/asset_table_gen/perfect_hash.h"
#include "tools/asset_table_gen/table_source.h"

namespace asset_table_gen {
namespace {

// Filled by parse_options. An empty field means that the option was not given, and only
// global_scripts may stay empty.
struct Options {
  std::filesystem::path input;
  std::string name_space;
  std::filesystem::path header;
  std::string header_include;
  std::filesystem::path source;
  std::vector<std::filesystem::path> global_scripts;
};

platform::Result<Options> parse_options(const std::vector<std::string_view>& args) {
  Options options;
  // Arguments are read in pairs, name at i and value at i + 1, so an odd count leaves the last
  // name without a value and ends in an error. The value is taken as it stands, even when it looks
  // like an option: "--input --source" sets input to "--source". A repeated option overwrites the
  // earlier value, except --global-script, which adds to the list.
  for (std::size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return platform::error("missing value for " + std::string(args[i]));
    const std::string_view name = args[i];
    const std::string value(args[i + 1]);
    if (name == "--input")
      options.input = value;
    else if (name == "--namespace")
      options.name_space = value;
    else if (name == "--header")
      options.header = value;
    else if (name == "--header-include")
      options.header_include = value;
    else if (name == "--source")
      options.source = value;
    else if (name == "--global-script")
      options.global_scripts.emplace_back(value);
    else
      return platform::error("unknown option " + std::string(name));
  }
  // An option given with an empty value counts as missing here.
  if (options.input.empty() || options.name_space.empty() || options.header.empty() ||
      options.header_include.empty() || options.source.empty()) {
    return platform::error(
        "usage: asset_table_gen --input DIR --namespace NAME --header FILE --header-include PATH "
        "--source FILE [--global-script FILE]...");
  }
  return options;
}

bool is_html(std::string_view key) {
  // The length is tested first because size() - 5 would wrap round for a shorter key and substr
  // would then throw. The match is case-sensitive, so "a.HTML" is not a document.
  return key.size() >= 5 && key.substr(key.size() - 5) == ".html";
}

// Views in key_views and contents point into `files`, so `files` must stay unchanged until
// compress_all has returned.
platform::Result<void> pack_assets(const std::vector<SourceFile>& files, PackedTable& table) {
  std::vector<std::string> keys;
  std::vector<std::string_view> key_views;
  std::vector<std::string_view> contents;
  for (const auto& file : files) {
    keys.push_back(file.key);
    key_views.push_back(file.key);
    contents.push_back(file.bytes);
  }
  auto layout = lay_out(keys);
  if (!layout) return layout.error();
  auto streams = compress_all(key_views, contents);
  if (!streams) return streams.error();
  // The layout has exactly as many slots as keys, so the loop fills each entry once. With
  // slot_of_key = {2, 0, 1}, files[0] goes to assets[2], files[1] to assets[0] and files[2] to
  // assets[1].
  table.assets.resize(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    table.assets[layout->slot_of_key[i]] = {files[i].key, std::move(streams->at(i)),
                                            files[i].bytes.size()};
  }
  // Moved only after the loop, which still reads slot_of_key.
  table.asset_layout = std::move(layout).value();
  return platform::success();
}

platform::Result<void> pack_documents(const std::vector<SourceFile>& files, PackedTable& table) {
  std::vector<PackedDocument> documents;
  std::vector<std::string> keys;
  for (const auto& file : files) {
    // Skipped files add to neither vector, which keeps documents[i] and keys[i] about the same
    // file. The layout's indices count documents, not files.
    if (!is_html(file.key)) continue;
    documents.push_back({file.key, document_script_hashes(file.bytes)});
    keys.push_back(file.key);
  }
  auto layout = lay_out(keys);
  if (!layout) return layout.error();
  table.documents.resize(documents.size());
  for (std::size_t i = 0; i < documents.size(); ++i) {
    table.documents[layout->slot_of_key[i]] = std::move(documents[i]);
  }
  table.document_layout = std::move(layout).value();
  return platform::success();
}

platform::Result<void> write_text(const std::filesystem::path& path, const std::string& text) {
  // A failure to create the directories is not reported here; opening the file then fails too, and
  // the check after close() returns the error.
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffered text, so a write that fails only at this point, as on a full
  // disk, still sets the stream state tested next.
  out.close();
  if (!out) return platform::error("cannot write " + path.string());
  return platform::success();
}

// All reading, hashing and packing comes before the first write, so an error in those steps leaves
// existing output files untouched. The header is written first; if the source then fails, the new
// header stays on disk.
platform::Result<void> run(const Options& options) {
  auto files = read_dist(options.input);
  if (!files) return files.error();
  PackedTable table;
  for (const auto& path : options.global_scripts) {
    auto script = read_file(path);
    if (!script) return script.error();
    table.global_script_hashes.push_back(script_hash(*script));
  }
  if (auto packed = pack_assets(*files, table); !packed) return packed;
  if (auto packed = pack_documents(*files, table); !packed) return packed;
  if (auto written = write_text(options.header, table_header(options.name_space)); !written) {
    return written;
  }
  return write_text(options.source,
                    table_source(table, options.name_space, options.header_include));
}

}  // namespace
}  // namespace asset_table_gen

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  auto options = asset_table_gen::parse_options(args);
  if (!options) {
    std::cerr << "asset_table_gen: " << options.error_text() << "\n";
    // Exit status 2 means a bad command line, 1 a failed run.
    return 2;
  }
  if (auto done = asset_table_gen::run(*options); !done) {
    std::cerr << "asset_table_gen: " << done.error_text() << "\n";
    return 1;
  }
  return 0;
}
