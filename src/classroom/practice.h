#pragma once
// A practice session: the program draws an exercise, the pupil types its solution set, the
// answer checker says whether it is right and where it went wrong, and the session keeps how
// many exercises in a row the pupil got right. Nothing is stored and nothing leaves the session:
// it lives as long as whoever shows it.
//
// The count. An exercise counts once, at its first answer that can be read: right adds one,
// wrong starts the count again from zero. An answer that cannot be read counts neither way, and
// answers after the first readable one are checked but do not count again, so pressing Check
// twice on a right answer is not two in a row. Asking for the worked solution before answering
// is not getting it right alone: the count starts again from zero and the exercise is settled.
// Moving on without answering leaves the count as it is.
#include "classroom/answer_check.h"
#include "classroom/worksheet_exercises.h"
#include "localisation/text_tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivia
{

inline constexpr std::array kRelations
    = { Relation::Greater, Relation::GreaterOrEqual, Relation::Less, Relation::LessOrEqual };

struct PracticeExercise {
    std::array<int, 3> hundredths {}; // 100a, 100b, 100c: positions the spin buttons reach
    Relation relation = Relation::Greater;
    friend bool operator==(const PracticeExercise&, const PracticeExercise&) = default;
};

class PracticeSession
{
public:
    // The same seed, level and choices give the same exercises in the same order.
    explicit PracticeSession(std::uint64_t seed, WorksheetLevel level = WorksheetLevel::Easy,
        std::optional<Relation> relation = std::nullopt);

    WorksheetLevel level() const { return m_level; }
    // std::nullopt: each exercise draws one of the four relations.
    std::optional<Relation> chosenRelation() const { return m_relation; }
    // A new level or relation draws a new exercise at once, of the kind now asked for; the
    // count goes on.
    void setLevel(WorksheetLevel level);
    void setRelation(std::optional<Relation> relation);

    const PracticeExercise& exercise() const { return m_exercise; }
    // The next exercise. While the level has fresh ones, none repeats one drawn before it at
    // this level.
    void next();

    // Checks the pupil's answer (UTF-8) against the exercise and updates the count.
    AnswerCheck check(std::string_view answer);
    int rightInARow() const { return m_rightInARow; }
    // Whether the current exercise has counted already (a readable answer, or the worked solution
    // asked for first).
    bool settled() const { return m_settled; }

    // Marks the worked solution as seen (see the count above) and returns it as text.
    std::string showWorkedSolution(const TextTables& tables, std::uint8_t classroomLanguage);

private:
    void drawBatch();

    SeededGenerator m_generator;
    WorksheetLevel m_level;
    std::optional<Relation> m_relation;
    std::vector<ExercisePositions> m_batch;
    std::size_t m_nextInBatch = 0;
    PracticeExercise m_exercise;
    int m_rightInARow = 0;
    bool m_settled = false;
};

// The inequality as a teacher writes it: "2x² − 3x + 1 ≥ 0", "−x + 0.5 < 0". UTF-8.
std::string InequalityText(const PracticeExercise& exercise);

// The worked solution of the exercise's trinomial as plain text in the classroom language
// (sentences.h), the window's words quoted from `tables` as the command-line tool's explain
// quotes them. It solves > 0 and < 0, and ≥ 0 and ≤ 0 too when the exercise asks for one of
// those.
std::string PracticeWorkedSolution(
    const PracticeExercise& exercise, const TextTables& tables, std::uint8_t classroomLanguage);

// The classroom language for a window language: Italian, English and French themselves; for a
// loaded language file, Spanish, Portuguese or German when the file is the one we ship for that
// language (its file part, after the last "/", "\" or ":", is that language's fixed name), and
// English for any other file. `languageFileName` is Windows-1252 bytes, as the program keeps it.
std::uint8_t ClassroomLanguageFor(std::uint8_t languageIndex, std::string_view languageFileName);

} // namespace quadrivia
