#include "rules/quests/TallyFile.h"

#include "rules/quests/CheckedText.h"
#include "rules/quests/ExplorerFiles.h"

#include <algorithm>

namespace ravel {

namespace {

constexpr std::string_view kFirstLine = "Ravelnook tally 1";
constexpr int kPuzzleCountMax = 1'000'000'000;

long long addCapped(long long a, long long b)
{
    return std::min(a + b, kTallyCountMax);
}

} // namespace

std::string tallyFileName(std::string_view explorer)
{
    return explorerFileName("tally", explorer);
}

std::string formatTallyFile(const Tally& t)
{
    std::string out;
    auto line = [&out](std::string_view key, const std::string& value) {
        out.append(key).append("=").append(value).append(kCheckedLineEnd);
    };
    out.append(kFirstLine).append(kCheckedLineEnd);
    line("explorer", t.explorer);
    line("seconds", std::to_string(t.seconds));
    line("moves", std::to_string(t.moves));
    line("hints", std::to_string(t.hints));
    for (const auto& [key, p] : t.best)
        line("best", std::to_string(key.first) + '-' + std::to_string(key.second) + '-' + std::to_string(p.moves) +
                         '-' + std::to_string(p.seconds));
    appendCheckLine(out);
    return out;
}

std::optional<Tally> parseTallyFile(std::string_view bytes)
{
    if (bytes.size() > kTallyFileMaxBytes)
        return std::nullopt;
    const std::optional<std::string_view> body = checkedBody(bytes, kFirstLine);
    if (!body)
        return std::nullopt;
    KeyLines in(*body);
    Tally t;
    const auto explorer = in.field("explorer");
    if (!explorer)
        return std::nullopt;
    t.explorer = std::string(*explorer);
    auto count = [&in](std::string_view key) -> std::optional<long long> {
        const auto f = in.field(key);
        return f ? wholeNumberIn(*f, 0, kTallyCountMax) : std::nullopt;
    };
    const auto seconds = count("seconds");
    const auto moves = seconds ? count("moves") : std::nullopt;
    const auto hints = moves ? count("hints") : std::nullopt;
    if (!hints)
        return std::nullopt;
    t.seconds = *seconds;
    t.moves = *moves;
    t.hints = *hints;
    while (in.next("best")) {
        const std::string_view f = *in.field("best");
        std::optional<long long> n[4];
        std::size_t from = 0;
        for (int i = 0; i < 4; ++i) {
            const std::size_t dash = i < 3 ? f.find('-', from) : f.size();
            if (dash == std::string_view::npos)
                return std::nullopt;
            const long long hi = i == 0 ? kTallyQuestMax : i == 1 ? kTallyPuzzleMax : kPuzzleCountMax;
            n[i] = wholeNumberIn(f.substr(from, dash - from), i < 3 ? 1 : 0, hi);
            if (!n[i])
                return std::nullopt;
            from = dash + 1;
        }
        const std::pair<int, int> key{static_cast<int>(*n[0]), static_cast<int>(*n[1])};
        // In order, each once: the file reads back exactly as it was written.
        if (!t.best.empty() && !(t.best.rbegin()->first < key))
            return std::nullopt;
        t.best.emplace_hint(t.best.end(), key, PuzzleTally{static_cast<int>(*n[2]), static_cast<int>(*n[3])});
    }
    if (!in.done())
        return std::nullopt;
    return t;
}

void addTally(Tally& into, const Tally& more)
{
    into.seconds = addCapped(into.seconds, more.seconds);
    into.moves = addCapped(into.moves, more.moves);
    into.hints = addCapped(into.hints, more.hints);
    for (const auto& [key, p] : more.best) {
        auto [it, added] = into.best.emplace(key, p);
        if (added)
            continue;
        it->second.moves = std::min(it->second.moves, p.moves);
        it->second.seconds = std::min(it->second.seconds, p.seconds);
    }
}

} // namespace ravel
