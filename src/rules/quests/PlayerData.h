#pragma once
// The player file (Explorers, progress, records), the current-Explorer file and the settings file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravel {

// "Q" + quest + "-" + puzzle.
std::string puzzleKey(int quest, int puzzle);

// --- player file ---------------------------------------------------------------------------
// Lines as the game holds them: the file's lines, blank ones dropped, then one empty element.
std::vector<std::string> playerLinesFromFile(const std::vector<std::string>& fileLines);
std::vector<std::string> playerLinesFromFile(std::vector<std::string>&& fileLines); // in place
// The text before the first "," (the whole line without one).
std::string explorerName(std::string_view line);
// Every non-empty element as one CR LF line, in order.
std::string formatPlayerFile(const std::vector<std::string>& lines);
void formatPlayerFile(const std::vector<std::string>& lines, std::string& into); // into's memory is reused

// Why a typed Explorer name is refused; nullopt when it may be created. Empty also covers a name of
// white space only; Invisible is a format character or a line or paragraph separator.
enum class NameProblem { Comma, ControlCharacter, Empty, Invisible, Exists };
std::optional<NameProblem> checkNewExplorerName(std::string_view name, const std::vector<std::string>& existing);

// playerLines after deleting Explorer `index`: the others in order, empty elements dropped,
// one empty element at the end.
std::vector<std::string> linesWithoutExplorer(const std::vector<std::string>& lines, int index);

// The current-Explorer file: the first whole number, blanks around it skipped.
std::optional<int> parseCurrentExplorer(std::string_view text);

// Whether the Explorer's line holds an entry for the key: a progress entry "key," or, on the records
// line, a record "key;...". Only entries count, never the name before the first ",".
bool lineHasPuzzle(std::string_view line, std::string_view key);

// --- records -----------------------------------------------------------------------------------
// A puzzle's record: best time in seconds and fewest moves; both empty when there is none yet
// or the entry is malformed.
struct PuzzleBest {
    std::optional<int> seconds;
    std::optional<int> moves;
    bool operator==(const PuzzleBest&) const = default;
};
PuzzleBest bestRecordFor(std::string_view recordsLine, int quest, int puzzle);

struct BestLabels {
    std::string time = "---";
    std::string moves = "---";
};
// The record as the two best labels show it; "---" for no value.
BestLabels bestLabels(const PuzzleBest& best);
inline BestLabels bestLabelsFor(std::string_view recordsLine, int quest, int puzzle)
{
    return bestLabels(bestRecordFor(recordsLine, quest, puzzle));
}

struct WinResult {
    bool showRecordTime = false;
    bool showRecordMoves = false;
    bool changed = false;
};
// Records and progress after a solve in `moves` moves and `elapsedSeconds`, against the record
// the puzzle had when it started.
WinResult applyWinToLines(std::vector<std::string>& playerLines, int quest, int puzzle, int currentExplorer,
                          int elapsedSeconds, int moves, const PuzzleBest& best);

// --- settings ----------------------------------------------------------------------------------
// How large the window is drawn, on top of the desktop's own scaling.
enum class WindowSize { Normal, Large, Huge };
double windowScale(WindowSize size); // 1, 1.5 or 2

struct Settings {
    bool skipHelp = false;
    bool soundOn = true;
    bool musicOn = true;
    bool timerShown = true;
    WindowSize windowSize = WindowSize::Normal; // a fifth field; files without it read as Normal
    // A sixth field: the language the player chose, one of gameLanguages(); empty follows the desktop.
    std::string language;
};
// Only the first line is read; fields that say nothing known keep their defaults.
Settings parseSettings(const std::vector<std::string>& lines);
std::string formatSettings(const Settings& s); // one CR LF line

} // namespace ravel
