#pragma once
// Small shared operations used across the game.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

class SoundLibrary;

// Numeric value of a text the way the game reads numbers held as text:
// leading blanks skipped, optional sign, digits with an optional fraction;
// whatever follows is ignored; no number at all gives 0.
double numericValue(std::string_view text);
// Whole-number part (truncated towards zero) of numericValue, clamped to int.
int wholeNumber(std::string_view text);
// True when the text is a plain decimal whole number ("0", "17"), nothing else.
bool isPlainNumber(std::string_view text);

// Clock text: minutes without leading zeros, ":", two-digit seconds (75 -> "1:15").
std::string SecondsToClock(int seconds);
// "m:ss" -> seconds; "---" gives no value.
std::optional<int> ClockToSeconds(std::string_view text);

// Source of uniform numbers in [0, 1). The game reseeds from the clock at each draw;
// tests inject a fixed sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// Reseeds from the system clock at every call, as the game's own draws do.
class ClockRandom : public RandomSource {
public:
    double next() override;
};

// Uniform whole number from low to high inclusive: trunc((high - low + 1) * r + low).
int RandomBetween(RandomSource& rng, int low, int high);

bool HasSoundDriver(SoundLibrary& lib);

// Split at every occurrence of sep (exact, no trimming); "" gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view sep);

} // namespace ravel
