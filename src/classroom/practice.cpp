/*
 * Deals practice exercises from a drawn batch, marks the answers and keeps the count of right ones
 * in a row. Each call of next opens a new exercise, and the first readable answer or a look at the
 * worked solution settles it, after which the count no longer changes. The free functions write an
 * exercise and its solution and choose the classroom language.
 */
#include "classroom/practice.h"

#include "classroom/explain_document.h"
#include "classroom/explain_render.h"
#include "classroom/worked_solution.h"
#include "localisation/languages.h"
#include "solver/solution_texts.h"

namespace quadrivia
{

PracticeSession::PracticeSession(std::uint64_t seed, WorksheetLevel level, std::optional<Relation> relation)
    : m_generator(seed)
    , m_level(level)
    , m_relation(relation)
{
    drawBatch();
    next();
}

void PracticeSession::drawBatch()
{
    // A whole sheet's worth at once: the worksheet's drawing keeps a sheet free of repeats.
    m_batch = DrawExercises(kMaxExercises, m_generator.next(), m_level);
    m_nextInBatch = 0;
}

void PracticeSession::setLevel(WorksheetLevel level)
{
    m_level = level;
    // The rest of the old batch was drawn for the previous level, so it is discarded.
    drawBatch();
    next();
}

void PracticeSession::setRelation(std::optional<Relation> relation)
{
    m_relation = relation;
    // The batch is kept, because it holds coefficients only and the relation is added when an
    // exercise is dealt.
    next();
}

void PracticeSession::next()
{
    if (m_nextInBatch >= m_batch.size()) {
        drawBatch();
    }
    const ExercisePositions& drawn = m_batch[m_nextInBatch++];
    m_exercise.hundredths = { drawn.a, drawn.b, drawn.c };
    // The generator is used here only when no relation is fixed, so fixing one also changes the
    // seeds of later batches.
    m_exercise.relation = m_relation ? *m_relation : kRelations[m_generator.below(kRelations.size())];
    m_settled = false;
}

AnswerCheck PracticeSession::check(std::string_view answer)
{
    AnswerCheck result = CheckAnswer(m_exercise.hundredths, m_exercise.relation, answer);
    // An unreadable answer leaves the exercise open. After a wrong answer the count is 0, and a
    // right one on the same exercise does not raise it.
    if (!m_settled && result.verdict != CheckVerdict::Unreadable) {
        m_settled = true;
        m_rightInARow = result.verdict == CheckVerdict::Right ? m_rightInARow + 1 : 0;
    }
    return result;
}

std::string PracticeSession::showWorkedSolution(const TextTables& tables, std::uint8_t classroomLanguage)
{
    // Looking before answering ends the run; looking afterwards leaves it as it is.
    if (!m_settled) {
        m_settled = true;
        m_rightInARow = 0;
    }
    return PracticeWorkedSolution(m_exercise, tables, classroomLanguage);
}

std::string InequalityText(const PracticeExercise& exercise)
{
    // The trinomial is written from the coefficients alone; the words of any language will do.
    static const TextTables builtIn;
    const auto& [a, b, c] = exercise.hundredths;
    const WorkedSolution solution = BuildWorkedSolution(InputFromPositions(a, b, c), builtIn, English);
    return TrinomialText(solution) + " " + std::string(RelationSymbol(exercise.relation)) + " 0";
}

std::string PracticeWorkedSolution(
    const PracticeExercise& exercise, const TextTables& tables, std::uint8_t classroomLanguage)
{
    // A strict sign is worked as the window works it; ≥ and ≤ bring their sets, with their closed
    // ends and single points, into the same document.
    ExplainOptions options;
    options.allRelations
        = exercise.relation == Relation::GreaterOrEqual || exercise.relation == Relation::LessOrEqual;
    return ExplainOutput(exercise.hundredths, tables, classroomLanguage, ExplainFormat::Text, options);
}

std::uint8_t ClassroomLanguageFor(std::uint8_t languageIndex, std::string_view languageFileName)
{
    if (languageIndex != Loaded) {
        return languageIndex <= French ? languageIndex : static_cast<std::uint8_t>(English);
    }
    const std::size_t cut = languageFileName.find_last_of("/\\:");
    const std::string_view filePart
        = cut == std::string_view::npos ? languageFileName : languageFileName.substr(cut + 1);
    // The file name must match exactly, letter case included; any other loaded file gets English.
    for (const std::uint8_t request : { SpanishRequest, PortugueseRequest, GermanRequest }) {
        if (LocaleLanguageFileName(request) == filePart) {
            return request;
        }
    }
    return English;
}

} // namespace quadrivia
