#pragma once

#include <string>

#include "engine/core/Geometry.h"

// The arithmetic of the shops and the princesses' services, on plain values.

// What a good costs after one more purchase.
int raisedPrice(int price, int rise, int cap);

// HH:MM:SS; whole days are dropped.
std::string countdownText(int seconds);

// Every hour that has been begun counts in full.
int speedUpPrice(int secondsLeft, int coinsPerHour);

// A training result from -loss to gain - 1 for a random `draw`; 0 if that range is empty.
int trainingChange(int draw, int gain, int loss);
// The trained bonus stays between 0 and the cap.
int trainedBonus(int bonus, int change, int cap);

inline constexpr int kWheelSectors = 12;
// The sector under the pointer once the disc has turned that many degrees from its start.
int wheelSector(int degrees);

// The corner of cell `index` in a grid of five evenly spaced columns.
engine::Vec2 gridPlace(int index, engine::Size cell, float windowWidth);
