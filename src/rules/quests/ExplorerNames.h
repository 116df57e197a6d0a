#pragma once
// What an Explorer name may hold, counted in characters (Unicode code points). Plain C++.
#include <cstddef>
#include <string>
#include <string_view>

namespace ravel {

// The longest name, in characters.
inline constexpr std::size_t kExplorerNameMaxChars = 10;

// Characters in UTF-8 text (a byte that does not start a valid sequence counts as one).
std::size_t codePointCount(std::string_view utf8);
// The first n characters of UTF-8 text, never a part of one.
std::string firstCodePoints(std::string_view utf8, std::size_t n);

// Control characters (C0, DEL, C1): they would break or corrupt the name's line.
bool isControlCharacter(char32_t c);
// Unicode format characters (category Cf: zero-width spaces, direction overrides, ...) and the line
// and paragraph separators (Zl, Zp): they hide, reorder or break the name where it is shown.
bool isFormatOrSeparator(char32_t c);
// White space as Unicode defines it.
bool isWhiteSpace(char32_t c);

// Whether the name holds any character that the test accepts.
bool anyCodePoint(std::string_view utf8, bool (*test)(char32_t));
// Nothing but white space (or nothing at all).
bool isBlankName(std::string_view utf8);

} // namespace ravel
