#pragma once
// A change to My Puzzles that moves records touches two files: the pack and player.dat, whose
// entries name puzzles by number. A kill between the two writes would leave records on the wrong
// puzzles, so such a change is first noted in a small file beside them ("mypuzzles.change"), and
// whoever finds the note (the save queue once player.dat is written, or the next start after a
// kill) finishes the change or drops the note. Games that do not know the note never open it.
//
// The note tells the three moments apart by content, not by trust in the order of events:
// - the pack is not the new one: the change never happened (player.dat is written after the pack);
// - the pack is new and the quest's entries in player.dat are still as they were: renumber them;
// - otherwise player.dat has the change (or the entries never moved): the note goes.
#include "rules/quests/MyPuzzles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

inline constexpr const char* kMyPuzzlesJournalFile = "mypuzzles.change";

struct MyPuzzlesChange {
    int quest = 0;
    std::optional<std::uint64_t> pack; // hash of the new pack's bytes; nothing when it goes
    PuzzleRenumbering renumbering;
    std::uint64_t before = 0; // the quest's entries in player.dat before the change
    std::uint64_t after = 0;  // and after it
};

std::string formatMyPuzzlesChange(const MyPuzzlesChange& change);
// Nothing unless every line reads.
std::optional<MyPuzzlesChange> parseMyPuzzlesChange(std::string_view bytes);

// A hash of the quest's entries ("Q<quest>-...") on every line, with the line each is on.
std::uint64_t questEntriesHash(const std::vector<std::string>& playerLines, int quest);
std::uint64_t packBytesHash(std::string_view bytes);

// What a note found on disk asks for.
struct MyPuzzlesSettle {
    enum class Step { Nothing, Renumber, Unsettled };
    Step step = Step::Nothing;
    int quest = 0;
    PuzzleRenumbering renumbering;
};
// Reads the note in playerDir against the pack at packPath and player.dat there. Removes the note
// when it is settled (or does not read) and says Nothing; Renumber when player.dat still needs the
// change (the note stays until player.dat is written); Unsettled when player.dat cannot be read
// now (the note stays).
MyPuzzlesSettle settleMyPuzzlesChange(const std::string& playerDir, const std::string& packPath);

} // namespace ravel
