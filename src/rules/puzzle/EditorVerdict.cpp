#include "rules/puzzle/EditorVerdict.h"

#include "rules/common/JobQueue.h"
#include "rules/puzzle/Solver.h"

namespace ravel {

EditorVerdict::EditorVerdict(bool ownThread, std::size_t inlinePositions) : inlinePositions_(inlinePositions)
{
    if (ownThread)
        worker_ = std::thread([this] { run(); });
}

EditorVerdict::~EditorVerdict()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        if (running_)
            running_->store(true);
        pending_.reset();
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void EditorVerdict::setReady(std::function<void()> ready)
{
    std::lock_guard lock(mutex_);
    ready_ = std::move(ready);
}

Verdict EditorVerdict::solveVerdict(const PuzzleRecord& record, std::uint64_t revision, std::size_t positions,
                                    const std::atomic<bool>* cancel)
{
    SolveLimits limits;
    limits.maxStates = positions;
    limits.cancel = cancel;
    const SolveResult r = solve(record, limits);
    Verdict v;
    v.missing = EditorMissing::None;
    v.revision = revision;
    switch (r.status) {
    case SolveStatus::Solved:
        v.kind = VerdictKind::Solvable;
        v.moves = r.minimumMoves;
        break;
    case SolveStatus::Unsolvable:
        v.kind = VerdictKind::NoSolution;
        break;
    case SolveStatus::TooLarge:
    case SolveStatus::Cancelled:
    case SolveStatus::Invalid: // the editor never holds one; say nothing is proved
        v.kind = VerdictKind::TooLarge;
        break;
    }
    return v;
}

const Verdict& EditorVerdict::update(const PuzzleEditor& editor)
{
    {
        // Whatever runs or waits belongs to an older board.
        std::lock_guard lock(mutex_);
        pending_.reset();
        finished_.reset();
        if (running_)
            running_->store(true);
    }
    current_ = Verdict{};
    current_.revision = editor.revision();
    current_.missing = editor.missing();
    if (current_.missing != EditorMissing::None)
        return current_;
    const PuzzleRecord record = *editor.record();
    Verdict quick = solveVerdict(record, editor.revision(), inlinePositions_, nullptr);
    if (quick.kind != VerdictKind::TooLarge) {
        current_ = quick;
        return current_;
    }
    if (!worker_.joinable()) {
        current_ = solveVerdict(record, editor.revision(), SolveLimits{}.maxStates, nullptr);
        return current_;
    }
    current_.kind = VerdictKind::Solving;
    current_.missing = EditorMissing::None;
    {
        std::lock_guard lock(mutex_);
        pending_ = Job{record, editor.revision(), std::make_shared<std::atomic<bool>>(false)};
    }
    wake_.notify_all();
    return current_;
}

bool EditorVerdict::collect()
{
    std::optional<Verdict> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(finished_);
    }
    if (!done || current_.kind != VerdictKind::Solving || done->revision != current_.revision)
        return false;
    current_ = *done;
    return true;
}

void EditorVerdict::waitIdle()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return !busy_ && !pending_; });
}

void EditorVerdict::run()
{
    lowerThisThreadsPriority();
    // The solver's move tables are built on first use: here, not in the window's first verdict.
    (void)solve(PuzzleRecord{1, 0, 17, {{20, 12}}});
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || pending_; });
        if (stopping_)
            return;
        Job job = std::move(*pending_);
        pending_.reset();
        running_ = job.cancel;
        busy_ = true;
        lock.unlock();
        const Verdict v = solveVerdict(job.record, job.revision, SolveLimits{}.maxStates, job.cancel.get());
        lock.lock();
        running_.reset();
        busy_ = false;
        const bool wanted = !job.cancel->load() && !stopping_;
        if (wanted)
            finished_ = v;
        const auto ready = ready_;
        if (wanted && ready) {
            lock.unlock();
            ready();
            lock.lock();
        }
        idle_.notify_all();
    }
}

} // namespace ravel
