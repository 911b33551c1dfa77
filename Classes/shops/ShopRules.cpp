/*
 * Computes prices, countdowns, training results, wheel sectors and grid places from its arguments
 * alone, without reading or changing the game's state.
 */
#include "shops/ShopRules.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace

int raisedPrice(int price, int rise, int cap) {
    return std::min(price + rise, cap);
}

std::string countdownText(int seconds) {
    return engine::format("%02d:%02d:%02d", seconds % kDay / kHour, seconds % kHour / kMinute,
                          seconds % kMinute);
}

int speedUpPrice(int secondsLeft, int coinsPerHour) {
    if (secondsLeft <= 0) return 0;
    // Taking one second off first keeps a full hour from counting as two: 3600 seconds cost one
    // hour, 3601 cost two.
    return ((secondsLeft - 1) / kHour + 1) * coinsPerHour;
}

int trainingChange(int draw, int gain, int loss) {
    const int range = gain + loss;
    return range > 0 ? draw % range - loss : 0;
}

int trainedBonus(int bonus, int change, int cap) {
    return std::max(std::min(bonus + change, cap), 0);
}

int wheelSector(int degrees) {
    constexpr int kSectorDegrees = 360 / kWheelSectors;
    // Half a sector is added so that sector 0 is centred on the start: 345 to 359 and 0 to 14 all
    // give 0.
    return (degrees % 360 + kSectorDegrees / 2) / kSectorDegrees % kWheelSectors;
}

engine::Vec2 gridPlace(int index, engine::Size cell, float windowWidth) {
    constexpr int kColumns = 5;
    // Six equal gaps surround five columns: a 640 window with cells 104 wide leaves 20 each.
    const float gap = (windowWidth - kColumns * cell.width) / (kColumns + 1);
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {gap + static_cast<float>(column) * (gap + cell.width),
            900 - static_cast<float>(row) * (gap + cell.height)};
}
