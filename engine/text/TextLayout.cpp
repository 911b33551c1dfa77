/*
 * Turns UTF-8 text into lines with measured widths. The bytes are decoded first, so that breaks
 * fall between whole characters; then `layOutText` repeatedly asks `lineLength` how much of the
 * rest fits, cuts that off and adds the line to the block's size. The font measures in ems, so the
 * width limit is divided by the font size and the results are multiplied by it.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>

#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr std::u32string_view kClosing = U"，。、！？；：）》」』】”’…—～,.!?;:)]%~";
constexpr std::u32string_view kOpening = U"（《「『【“‘([";
constexpr char32_t kReplacement = U'\uFFFD';

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the sequence's length: 0xE4 has three, so its low four bits are
        // kept and two more bytes are due. A byte that does not continue the sequence is left for
        // the next round, and the broken one becomes a replacement character.
        const int ones = std::countl_one(lead);
        char32_t character = lead & (0x7FU >> ones);
        int missing = ones - 1;
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            character = character << 6U | static_cast<char32_t>(text[i++] & 0x3F);
        }
        const bool valid = ones == 0 || (ones >= 2 && ones <= 4 && missing == 0);
        characters += valid ? character : kReplacement;
    }
    return characters;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    const auto isLatin = [](char32_t character) { return character > U' ' && character < 0x2000; };
    return kClosing.find(after) == std::u32string_view::npos &&
           kOpening.find(before) == std::u32string_view::npos && !(isLatin(before) && isLatin(after));
}

// How many characters of `rest` make the next line.
std::size_t lineLength(std::u32string_view rest, Font& font, float maxEms) {
    constexpr float kSlackEms = 0.01F;
    std::size_t lastBreak = 0;
    float ems = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == U'\n') return i;
        if (i > 0 && mayBreakBetween(rest[i - 1], rest[i])) lastBreak = i;
        ems += font.advance(rest[i]);
        // A word too long for a line is cut where it overflows. Demanding `i > 0` gives each line
        // at least one character, without which the caller's loop would not end.
        if (maxEms > 0 && ems > maxEms + kSlackEms && i > 0) return lastBreak > 0 ? lastBreak : i;
    }
    return rest.size();
}

}  // namespace

TextLayout layOutText(std::string_view text, Font& font, float fontSize, float maxWidth) {
    TextLayout layout;
    const std::u32string characters = decodeUtf8(text);
    for (std::u32string_view rest = characters; !rest.empty();) {
        TextLine line{std::u32string(rest.substr(0, lineLength(rest, font, maxWidth / fontSize)))};
        rest.remove_prefix(line.characters.size());
        // Just one character is dropped, so "a\n\nb" keeps its empty middle line.
        if (rest.starts_with(U'\n') || rest.starts_with(U' ')) rest.remove_prefix(1);

        for (const char32_t character : line.characters) line.width += font.advance(character) * fontSize;
        layout.size.width = std::max(layout.size.width, line.width);
        layout.size.height += fontSize * kLinePitchEms;
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

}  // namespace engine
