#pragma once

#include <algorithm>
#include <charconv>
#include <string_view>

// The number that a text begins with, or 0: atoi and atof, but deaf to the locale that a host may set.
template <class Number>
Number leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}
