// UpdateSolution's work on large screens: the five solution texts, then clear, axes and curve,
// beside a plain fill of the same raster, which is the least any whole redraw must cost, and a
// plain fill of a 32-bit picture of the plot's size, the least its copy on the screen costs. With the
// windows built, also one whole spinner step of the real main window: the step's handler and
// the paint it asks for, on the offscreen platform.
#include "localisation/localisation_state.h"
#include "solver/plot.h"
#include "solver/solution_texts.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#ifdef QUADRIVIA_BENCH_WINDOW
#include "mat/mat.h"
#include "mat/up_down.h"
#include "platform/fake_platform_services.h"

#include <QApplication>
#include <QMenuBar>
#include <memory>
#endif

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

// A plain fill of a 32-bit picture the size of the plot: what the plot costs the screen at the
// least, and the baseline the raster's own fill was while its pixels were 32-bit.
void BM_FillScreen(benchmark::State& state)
{
    const Screen screen = kScreens[state.range(0)];
    std::vector<std::uint32_t> picture(
        static_cast<std::size_t>(screen.clientWidth / 2) * screen.clientHeight);
    state.SetLabel(std::to_string(screen.clientWidth) + "x" + std::to_string(screen.clientHeight));
    for (auto _ : state) {
        std::fill(picture.begin(), picture.end(), quadrivia::kBlack);
        benchmark::DoNotOptimize(picture.data());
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
        benchmark::DoNotOptimize(texts.positiveSet.data());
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
BENCHMARK(BM_FillScreen)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawPlotStart)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawPlotSteep)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

#ifdef QUADRIVIA_BENCH_WINDOW

QApplication& Application()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "bench_plot";
    static char* argv[] = { name, nullptr };
    // Never destroyed: Qt's own globals may be gone by the time static objects are.
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

// The main window in its working state with a plot raster of the screen's size: the window
// asks for the screen less the task bar and the menu bar, so the screen is made that much taller.
struct WorkingWindow {
    quadrivia::LocalisationState localisation;
    quadrivia::FakePlatformServices platform;
    std::unique_ptr<quadrivia::Tmatematica> window;

    explicit WorkingWindow(const Screen& screen)
    {
        Application();
        int extra = 28;
        for (int attempt = 0; attempt < 3; ++attempt) {
            quadrivia::MatOptions options;
            options.screenSize = QSize(screen.clientWidth, screen.clientHeight + extra);
            options.manualTimers = true;
            window = std::make_unique<quadrivia::Tmatematica>(localisation, platform, options);
            window->show();
            for (int i = 0; i < 41; ++i) {
                window->Timer3Timer();
            }
            for (int i = 0; i < 25; ++i) {
                window->Timer1Timer();
            }
            window->Timer5Timer();
            const int missing = screen.clientHeight - window->plot().PlotBitmap.height();
            if (missing == 0) {
                break;
            }
            extra += missing;
        }
        // The offscreen screen is smaller than ours; a normal window of the full size lets the
        // paint cover the whole raster, as it does on a real screen of that size. Its first
        // paint comes first: until then the window asks again for a maximised state it loses.
        QCoreApplication::processEvents();
        window->showNormal();
        window->setGeometry(0, 0, screen.clientWidth, screen.clientHeight + window->menuBar()->height());
        QCoreApplication::processEvents();
    }
};

// One step of the upper spinner as a click makes it (alternately up and down, so the curve
// keeps changing), then the paint it asked for, done at once: the texts, the raster and the
// copy of what changed. runs_per_step counts UpdateSolution's runs: the step's and the paint's.
void BM_SpinnerStep(benchmark::State& state)
{
    const Screen screen = kScreens[state.range(0)];
    WorkingWindow working(screen);
    quadrivia::Tmatematica& w = *working.window;
    auto* pa = w.findChild<quadrivia::UpDown*>(QStringLiteral("pa"));
    QWidget* client = w.centralWidget();
    if (!pa || w.plotImage().size() != QSize(screen.clientWidth / 2, screen.clientHeight)
        || client->height() < screen.clientHeight) {
        state.SkipWithError("the working window did not get the screen's size");
        return;
    }
    state.SetLabel(std::to_string(screen.clientWidth) + "x" + std::to_string(screen.clientHeight));
    const int drawsBefore = w.plotDraws();
    const int runsBefore = w.updateSolutionRuns();
    int direction = 1;
    for (auto _ : state) {
        emit pa->stepped(direction);
        emit pa->released();
        direction = -direction;
        // Every event the step posted, the paint among them, at once rather than when the event
        // loop gets to them. Delivering only the paint left the rest queued, and each later
        // step's search through that growing queue was counted as the step's own time.
        QCoreApplication::sendPostedEvents();
    }
    state.counters["draws_per_step"] = benchmark::Counter(
        static_cast<double>(w.plotDraws() - drawsBefore), benchmark::Counter::kAvgIterations);
    state.counters["runs_per_step"] = benchmark::Counter(
        static_cast<double>(w.updateSolutionRuns() - runsBefore), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_SpinnerStep)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

#endif

} // namespace
