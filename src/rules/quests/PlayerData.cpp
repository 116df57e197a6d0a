#include "rules/quests/PlayerData.h"

#include "rules/common/GeneralFunctions.h"
#include "rules/common/Language.h"
#include "rules/quests/ExplorerNames.h"

#include <algorithm>

namespace ravel {

std::string puzzleKey(int quest, int puzzle)
{
    return "Q" + std::to_string(quest) + "-" + std::to_string(puzzle);
}

std::vector<std::string> playerLinesFromFile(const std::vector<std::string>& fileLines)
{
    std::vector<std::string> lines;
    for (const auto& l : fileLines)
        if (!l.empty())
            lines.push_back(l);
    lines.emplace_back();
    return lines;
}

std::string explorerName(std::string_view line)
{
    return std::string(line.substr(0, line.find(',')));
}

std::vector<std::string> playerLinesFromFile(std::vector<std::string>&& fileLines)
{
    std::erase_if(fileLines, [](const std::string& l) { return l.empty(); });
    fileLines.emplace_back();
    return std::move(fileLines);
}

std::string formatPlayerFile(const std::vector<std::string>& lines)
{
    std::string out;
    formatPlayerFile(lines, out);
    return out;
}

void formatPlayerFile(const std::vector<std::string>& lines, std::string& out)
{
    std::size_t size = 0;
    for (const auto& l : lines)
        size += l.empty() ? 0 : l.size() + 2;
    out.clear();
    out.reserve(size);
    for (const auto& l : lines) {
        if (l.empty())
            continue;
        out += l;
        out += "\r\n";
    }
}

std::optional<NameProblem> checkNewExplorerName(std::string_view name, const std::vector<std::string>& existing)
{
    if (name.find(',') != std::string_view::npos)
        return NameProblem::Comma;
    // A line break or tab inside a name would split or corrupt its line in the player file.
    if (anyCodePoint(name, isControlCharacter))
        return NameProblem::ControlCharacter;
    if (isBlankName(name))
        return NameProblem::Empty;
    // Invisible characters make a name look like another one ("None" backwards behind a direction
    // override) or break the menu bar's line.
    if (anyCodePoint(name, isFormatOrSeparator))
        return NameProblem::Invisible;
    if (std::find(existing.begin(), existing.end(), name) != existing.end())
        return NameProblem::Exists;
    return std::nullopt;
}

std::vector<std::string> linesWithoutExplorer(const std::vector<std::string>& lines, int index)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i)
        if (static_cast<int>(i) != index && !lines[i].empty())
            out.push_back(lines[i]);
    out.emplace_back();
    return out;
}

std::optional<int> parseCurrentExplorer(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    size_t start = i;
    while (i < text.size() && i - start < 6 && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i == start)
        return std::nullopt;
    return wholeNumber(text.substr(start, i - start));
}

bool lineHasPuzzle(std::string_view line, std::string_view key)
{
    auto comma = line.find(',');
    if (comma == std::string_view::npos)
        return false;
    for (const auto& entry : split(line.substr(comma + 1), ",")) {
        std::string_view e = entry;
        if (e == key || (e.size() > key.size() && e.substr(0, key.size()) == key && e[key.size()] == ';'))
            return true;
    }
    return false;
}

PuzzleBest bestRecordFor(std::string_view recordsLine, int quest, int puzzle)
{
    const std::string key = puzzleKey(quest, puzzle) + ";";
    PuzzleBest best;
    if (recordsLine.find(key) == std::string_view::npos)
        return best;
    for (const auto& piece : split(recordsLine, ",")) {
        if (piece.find(key) == std::string::npos)
            continue;
        auto parts = split(piece, ";");
        // A hand-written entry without both numbers shows no record at all.
        if (parts.size() >= 3 && isPlainNumber(parts[1]) && isPlainNumber(parts[2])) {
            best.seconds = wholeNumber(parts[1]);
            best.moves = wholeNumber(parts[2]);
        }
        return best;
    }
    return best;
}

