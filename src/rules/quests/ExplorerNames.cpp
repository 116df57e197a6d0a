#include "rules/quests/ExplorerNames.h"

#include "rules/common/TextLines.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ravel {

namespace {

// Length of the valid UTF-8 sequence at s[i] and its code point; 1 and U+FFFD for a bad byte.
std::pair<std::size_t, char32_t> next(std::string_view s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (len == 0 || i + len > s.size() || !isValidUtf8(s.substr(i, len)))
        return {1, c < 0x80 ? char32_t(c) : char32_t(0xFFFD)};
    if (len == 1)
        return {1, c};
    char32_t cp = c & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return {len, cp};
}

struct Range {
    char32_t first, last;
};

bool inRanges(char32_t c, const Range* begin, const Range* end)
{
    return std::any_of(begin, end, [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// Category Cf as of Unicode 15, and Zl, Zp.
constexpr std::array<Range, 22> kFormatOrSeparator = {{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x2029},
    {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
}};

constexpr std::array<Range, 10> kWhiteSpace = {{
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
}};

} // namespace

std::size_t codePointCount(std::string_view s)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i += next(s, i).first)
        ++count;
    return count;
}

std::string firstCodePoints(std::string_view s, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < s.size(); ++k)
        i += next(s, i).first;
    return std::string(s.substr(0, i));
}

bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool isFormatOrSeparator(char32_t c)
{
    return inRanges(c, kFormatOrSeparator.data(), kFormatOrSeparator.data() + kFormatOrSeparator.size());
}

bool isWhiteSpace(char32_t c) { return inRanges(c, kWhiteSpace.data(), kWhiteSpace.data() + kWhiteSpace.size()); }

bool anyCodePoint(std::string_view s, bool (*test)(char32_t))
{
    for (std::size_t i = 0; i < s.size();) {
        const auto [len, cp] = next(s, i);
        if (test(cp))
            return true;
        i += len;
    }
    return false;
}

bool isBlankName(std::string_view s)
{
    return !anyCodePoint(s, [](char32_t c) { return !isWhiteSpace(c); });
}

} // namespace ravel
