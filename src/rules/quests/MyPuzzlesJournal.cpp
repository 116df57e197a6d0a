#include "rules/quests/MyPuzzlesJournal.h"

#include "rules/common/TextFile.h"
#include "rules/common/TextLines.h"
#include "rules/packs/PeResources.h"
#include "rules/puzzle/HashMix.h"
#include "rules/quests/PlayerData.h"
#include "rules/quests/PlayerFileStore.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace ravel {

namespace {

constexpr std::string_view kFirstLine = "ravelnook my puzzles change 1";
constexpr std::size_t kMaxJournalBytes = 64 * 1024;

std::string hex(std::uint64_t v)
{
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(v));
    return out;
}

template <typename T>
bool number(std::string_view text, T& v, int base = 10)
{
    if (text.empty() || text.size() > 20)
        return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
    return ec == std::errc() && end == text.data() + text.size();
}

// "key value" with the key checked; the value.
std::optional<std::string_view> field(std::string_view line, std::string_view key)
{
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ')
        return std::nullopt;
    return line.substr(key.size() + 1);
}

} // namespace

std::string formatMyPuzzlesChange(const MyPuzzlesChange& c)
{
    std::string out(kFirstLine);
    out += "\r\nquest " + std::to_string(c.quest);
    out += "\r\npack " + (c.pack ? hex(*c.pack) : std::string("none"));
    out += "\r\nrenumber";
    for (int to : c.renumbering)
        out += " " + std::to_string(to);
    out += "\r\nbefore " + hex(c.before);
    out += "\r\nafter " + hex(c.after) + "\r\n";
    return out;
}

std::optional<MyPuzzlesChange> parseMyPuzzlesChange(std::string_view bytes)
{
    if (bytes.size() > kMaxJournalBytes)
        return std::nullopt;
    const std::vector<std::string> lines = splitTextLines(bytes);
    if (lines.size() != 6 || lines[0] != kFirstLine)
        return std::nullopt;
    MyPuzzlesChange c;
    const auto quest = field(lines[1], "quest");
    if (!quest || !number(*quest, c.quest) || c.quest < 1 || c.quest > 9999)
        return std::nullopt;
    const auto pack = field(lines[2], "pack");
    if (!pack)
        return std::nullopt;
    if (*pack != "none") {
        std::uint64_t h = 0;
        if (pack->size() != 16 || !number(*pack, h, 16))
            return std::nullopt;
        c.pack = h;
    }
    std::string_view rest(lines[3]);
    if (rest.substr(0, 8) != "renumber")
        return std::nullopt;
    rest.remove_prefix(8);
    while (!rest.empty()) {
        if (rest[0] != ' ')
            return std::nullopt;
        rest.remove_prefix(1);
        const std::size_t end = std::min(rest.find(' '), rest.size());
        int to = 0;
        if (!number(rest.substr(0, end), to) || to < 0 || to > 9999)
            return std::nullopt;
        c.renumbering.push_back(to);
        rest.remove_prefix(end);
    }
    const auto before = field(lines[4], "before");
    const auto after = field(lines[5], "after");
    if (!before || !after || before->size() != 16 || after->size() != 16 || !number(*before, c.before, 16) ||
        !number(*after, c.after, 16))
        return std::nullopt;
    return c;
}

std::uint64_t questEntriesHash(const std::vector<std::string>& lines, int quest)
{
    const std::string prefix = "Q" + std::to_string(quest) + "-";
    std::string kept;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::size_t at = line.find(',');
        if (at == std::string::npos)
            continue;
        std::string mine;
        while (at < line.size()) {
            ++at;
            const std::size_t end = std::min(line.find(',', at), line.size());
            if (line.compare(at, prefix.size(), prefix) == 0)
                mine.append(line, at, end - at).push_back(',');
            at = end;
        }
        if (!mine.empty())
            kept += std::to_string(i) + ":" + mine + "\n";
    }
    return hashBytes(kept);
}

std::uint64_t packBytesHash(std::string_view bytes)
{
    return hashBytes(bytes);
}

MyPuzzlesSettle settleMyPuzzlesChange(const std::string& playerDir, const std::string& packPath)
{
    MyPuzzlesSettle out;
    const std::string notePath = playerDir + "/" + kMyPuzzlesJournalFile;
    const auto drop = [&] {
        std::error_code ec;
        std::filesystem::remove(notePath, ec);
        return MyPuzzlesSettle{};
    };
    const FileRead note = readFileChecked(notePath, kMaxJournalBytes);
    if (note.status == FileRead::Status::Missing)
        return out;
    const auto change =
        parseMyPuzzlesChange(std::string_view(reinterpret_cast<const char*>(note.bytes.data()), note.bytes.size()));
    if (!change)
        return drop();

    // The pack first: unless it is the new one, player.dat was never touched.
    // One that does not read is not the one this game wrote.
    const FileRead pack = readFileChecked(packPath, pe::kMaxModuleBytes);
    std::optional<std::uint64_t> packNow;
    if (pack.status == FileRead::Status::Ok)
        packNow = packBytesHash(std::string_view(reinterpret_cast<const char*>(pack.bytes.data()), pack.bytes.size()));
    if (pack.status == FileRead::Status::Unreadable || packNow != change->pack)
        return drop();

    // Entries that the change does not move need nothing.
    if (change->before == change->after)
        return drop();
    const LinesRead player = readLinesChecked(playerDir + "/player.dat", kPlayerFileMaxBytes);
    if (player.status != FileRead::Status::Ok) {
        // No player file: no entries to move. One that cannot be read now: later.
        if (player.status == FileRead::Status::Missing)
            return drop();
        out.step = MyPuzzlesSettle::Step::Unsettled;
        return out;
    }
    if (questEntriesHash(playerLinesFromFile(player.lines), change->quest) != change->before)
        return drop();
    out.step = MyPuzzlesSettle::Step::Renumber;
    out.quest = change->quest;
    out.renumbering = change->renumbering;
    return out;
}

} // namespace ravel
