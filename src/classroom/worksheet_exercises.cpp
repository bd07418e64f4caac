#include "classroom/worksheet_exercises.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <utility>

namespace quadrivia
{

namespace
{

enum class Kind { TwoRoots, DoubleRoot, NoRealRoots, FirstDegree, Constant };

// Whole coefficients span -6..6, the spinners' whole range.
constexpr int kWholeLimit = 6;

// The whole-number triples of each kind, computed once in exact integer arithmetic: with whole
// coefficients single precision is exact, so the window's case is the true case.
struct WholePools {
    std::vector<ExercisePositions> easy;
    std::array<std::vector<ExercisePositions>, 5> easyByKind; // the easy ones again, by kind
    std::array<std::vector<ExercisePositions>, 5> byKind;
};

int IntegerSquareRoot(int n)
{
    int s = 0;
    while ((s + 1) * (s + 1) <= n) {
        ++s;
    }
    return s;
}

WholePools MakeWholePools()
{
    WholePools pools;
    for (int a = -kWholeLimit; a <= kWholeLimit; ++a) {
        for (int b = -kWholeLimit; b <= kWholeLimit; ++b) {
            for (int c = -kWholeLimit; c <= kWholeLimit; ++c) {
                if (a == 0 && b == 0 && c == 0) {
                    continue; // "0 > 0 and 0 < 0" is no exercise to set a class
                }
                const ExercisePositions triple { a * 100, b * 100, c * 100 };
                Kind kind = Kind::Constant;
                if (a != 0) {
                    const int D = b * b - 4 * a * c;
                    kind = D > 0 ? Kind::TwoRoots : (D == 0 ? Kind::DoubleRoot : Kind::NoRealRoots);
                    const int s = D >= 0 ? IntegerSquareRoot(D) : -1;
                    // Twice each root, (−b ± s) / a, is whole: the roots are whole or halves.
                    if (s >= 0 && s * s == D && (-b + s) % a == 0 && (-b - s) % a == 0) {
                        pools.easy.push_back(triple);
                        pools.easyByKind[static_cast<std::size_t>(kind)].push_back(triple);
                    }
                } else if (b != 0) {
                    kind = Kind::FirstDegree;
                }
                pools.byKind[static_cast<std::size_t>(kind)].push_back(triple);
            }
        }
    }
    return pools;
}

const WholePools& Pools()
{
    static const WholePools pools = MakeWholePools();
    return pools;
}

// A mixed sheet takes its kinds in shuffled rounds of this pattern, so every eight exercises
// hold every second-degree case and one first-degree inequality, and two roots, the case a
// lesson dwells on, come most often. A constant ("−4 > 0 and −4 < 0") is no second-degree
// exercise: a teacher sets it only when asking for the special cases, which the hard level does.
constexpr std::array<Kind, 8> kMixedRound = { Kind::TwoRoots, Kind::TwoRoots, Kind::TwoRoots, Kind::TwoRoots,
    Kind::DoubleRoot, Kind::NoRealRoots, Kind::NoRealRoots, Kind::FirstDegree };

// Tries a fresh pick a few times, then accepts a repeat: a small pool (the whole double roots
// are few) must not stall a long sheet.
constexpr int kFreshTries = 16;

ExercisePositions PickFresh(SeededGenerator& rng, const std::vector<ExercisePositions>& pool,
    const std::vector<ExercisePositions>& drawn)
{
    ExercisePositions pick {};
    for (int attempt = 0; attempt < kFreshTries; ++attempt) {
        pick = pool[rng.below(pool.size())];
        if (std::find(drawn.begin(), drawn.end(), pick) == drawn.end()) {
            break;
        }
    }
    return pick;
}

constexpr int kPositionLimit = 600;

int HardPosition(SeededGenerator& rng)
{
    return static_cast<int>(rng.below(2 * kPositionLimit + 1)) - kPositionLimit;
}

// The true case of a triple of positions: a, b and c are whole hundredths, so 10000·Δ is the
// whole number B² − 4AC of the positions and no rounding decides its sign.
Kind ExactKind(const ExercisePositions& e)
{
    if (e.a == 0) {
        return e.b == 0 ? Kind::Constant : Kind::FirstDegree;
    }
    const long long D = static_cast<long long>(e.b) * e.b - 4LL * e.a * e.c;
    return D > 0 ? Kind::TwoRoots : (D == 0 ? Kind::DoubleRoot : Kind::NoRealRoots);
}

// Every second-degree triple of positions whose Δ is exactly zero: c = b² / 4a where that is a
// whole number in range. A random triple is one of these about once in 200,000 draws, too seldom
// to wait for.
const std::vector<ExercisePositions>& HardDoubleRoots()
{
    static const std::vector<ExercisePositions> pool = [] {
        std::vector<ExercisePositions> triples;
        for (int a = -kPositionLimit; a <= kPositionLimit; ++a) {
            for (int b = -kPositionLimit; a != 0 && b <= kPositionLimit; ++b) {
                const long long square = static_cast<long long>(b) * b;
                if (square % (4LL * a) == 0 && square / (4LL * a) >= -kPositionLimit
                    && square / (4LL * a) <= kPositionLimit) {
                    triples.push_back({ a, b, static_cast<int>(square / (4LL * a)) });
                }
            }
        }
        return triples;
    }();
    return pool;
}

int NonZeroHardPosition(SeededGenerator& rng)
{
    const int p = static_cast<int>(rng.below(2 * kPositionLimit)) - kPositionLimit;
    return p >= 0 ? p + 1 : p;
}

// Any triple the spinners reach of the given kind.
ExercisePositions HardOfKind(SeededGenerator& rng, Kind kind)
{
    switch (kind) {
    case Kind::DoubleRoot: {
        const std::vector<ExercisePositions>& pool = HardDoubleRoots();
        return pool[rng.below(pool.size())];
    }
    case Kind::FirstDegree:
        return { 0, NonZeroHardPosition(rng), HardPosition(rng) };
    case Kind::Constant:
        return { 0, 0, HardPosition(rng) };
    case Kind::TwoRoots:
    case Kind::NoRealRoots:
        break;
    }
    // Each of the two is drawn about half the time: a few tries at most, as a rule.
    for (;;) {
        const ExercisePositions pick { NonZeroHardPosition(rng), HardPosition(rng), HardPosition(rng) };
        if (ExactKind(pick) == kind) {
            return pick;
        }
    }
}

} // namespace

std::optional<WorksheetLevel> WorksheetLevelFromName(std::string_view name)
{
    if (name == "easy") {
        return WorksheetLevel::Easy;
    }
    if (name == "mixed") {
        return WorksheetLevel::Mixed;
    }
    if (name == "hard") {
        return WorksheetLevel::Hard;
    }
    return std::nullopt;
}

std::uint64_t SeededGenerator::next()
{
    m_state += 0x9E3779B97F4A7C15u;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint64_t SeededGenerator::below(std::uint64_t n)
{
    // Values at or above the largest multiple of n are drawn again.
    const std::uint64_t limit
        = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
    std::uint64_t value = next();
    while (value >= limit) {
        value = next();
    }
    return value % n;
}

std::vector<ExercisePositions> DrawExercises(int count, std::uint64_t seed, WorksheetLevel level)
{
    count = std::clamp(count, kMinExercises, kMaxExercises);
    SeededGenerator rng(seed);
    std::vector<ExercisePositions> drawn;
    drawn.reserve(static_cast<std::size_t>(count));
    std::array<Kind, kMixedRound.size()> round = kMixedRound;
    for (int i = 0; i < count; ++i) {
        switch (level) {
        case WorksheetLevel::Easy:
            drawn.push_back(PickFresh(rng, Pools().easy, drawn));
            break;
        case WorksheetLevel::Mixed: {
            const std::size_t inRound = static_cast<std::size_t>(i) % round.size();
            if (inRound == 0) { // a new round: Fisher–Yates with our own generator
                round = kMixedRound;
                for (std::size_t k = round.size() - 1; k > 0; --k) {
                    std::swap(round[k], round[rng.below(k + 1)]);
                }
            }
            drawn.push_back(PickFresh(rng, Pools().byKind[static_cast<std::size_t>(round[inRound])], drawn));
            break;
        }
        case WorksheetLevel::Hard: {
            ExercisePositions pick;
            pick.a = HardPosition(rng);
            pick.b = HardPosition(rng);
            pick.c = HardPosition(rng);
            drawn.push_back(pick);
            break;
        }
        }
    }
    return drawn;
}

std::vector<std::vector<ExercisePositions>> DrawVersions(
    int count, std::uint64_t seed, WorksheetLevel level, int versions)
{
    versions = std::clamp(versions, kMinVersions, kMaxVersions);
    std::vector<std::vector<ExercisePositions>> sheets { DrawExercises(count, seed, level) };
    std::vector<ExercisePositions> drawn = sheets.front();
    // A generator of its own for the other versions, so the first stays the seed's plain sheet.
    SeededGenerator rng(seed ^ 0x5EED5EED5EED5EEDu);
    for (int v = 1; v < versions; ++v) {
        std::vector<ExercisePositions> sheet;
        sheet.reserve(sheets.front().size());
        for (const ExercisePositions& model : sheets.front()) {
            const Kind kind = ExactKind(model);
            ExercisePositions pick {};
            if (level == WorksheetLevel::Hard) {
                for (int attempt = 0; attempt < kFreshTries; ++attempt) {
                    pick = HardOfKind(rng, kind);
                    if (std::find(drawn.begin(), drawn.end(), pick) == drawn.end()) {
                        break;
                    }
                }
            } else {
                const std::size_t k = static_cast<std::size_t>(kind);
                pick = PickFresh(
                    rng, level == WorksheetLevel::Easy ? Pools().easyByKind[k] : Pools().byKind[k], drawn);
            }
            sheet.push_back(pick);
            drawn.push_back(pick);
        }
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

} // namespace quadrivia
