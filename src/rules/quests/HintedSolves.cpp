#include "rules/quests/HintedSolves.h"

#include "rules/common/FileBytes.h"
#include "rules/quests/ExplorerFiles.h"

#include <optional>

namespace ravel {

namespace {

constexpr int kMaxNumber = 9999;

// A number of 1..kMaxNumber written plainly (no sign, no leading zero).
std::optional<int> smallNumber(std::string_view s)
{
    if (s.empty() || s.size() > 4 || s[0] == '0')
        return std::nullopt;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n <= kMaxNumber ? std::optional<int>(n) : std::nullopt;
}

} // namespace

HintedSolves HintedSolves::parse(std::string_view bytes)
{
    HintedSolves h;
    if (bytes.size() > kMaxBytes)
        return h;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t dash = line.find('-');
        if (line.size() < 4 || line[0] != 'Q' || dash == std::string_view::npos)
            continue;
        const auto quest = smallNumber(line.substr(1, dash - 1));
        const auto puzzle = smallNumber(line.substr(dash + 1));
        if (quest && puzzle)
            h.solves_.emplace(*quest, *puzzle);
    }
    return h;
}

std::string HintedSolves::format() const
{
    std::string out;
    for (const auto& [quest, puzzle] : solves_)
        out += "Q" + std::to_string(quest) + "-" + std::to_string(puzzle) + "\r\n";
    return out;
}

HintedSolves HintedSolves::load(const std::string& path, std::string* why)
{
    const FileRead f = readFileChecked(path, kMaxBytes);
    if (f.status == FileRead::Status::Unreadable && why)
        *why = f.reason.text();
    if (f.status != FileRead::Status::Ok)
        return {};
    return parse(std::string_view(reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size()));
}

bool HintedSolves::add(int quest, int puzzle)
{
    if (quest < 1 || quest > kMaxNumber || puzzle < 1 || puzzle > kMaxNumber)
        return false;
    return solves_.emplace(quest, puzzle).second;
}

bool HintedSolves::remove(int quest, int puzzle)
{
    return solves_.erase({quest, puzzle}) > 0;
}

std::string hintedSolvesFileName(std::string_view explorerName)
{
    return explorerFileName("hinted", explorerName);
}

} // namespace ravel
