// UpdateSolution's work on large screens: the five solution texts, then clear, axes and curve,
// beside a plain fill of the same raster, which is the least any redraw must cost.
#include "localisation/localisation_state.h"
#include "solver/plot.h"
#include "solver/solution_texts.h"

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

// Texts and plot for spinner positions, as one run of UpdateSolution does them.
void RunUpdateSolution(benchmark::State& state, int positionA, int positionB, int positionC)
{
    PlotState plot = MakePlot(state);
    const quadrivia::LocalisationState localisation;
    const quadrivia::SolutionInput input = quadrivia::InputFromPositions(positionA, positionB, positionC);
    float discriminant = 0.0f;
    for (auto _ : state) {
        const quadrivia::SolutionTexts texts
            = quadrivia::ComputeSolutionTexts(input, localisation, discriminant);
        discriminant = texts.Discriminant;
        benchmark::DoNotOptimize(texts.Label4.data());
        quadrivia::DrawPlot(plot, input.CoeffA, input.CoeffB, input.CoeffC);
        benchmark::DoNotOptimize(plot.PlotBitmap.data());
        benchmark::ClobberMemory();
    }
}

void BM_DrawPlotStart(benchmark::State& state)
{
    RunUpdateSolution(state, 100, -200, -300);
}

void BM_DrawPlotSteep(benchmark::State& state)
{
    RunUpdateSolution(state, 600, -200, -300);
}

BENCHMARK(BM_Fill)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawPlotStart)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawPlotSteep)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
