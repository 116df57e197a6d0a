#pragma once
// The small text files the game checks whole (a puzzle left in play, the tally): a first line that
// names the kind and version, "key=value" lines in CR LF, and a last line "check=<hash>" over every
// byte before it, so a cut or changed file never reads.
#include <optional>
#include <string>
#include <string_view>

namespace ravel {

inline constexpr std::string_view kCheckedLineEnd = "\r\n";

// The hash as 16 hex digits.
std::string hex16(unsigned long long value);
// Adds the check line to a body of whole lines.
void appendCheckLine(std::string& body);
// The lines between `firstLine` and the check line when the check holds and the first line is it.
std::optional<std::string_view> checkedBody(std::string_view bytes, std::string_view firstLine);

// A whole decimal number within lo..hi without leading zeros, nothing else.
std::optional<long long> wholeNumberIn(std::string_view text, long long lo, long long hi);

// Reads the lines "key=value" in order; the first that differs ends the reading.
class KeyLines {
public:
    explicit KeyLines(std::string_view body) : rest_(body) {}
    std::optional<std::string_view> field(std::string_view key);
    // Whether the next line has this key (it is not taken).
    bool next(std::string_view key) const;
    bool done() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

} // namespace ravel
