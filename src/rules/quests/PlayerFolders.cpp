#include "rules/quests/PlayerFolders.h"

#include "rules/common/FileBytes.h"
#include "rules/common/TextFile.h"
#include "rules/common/TextLines.h"
#include "rules/quests/PlayerChanges.h"
#include "rules/quests/PlayerData.h"
#include "rules/quests/PlayerFileStore.h"
#include "rules/quests/PlayerFiles.h"

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace ravel {

namespace {

constexpr char kNote[] = "ravelnook-portable-folder";

std::string canonical(const std::string& path)
{
    std::error_code ec;
    const auto p = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : p.string();
}

// The file's lines in the game's form; nothing when it is there but cannot be read.
std::optional<std::vector<std::string>> readExplorers(const std::string& path, std::string* why)
{
    const LinesRead r = readLinesChecked(path, kPlayerFileMaxBytes);
    if (r.status == FileRead::Status::Unreadable) {
        if (why)
            *why = path + ": " + r.reason.text();
        return std::nullopt;
    }
    auto lines = playerLinesFromFile(r.lines);
    if (lines.size() == 1)
        lines.insert(lines.begin(), "None,");
    return lines;
}

int currentIndex(const std::string& folder)
{
    const auto bytes = readFileBytes(folder + "/curpl.dat", 4096);
    return bytes ? parseCurrentExplorer(*bytes).value_or(0) : 0;
}

} // namespace

bool copyExplorers(const std::string& from, const std::string& to, std::string* why)
{
    if (!preparePlayerFolder(to, why))
        return false;
    const auto source = readExplorers(from + "/player.dat", why);
    if (!source)
        return false;
    auto lines = readExplorers(to + "/player.dat", why);
    if (!lines)
        return false;
    mergePlayerLines(*lines, *source);
    const std::string bytes = formatPlayerFile(*lines);
    if (bytes.size() > kPlayerFileMaxBytes) {
        if (why)
            *why = to + "/player.dat: it would grow past " + sizeInWords(kPlayerFileMaxBytes);
        return false;
    }
    auto write = [why](const std::string& path, const std::string& content) {
        const SafeWrite w = writeFileThrough(path, content);
        if (!w.ok && why)
            *why = path + ": " + w.why.text();
        return w.ok;
    };
    if (!write(to + "/player.dat", bytes))
        return false;
    // The Explorer who was current where they came from stays current.
    const int was = currentIndex(from);
    if (was > 0 && static_cast<std::size_t>(was) + 1 < source->size()) {
        const int now = explorerIndex(*lines, explorerName((*source)[static_cast<std::size_t>(was)]));
        if (now > 0 && !write(to + "/curpl.dat", std::to_string(now) + "\r\n"))
            return false;
    }
    if (!fileExists(to + "/help.dat"))
        if (auto settings = readFileBytes(from + "/help.dat", 4096); settings && !write(to + "/help.dat", *settings))
            return false;
    return true;
}

bool notePortableOrigin(const std::string& home, const std::string& portable)
{
    return writeFileSafely(home + "/" + kNote, canonical(portable) + "\n");
}

bool tookExplorersFrom(const std::string& home, const std::string& portable)
{
    const auto note = readFileBytes(home + "/" + kNote, 4096);
    return note && *note == canonical(portable) + "\n";
}

void forgetPortableOrigin(const std::string& home)
{
    ::unlink((home + "/" + kNote).c_str());
}

} // namespace ravel
