/*
 * Small conversions between text and values that the other sources share. Numbers go through
 * from_chars and to_chars, so the locale cannot change the decimal point. Malformed numbers are
 * reported by throwing Error with the offending text.
 */
#include "baker/Text.h"

#include <glib.h>

#include <array>
#include <charconv>
#include <cmath>
#include <memory>

namespace bake {
namespace {

template <typename Number>
Number parse(std::string_view text, const char* kind) {
    // from_chars rejects a leading plus sign. Everything else must be consumed, so "12px", " 5"
    // and an empty text all throw.
    const auto digits = text.substr(text.starts_with('+') ? 1 : 0);
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        throw Error("'" + std::string(text) + "' is not " + kind);
    }
    return number;
}

}  // namespace

std::string trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// Pieces are trimmed even if blanks are no separators: "0 0; ;8 40" split at ";" gives "0 0" and
// "8 40".
Words split(std::string_view text, std::string_view separators) {
    Words pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (auto piece = trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

double toNumber(std::string_view text) {
    const size_t slash = text.find('/');
    double number = parse<double>(text.substr(0, slash), "a number");
    if (slash != text.npos) number /= parse<double>(text.substr(slash + 1), "a number");
    // Catches a division by zero as well as "inf" and "nan", which from_chars accepts.
    if (!std::isfinite(number)) throw Error("'" + std::string(text) + "' is not a number");
    return number;
}

int toInteger(std::string_view text) {
    return parse<int>(text, "a whole number");
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const auto& word : split(text, ", \t\r\n")) numbers.push_back(toNumber(word));
    return numbers;
}

// Seven significant digits hide rounding noise: 0.1 + 0.2 gives "0.3", and 255.0 gives "255". Very
// large or small numbers come out with an exponent.
std::string toText(double number) {
    constexpr int kDigits = 7;
    std::array<char, 32> text{};
    return {text.data(),
            std::to_chars(text.begin(), text.end(), number, std::chars_format::general, kDigits).ptr};
}

// Single quotes are left alone, so an attribute value must be put between double quotes.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// Gives the MD5 checksum as 32 hexadecimal digits. GLib allocates the string, so it is released
// with g_free after the copy is made.
std::string digest(std::string_view bytes) {
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, data, bytes.size()), g_free);
    return text.get();
}

}  // namespace bake
