#pragma once
// The tally of play of each Explorer (TallyFile), kept beside the player file. The window's thread
// only counts; what it counted goes to disk with the other saves, in order, on their thread. Each
// save reads the file as it is on disk and lays this copy's additions onto it, so two copies of the
// game playing the same Explorer both count; what could not be written waits for the next save.
// A file that does not read is set aside (".damaged") and the count starts again from this copy's
// additions.
#include "rules/quests/TallyFile.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ravel {

class ExplorerTally {
public:
    // Runs a job after every save asked for before it (at once, in place, where saves run so).
    using Runner = std::function<void(std::function<void()>)>;
    // folder empty: nothing is read or written. readOnly: counted, never written.
    ExplorerTally(std::string folder, bool readOnly, Runner run);
    ~ExplorerTally();

    void addSeconds(const std::string& explorer, int seconds);
    void addMove(const std::string& explorer);
    void addHint(const std::string& explorer);
    // A solve without a hint: the Explorer's fewest moves and best time for it.
    void addSolve(const std::string& explorer, int quest, int puzzle, int moves, int seconds);

    // Whether anything besides seconds waits to be handed to the saves.
    bool waitingBeyondSeconds() const;
    // Hands what was counted to the saves.
    void save();
    // The Explorer is gone: their file goes, after the saves before it, and nothing more is counted for them.
    void remove(const std::string& explorer);
    // The puzzles of a quest were renumbered (renumbering[i]: the new number of puzzle i + 1, 0 when it
    // went): each Explorer's best moves and time follow their puzzles, on disk and still to be written.
    void renumber(const std::vector<std::string>& explorers, int quest, const std::vector<int>& renumbering);

    struct Figures {
        Tally tally;          // the file with every addition not yet in it
        bool setAside = false; // a file that did not read was set aside in this session
    };
    // Call with no save running (after the saves were waited for): the Explorer's tally on disk with
    // what this copy counted and has not written yet.
    Figures read(const std::string& explorer);

private:
    Tally& counting(const std::string& explorer);
    struct Shared;
    std::string folder_;
    bool readOnly_;
    Runner run_;
    Tally pending_; // counted on the window's thread, for pending_.explorer
    std::shared_ptr<Shared> shared_;
};

} // namespace ravel
