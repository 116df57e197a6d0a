#pragma once
// One Explorer's tally of play that the player file does not hold: the time played on the puzzle
// clock, the moves made, the hints that showed a move, and, for each puzzle solved without a hint,
// the Explorer's own fewest moves and best time (the player file keeps only the game's records).
// A small text file beside the player file, one per Explorer, checked whole like the resume file.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ravel {

struct PuzzleTally {
    int moves = 0;
    int seconds = 0;
    bool operator==(const PuzzleTally&) const = default;
};

struct Tally {
    std::string explorer;
    long long seconds = 0;
    long long moves = 0;
    long long hints = 0;
    std::map<std::pair<int, int>, PuzzleTally> best; // by (quest, puzzle)
    bool empty() const { return seconds == 0 && moves == 0 && hints == 0 && best.empty(); }
    bool operator==(const Tally&) const = default;
};

// Counts stop here rather than wrap (about 31 million years of seconds).
inline constexpr long long kTallyCountMax = 1'000'000'000'000'000LL;
// A tally of every puzzle of a hundred full quests is under 100 KiB.
inline constexpr std::size_t kTallyFileMaxBytes = 1u << 20;
inline constexpr int kTallyQuestMax = 9999;
inline constexpr int kTallyPuzzleMax = 9999;

// "tally-<the name in hex>.dat"
std::string tallyFileName(std::string_view explorer);

std::string formatTallyFile(const Tally& t);

// Nothing unless the bytes are a whole file of this version: its check line holds, each count is
// within range, and the puzzles come in order, each once.
std::optional<Tally> parseTallyFile(std::string_view bytes);

// Lays another copy's additions onto a tally: the counts add (stopping at the cap), and each
// puzzle keeps the fewer moves and the shorter time, each on its own (as the records do).
void addTally(Tally& into, const Tally& more);

} // namespace ravel
