/*
 * Packs file contents as Brotli streams and hands a stream on only after decoding it back to the
 * same bytes. compress() does this for one file. compress_all() spreads the files over threads
 * that share an atomic index and write to separate result slots, then collects the streams in
 * input order or returns an error in place of the list.
 */
#include "tools/asset_table_gen/brotli_pack.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>

namespace asset_table_gen {
namespace {

bool ends_with(std::string_view text, std::string_view suffix) {
  // The size test must come first: with a shorter text the subtraction would wrap and substr would
  // throw.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A hint to the encoder's context modelling; any mode gives a valid stream.
BrotliEncoderMode mode_for(std::string_view key) {
  for (const auto* extension :
       {".html", ".js", ".mjs", ".css", ".svg", ".json", ".txt", ".md", ".map"}) {
    if (ends_with(key, extension)) return BROTLI_MODE_TEXT;
  }
  for (const auto* extension : {".ttf", ".woff", ".pfb", ".otf"}) {
    if (ends_with(key, extension)) return BROTLI_MODE_FONT;
  }
  return BROTLI_MODE_GENERIC;
}

// The run-time reader uses the one-shot decoder, which knows only the standard format; the
// large-window extension would make such streams unreadable there.
bool decodes_to(std::string_view stream, std::string_view bytes) {
  // The buffer has exactly the expected size, so a stream that decodes to more fails in the
  // decoder, and one that decodes to less is caught by the length check.
  std::string decoded(bytes.size(), '\0');
  std::size_t written = decoded.size();
  const auto result =
      BrotliDecoderDecompress(stream.size(), reinterpret_cast<const std::uint8_t*>(stream.data()),
                              &written, reinterpret_cast<std::uint8_t*>(decoded.data()));
  return result == BROTLI_DECODER_RESULT_SUCCESS && written == bytes.size() && decoded == bytes;
}

}  // namespace

int window_bits_for(std::size_t size) {
  // Starts at 10 bits, which cover 1024 - 16 = 1008 bytes; 1009 bytes need 11. Sizes beyond the
  // largest window stay at the maximum.
  int bits = BROTLI_MIN_WINDOW_BITS;
  // The usable window is 2^bits - 16 bytes.
  while (bits < BROTLI_MAX_WINDOW_BITS && (std::size_t{1} << bits) - 16 < size) ++bits;
  return bits;
}

platform::Result<std::string> compress(std::string_view key, std::string_view bytes) {
  std::string stream(BrotliEncoderMaxCompressedSize(bytes.size()), '\0');
  // The bound is 0 when it would overflow, so a buffer is sized by hand then.
  if (stream.empty()) stream.resize(bytes.size() + 1024);
  // Goes in as the buffer's capacity and comes back as the stream's length.
  std::size_t written = stream.size();
  const bool done =
      BrotliEncoderCompress(BROTLI_MAX_QUALITY, window_bits_for(bytes.size()), mode_for(key),
                            bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()),
                            &written, reinterpret_cast<std::uint8_t*>(stream.data()));
  if (!done) return platform::error("cannot compress " + std::string(key));
  stream.resize(written);
  if (!decodes_to(stream, bytes)) {
    return platform::error("compressed form of " + std::string(key) + " does not decode back");
  }
  return stream;
}

// keys[i] belongs to files[i], so keys needs at least as many entries as files.
platform::Result<std::vector<std::string>> compress_all(
    const std::vector<std::string_view>& keys, const std::vector<std::string_view>& files) {
  // Quality 11 runs at about a megabyte a second, so a full web build is packed on all cores.
  std::vector<std::optional<platform::Result<std::string>>> results(files.size());
  // Each increment hands out an index once, so a worker takes a new file as soon as it is done and
  // no two write the same slot.
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++) {
      results[i].emplace(compress(keys[i], files[i]));
    }
  };
  // hardware_concurrency() may return 0, hence the lower bound. The + 1 keeps the upper bound at 1
  // or more when there are no files, as std::clamp requires.
  const std::size_t workers =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, files.size() + 1);
  {
    // The jthreads join when this block ends, so the results are read only after all workers have
    // finished. The loop starts at 1 because the calling thread is a worker too.
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
  }
  std::vector<std::string> streams;
  streams.reserve(files.size());
  for (auto& result : results) {
    // Slots are checked in input order, so the error returned is that of the earliest failed file
    // in the list, not of the first to fail in time.
    if (!*result) return result->error();
    streams.push_back(std::move(*result).value());
  }
  return streams;
}

}  // namespace asset_table_gen
