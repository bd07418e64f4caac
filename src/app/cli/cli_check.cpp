// quadrivia-cli check: a pupil's solution set of one inequality, checked against the exact one.
#include "classroom/answer_check.h"
#include "classroom/sentences.h"
#include "cli_args.h"
#include "cli_commands.h"
#include "cli_output.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivia::cli
{
namespace
{

// Some literals are split right after an escape because a hex escape swallows every hex digit that
// follows: "\x92" joined to "1", or "\xA9" joined to "els", would be read as one longer number.
// Keep those splits when editing. The text is printed as it stands, without WithLanguages, so the
// language codes are spelled out here and a placeholder such as "{codes|}" would appear literally.
constexpr const char* kCheckHelp
    = "Usage: quadrivia-cli check A B C --relation '>|>=|<|<=' --answer TEXT [--lang it|en|fr|es|pt|de]\n"
      "\n"
      "Checks a pupil's solution set of ax\xC2\xB2 + bx + c > 0 (or >= 0, < 0, <= 0) against the exact\n"
      "one, and prints the verdict on one line and, when the answer is not right, the hint on\n"
      "the next: the first mistake (the sides swapped, a number that is no root, a decimal cut\n"
      "off instead of rounded or too rounded to tell two roots apart, right parts joined by\n"
      "'and' where 'or' is meant or the reverse, an end included or left out wrongly, a part\n"
      "missing or too many, the whole line or the empty set confused, the ends of an interval\n"
      "in the wrong order, a closed bracket at infinity), or where reading stopped and why.\n"
      "\n"
      "The answer is read as pupils write it, in any of the six languages:\n"
      "  inequalities      x < -1 or x > 3, x<\xE2\x88\x92"
      "1 \xE2\x88\xA8 x>3, -1 < x <= 3, x \xE2\x89\xA0 1, x <> 1, x = 1\n"
      "                    (or: o, u, ou, oder, v; and: e, et, y, und, &)\n"
      "  intervals         (-\xE2\x88\x9E, -1) \xE2\x88\xAA (3, +\xE2\x88\x9E), ]-\xE2\x88\x9E ; -1[ U ]3 ; "
      "+\xE2\x88\x9E[, [1, 2], "
      "(-inf, 2]\n"
      "  sets              \xE2\x84\x9D, R, \xE2\x88\x85, {}, {1}, R \\ {1}, {x | x < 1}\n"
      "  words             always, all real numbers, per ogni x, tous les r\xC3\xA9"
      "els, siempre,\n"
      "                    alle reellen Zahlen; never, no solution, nessuna soluzione, aucune\n"
      "                    solution, sin soluci\xC3\xB3n, keine L\xC3\xB6sung\n"
      "  numbers           3, -1.5, 1,5, 3/2, 1 + \xE2\x88\x9A"
      "2, (3 - sqrt(5))/2, 2\xE2\x88\x9A"
      "3\n"
      "Roots are compared exactly. A decimal with at least two digits after its point stands\n"
      "for the root it rounds to at that many digits (2.41, 2.414 and 2.4142 for 1 + \xE2\x88\x9A"
      "2; not\n"
      "2.42, nor the truncated 0.61 for 0.618...), and so does the number the main window\n"
      "shows for a root; whole numbers, fractions, roots and decimals with one digit after the\n"
      "point must be the root exactly. The answer is UTF-8, at most 400 characters.\n"
      "\n"
      "A, B and C are the coefficients as you would type them: 1, -2, 0.05, -6.00 (a comma is\n"
      "accepted as the decimal point). Each must be a multiple of 0.01 between -6 and 6.\n"
      "\n"
      "Options:\n"
      "  --relation R        the inequality: > , >= , < or <= (also \xE2\x89\xA5 and \xE2\x89\xA4); quote "
      "it\n"
      "                      in the shell.\n"
      "  --answer TEXT       the pupil's solution set.\n"
      "  --lang it|en|fr|es|pt|de\n"
      "                      the language of the verdict and the hint; without it the\n"
      "                      language follows your locale, as for 'solve' (Italian, French,\n"
      "                      else English).\n"
      "  --help              print this help.\n"
      "\n"
      "Exit status: 0 when the answer is right, 1 when it is wrong, 2 when it cannot be read\n"
      "or an argument is wrong (then nothing is printed on standard output and the error goes\n"
      "to standard error, unless it is the answer that cannot be read: that verdict and where\n"
      "reading stopped are printed as any other), 3 when standard output cannot be written.\n";

int CheckUsageError(const std::string& message)
{
    return cli::UsageError("check", message);
}

} // namespace

// Works in three stages: reads all arguments, then checks that nothing required is missing, then
// compares the answer and prints. A usage error returns 2 before anything is written to standard
// output. Arguments are handled from left to right, so --help counts only if no earlier argument
// was wrong, and "--answer --help" takes "--help" as the answer.
int RunCheck(const Args& args)
{
    std::optional<std::uint8_t> language;
    std::optional<Relation> relation;
    std::optional<std::string> answer;
    CoefficientArgs coefficients;

    // The index is passed by reference to the option readers, which advance it when the value is a
    // separate argument. An option given twice keeps its last value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kCheckHelp, stdout);
            return 0;
        }
        if (IsValueOption(arg, "--lang")) {
            // The last argument also admits es, pt and de. No language file is loaded for them,
            // since the verdict and hint functions are given just the language number.
            if (const auto error = ReadLanguageOption(args, i, language, true)) {
                return CheckUsageError(*error);
            }
        } else if (IsValueOption(arg, "--relation")) {
            // A missing value has to be told apart before the comparisons below dereference it;
            // "--relation=" passes this test with an empty text and is judged as a relation name.
            const std::optional<std::string> value = OptionValue(args, i, "--relation");
            if (!value) {
                return CheckUsageError("--relation needs a relation: >, >=, < or <=");
            }
            // The signs too, as a pupil's keyboard or a copy from the page gives them.
            relation = *value == "\xE2\x89\xA5" ? std::optional(Relation::GreaterOrEqual)
                : *value == "\xE2\x89\xA4"      ? std::optional(Relation::LessOrEqual)
                                                : RelationFromName(*value);
            // RelationFromName is asked only when the value is neither of the two signs, so an
            // empty result here means that no spelling matched.
            if (!relation) {
                return CheckUsageError(
                    "unknown relation '" + *value + "' for --relation: use >, >=, < or <=");
            }
        } else if (IsValueOption(arg, "--answer")) {
            // The value may begin with a dash: in "--answer '-1 < x <= 3'" the whole text is taken
            // and never tested as an option. An empty answer, "--answer=", is still an answer and
            // goes on to CheckAnswer.
            answer = OptionValue(args, i, "--answer");
            if (!answer) {
                return CheckUsageError("--answer needs the pupil's answer");
            }
        } else if (const auto error = coefficients.Add(arg)) {
            // Add comes last in the chain, so it sees only what no option claimed: "-2" is stored
            // as a coefficient, "--foo" is refused as an unknown option, and so is a fourth
            // number.
            return CheckUsageError(*error);
        }
    }
    std::array<int, 3> positions {};
    // The coefficients are reported before a missing relation or answer, so a call without any
    // arguments complains about A B C first.
    if (const auto error = coefficients.Positions(positions)) {
        return CheckUsageError(*error);
    }
    // These two tests are what allow `relation` and `answer` to be dereferenced in the call to
    // CheckAnswer.
    if (!relation) {
        return CheckUsageError("--relation is missing: >, >=, < or <=");
    }
    if (!answer) {
        return CheckUsageError("--answer is missing");
    }

    // An explicit --lang wins over the locale. The locale can only lead to Italian, French or
    // English, so a German desktop gets English unless --lang de is given.
    const std::uint8_t chosenLanguage = language.value_or(LanguageFromEnvironment());
    const AnswerCheck check = CheckAnswer(positions, *relation, *answer);
    std::string out = CheckVerdictText(check, chosenLanguage) + "\n";
    const std::string hint = CheckHintText(check, chosenLanguage, *answer);
    // An empty hint adds no line, which keeps the output to the verdict alone.
    if (!hint.empty()) {
        out += hint + "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Every verdict other than Right and Wrong gives 2. That status is shared with usage errors,
    // but here the verdict has been printed on standard output, whereas a usage error prints only
    // on standard error.
    const int status
        = check.verdict == CheckVerdict::Right ? 0 : (check.verdict == CheckVerdict::Wrong ? 1 : 2);
    // The status passes through FinishStandardOutput rather than being returned directly, because
    // the help promises 3 when the output cannot be written.
    return FinishStandardOutput("check", status);
}

} // namespace quadrivia::cli
