/*
 * Turns a layer's data element into tile ids. The encoding attribute picks a reader that yields
 * 32-bit words; the marks are then masked off and the count is checked. Readers report no errors
 * themselves: one that cannot go on returns what it has, or nothing, and the count check rejects a
 * short result.
 */
#include "engine/map/TileData.h"

#include <zlib.h>

#include <cstdint>
#include <sstream>

#include "engine/xml/Xml.h"

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;
using Words = std::vector<std::uint32_t>;

// Clears the top four bits: 0x80000005 becomes 5.
constexpr std::uint32_t kIdBits = 0x0FFFFFFF;

Bytes fromBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    std::size_t bits = 0;
    unsigned held = 0;
    for (const char character : text) {
        const std::size_t digit = kDigits.find(character);
        // Skips line breaks, spaces and the closing padding alike.
        if (digit == std::string_view::npos) continue;
        bits = bits << 6U | digit;
        held += 6;
        if (held < 8) continue;
        held -= 8;
        // For "TW" the digits 19 and 22 make the 12 bits 0x4D6; shifting out the 4 still held
        // leaves 0x4D. The cast drops older bits.
        bytes.push_back(static_cast<unsigned char>(bits >> held));
    }
    return bytes;
}

// Empty unless the stream ends within `size` bytes.
Bytes inflated(Bytes packed, std::size_t size) {
    // Adding 32 to the window bits makes zlib detect either header by itself.
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    Bytes bytes(size);
    z_stream stream{.next_in = packed.data(),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = bytes.data(),
                    .avail_out = static_cast<uInt>(size)};
    // Z_FINISH asks for everything in one call, so a stream that needs more room does not reach
    // its end and counts as failed.
    const bool ended =
        inflateInit2(&stream, kZlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    bytes.resize(ended ? stream.total_out : 0);
    inflateEnd(&stream);
    return bytes;
}

Words fromLittleEndian(const Bytes& bytes) {
    Words words(bytes.size() / 4);
    // Bytes 1, 2, 0, 0 make 513. Up to three trailing bytes are ignored.
    for (std::size_t i = 0; i < words.size() * 4; ++i) words[i / 4] |= std::uint32_t{bytes[i]} << (i % 4 * 8);
    return words;
}

Words fromCsv(const std::string& text) {
    Words words;
    std::istringstream stream(text);
    char comma = 0;
    for (std::uint32_t word = 0; stream >> word; stream >> comma) words.push_back(word);
    return words;
}

Words wordsOf(const TiXmlElement& data, std::size_t count) {
    const std::string_view encoding = attributeOf(data, "encoding");
    if (encoding == "csv") return fromCsv(std::string(textOf(data)));
    if (encoding == "base64") {
        const Bytes bytes = fromBase64(textOf(data));
        return fromLittleEndian(attributeOf(data, "compression").empty() ? bytes
                                                                         : inflated(bytes, count * 4));
    }
    Words words;
    for (const auto* tile : childElements(&data, "tile")) {
        // A tile without a gid keeps the 0 it was created with and still takes up its cell.
        tile->QueryUnsignedAttribute("gid", &words.emplace_back());
    }
    return words;
}

}  // namespace

std::optional<std::vector<int>> decodeTileData(const TiXmlElement& data, int count) {
    std::vector<int> gids;
    for (const std::uint32_t word : wordsOf(data, static_cast<std::size_t>(count))) {
        gids.push_back(static_cast<int>(word & kIdBits));
    }
    if (std::ssize(gids) != count) return std::nullopt;
    return gids;
}

}  // namespace engine
