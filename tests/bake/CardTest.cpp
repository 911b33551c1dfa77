#include <cstdlib>
#include <regex>

#include "BakeFixture.h"

namespace bake {
namespace {

constexpr Pixel kFloorGold{255, 223, 126, 255};

bool isFloorGold(const Pixel& pixel) {
    constexpr int kNear = 12;
    const auto near = [](int a, int b) { return std::abs(a - b) <= kNear; };
    return pixel.alpha > 200 && near(pixel.red, kFloorGold.red) && near(pixel.green, kFloorGold.green) &&
           near(pixel.blue, kFloorGold.blue);
}

// A class rule outweighs a font-size attribute: a floor number that followed the digits' rule was
// drawn across the whole card.
TEST(TeleportCards, TheFloorNumberStaysInTheNameStrip) {
    // Inside the gilt rim, above the strip that holds the name and the floor.
    constexpr int kRim = 12;
    constexpr int kStripTop = 64;
    const std::string sheet = readFile(fs::path(ASSET_DIR) / "Home.plist");
    const Image picture = Image::fromPng(readFile(fs::path(ASSET_DIR) / "Home.png"));
    // The hub's card, then one for each zone.
    for (int card = 0; card <= 10; ++card) {
        const std::string name = "storey_" + std::to_string(card) + (card == 0 ? "_1" : "_0");
        const std::regex entry(
            "<key>" + name +
            R"(\.png</key><dict><key>frame</key><string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\})");
        std::smatch frame;
        ASSERT_TRUE(std::regex_search(sheet, frame, entry)) << name;
        const int left = std::stoi(frame[1]);
        const int top = std::stoi(frame[2]);
        const int width = std::stoi(frame[3]);
        int gold = 0;
        for (int y = top + kRim; y < top + kStripTop; ++y) {
            for (int x = left + kRim; x < left + width - kRim; ++x)
                gold += isFloorGold(picture.at(x, y)) ? 1 : 0;
        }
        // A view may hold a speck of that colour of its own, in a sun or a lamp.
        const int area = (width - 2 * kRim) * (kStripTop - kRim);
        EXPECT_LT(gold, area / 50) << name;
    }
}

}  // namespace
}  // namespace bake
