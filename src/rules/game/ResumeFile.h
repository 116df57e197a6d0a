#pragma once
// The puzzle an Explorer left in play, as a small text file in the player's folder, so a closed,
// killed or restarted game comes back to the same board. One file per Explorer, named by the
// name in hex; the name is inside too, so a copied file of another Explorer is never taken.
#include "rules/puzzle/BoardModel.h"
#include "rules/puzzle/PuzzleSession.h"
#include "rules/quests/DailyPuzzle.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

struct SavedPuzzle {
    std::string explorer;
    int quest = 0;
    int puzzle = 0;
    // The daily puzzle of this date (quest 0, puzzle 1), not a quest's.
    std::optional<CivilDate> daily;
    // Blocks, moves, seconds, history and hint flag; the pause, the clock and the hold are not kept
    // (a puzzle always comes back paused).
    PuzzleSession::Snapshot session;
    bool operator==(const SavedPuzzle&) const = default;
};

// No honest file comes near this: 36 blocks and a history of a hundred thousand moves.
inline constexpr std::size_t kResumeFileMaxBytes = 2u << 20;
inline constexpr std::size_t kResumeHistoryMax = 100000;

// "resume-<the name in hex>.dat"
std::string resumeFileName(std::string_view explorer);

std::string formatResumeFile(const SavedPuzzle& s);

// Nothing unless the bytes are a whole file of this version whose board has no overlapping
// blocks and whose history replays: every move taken back from the board and given again.
std::optional<SavedPuzzle> parseResumeFile(std::string_view bytes);

// The board before the first move of the history (every move done taken back), or nothing when
// the history does not replay on the saved board.
std::optional<std::vector<SessionBlock>> startingBoard(const PuzzleSession::Snapshot& s);

// Whether a saved session belongs to this puzzle of the pack as it is now: the same blocks in the
// same order, each on its own line, and, when the history reaches back to the start, exactly the
// record's starting places.
bool fitsPuzzle(const PuzzleSession::Snapshot& s, const QuestPuzzle& puzzle);

} // namespace ravel
