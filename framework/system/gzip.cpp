/*
 * Packs bytes into one gzip member and expands a member back, with a separate zlib stream on the
 * stack for each call. Compression sizes its output up front and finishes in one step;
 * decompression grows the result chunk by chunk under the caller's limit. Once initialised, a
 * stream is released with the matching End call on each way out.
 */
#include "framework/system/gzip.hpp"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace System::Gzip {
namespace {

// zlib's window bits with 16 added select the gzip wrapper.
constexpr int kGzipWindowBits = 15 + 16;

// Falls back to zlib's general text for the code because stream.msg may be null.
void SetError(std::string* error, const char* what, const z_stream& stream, int code) {
    if (!error) return;
    *error = what;
    *error += ": ";
    *error += stream.msg ? stream.msg : zError(code);
}

}  // namespace

std::optional<std::vector<uint8_t>> Compress(std::span<const uint8_t> data, std::string* error) {
    z_stream stream{};
    int code = deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    if (code != Z_OK) {
        SetError(error, "gzip compression could not start", stream, code);
        return std::nullopt;
    }
    // The worst-case size lets a single Z_FINISH call complete, so any result but Z_STREAM_END
    // counts as failure. deflateBound needs the stream already initialised.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // avail_in is an unsigned int, so longer input is refused here instead of being compressed
    // from a truncated count.
    code = data.size() > UINT_MAX ? Z_BUF_ERROR : deflate(&stream, Z_FINISH);
    if (code != Z_STREAM_END) {
        SetError(error, "gzip compression failed", stream, code);
        deflateEnd(&stream);
        return std::nullopt;
    }
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::optional<std::vector<uint8_t>> Decompress(std::span<const uint8_t> data, size_t maxBytes, std::string* error) {
    z_stream stream{};
    int code = inflateInit2(&stream, kGzipWindowBits);
    if (code != Z_OK) {
        SetError(error, "gzip decompression could not start", stream, code);
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    uint8_t chunk[16384];
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(std::min<size_t>(data.size(), UINT_MAX));
    do {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        code = inflate(&stream, Z_NO_FLUSH);
        if (code != Z_OK && code != Z_STREAM_END) {
            if (code == Z_BUF_ERROR) {
                // No progress possible: the input ended before the member did.
                if (error) *error = "the gzip data ends early";
            } else {
                SetError(error, "the gzip data is damaged", stream, code);
            }
            inflateEnd(&stream);
            return std::nullopt;
        }
        size_t produced = sizeof chunk - stream.avail_out;
        // Tested before the append, so out never holds more than maxBytes; exactly maxBytes
        // passes. With a limit of 20000, one full chunk of 16384 fits and a second fails at 32768.
        if (out.size() + produced > maxBytes) {
            if (error) *error = "the gzip data expands beyond " + std::to_string(maxBytes) + " bytes";
            inflateEnd(&stream);
            return std::nullopt;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (code == Z_OK && stream.avail_in == 0 && produced == 0) {
            if (error) *error = "the gzip data ends early";
            inflateEnd(&stream);
            return std::nullopt;
        }
    } while (code != Z_STREAM_END);
    inflateEnd(&stream);
    return out;
}

}  // namespace System::Gzip
