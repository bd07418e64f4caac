// quadrivia-cli eval: the calculator's result line for each expression, as its "=" button
// would show it, with one evaluator state carried from one expression to the next.
#include "cli_commands.h"
#include "cli_output.h"
#include "generale/evaluator.h"
#include "localisation/cp1252.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivia::cli
{

namespace
{

// The help below its usage line, which HelpText makes from the command's syntax.
constexpr const char* kEvalDetails
    = "\n"
      "Prints, one line per expression, what the calculator's result line shows after \"=\":\n"
      "the value, an error message, or a floating-point fault. The evaluator's state carries\n"
      "over from one expression to the next, as in the calculator window.\n"
      "With no EXPR, or for an EXPR of \"-\", expressions are read from standard input, one\n"
      "per line. Texts are UTF-8; a character with no Windows-1252 form is a syntax error.\n"
      "\n"
      "  --radians   angles in radians\n"
      "  --degrees   angles in degrees (the default)\n"
      "  --          every later argument is an expression\n"
      "\n"
      "Exit status: 0 when every expression gave a value, 1 when any failed, 2 usage error,\n"
      "3 when standard output cannot be written (a full disk, for one).\n";

// One evaluator state and one verdict for the whole run. Expressions must be evaluated in the
// order given, because each may depend on what earlier ones left in the state.
class EvalRun
{
public:
    explicit EvalRun(float angleFactor) { m_state.AngleFactor = angleFactor; }

    void Evaluate(std::string_view utf8)
    {
        // The evaluator works on Windows-1252 text, so the expression is converted on the way in
        // and the result line on the way out.
        const std::optional<std::string> text = Utf8ToCp1252(utf8);
        std::string line;
        bool value = false;
        if (!text) {
            // The window could never receive this text as typed; it fails as a defect of
            // the text would.
            SetEvalError(m_state, EvalError::Syntax);
            // Read after SetEvalError, which puts the syntax error into the state; `value` stays
            // false, so the run counts as failed.
            line = m_state.EvalMessage;
        } else {
            const EntryOutcome outcome = EvaluateEntryText(m_state, *text);
            line = outcome.ResultLine;
            value = outcome.HasValue();
        }
        // One failure is remembered to the end, whatever succeeds after it.
        m_allValues = m_allValues && value;
        const std::string shown = Cp1252ToUtf8(line) + '\n';
        // The result is not checked here: stdio keeps its error flag set, and FinishStandardOutput
        // looks at it at the end.
        std::fwrite(shown.data(), 1, shown.size(), stdout);
    }

    void EvaluateLines(std::istream& in)
    {
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back(); // a file written on Windows
            }
            // Empty lines are evaluated too, so output lines match input lines one for one.
            Evaluate(line);
        }
    }

    bool AllValues() const { return m_allValues; }

private:
    EvaluatorState m_state;
    bool m_allValues = true;
};

} // namespace

int RunEval(const Args& args)
{
    float angleFactor = kDegreesFactor;
    std::vector<std::string> expressions;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--radians") {
            angleFactor = kRadiansFactor;
        } else if (!optionsEnded && arg == "--degrees") {
            angleFactor = kDegreesFactor;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            std::fputs(HelpText("eval", kEvalDetails).c_str(), stdout);
            return 0;
        } else if (!optionsEnded && arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            // No expression starts with "--" (a sign followed by a binary operator is a
            // syntax error), so this is a mistyped option.
            std::fprintf(stderr, "quadrivia-cli eval: unknown option '%s'\n\n%s", arg.c_str(),
                HelpText("eval", kEvalDetails).c_str());
            return 2;
        } else {
            expressions.push_back(arg);
        }
    }
    if (expressions.empty()) {
        expressions.emplace_back("-");
    }

    std::ios::sync_with_stdio(false);
    EvalRun run(angleFactor);
    bool stdinRead = false;
    for (const std::string& expression : expressions) {
        if (expression == "-") {
            if (!stdinRead) {
                run.EvaluateLines(std::cin);
                stdinRead = true;
            }
            continue;
        }
        run.Evaluate(expression);
    }
    return FinishStandardOutput("eval", run.AllValues() ? 0 : 1);
}

} // namespace quadrivia::cli
