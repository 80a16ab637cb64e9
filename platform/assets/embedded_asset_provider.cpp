/*
 * Serves files from the compiled-in table: get looks the key up and hands the entry to
 * decompress_entry, so an unknown key and a stream that fails to decode both come back as nothing.
 * No method changes the table, and results are fresh copies.
 */
#include "platform/assets/embedded_asset_provider.h"

#include <brotli/decode.h>

#include <algorithm>

namespace platform {

std::optional<std::string> decompress_entry(const AssetEntry& entry) {
  std::string bytes(entry.size, '\0');
  // Goes in as the room in the buffer and comes out as the bytes produced. A stream shorter than
  // recorded still decodes successfully, so only the size comparison below catches it.
  std::size_t written = bytes.size();
  const auto result = BrotliDecoderDecompress(
      entry.compressed.size(), reinterpret_cast<const std::uint8_t*>(entry.compressed.data()),
      &written, reinterpret_cast<std::uint8_t*>(bytes.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || written != entry.size) return std::nullopt;
  return bytes;
}

std::optional<std::string> EmbeddedAssetProvider::get(std::string_view key) const {
  const AssetEntry* entry = table_->find(key);
  if (!entry) return std::nullopt;
  return decompress_entry(*entry);
}

std::vector<std::string> EmbeddedAssetProvider::script_hashes(std::string_view key) const {
  std::vector<std::string> hashes(table_->global_script_hashes.begin(),
                                  table_->global_script_hashes.end());
  // A key without a document entry still gets the global hashes.
  if (const DocumentScriptHashes* document = table_->find_document(key)) {
    hashes.insert(hashes.end(), document->hashes.begin(), document->hashes.end());
  }
  return hashes;
}

std::vector<std::string> EmbeddedAssetProvider::keys() const {
  std::vector<std::string> keys;
  keys.reserve(table_->assets.size());
  for (const AssetEntry& entry : table_->assets) keys.emplace_back(entry.key);
  // Slots lie in hash order, not key order.
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace platform
