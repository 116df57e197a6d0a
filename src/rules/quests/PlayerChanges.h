#pragma once
// One copy of the game's own changes to the player file, kept until they are on disk, so that they
// can be laid onto the file's lines as another copy of the game (or the player) left them.
// Plain C++.
#include <string>
#include <vector>

namespace ravel {

struct PlayerChange {
    enum class Kind { Create, Delete, Win };
    Kind kind = Kind::Create;
    std::string name; // Create, Delete: the Explorer; Win: the Explorer who won, "" for "None"
    int quest = 0;
    int puzzle = 0;
    int seconds = 0;
    int moves = 0;
    bool record = true; // Win: false for a solve after a hint, which counts but sets no record

    static PlayerChange create(std::string name);
    static PlayerChange remove(std::string name);
    static PlayerChange win(std::string explorer, int quest, int puzzle, int seconds, int moves);
    static PlayerChange winWithHint(std::string explorer, int quest, int puzzle);
};

// Index of the first Explorer line (1 on) with that name; -1 when there is none.
int explorerIndex(const std::vector<std::string>& playerLines, std::string_view name);

// Lays one change onto playerLines (the game's form: one empty element at the end):
// - Create adds the line name + "," unless an Explorer of that name is there already;
// - Delete removes the first Explorer line of that name, if any;
// - Win keeps the better time and the fewer moves of the record entry (adding one when the records
//   line has no well-formed entry for the puzzle; neither after a hint) and adds the progress entry
//   to the Explorer's line, found by name; nothing when that Explorer is gone.
// Every other line stays byte for byte as it was.
void applyChange(std::vector<std::string>& playerLines, const PlayerChange& change);

} // namespace ravel
