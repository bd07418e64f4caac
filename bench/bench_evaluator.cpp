// The calculator's "=" from text to number, over 50 expressions of the kind students type,
// beside muParser doing parse and evaluation of the same expressions in its own syntax, in
// the same run. Both sides keep one parser object for the whole run, as the calculator keeps
// its evaluator state, and start every expression from its text.
//
// The figure that matters is on muParser's row: our CPU time for the corpus divided by
// muParser's (label and counter "quadrivia_over_muparser"). Before anything is timed, both
// sides evaluate every expression once and must agree to 1e-5 relative; if they do not, the
// corpus has a translation error (or the evaluator a fault) and the run stops, because
// comparing times of different computations would mean nothing.
#include "generale/evaluator.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <muParser.h>
#include <string>
#include <string_view>
#include <time.h>
#include <vector>

namespace
{

struct CorpusRow {
    std::string_view ours; // as typed into the calculator, angles in degrees
    std::string_view muparser; // the same computation in muParser's syntax, in radians
};

// From "2+3" to nested trigonometry with implied products. Our functions take everything up to
// the next "+", "-", "*" or "/" (so "sin60^2" is the sine of 3600), hence the parentheses in
// the squares below; muParser needs every product written and works in radians.
constexpr CorpusRow kCorpus[] = {
    { "2+3", "2+3" },
    { "7-10", "7-10" },
    { "6*7", "6*7" },
    { "22/7", "22/7" },
    { "2+3*4", "2+3*4" },
    { "(2+3)*4", "(2+3)*4" },
    { "2^10", "2^10" },
    { "2^3^2", "2^3^2" },
    { "-5+3", "-5+3" },
    { "3.75*2.5", "3.75*2.5" },
    { "1/3+1/6", "1/3+1/6" },
    { "100/8/5", "100/8/5" },
    { "7*8-6*9+4/2", "7*8-6*9+4/2" },
    { "1,5*2", "1.5*2" },
    { "0.25*(8-0.5)", "0.25*(8-0.5)" },
    { "((((1+2))))*3", "((((1+2))))*3" },
    { "1/(1+1/(1+1/(1+1)))", "1/(1+1/(1+1/(1+1)))" },
    { "-(3-8)*2", "-(3-8)*2" },
    { "2(3+4)", "2*(3+4)" },
    { "(1+2)(3+4)", "(1+2)*(3+4)" },
    { "2pi", "2*_pi" },
    { "3e", "3*_e" },
    { "sqrt(16)+1", "sqrt(16)+1" },
    { "sqrt2", "sqrt(2)" },
    { "abs(-7.5)", "abs(-7.5)" },
    { "ln10", "ln(10)" },
    { "log1000", "log10(1000)" },
    { "exp2", "exp(2)" },
    { "sin30", "sin(30*_pi/180)" },
    { "cos60", "cos(60*_pi/180)" },
    { "2sin30+sqrt(16)", "2*sin(30*_pi/180)+sqrt(16)" },
    { "(sin30)^2", "sin(30*_pi/180)^2" },
    { "sin45cos45", "sin(45*_pi/180)*cos(45*_pi/180)" },
    { "arcsin0.5", "asin(0.5)*180/_pi" },
    { "arccos(-0.5)", "acos(-0.5)*180/_pi" },
    { "arctan1", "atan(1)*180/_pi" },
    { "sin(30)+cos(60)+sin(90)", "sin(30*_pi/180)+cos(60*_pi/180)+sin(90*_pi/180)" },
    { "2sin(3cos(60)+14)", "2*sin((3*cos(60*_pi/180)+14)*_pi/180)" },
    { "sqrt((sin60)^2+(cos60)^2)", "sqrt(sin(60*_pi/180)^2+cos(60*_pi/180)^2)" },
    { "1.5^2.5", "1.5^2.5" },
    { "(2+3)^2-4*5", "(2+3)^2-4*5" },
    { "10/(3-1)^3", "10/(3-1)^3" },
    { "4pi(6.2)^2", "4*_pi*6.2^2" },
    { "e^2", "_e^2" },
    { "2^-3", "2^(-3)" },
    { "exp-1", "exp(-1)" },
    { "ln(e^3)+log(2)+log(5)", "ln(_e^3)+log10(2)+log10(5)" },
    { "abs(sin(200))(1+sqrt5)/2", "abs(sin(200*_pi/180))*(1+sqrt(5))/2" },
    { "3(2+sin(45))(1-cos(45))arctan(sqrt3)",
        "3*(2+sin(45*_pi/180))*(1-cos(45*_pi/180))*atan(sqrt(3))*180/_pi" },
    { "5sin(2(10+5))ln(e^2)+sqrt(abs(-81))/3", "5*sin(2*(10+5)*_pi/180)*ln(_e^2)+sqrt(abs(-81))/3" },
};
static_assert(std::size(kCorpus) == 50);

bool EvaluateOurs(quadrivia::EvaluatorState& state, std::string_view text, double& value)
{
    if (!quadrivia::PrepareExpression(state, text)) {
        return false;
    }
    const quadrivia::PreparedResult result = quadrivia::EvaluatePrepared(state);
    value = result.value;
    return result.HasValue();
}

quadrivia::EvaluatorState MakeCalculatorState()
{
    quadrivia::EvaluatorState state;
    state.AngleFactor = quadrivia::kDegreesFactor;
    return state;
}

// Both sides once over the corpus; stops the program on any disagreement.
void CheckBothAgree()
{
    quadrivia::EvaluatorState state = MakeCalculatorState();
    mu::Parser parser;
    int failures = 0;
    for (const CorpusRow& row : kCorpus) {
        double ours = 0.0;
        const bool ok = EvaluateOurs(state, row.ours, ours);
        double theirs = 0.0;
        try {
            parser.SetExpr(std::string(row.muparser));
            theirs = parser.Eval();
        } catch (const mu::Parser::exception_type& error) {
            std::fprintf(stderr, "muParser rejects \"%s\": %s\n", std::string(row.muparser).c_str(),
                error.GetMsg().c_str());
            ++failures;
            continue;
        }
        const double scale = std::max(std::fabs(ours), std::fabs(theirs));
        if (!ok || !std::isfinite(ours) || std::fabs(ours - theirs) > 1e-5 * scale) {
            std::fprintf(stderr, "disagreement: \"%s\" = %.9g%s, muParser \"%s\" = %.9g\n",
                std::string(row.ours).c_str(), ours, ok ? "" : (" (" + state.EvalMessage + ")").c_str(),
                std::string(row.muparser).c_str(), theirs);
            ++failures;
        }
    }
    if (failures != 0) {
        std::fprintf(stderr, "%d of %zu expressions disagree: the comparison would be meaningless\n",
            failures, std::size(kCorpus));
        std::exit(1);
    }
}

// CPU time of this thread: both sides run on one thread, and on a shared machine the wall
// clock also counts the time other programs held the core.
double ThreadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void EnsureBothAgree()
{
    static const bool agreed = (CheckBothAgree(), true);
    (void)agreed;
}

// Our CPU time per pass over the corpus, from the last (reported) round of our benchmark.
double g_oursPerPass = 0.0;

void BM_Evaluator_Quadrivia(benchmark::State& bench)
{
    EnsureBothAgree();
    quadrivia::EvaluatorState state = MakeCalculatorState();
    const double start = ThreadCpuSeconds();
    for (auto _ : bench) {
        for (const CorpusRow& row : kCorpus) {
            quadrivia::PrepareExpression(state, row.ours);
            const quadrivia::PreparedResult result = quadrivia::EvaluatePrepared(state);
            benchmark::DoNotOptimize(result.value);
        }
    }
    g_oursPerPass = (ThreadCpuSeconds() - start) / static_cast<double>(bench.iterations());
    bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(std::size(kCorpus)));
}

