#pragma once
// The facts of the game that the window's views draw, as plain data. The model (GameModel) is
// their only writer.
#include "rules/puzzle/PuzzleSession.h"
#include "rules/quests/PlayerData.h"
#include "rules/quests/QuestMap.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ravel {

// What changed, for the observers.
using Changes = unsigned;
namespace change {
inline constexpr Changes Panels = 1u << 0;    // which screens are up
inline constexpr Changes Title = 1u << 1;     // the title's tips
inline constexpr Changes Explorers = 1u << 2; // the Explorer list and the current one
inline constexpr Changes Settings = 1u << 3;  // help switch, clock shown, sound, music, window size
inline constexpr Changes QuestList = 1u << 4; // the quest boxes
inline constexpr Changes Banner = 1u << 5;    // the banner at the top of the window
inline constexpr Changes Map = 1u << 6;       // the map was built anew
inline constexpr Changes Blink = 1u << 7;     // the blinking footprint
inline constexpr Changes Goal = 1u << 8;      // the goal mark's look
inline constexpr Changes Board = 1u << 9;     // background, exit marker, win picture
inline constexpr Changes Blocks = 1u << 10;   // blocks placed, moved or removed
inline constexpr Changes Scores = 1u << 11;   // labels, badges, puzzle plate, puzzle-screen buttons
inline constexpr Changes Clock = 1u << 12;    // the clock label
inline constexpr Changes Plaque = 1u << 13;   // the how-to-play plaque
inline constexpr Changes Hint = 1u << 14;     // the hint on show
inline constexpr Changes Play = 1u << 15;     // what may act now: undo, redo, hint
inline constexpr Changes All = ~0u;
} // namespace change

// The window's panels that are up. The title covers the quest list, the map and the board; the
// help covers everything. Several may be up at once beneath another.
struct Panels {
    bool title = true;
    bool help = false;
    bool helpAway = true; // the help waits outside the window until first opened or closed
    int helpOpened = 0;   // counts DoHelp
    bool questList = true;
    bool map = true;
    bool board = true;
    bool reward = false; // the board holds the quest's reward picture
    bool operator==(const Panels&) const = default;
};

// One of the quest list's three boxes: the quest it names (an emptied slot keeps the number it
// had). An emptied slot, or one whose pack has no banner, shows nothing and cannot be chosen.
struct QuestSlot {
    int quest = 0;
    bool emptied = false;
};

struct QuestList {
    int count = 0;                // quest packs found at start-up
    std::vector<QuestSlot> boxes; // boxes 1..3 as elements 0..2; as many as quests, at most three
    // The banner at the top of the window: the open quest's, or 0 for the default banner.
    int bannerQuest = 0;
    bool bannerShown = false;     // nothing until the list is first shown
};

// One step of the map and the footprint over it when the Explorer solved it.
struct MapStep {
    int dot = 0; // difficulty 0..3
    RectF rect;
    std::optional<RectF> footprint;
    bool hinted = false; // solved, but only ever with a hint: marked beside the footprint
};

struct QuestMapState {
    int built = 0; // counts the map's builds
    std::vector<MapStep> steps; // step i as element i - 1
    std::vector<int> footprints; // the steps with footprints, in the order they were made
    RectF goal;
    bool goalReached = false; // the goal mark's look
    bool complete = false;    // the last build found every step solved
    int iconQuest = 0;        // the pack of the map icon
    bool iconHorizontal = true;
    RectF icon;
    // The footprint blink: the footprint (1.. in `footprints`) that blinks, its visibility, the
    // blink counter.
    int blinkingFootprint = 0;
    bool blinkVisible = true;
    int blinkCount = 0;
    int flashCount = 0;
};

// A picture of the base pack, or of quest `quest`'s pack (0: no pack was open, no picture).
struct PackPicture {
    bool basePack = false;
    int quest = 0;
    int id = 0;
    bool operator==(const PackPicture&) const = default;
};

// What the board shows besides the blocks, and the plaque that points at the target.
struct BoardFace {
    std::optional<PackPicture> picture; // background or reward; kept until another is set
    bool exitShown = false;
    int exitCell = 0;
    bool winShown = false;
    bool plaqueShown = false;
    bool plaqueDone = false; // shown once, at the end of the first build-up of a run
    std::optional<BlockSpec> plaqueAt; // the target it points at
};

// The values of the score labels and what the puzzle screen shows around the board.
struct Scores {
    bool movesShown = false;           // the moves label shows the session's moves, else "---"
    std::optional<int> seconds;        // the clock label; nothing: "---"
    bool bestShown = false;            // the best labels show `best`, else "---"
    PuzzleBest best;                   // the record when the puzzle started
    std::optional<std::string> minimum; // "Minimum Moves: " + this; nothing: "---"
    bool recordTime = false;           // the badges
    bool recordMoves = false;
    int plate = 0;                     // "Puzzle n" on its plate; 0: no plate
    bool newQuestButton = false;
    bool toMapButton = false;
    bool resetButton = false;
};

} // namespace ravel