BestLabels bestLabels(const PuzzleBest& best)
{
    BestLabels labels;
    if (best.seconds)
        labels.time = SecondsToClock(*best.seconds);
    if (best.moves)
        labels.moves = std::to_string(*best.moves);
    return labels;
}

static bool replaceAll(std::string& s, const std::string& from, const std::string& to)
{
    bool any = false;
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) {
        s.replace(p, from.size(), to);
        any = true;
    }
    return any;
}

WinResult applyWinToLines(std::vector<std::string>& playerLines, int quest, int puzzle, int currentExplorer,
                          int elapsedSeconds, int moves, const PuzzleBest& best)
{
    WinResult r;
    if (playerLines.empty())
        playerLines.emplace_back("None,");
    std::string& records = playerLines[0];
    const std::string key = puzzleKey(quest, puzzle);

    if (best.seconds) {
        if (elapsedSeconds < *best.seconds) {
            replaceAll(records, key + ";" + std::to_string(*best.seconds), key + ";" + std::to_string(elapsedSeconds));
            r.showRecordTime = true;
            r.changed = true;
        }
    } else {
        records += key + ";" + std::to_string(elapsedSeconds) + ";" + std::to_string(moves) + ",";
        r.showRecordTime = true;
        r.showRecordMoves = true;
        r.changed = true;
    }

    // The time the puzzle's entry holds now.
    const int t = std::min(best.seconds.value_or(0), elapsedSeconds);
    if (best.moves && moves < *best.moves) {
        const std::string prefix = key + ";" + std::to_string(t) + ";";
        replaceAll(records, prefix + std::to_string(*best.moves) + ",", prefix + std::to_string(moves) + ",");
        r.showRecordMoves = true;
        r.changed = true;
    }

    if (currentExplorer > 0 && currentExplorer < static_cast<int>(playerLines.size())) {
        std::string& line = playerLines[static_cast<size_t>(currentExplorer)];
        if (line.find("," + key + ",") == std::string::npos) {
            line += key + ",";
            r.changed = true;
        }
    }
    return r;
}

Settings parseSettings(const std::vector<std::string>& lines)
{
    Settings s;
    if (lines.empty())
        return s;
    auto f = split(lines[0], ",");
    auto field = [&](size_t i) -> std::string_view { return i < f.size() ? std::string_view(f[i]) : std::string_view{}; };
    s.skipHelp = field(0) == "1";
    s.soundOn = field(1) != "False";
    s.musicOn = field(2) != "False";
    s.timerShown = field(3) != "False";
    if (field(4) == "Large")
        s.windowSize = WindowSize::Large;
    else if (field(4) == "Huge")
        s.windowSize = WindowSize::Huge;
    const auto& tags = gameLanguages();
    if (std::find(tags.begin(), tags.end(), field(5)) != tags.end())
        s.language = std::string(field(5));
    return s;
}

std::string formatSettings(const Settings& s)
{
    auto b = [](bool v) { return v ? "True" : "False"; };
    std::string line = std::string(s.skipHelp ? "1" : "0") + "," + b(s.soundOn) + "," + b(s.musicOn) + "," + b(s.timerShown);
    // Normal writes the line as it always was, so a file is only longer for a player who chose a size.
    if (s.windowSize != WindowSize::Normal)
        line += s.windowSize == WindowSize::Huge ? ",Huge" : ",Large";
    // A chosen language follows the size, written out as Normal too, which older games read as Normal.
    if (!s.language.empty())
        line += (s.windowSize == WindowSize::Normal ? ",Normal," : ",") + s.language;
    return line + "\r\n";
}

double windowScale(WindowSize size)
{
    switch (size) {
    case WindowSize::Large:
        return 1.5;
    case WindowSize::Huge:
        return 2.0;
    case WindowSize::Normal:
        break;
    }
    return 1.0;
}

} // namespace ravel
