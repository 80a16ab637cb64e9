// The asset provider over a table compiled into the executable.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_table.h"
#include "platform/webview/asset_provider.h"

namespace platform {

// The file's bytes, or nothing when the stream is damaged or does not give the recorded size.
std::optional<std::string> decompress_entry(const AssetEntry& entry);

class EmbeddedAssetProvider final : public AssetProvider {
 public:
  // Holds a reference only: constructing the provider builds nothing.
  constexpr explicit EmbeddedAssetProvider(const AssetTable& table) : table_(&table) {}

  // Decompresses afresh on every call; nothing is cached.
  std::optional<std::string> get(std::string_view key) const override;
  // The table's global hashes followed by the document's own.
  std::vector<std::string> script_hashes(std::string_view key) const override;
  // Every key of the table, in ascending byte order.
  std::vector<std::string> keys() const override;

  const AssetTable& table() const { return *table_; }

 private:
  const AssetTable* table_;
};

}  // namespace platform
