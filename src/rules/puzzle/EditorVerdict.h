#pragma once
// The editor's live verdict: what is missing, or the solver's answer for the board as it stands.
// A board the solver answers within a small budget of positions is answered at once; a larger
// one goes to a thread of its own, and every newer board cancels the older solve, so the window
// never waits on the solver and never shows the answer for a board that is gone.
#include "rules/puzzle/PuzzleEditor.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace ravel {

enum class VerdictKind {
    Missing,    // something keeps the board from being a puzzle (Verdict::missing)
    Solving,    // the solver is still at it
    Solvable,   // in Verdict::moves moves
    NoSolution,
    TooLarge,   // more positions than the solver takes: neither proved nor refuted
};

struct Verdict {
    VerdictKind kind = VerdictKind::Missing;
    EditorMissing missing = EditorMissing::Explorer;
    int moves = -1;
    std::uint64_t revision = 0; // the editor's revision it belongs to
    bool operator==(const Verdict&) const = default;
};

class EditorVerdict {
public:
    // inlinePositions: the budget solved on the caller's thread before the solve moves to the
    // worker. ownThread false (tests): the rest is solved at once, too.
    explicit EditorVerdict(bool ownThread = true, std::size_t inlinePositions = 5'000);
    ~EditorVerdict();
    EditorVerdict(const EditorVerdict&) = delete;
    EditorVerdict& operator=(const EditorVerdict&) = delete;

    // Called on the worker's thread when a background verdict is ready: the window posts itself
    // a call to collect().
    void setReady(std::function<void()> ready);

    // The verdict for the editor as it stands (Solving while the worker goes on).
    const Verdict& update(const PuzzleEditor& editor);
    // Takes a finished background verdict when it belongs to the newest update; true when the
    // verdict changed.
    bool collect();
    const Verdict& current() const { return current_; }
    // Waits until the worker has nothing to do (tests and benchmarks).
    void waitIdle();

private:
    struct Job {
        PuzzleRecord record;
        std::uint64_t revision = 0;
        std::shared_ptr<std::atomic<bool>> cancel;
    };
    static Verdict solveVerdict(const PuzzleRecord& record, std::uint64_t revision, std::size_t positions,
                                const std::atomic<bool>* cancel);
    void run();

    const std::size_t inlinePositions_;
    Verdict current_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Job> pending_;
    std::shared_ptr<std::atomic<bool>> running_; // the cancel flag of the solve under way
    std::optional<Verdict> finished_;
    std::function<void()> ready_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace ravel
