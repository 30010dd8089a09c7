#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// What the windows use of the machine: the screen, the clock-seeded random
// generator, the beep, and the application's title and version.
namespace forms {

inline constexpr float TwipsPerPixel = 15.0f;

// Whole logical pixels for a length in twips, rounded to the nearest.
int toPixels(float twips);
float toTwips(int pixels);

namespace Screen {
// The primary screen's size in twips, read afresh at every call.
float Width();
float Height();
} // namespace Screen

namespace Random {
// Seeds the generator from the clock.
void Randomize();
// The next value r of the generator, 0 <= r < 1.
float Rnd();
// Replaces the generator, for tests; an empty function restores it.
void setSourceForTesting(std::function<float()> source);
} // namespace Random

// Sounds the system beep.
void Beep();
// How many beeps have sounded in this run.
int beepCount();

namespace App {
QString Title();
std::int16_t Major();
std::int16_t Minor();
std::int16_t Revision();
} // namespace App

} // namespace forms
