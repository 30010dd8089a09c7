/*
 * Converts between twips and pixels and wraps the screen, random numbers, beep and application
 * details for the windows. The generator, the test source and the beep count are function-local
 * statics, built on first use and shared by the whole program. Rnd asks the test source first and
 * draws from the generator only when none is set.
 */
#include "forms/platform.h"

#include "appinfo.h"

#include <QApplication>
#include <QScreen>

#include <chrono>
#include <cmath>
#include <random>

namespace forms {

int toPixels(float twips) {
    // Halves go up, below zero too: 22.5 twips is 1.5 pixels and gives 2, while -7.5 gives 0.
    return static_cast<int>(std::floor(static_cast<double>(twips) / TwipsPerPixel + 0.5));
}

float toTwips(int pixels) {
    return static_cast<float>(pixels) * TwipsPerPixel;
}

namespace {
QRect primaryScreen() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the null rectangle makes both sizes 0.
    return screen ? screen->geometry() : QRect();
}
} // namespace

float Screen::Width() {
    return toTwips(primaryScreen().width());
}
float Screen::Height() {
    return toTwips(primaryScreen().height());
}

namespace {
std::mt19937 &generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

std::function<float()> &testSource() {
    static std::function<float()> source;
    return source;
}
} // namespace

void Random::Randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Only the low 32 bits of the count, the fastest changing, reach the engine.
    generator().seed(static_cast<std::mt19937::result_type>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

float Random::Rnd() {
    if (testSource())
        return testSource()();
    // The top 24 bits as a fraction: every value is exact in single precision and
    // the largest is 1 - 2^-24, so the result never rounds up to 1.
    constexpr float scale = 1.0f / 16777216.0f;
    // A draw of 0x80000000 shifts to 8388608 and gives 0.5.
    return static_cast<float>(generator()() >> 8) * scale;
}

void Random::setSourceForTesting(std::function<float()> source) {
    testSource() = std::move(source);
}

namespace {
int &beeps() {
    static int count = 0;
    return count;
}
} // namespace

void Beep() {
    ++beeps();
    QApplication::beep();
}

int beepCount() {
    return beeps();
}

QString App::Title() {
    return QString::fromLatin1(appinfo::Title);
}
std::int16_t App::Major() {
    return appinfo::Major;
}
std::int16_t App::Minor() {
    return appinfo::Minor;
}
std::int16_t App::Revision() {
    return appinfo::Revision;
}

} // namespace forms
