#include "rules/quests/PlayerChanges.h"

#include "rules/common/GeneralFunctions.h"
#include "rules/quests/PlayerData.h"

#include <algorithm>

namespace ravel {

PlayerChange PlayerChange::create(std::string name)
{
    PlayerChange c;
    c.kind = Kind::Create;
    c.name = std::move(name);
    return c;
}

PlayerChange PlayerChange::remove(std::string name)
{
    PlayerChange c;
    c.kind = Kind::Delete;
    c.name = std::move(name);
    return c;
}

PlayerChange PlayerChange::win(std::string explorer, int quest, int puzzle, int seconds, int moves)
{
    PlayerChange c;
    c.kind = Kind::Win;
    c.name = std::move(explorer);
    c.quest = quest;
    c.puzzle = puzzle;
    c.seconds = seconds;
    c.moves = moves;
    return c;
}

PlayerChange PlayerChange::winWithHint(std::string explorer, int quest, int puzzle)
{
    PlayerChange c = win(std::move(explorer), quest, puzzle, 0, 0);
    c.record = false;
    return c;
}

int explorerIndex(const std::vector<std::string>& lines, std::string_view name)
{
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (!lines[i].empty() && explorerName(lines[i]) == name)
            return static_cast<int>(i);
    return -1;
}

namespace {

// Keeps the better of the stored record and this solve; false when the line has no well-formed
// entry for the key.
bool improveRecord(std::string& records, const std::string& key, int seconds, int moves)
{
    std::size_t start = records.find(',');
    while (start != std::string::npos && start < records.size()) {
        ++start;
        std::size_t end = records.find(',', start);
        if (end == std::string::npos)
            end = records.size();
        const std::string entry = records.substr(start, end - start);
        const auto parts = split(entry, ";");
        if (parts.size() == 3 && parts[0] == key && isPlainNumber(parts[1]) && isPlainNumber(parts[2])) {
            const int t = std::min(wholeNumber(parts[1]), seconds);
            const int m = std::min(wholeNumber(parts[2]), moves);
            records.replace(start, end - start, key + ";" + std::to_string(t) + ";" + std::to_string(m));
            return true;
        }
        start = end;
    }
    return false;
}

} // namespace

void applyChange(std::vector<std::string>& lines, const PlayerChange& c)
{
    lines = playerLinesFromFile(lines);
    if (lines.size() == 1)
        lines.insert(lines.begin(), "None,");
    switch (c.kind) {
    case PlayerChange::Kind::Create:
        if (c.name != explorerName(lines[0]) && explorerIndex(lines, c.name) < 0)
            lines.insert(lines.end() - 1, c.name + ",");
        break;
    case PlayerChange::Kind::Delete:
        if (const int i = explorerIndex(lines, c.name); i > 0)
            lines.erase(lines.begin() + i);
        break;
    case PlayerChange::Kind::Win: {
        const std::string key = puzzleKey(c.quest, c.puzzle);
        if (c.record && !improveRecord(lines[0], key, c.seconds, c.moves))
            lines[0] += key + ";" + std::to_string(c.seconds) + ";" + std::to_string(c.moves) + ",";
        if (c.name.empty())
            break;
        if (const int i = explorerIndex(lines, c.name); i > 0) {
            std::string& line = lines[static_cast<std::size_t>(i)];
            if (line.find("," + key + ",") == std::string::npos)
                line += key + ",";
        }
        break;
    }
    }
}

} // namespace ravel