// Runs after ours (registration order) and puts the figure on its row: our time divided by
// muParser's, as a counter and as the row's label, so that it shows in every report.
void BM_Evaluator_muParser(benchmark::State& bench)
{
    EnsureBothAgree();
    mu::Parser parser;
    // The strings exist before the clock runs, as our side's texts do.
    std::vector<std::string> texts;
    for (const CorpusRow& row : kCorpus) {
        texts.emplace_back(row.muparser);
    }
    const double start = ThreadCpuSeconds();
    for (auto _ : bench) {
        for (const std::string& text : texts) {
            parser.SetExpr(text);
            double value = parser.Eval();
            benchmark::DoNotOptimize(value);
        }
    }
    const double theirsPerPass = (ThreadCpuSeconds() - start) / static_cast<double>(bench.iterations());
    bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(std::size(kCorpus)));
    if (g_oursPerPass > 0.0 && theirsPerPass > 0.0) {
        const double ratio = g_oursPerPass / theirsPerPass;
        bench.counters["quadrivia_over_muparser"] = ratio;
        char label[64];
        std::snprintf(label, sizeof label, "Quadrivia/muParser %.3f", ratio);
        bench.SetLabel(label);
    }
}

BENCHMARK(BM_Evaluator_Quadrivia)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Evaluator_muParser)->Unit(benchmark::kMicrosecond);

} // namespace
