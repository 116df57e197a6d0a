#include "rules/puzzle/HarderSearch.h"

#include <algorithm>

namespace ravel {

DeepSearchOptions harderOptions(const PuzzleRecord& board, double seconds, std::uint64_t seed)
{
    DeepSearchOptions o;
    for (const BlockSpec& b : board.blocks)
        if (const KindInfo* k = kindInfo(b.kind); k && k->target)
            o.verticalTarget = !k->horizontal;
    const int n = static_cast<int>(board.blocks.size());
    o.minBlocks = std::clamp(n - 2, 2, 15);
    o.maxBlocks = std::clamp(n + 3, o.minBlocks, 20);
    o.seconds = seconds;
    o.seed = seed;
    o.best = 1;
    o.threads = 1;
    o.jobsPerRound = 4;
    o.from = {board};
    return o;
}

HarderSearch::~HarderSearch()
{
    cancel();
    wait();
}

bool HarderSearch::start(const PuzzleRecord& board, double seconds, Calls calls, std::uint64_t seed)
{
    if (running_.load())
        return false;
    DeepSearchOptions o = harderOptions(board, seconds, seed);
    if (deepSearchOptionsProblem(o))
        return false;
    wait();
    cancel_.store(false);
    running_.store(true);
    {
        std::lock_guard lock(mutex_);
        outcome_.reset();
    }
    thread_ = std::thread([this, o = std::move(o), calls = std::move(calls), board, seconds]() mutable {
        o.cancel = &cancel_;
        o.progress = [&calls, seconds](const DeepSearchProgress& p) {
            if (calls.progress)
                calls.progress(std::min(1.0, p.seconds / seconds));
        };
        const DeepSearchResult r = deepSearch(o);
        Outcome out;
        out.cancelled = cancel_.load();
        if (!r.best.empty() && r.best.front().depth > board.minimumMoves) {
            out.deepest = r.best.front().record;
            out.deepest->boardNumber = board.boardNumber; // the player's picture stays
        }
        {
            std::lock_guard lock(mutex_);
            outcome_ = std::move(out);
        }
        running_.store(false);
        if (calls.finished)
            calls.finished();
    });
    return true;
}

void HarderSearch::cancel()
{
    cancel_.store(true);
}

std::optional<HarderSearch::Outcome> HarderSearch::take()
{
    std::lock_guard lock(mutex_);
    auto out = std::move(outcome_);
    outcome_.reset();
    return out;
}

void HarderSearch::wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace ravel
