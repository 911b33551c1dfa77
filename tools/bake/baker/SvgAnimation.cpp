/*
 * Freezes an SVG animation at one moment by writing the value it has then into its element's plain
 * attributes. pose() picks the attribute, valueAt() finds the keys around the time, and combine()
 * does the arithmetic on the numbers inside two strings. Nothing is kept between calls, but
 * several animations of one element build on each other when they are posed on the same map.
 */
#include "baker/SvgAnimation.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace bake {
namespace {

// A value taken apart: its numbers, and the text before, between and after them.
struct Pattern {
    std::vector<double> numbers;
    // Holds one gap more than there are numbers, which combine() relies on: "rgb(1,2)" gives the
    // gaps "rgb(", "," and ")".
    Words gaps{""};
};

Pattern takeApart(const std::string& value) {
    Pattern pattern;
    const char* const end = value.data() + value.size();
    for (const char* at = value.data(); at < end;) {
        double number = 0;
        // Without this test from_chars would also read a word such as "nan" as a number. A lone
        // "-" passes it, fails to parse and is kept as text.
        const bool mayBeNumber = std::isdigit(static_cast<unsigned char>(*at)) || *at == '-' || *at == '.';
        if (const auto parsed = std::from_chars(at, end, number); mayBeNumber && parsed.ec == std::errc{}) {
            pattern.numbers.push_back(number);
            pattern.gaps.emplace_back();
            at = parsed.ptr;
        } else {
            pattern.gaps.back() += *at++;
        }
    }
    return pattern;
}

// Hexadecimal colours as rgb(), whose channels blend like any other numbers.
std::string withDecimalColour(const std::string& value) {
    unsigned red = 0, green = 0, blue = 0;
    const std::string colour = normalColour(value);
    if (colour.size() != 7 || std::sscanf(colour.c_str(), "#%2x%2x%2x", &red, &green, &blue) != 3) {
        return value;
    }
    return "rgb(" + toText(red) + "," + toText(green) + "," + toText(blue) + ")";
}

// Combines two values number by number; nothing if they are not of one shape.
template <typename Operation>
std::optional<std::string> combine(const std::string& first, const std::string& second, Operation operation) {
    // Digits in an id are no quantity: url(#g1) must not blend into url(#g2).
    if (first.find('#') != first.npos) return std::nullopt;
    const Pattern a = takeApart(first);
    const Pattern b = takeApart(second);
    if (a.numbers.size() != b.numbers.size()) return std::nullopt;
    std::string result = a.gaps[0];
    for (size_t i = 0; i < a.numbers.size(); ++i) {
        // In "1-2" the sign is the separator, and the blend may lose it.
        if (i > 0 && a.gaps[i].empty()) result += ' ';
        result += toText(operation(a.numbers[i], b.numbers[i])) + a.gaps[i + 1];
    }
    return result;
}

// Spells out the arguments that a transform may omit, so that "0" blends with "8 40 60".
std::string withAllArguments(const std::string& type, const std::string& value) {
    const size_t count = takeApart(value).numbers.size();
    if (count != 1) return value;
    if (type == "rotate") return value + " 0 0";
    if (type == "scale") return value + " " + value;
    return type == "translate" ? value + " 0" : value;
}

// The empty result marks a plain <animate>, which pose() and withAllArguments() tell apart by it.
std::string transformType(const SvgNode& animation) {
    if (animation.tag != "animateTransform") return {};
    return animation.attribute("type").empty() ? "translate" : animation.attribute("type");
}

// Without 'values' there are two keys, 'from' and 'to'. A missing 'from' falls back on the
// attribute's present value, then on "0". The result is never empty.
Words keyValues(const SvgNode& animation, const std::string& base) {
    Words values = split(animation.attribute("values"), ";");
    if (values.empty()) {
        const auto& from = animation.attribute("from");
        if (animation.attribute("to").empty()) throw Error("an animation needs 'values' or 'to'");
        values = {from.empty() ? (base.empty() ? "0" : base) : from, animation.attribute("to")};
    }
    for (auto& value : values) value = withAllArguments(transformType(animation), value);
    return values;
}

std::vector<double> keyTimes(const SvgNode& animation, size_t count, bool discrete) {
    std::vector<double> times;
    for (const auto& time : split(animation.attribute("keyTimes"), ";")) times.push_back(toNumber(time));
    if (!times.empty() && times.size() != count) {
        throw Error("an animation's keyTimes and values differ in number");
    }
    // Three values fall at 0, 0.5 and 1, but discrete ones at 0, 1/3 and 2/3, so that the last is
    // held for a while too. The lower bound of 1 avoids a division by zero for a single value.
    const double steps = std::max<size_t>(1, discrete ? count : count - 1);
    while (times.size() < count) times.push_back(times.size() / steps);
    return times;
}

std::string valueAt(const SvgNode& animation, const std::string& base, double time) {
    constexpr double kTolerance = 1e-6;
    const bool discrete = animation.attribute("calcMode") == "discrete";
    const Words values = keyValues(animation, base);
    const auto times = keyTimes(animation, values.size(), discrete);
    size_t key = 0;
    while (key + 1 < values.size() && times[key + 1] <= time + kTolerance) ++key;
    if (discrete || key + 1 == values.size() || time <= times[key] + kTolerance) return values[key];
    // With times 0, 0.5 and 1, a time of 0.75 gives key 1 and a share of 0.5. The divisor is above
    // zero, as the time lies strictly between the two keys here.
    const double share = (time - times[key]) / (times[key + 1] - times[key]);
    const auto blend = [share](double a, double b) { return std::lerp(a, b, share); };
    return combine(withDecimalColour(values[key]), withDecimalColour(values[key + 1]), blend)
        .value_or(values[key]);
}

}  // namespace

bool isAnimation(const SvgNode& node) {
    return node.tag == "animate" || node.tag == "animateTransform";
}

void pose(TextMap& attributes, const SvgNode& animation, double time) {
    // Exactly 1 is not wrapped, so the end of a cycle shows the last value and not the first; 1.25
    // becomes 0.25.
    if (time < 0 || time > 1) time -= std::floor(time);
    const std::string type = transformType(animation);
    std::string name = animation.attribute("attributeName");
    if (name.empty() && type.empty()) throw Error("an <animate> needs an attributeName");
    std::string& target = attributes[name.empty() ? "transform" : name];
    const bool additive = animation.attribute("additive") == "sum" && !target.empty();
    const std::string value = valueAt(animation, type.empty() ? target : "", time);
    if (!type.empty()) {
        target = (additive ? target + " " : "") + type + "(" + value + ")";
    } else {
        // A sum adds number by number, "10" and "5" giving "15"; if the two do not match, the
        // animation's value replaces the old one.
        target = additive ? combine(target, value, std::plus{}).value_or(value) : value;
    }
}

}  // namespace bake
