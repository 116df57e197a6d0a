// What keeping the puzzle in play costs after each move: the file formatted and written whole
// (temporary file, synced, renamed) on a board of 18 blocks with 200 moves of history, and the
// same file read back and checked (history replayed) as a start does; and what of the write the
// window's thread still pays now that the saving thread writes it. A frame is 16.7 ms.
#include "rules/common/JobQueue.h"
#include "rules/common/TextFile.h"
#include "rules/game/ResumeFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ravel;

namespace {

SavedPuzzle busyPuzzle()
{
    // The target and 17 one-cell blocks around its row; the target shuttles back and forth.
    PuzzleSession p;
    p.addBlock(20, 12);
    for (int cell : {0, 1, 2, 3, 4, 5, 24, 25, 26, 27})
        p.addBlock(1, cell);
    for (int cell : {6, 7, 8, 9, 30, 31, 32})
        p.addBlock(11, cell);
    for (int i = 0; i < 100; ++i) {
        p.moveBlock(Axis::Horizontal, 1, 1);
        p.moveBlock(Axis::Horizontal, 1, -1);
    }
    p.setElapsedSeconds(600);
    return {"Explorer", 1, 7, std::nullopt, p.snapshot()};
}

std::string folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "ravel-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

void ResumeWriteAfterAMove(benchmark::State& state)
{
    const SavedPuzzle s = busyPuzzle();
    const std::string dir = folder();
    const std::string path = dir + "/" + resumeFileName(s.explorer);
    for (auto _ : state)
        benchmark::DoNotOptimize(writeFileSafely(path, formatResumeFile(s)));
    state.counters["bytes"] = static_cast<double>(formatResumeFile(s).size());
    state.counters["moves"] = static_cast<double>(s.session.history.size());
    std::filesystem::remove_all(dir);
}
BENCHMARK(ResumeWriteAfterAMove)->Unit(benchmark::kMicrosecond);

// What the window's thread pays now: the file formatted and handed to the saving thread, which
// writes and syncs it while the window goes on (waited for outside the timing, as moves come
// further apart than a write takes).
void ResumeWriteAfterAMoveWindowThread(benchmark::State& state)
{
    const SavedPuzzle s = busyPuzzle();
    const std::string dir = folder();
    const std::string path = dir + "/" + resumeFileName(s.explorer);
    JobQueue saves(true);
    for (auto _ : state) {
        saves.post([path, bytes = formatResumeFile(s)] { benchmark::DoNotOptimize(writeFileSafely(path, bytes)); });
        state.PauseTiming();
        saves.flush();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
}
// A fixed count: the timing leaves out the write, so the default would run thousands of them.
BENCHMARK(ResumeWriteAfterAMoveWindowThread)->Unit(benchmark::kMicrosecond)->Iterations(300);

void ResumeReadAtStart(benchmark::State& state)
{
    const std::string text = formatResumeFile(busyPuzzle());
    if (!parseResumeFile(text))
        std::abort();
    for (auto _ : state)
        benchmark::DoNotOptimize(parseResumeFile(text));
}
BENCHMARK(ResumeReadAtStart)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
