#pragma once
// "Make it harder" for the editor: the deep search started from the board being edited, on a
// thread of its own for a few seconds, with its progress and a cancel. The board's own pieces
// are tried first (the deepest position of its component), then mutations of what was found.
#include "rules/puzzle/DeepSearch.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace ravel {

class HarderSearch {
public:
    struct Outcome {
        std::optional<PuzzleRecord> deepest; // deeper than the board's own minimum, if found
        bool cancelled = false;
    };
    // Both are called on the search's thread: the window posts itself the news.
    struct Calls {
        std::function<void(double fraction)> progress; // 0..1 of the time
        std::function<void()> finished;                // then take() gives the outcome
    };

    HarderSearch() = default;
    ~HarderSearch(); // cancels and waits
    HarderSearch(const HarderSearch&) = delete;
    HarderSearch& operator=(const HarderSearch&) = delete;

    // Starts from a solvable record (its minimum set); false when one runs already or the board
    // cannot be searched from.
    bool start(const PuzzleRecord& board, double seconds, Calls calls, std::uint64_t seed = 1);
    bool running() const { return running_.load(); }
    void cancel();
    // After finished: the outcome, once.
    std::optional<Outcome> take();
    // Waits for the search to end (tests).
    void wait();

private:
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> running_{false};
    std::mutex mutex_;
    std::optional<Outcome> outcome_;
};

// The deep search's options for a search from this board: its target's way, its block count
// give or take a few, one thread (the window keeps the other core).
DeepSearchOptions harderOptions(const PuzzleRecord& board, double seconds, std::uint64_t seed);

} // namespace ravel
