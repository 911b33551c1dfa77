/*
 * Turns manifest text into statements made of words. Physical lines are joined into logical ones,
 * and unroll() expands each `for` by substituting values into its body and calling itself on the
 * result, so loops can nest. Quotes survive until a line is fully unrolled, because every round
 * splits the text anew. Option and splitLayers() then take the finished words apart.
 */
#include "baker/Manifest.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace bake {
namespace {

using Bindings = std::map<std::string, std::string>;

std::string unquote(std::string text) {
    std::erase(text, '"');
    return text;
}

// Splits at the separators outside quotes, into `limit` pieces at most. Quotes and empty pieces stay.
Words splitOutsideQuotes(const std::string& text, std::string_view separators, size_t limit = SIZE_MAX) {
    // Starts with one empty piece, so there is always a piece to append to, even for empty text.
    Words pieces(1);
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        // Once the limit is reached, further separators are ordinary text of the last piece.
        if (!quoted && pieces.size() < limit && separators.find(c) != separators.npos) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    if (quoted) throw Error("a quote is not closed");
    return pieces;
}

// The values that one word of a `for` list stands for: itself, or every number of a range.
Words valuesOf(const std::string& word) {
    static const std::regex kRange(R"((-?\d+)\.\.(-?\d+))");
    std::smatch range;
    if (!std::regex_match(word, range, kRange)) return {word};
    const int first = toInteger(range.str(1));
    const int last = toInteger(range.str(2));
    // Ranges include both ends and may run down: "3..1" gives 3, 2, 1. Stopping one step past the
    // last value also covers "2..2", which gives just 2.
    const int step = first <= last ? 1 : -1;
    Words values;
    for (int n = first; n != last + step; n += step) values.push_back(std::to_string(n));
    return values;
}

// Replaces {n}, {n+1}, {n-1}, {n*8} and {n:02}. Names that an inner `for` will bind are left alone.
std::string substitute(const std::string& word, const Bindings& bindings) {
    // The groups are name, factor, offset and width, applied in that order: with n=3, {n*8+1:03}
    // becomes 24, then 25, then "025".
    static const std::regex kField(R"(\{(\w+)(\*\d+)?([-+]\d+)?(?::(\d+))?\})");
    if (word.find('{') == word.npos) return word;
    std::string result;
    auto rest = word.begin();
    for (std::sregex_iterator it(word.begin(), word.end(), kField), end; it != end; ++it) {
        const auto& field = *it;
        const auto bound = bindings.find(field.str(1));
        // Skipping leaves `rest` where it was, so the unbound field is copied unchanged along with
        // the text that follows it.
        if (bound == bindings.end()) continue;
        std::string value = bound->second;
        if (field[2].matched) value = std::to_string(toInteger(value) * toInteger(field.str(2).substr(1)));
        if (field[3].matched) value = std::to_string(toInteger(value) + toInteger(field.str(3)));
        const size_t width = field[4].matched ? toInteger(field.str(4)) : 0;
        if (value.size() < width) value.insert(0, width - value.size(), '0');
        result.append(rest, field[0].first).append(value);
        rest = field[0].second;
    }
    return result.append(rest, word.end());
}

Bindings bind(const Words& names, const std::string& tuple) {
    // The limit gives the last name all that remains: names "a,b" with "1,2,3" bind a to 1 and b
    // to "2,3".
    const Words values = splitOutsideQuotes(tuple, ",", names.size());
    if (values.size() != names.size()) throw Error("'" + tuple + "' has too few values");
    Bindings bindings;
    for (size_t i = 0; i < names.size(); ++i) bindings[names[i]] = unquote(values[i]);
    return bindings;
}

void unroll(const std::string& line, std::vector<Words>& lines) {
    Words words = splitOutsideQuotes(line, kBlanks);
    std::erase(words, "");
    if (words.empty()) return;
    if (words[0] != "for") {
        // Quotes are dropped only here, when no further splitting follows.
        for (auto& word : words) word = unquote(word);
        lines.push_back(std::move(words));
        return;
    }
    constexpr int kFirstValue = 3;
    // The first word that ends in a colon closes the value list. A nested `for` has a colon of its
    // own further on, which belongs to the body.
    const auto last = std::ranges::find_if(words, [](const auto& word) { return word.ends_with(':'); });
    if (last == words.end() || last - words.begin() < kFirstValue || words[2] != "in") {
        throw Error("expected 'for NAMES in VALUES: LINE'");
    }
    last->pop_back();
    const Words names = split(words[1], ",");
    for (auto listed = words.begin() + kFirstValue; listed <= last; ++listed) {
        // A colon standing alone as a word is empty once it has been removed.
        if (listed->empty()) continue;
        for (const auto& value : valuesOf(*listed)) {
            const Bindings bindings = bind(names, value);
            std::string body;
            // Bound values have lost their quotes, so one that contains a blank stays a single
            // word only if its field stands within quotes in the body.
            for (auto word = last + 1; word != words.end(); ++word) body += substitute(*word, bindings) + ' ';
            unroll(body, lines);
        }
    }
}

}  // namespace

std::vector<Statement> readManifest(const fs::path& file, Problems& problems) {
    std::vector<Statement> statements;
    std::istringstream stream(readFile(file));
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // A joined statement is reported at its first line. The inner loop counts the lines it
        // swallows, so later statements keep their true numbers.
        const std::string origin = file.string() + ":" + std::to_string(++number);
        line = trim(line);
        // Tested before joining, so a comment that ends in a backslash does not swallow the next
        // line.
        if (line.starts_with('#')) continue;
        for (std::string more; line.ends_with('\\') && std::getline(stream, more); ++number) {
            // Overwrites the backslash with a blank, which keeps the words on both sides apart.
            line.back() = ' ';
            line += trim(more);
        }
        std::vector<Words> lines;
        problems.attempt(origin, [&] { unroll(line, lines); });
        for (auto& words : lines) statements.push_back({file, origin, std::move(words)});
    }
    return statements;
}

std::vector<Words> splitLayers(const Words& words, size_t first) {
    std::vector<Words> layers(1);
    for (size_t i = first; i < words.size(); ++i) {
        if (words[i] == "+") {
            layers.emplace_back();
        } else {
            layers.back().push_back(words[i]);
        }
    }
    // Catches a "+" at either end, two in a row, and no words at all from `first` on.
    if (std::ranges::any_of(layers, &Words::empty)) throw Error("a layer is missing");
    return layers;
}

Option::Option(const std::string& word) : name(word.substr(0, word.find('='))) {
    // Only the first '=' separates, so "text=a=b" has the value "a=b". A bare "flip" leaves the
    // value empty.
    if (name.size() < word.size()) value = word.substr(name.size() + 1);
}

}  // namespace bake
