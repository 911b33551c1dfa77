/*
 * Writes values as text and reads them back, each ended by one space, without regard to the
 * locale. walk() calls the overloads in the same order both ways. Once a read fails, failed_ stays
 * set, so every later read leaves its field alone and a damaged text still yields the values
 * before the damage.
 */
#include "state/SaveText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace save_text {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr int kFloatDigits = 6;
constexpr float kFirstWithExponent = 1e6F;

template <class... Format>
void appendNumber(std::string& text, auto number, Format... format) {
    std::array<char, 24> digits;
    // to_chars may not use the last byte, which is kept for the space.
    char* end = std::to_chars(digits.data(), digits.data() + digits.size() - 1, number, format...).ptr;
    *end++ = ' ';
    text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

}  // namespace

void Writer::value(int number) {
    appendNumber(text_, number);
}

void Writer::value(bool flag) {
    text_ += flag ? "1 " : "0 ";
}

// For whole numbers below 1e6 both branches give the same text; from there the general form turns
// to an exponent, so 1000000 becomes 1e+06. Minus zero takes the second branch and keeps its sign.
void Writer::value(float number) {
    // A late save holds thousands of cell coordinates, and whole numbers are much faster to write.
    if (!std::signbit(number) && number < kFirstWithExponent && number == std::trunc(number)) {
        appendNumber(text_, static_cast<int>(number));
    } else {
        appendNumber(text_, number, std::chars_format::general, kFloatDigits);
    }
}

void Writer::value(const std::string& word) {
    if (word.empty()) text_ += '_';
    for (const char c : word) text_ += kWhiteSpace.find(c) == std::string_view::npos ? c : '_';
    text_ += ' ';
}

std::string_view Reader::nextToken() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kWhiteSpace), rest_.size()));
    const std::string_view token = rest_.substr(0, rest_.find_first_of(kWhiteSpace));
    rest_.remove_prefix(token.size());
    if (token.empty()) failed_ = true;
    return token;
}

template <class Number>
bool Reader::nextNumber(Number& number) {
    const std::string_view token = nextToken();
    if (failed_) return false;
    const char* end = token.data() + token.size();
    const auto [stop, error] = std::from_chars(token.data(), end, number);
    // Trailing characters count as failure, as in 12x, and so do inf and nan, which from_chars
    // accepts for a float.
    failed_ = error != std::errc{} || stop != end || !std::isfinite(number);
    return !failed_;
}

void Reader::value(int& number) {
    // Reads into a local, because 12x would already have stored 12 before it is rejected.
    if (int read = 0; nextNumber(read)) number = read;
}

void Reader::value(bool& flag) {
    int read = 0;
    if (!nextNumber(read)) return;
    failed_ = read != 0 && read != 1;
    if (!failed_) flag = read == 1;
}

void Reader::value(float& number) {
    if (float read = 0; nextNumber(read)) number = read;
}

void Reader::value(std::string& word) {
    const std::string_view token = nextToken();
    if (!failed_) word = token;
}

}  // namespace save_text
