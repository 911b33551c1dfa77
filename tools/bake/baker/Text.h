#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// A fault in a source. Whoever knows the file and line puts them in front of the reason.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string>;

inline constexpr std::string_view kBlanks = " \t\r\n";

std::string trim(std::string_view text);
// The trimmed, non-empty pieces between any of the separators.
Words split(std::string_view text, std::string_view separators);
// A decimal number or a fraction such as 1/4.
double toNumber(std::string_view text);
int toInteger(std::string_view text);
// Numbers separated by commas or blanks.
std::vector<double> toNumbers(std::string_view text);
std::string toText(double number);
std::string escapeXml(std::string_view text);
std::string digest(std::string_view bytes);

}  // namespace bake
