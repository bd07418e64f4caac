#pragma once
// The exercises of a printed worksheet, drawn from a seed. Everything here is integer
// arithmetic on spin-button positions and our own generator, so a seed gives the same sheet on
// every machine and with every standard library.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quadrivia
{

enum class WorksheetLevel {
    Easy, // whole coefficients, second degree, whole or half roots
    Mixed, // whole coefficients, second degree in every case and a few of the first degree
    Hard, // any three positions the spinners reach, special cases and all
};

std::optional<WorksheetLevel> WorksheetLevelFromName(std::string_view name); // "easy", "mixed", "hard"

inline constexpr int kMinExercises = 1;
inline constexpr int kMaxExercises = 100;

// One exercise: the spin-button positions (hundredths) of a, b and c.
struct ExercisePositions {
    int a = 0;
    int b = 0;
    int c = 0;
    friend bool operator==(const ExercisePositions&, const ExercisePositions&) = default;
};

// SplitMix64: small, fast and fully defined, unlike the standard library's distributions.
class SeededGenerator
{
public:
    explicit SeededGenerator(std::uint64_t seed)
        : m_state(seed)
    {
    }
    std::uint64_t next();
    // Uniform in 0..n-1 for n ≥ 1, without the bias of a plain remainder.
    std::uint64_t below(std::uint64_t n);

private:
    std::uint64_t m_state;
};

// `count` exercises (kMinExercises..kMaxExercises) of the level. No exercise repeats one
// drawn before it while the level has fresh ones of the kind wanted.
std::vector<ExercisePositions> DrawExercises(int count, std::uint64_t seed, WorksheetLevel level);

// Versions of one sheet for neighbours in a class: the first is DrawExercises' sheet for the
// seed; every other has, exercise by exercise, the same kind (two roots, a double root, none, the
// first degree, a constant; decided exactly, not as the window sees it) with other numbers. No
// exercise repeats one of another version while the kind has fresh ones.
inline constexpr int kMinVersions = 1;
inline constexpr int kMaxVersions = 10;
std::vector<std::vector<ExercisePositions>> DrawVersions(
    int count, std::uint64_t seed, WorksheetLevel level, int versions);

} // namespace quadrivia
