// The drag step: one pointer move while a block is held. It should cost the same whatever the
// number of blocks and allocate nothing; the press (the collision scan) is measured beside it.
#include "rules/puzzle/PuzzleSession.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t n)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using ravel::Axis;
using ravel::PuzzleSession;

// The target in row 2 and `others` one-cell vertical blocks filling rows 3 to 5, so the press
// has that many blocks to scan while the target's row stays free.
PuzzleSession boardWith(int others)
{
    PuzzleSession s;
    s.startPuzzle();
    s.addBlock(20, 12);
    for (int i = 0; i < others; ++i)
        s.addBlock(11, 18 + i);
    return s;
}

void DragStep(benchmark::State& state)
{
    PuzzleSession s = boardWith(static_cast<int>(state.range(0)));
    s.press(Axis::Horizontal, 1, 10, 10);
    float x = 10;
    float dir = 1;
    const long before = allocations.load();
    for (auto _ : state) {
        // Back and forth across the row, one pixel per step, as a slow drag does.
        x = 10 + dir;
        if (s.block(Axis::Horizontal, 1).rect.left >= 237 || s.block(Axis::Horizontal, 1).rect.left <= 30)
            dir = -dir;
        benchmark::DoNotOptimize(s.drag(Axis::Horizontal, 1, 1, x, 10, false));
    }
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(DragStep)->Arg(1)->Arg(8)->Arg(18);

void Press(benchmark::State& state)
{
    PuzzleSession s = boardWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.press(Axis::Horizontal, 1, 10, 10);
        benchmark::DoNotOptimize(s.bounds(Axis::Horizontal));
    }
}
BENCHMARK(Press)->Arg(1)->Arg(8)->Arg(18);

} // namespace

BENCHMARK_MAIN();
