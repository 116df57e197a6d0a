#pragma once
// The board: grid geometry, the ten block kinds, puzzle records and where things go.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

constexpr int kGridOriginX = 30;
constexpr int kGridOriginY = 20;
constexpr int kCellPitch = 50;
constexpr int kBoardWidth = 360;
constexpr int kBoardHeight = 340;
constexpr int kBlockInset = 5;
constexpr int kBlockThickness = 42;

struct KindInfo {
    int kind;
    bool horizontal;
    int cells;
    int width;
    int height;
    bool target;
    int countString;     // quest-pack string holding the number of picture alternatives
    int maxAlternatives; // alternatives actually used (4 for targets, 5 otherwise)
};

// The kind table in the order the build-up tests codes: 20, 21, 1, 2, 3, 4, 11, 12, 13, 14.
const std::vector<KindInfo>& kindTable();
// nullptr for a code that is not in the table.
const KindInfo* kindInfo(int kind);

// Block length along its axis: 48 for one cell, 50*n - 8 otherwise.
int blockLength(int cells);

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
};

// Where a block of this kind whose first cell is `cell` lies on the board.
Rect blockRect(const KindInfo& kind, int cell);

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};
// Exit marker corner: the cell's square, moved 20 up for cells below 10, else 20 right.
Point exitMarkerPos(int exitCell);

struct BlockSpec {
    int kind = 0;
    int cell = 0;
    bool operator==(const BlockSpec&) const = default;
};

struct PuzzleRecord {
    int boardNumber = 0;
    int minimumMoves = 0;
    int exitCell = 0;
    std::vector<BlockSpec> blocks;
};

// Strict reading of a record: fields joined by ",", every field a plain decimal number,
// block specs "kind-cell" with a known kind and a cell 0..35, exactly one target,
// no empty field. Used by the tools and the solver; the game's build-up reads fields
// one by one (parseBlockSpec) and skips what it cannot place.
std::optional<PuzzleRecord> parseRecord(std::string_view text, std::string* error = nullptr);
std::string formatRecord(const PuzzleRecord& record);

// One block spec as the build-up reads it. A spec without "-", with a part that is not a
// plain number or with a cell far outside the board is malformed and places nothing,
// like an unknown kind. Cells in 36..999 are placed by the same formula (off the grid).
std::optional<BlockSpec> parseBlockSpec(std::string_view field);

} // namespace ravel
