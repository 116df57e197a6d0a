#pragma once
// Share codes: a puzzle record as a short text a player can copy, type or send as a link.
//
// The code is Crockford base 32 (0-9 and letters without I, L, O, U; read in either case, O as 0,
// I and L as 1, hyphens ignored) over a bit string: the board number less one (4 bits), the
// minimum moves (8 bits), then per block in record order kind and first cell as one number
// (kind's place in the kind table × 36 + cell, 9 bits), zero bits to the end of the last
// character. The block count follows from the length. The exit is not stored: a code's exit
// always faces the target's line. A last check character, a weighted sum over GF(32), catches
// every single mistyped character and every swap of two neighbours.
#include "rules/puzzle/BoardModel.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ravel {

// Longest text the reader looks at: a code of 36 one-cell blocks is 70 characters, a link
// some more. Anything longer is refused unread.
inline constexpr std::size_t kMaxShareCodeText = 256;

enum class CodeError {
    Empty,        // nothing but blanks
    TooLong,      // longer than any code
    NotText,      // bytes that are not UTF-8 text, or control characters
    BadCharacter, // a character outside the code's alphabet (at `position`)
    WrongLength,  // no puzzle gives a code of this many characters
    BadCheck,     // the check character does not match: a typo
    BadBoard,     // a board number outside 1..10
    BadBlock,     // a block number outside the kind table × cells (block `block`)
    OffGrid,      // a block reaching past the edge of the grid (block `block`)
    Overlap,      // two blocks share a cell (block `block`, cell `cell`)
    NoTarget,     // no Explorer
    TwoTargets,   // more than one Explorer
    NoExit,       // a horizontal Explorer in the top row: its exit would show above the grid
};

struct CodeRefusal {
    CodeError error = CodeError::Empty;
    int position = -1; // character, from 0, for BadCharacter
    int block = -1;    // block of the record, from 0
    int cell = -1;     // the shared cell for Overlap
};

// The code of a record, or nothing for a record no code stands for: a board outside 1..10,
// minimum moves outside 0..255, a position that cannot be played, or an exit cell that does not
// face the target's line (a horizontal target in row 0 has no such exit).
std::optional<std::string> shareCode(const PuzzleRecord& record);

// The record a text stands for. The text is checked in full: blanks around it and a
// "ravelnook:" in front are allowed, anything else wrong refuses the whole text.
std::optional<PuzzleRecord> parseShareCode(std::string_view text, CodeRefusal* why = nullptr);

// The check character of a code's other characters (read as parseShareCode reads them).
char shareCodeCheckCharacter(std::string_view body);

// The refusal in English, for the tools (the game words its own).
std::string codeRefusalText(const CodeRefusal& why);

} // namespace ravel
