#include "rules/common/GeneralFunctions.h"

#include "rules/audio/SoundLibrary.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <random>

namespace ravel {

double numericValue(std::string_view t)
{
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    bool neg = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        neg = t[i] == '-';
        ++i;
    }
    double v = 0;
    bool any = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        v = v * 10 + (t[i] - '0');
        any = true;
        ++i;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            v += (t[i] - '0') * scale;
            scale /= 10;
            any = true;
            ++i;
        }
    }
    if (!any)
        return 0;
    return neg ? -v : v;
}

int wholeNumber(std::string_view text)
{
    double v = std::trunc(numericValue(text));
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

bool isPlainNumber(std::string_view t)
{
    if (t.empty() || t.size() > 9)
        return false;
    for (char c : t)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::string SecondsToClock(int seconds)
{
    if (seconds < 0)
        seconds = 0;
    int s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

std::optional<int> ClockToSeconds(std::string_view text)
{
    if (text == "---")
        return std::nullopt;
    auto colon = text.find(':');
    std::string_view first = text.substr(0, colon);
    std::string_view second = colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
    auto rest = second.find(':');
    if (rest != std::string_view::npos)
        second = second.substr(0, rest);
    long long v = 60LL * wholeNumber(first) + wholeNumber(second);
    if (v > INT_MAX)
        v = INT_MAX;
    if (v < INT_MIN)
        v = INT_MIN;
    return static_cast<int>(v);
}

double ClockRandom::next()
{
    // Reseeded from the clock at every draw.
    auto seed = static_cast<unsigned long long>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::mt19937_64 gen(seed);
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
}

int RandomBetween(RandomSource& rng, int low, int high)
{
    double r = rng.next();
    if (!(r >= 0.0) || r >= 1.0)
        r = 0;
    // Floor, so that ranges below zero stay uniform too.
    return static_cast<int>(std::floor((static_cast<double>(high) - low + 1) * r + low));
}

bool HasSoundDriver(SoundLibrary& lib)
{
    return lib.FSOUND_GetNumDrivers() > 0;
}

std::vector<std::string> split(std::string_view text, std::string_view sep)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t p = text.find(sep, start);
        if (p == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, p - start));
        start = p + sep.size();
    }
}

} // namespace ravel
