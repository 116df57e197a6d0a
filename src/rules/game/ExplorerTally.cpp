#include "rules/game/ExplorerTally.h"

#include "rules/common/FileBytes.h"
#include "rules/common/TextFile.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

namespace ravel {

// What the saving thread keeps: additions that could not be written yet, and the Explorers whose
// file was set aside. Shared, so a job still waiting at the end finds it.
struct ExplorerTally::Shared {
    std::mutex mutex;
    std::map<std::string, Tally> unwritten;
    std::set<std::string> setAside;
    bool failureTold = false;
};

namespace {

// The tally on disk: nothing for a missing file; a file that does not read (or names another
// Explorer) reads as nothing and, when `moveAside`, is moved aside (only a regular file or a link).
Tally readOnDisk(const std::string& path, const std::string& explorer, bool moveAside, bool* setAside)
{
    Tally t;
    t.explorer = explorer;
    const FileRead r = readFileChecked(path, kTallyFileMaxBytes);
    if (r.status == FileRead::Status::Missing)
        return t;
    if (r.status == FileRead::Status::Ok) {
        auto parsed = parseTallyFile(std::string_view(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size()));
        if (parsed && parsed->explorer == explorer)
            return *parsed;
    }
    if (!moveAside)
        return t;
    setAsideDamaged(path);
    *setAside = true;
    return t;
}

void renumberBest(Tally& t, int quest, const std::vector<int>& renumbering)
{
    std::map<std::pair<int, int>, PuzzleTally> best;
    for (const auto& [key, result] : t.best) {
        if (key.first != quest) {
            best.emplace(key, result);
            continue;
        }
        const int p = key.second;
        const int to = p >= 1 && p <= static_cast<int>(renumbering.size()) ? renumbering[static_cast<std::size_t>(p - 1)] : 0;
        if (to >= 1 && to <= kTallyPuzzleMax)
            best.emplace(std::pair(quest, to), result);
    }
    t.best = std::move(best);
}

} // namespace

ExplorerTally::ExplorerTally(std::string folder, bool readOnly, Runner run)
    : folder_(std::move(folder)), readOnly_(readOnly), run_(std::move(run)), shared_(std::make_shared<Shared>())
{
}

ExplorerTally::~ExplorerTally() = default;

Tally& ExplorerTally::counting(const std::string& explorer)
{
    // No Explorer (a list that could not be read): counted nowhere.
    if (explorer.empty()) {
        static thread_local Tally nowhere;
        nowhere = Tally{};
        return nowhere;
    }
    if (pending_.explorer != explorer) {
        save();
        pending_ = Tally{};
        pending_.explorer = explorer;
    }
    return pending_;
}

void ExplorerTally::addSeconds(const std::string& explorer, int seconds)
{
    if (seconds > 0)
        counting(explorer).seconds += seconds;
}

void ExplorerTally::addMove(const std::string& explorer)
{
    ++counting(explorer).moves;
}

void ExplorerTally::addHint(const std::string& explorer)
{
    ++counting(explorer).hints;
}

void ExplorerTally::addSolve(const std::string& explorer, int quest, int puzzle, int moves, int seconds)
{
    if (quest < 1 || quest > kTallyQuestMax || puzzle < 1 || puzzle > kTallyPuzzleMax || moves < 1 || seconds < 0)
        return;
    Tally one;
    one.best[{quest, puzzle}] = {moves, seconds};
    addTally(counting(explorer), one);
}

bool ExplorerTally::waitingBeyondSeconds() const
{
    return pending_.moves != 0 || pending_.hints != 0 || !pending_.best.empty();
}

void ExplorerTally::save()
{
    if (pending_.empty())
        return;
    Tally delta = std::move(pending_);
    pending_ = Tally{};
    pending_.explorer = delta.explorer;
    if (folder_.empty())
        return;
    const std::string path = folder_ + "/" + tallyFileName(delta.explorer);
    const bool write = !readOnly_;
    run_([shared = shared_, delta = std::move(delta), path, write] {
        Tally waiting;
        {
            std::lock_guard lock(shared->mutex);
            Tally& u = shared->unwritten[delta.explorer];
            u.explorer = delta.explorer;
            addTally(u, delta);
            waiting = u;
        }
        if (!write)
            return;
        bool setAside = false;
        Tally total = readOnDisk(path, delta.explorer, true, &setAside);
        addTally(total, waiting);
        FileProblem why;
        const bool ok = writeFileSafely(path, formatTallyFile(total), &why);
        std::lock_guard lock(shared->mutex);
        if (setAside)
            shared->setAside.insert(delta.explorer);
        if (ok) {
            shared->unwritten.erase(delta.explorer);
        } else if (!shared->failureTold) {
            // Counted on: the additions go out with the next save.
            shared->failureTold = true;
            std::fprintf(stderr, "Ravelnook: could not keep the tally in %s: %s\n", path.c_str(), why.text().c_str());
        }
    });
}

void ExplorerTally::remove(const std::string& explorer)
{
    if (pending_.explorer == explorer)
        pending_ = Tally{};
    if (folder_.empty() || readOnly_)
        return;
    const std::string path = folder_ + "/" + tallyFileName(explorer);
    run_([shared = shared_, explorer, path] {
        {
            std::lock_guard lock(shared->mutex);
            shared->unwritten.erase(explorer);
        }
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(path, ec);
        if (!ec && (fs::is_regular_file(st) || fs::is_symlink(st)))
            fs::remove(path, ec);
    });
}

void ExplorerTally::renumber(const std::vector<std::string>& explorers, int quest, const std::vector<int>& renumbering)
{
    // What was counted goes out first, so the job below finds it on disk or among the unwritten.
    save();
    if (folder_.empty())
        return;
    const bool write = !readOnly_;
    for (const std::string& explorer : explorers) {
        if (explorer.empty())
            continue;
        const std::string path = folder_ + "/" + tallyFileName(explorer);
        run_([shared = shared_, explorer, path, quest, renumbering, write] {
            {
                std::lock_guard lock(shared->mutex);
                if (auto it = shared->unwritten.find(explorer); it != shared->unwritten.end())
                    renumberBest(it->second, quest, renumbering);
            }
            if (!write)
                return;
            bool setAside = false;
            Tally t = readOnDisk(path, explorer, true, &setAside);
            if (setAside) {
                std::lock_guard lock(shared->mutex);
                shared->setAside.insert(explorer);
            }
            const Tally before = t;
            renumberBest(t, quest, renumbering);
            if (t == before)
                return;
            FileProblem why;
            if (!writeFileSafely(path, formatTallyFile(t), &why))
                std::fprintf(stderr, "Ravelnook: could not renumber the tally in %s: %s\n", path.c_str(),
                             why.text().c_str());
        });
    }
}

ExplorerTally::Figures ExplorerTally::read(const std::string& explorer)
{
    Figures f;
    f.tally.explorer = explorer;
    if (!folder_.empty()) {
        bool setAside = false;
        const std::string path = folder_ + "/" + tallyFileName(explorer);
        // A folder the player chose to play from without saving is read, never changed.
        f.tally = readOnDisk(path, explorer, !readOnly_, &setAside);
        std::lock_guard lock(shared_->mutex);
        if (setAside)
            shared_->setAside.insert(explorer);
        f.setAside = shared_->setAside.count(explorer) > 0;
        if (auto it = shared_->unwritten.find(explorer); it != shared_->unwritten.end())
            addTally(f.tally, it->second);
    }
    if (pending_.explorer == explorer)
        addTally(f.tally, pending_);
    return f;
}

} // namespace ravel
