// The plot half of UpdateSolution on large screens: clear, axes and curve, beside a plain fill
// of the same raster, which is the least any redraw must cost.
#include "solver/plot.h"

#include <benchmark/benchmark.h>

namespace
{

using quadrivia::PlotState;

struct Screen {
    int clientWidth;
    int clientHeight;
};
constexpr Screen kScreens[] = { { 1920, 1080 }, { 3840, 2160 } };

PlotState MakePlot(benchmark::State& state)
{
    const Screen screen = kScreens[state.range(0)];
    PlotState plot;
    quadrivia::SetUpPlot(plot, screen.clientWidth, screen.clientHeight);
    state.SetLabel(std::to_string(screen.clientWidth) + "x" + std::to_string(screen.clientHeight));
    return plot;
}

void BM_Fill(benchmark::State& state)
{
    PlotState plot = MakePlot(state);
    for (auto _ : state) {
        plot.PlotBitmap.fillRect(plot.PlotRect);
        benchmark::DoNotOptimize(plot.PlotBitmap.data());
        benchmark::ClobberMemory();
    }
}

void BM_DrawPlotStart(benchmark::State& state)
{
    PlotState plot = MakePlot(state);
    for (auto _ : state) {
        quadrivia::DrawPlot(plot, 1.0f, -2.0f, -3.0f);
        benchmark::DoNotOptimize(plot.PlotBitmap.data());
        benchmark::ClobberMemory();
    }
}

void BM_DrawPlotSteep(benchmark::State& state)
{
    PlotState plot = MakePlot(state);
    for (auto _ : state) {
        quadrivia::DrawPlot(plot, 6.0f, -2.0f, -3.0f);
        benchmark::DoNotOptimize(plot.PlotBitmap.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_Fill)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawPlotStart)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawPlotSteep)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
