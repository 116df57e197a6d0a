#pragma once
// What the game's packs hold where: string and picture numbers, picture kinds and sizes, file
// names. The game, ravelart (which draws the packs) and the test fixtures all read it from here.
#include "rules/packs/PeResources.h"
#include "rules/puzzle/BoardModel.h"

#include <optional>
#include <string>

namespace ravel::packs {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// ---- files: the base pack, and quest packs counted as "Q_<n>.pyx" and opened as "q_<n>.pyx"
inline constexpr const char* kBasePackFile = "pyxdat1.dll";
std::string questPackCountName(int quest);
std::string questPackOpenName(int quest);

// ---- picture kinds as LoadDLLPicture reads them
inline constexpr int kListKind = 3; // a banner in the quest list
inline constexpr int kPlainKind = 4; // everything else

// ---- quest pack strings
inline constexpr int kPuzzleListString = 1; // the puzzle records joined by ";"
inline constexpr int kTitleString = 2;      // the quest's title, for screen readers
// Packs whose banner and reward pictures carry no words hold this mark: the game writes the words
// over them in the player's language. Packs without it have the words in the pictures, so the
// game adds none. Older games ignore the string.
inline constexpr int kWordlessArtString = 3;
inline constexpr const char* kWordlessArtMark = "1";
// The horizontal target's count string also chooses the map icon: above 0, the horizontal one.
inline constexpr int kMapIconString = 100;
// The reader returns at most this many characters of a string: the whole puzzle list must fit.
inline constexpr int kMaxPuzzleListChars = 2046;

// Whether a pack's banner and reward pictures wait for the game's words (the mark above).
bool hasWordlessArt(const pe::ResourceModule& pack);

// ---- quest pack pictures
inline constexpr int kBannerPicture = 2;
inline constexpr Size kBannerSize{235, 70};
inline constexpr int kRewardPicture = 3;
// Board backgrounds and the reward are drawn unscaled over the whole board.
inline constexpr Size kBoardSize{360, 340};
inline constexpr int kMapIconHorizontal = 101; // the first picture of kind 20
inline constexpr int kMapIconVertical = 106;   // the first picture of kind 21

// Where board background n (1..10) lies: base pack 102..107 for 1..6, quest pack 8..11 for 7..10.
struct BoardPicture {
    bool basePack = false;
    int id = 0;
    bool operator==(const BoardPicture&) const = default;
};
std::optional<BoardPicture> boardPicture(int boardNumber);

// ---- block pictures: alternatives countString + 1 .. countString + maxAlternatives (KindInfo),
// each the size of the block itself: 42 thick, 48 long for one cell, 50 * n - 8 for n cells.
inline constexpr int kBlockThickness = 42;
int blockLength(int cells);
Size blockPictureSize(const KindInfo& kind);

} // namespace ravel::packs
