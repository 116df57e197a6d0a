#pragma once
// Lines of the game's text files as bytes, decoded one line at a time. Plain C++.
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// Windows-1252 text as UTF-8 (the five unassigned bytes become U+FFFD).
std::string windows1252ToUtf8(std::string_view bytes);

// A line as UTF-8: unchanged when it is valid UTF-8, else read as Windows-1252. Deciding per line
// keeps one line from an old install from changing how every other line reads.
std::string decodeLine(std::string_view bytes);

// The lines of a text: CR LF, a lone CR or a lone LF ends a line; a last line without its line end
// still counts. The bytes of each line are as in the text.
std::vector<std::string> splitTextLines(std::string_view bytes);

// The words of a line, split at runs of spaces (only ' ': a tab is part of a word); none empty.
std::vector<std::string_view> spaceSeparated(std::string_view line);

// splitTextLines, each line through decodeLine.
std::vector<std::string> decodeTextLines(std::string_view bytes);

} // namespace ravel
