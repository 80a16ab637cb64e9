// Brotli compression of the table's values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace asset_table_gen {

// The densest standard Brotli stream (quality 11, the window grown to the file's size up to the
// format's 16 MiB limit), checked by decoding it again before it goes into the table.
platform::Result<std::string> compress(std::string_view key, std::string_view bytes);

// compress() for every file, spread over the machine's cores; the first failure, if any.
platform::Result<std::vector<std::string>> compress_all(const std::vector<std::string_view>& keys,
                                                        const std::vector<std::string_view>& files);

// The window size exponent that covers `size` bytes, within the standard format's range.
int window_bits_for(std::size_t size);

}  // namespace asset_table_gen
