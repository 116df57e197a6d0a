// Decoding pack pictures for a 1x and a 2x screen: what a puzzle's board and blocks cost when
// the 2x twins are asked for. Run from build/ (reads data/Q_1.pyx).
#include "platform/packs/cResDll.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

// One picture by id at a ratio: board 8 (JPEG 360 x 340), block 121 (BMP 92 x 42), banner 2 (BMP 235 x 70).
void BM_Picture(benchmark::State& state)
{
    const int id = static_cast<int>(state.range(0));
    const qreal ratio = static_cast<qreal>(state.range(1)) / 10.0;
    static ravel::cResDll p;
    if (!p.isOpen())
        p.setDLLName("data/Q_1.pyx");
    if (!p.isOpen()) {
        state.SkipWithError("run from build/: data/Q_1.pyx not found");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(p.LoadDLLPictureAt(id, 4, ratio));
}
BENCHMARK(BM_Picture)
    ->ArgsProduct({{8, 121, 2}, {10, 20}})
    ->ArgNames({"id", "ratio_x10"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
