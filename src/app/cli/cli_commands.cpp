/*
 * Answers every question about the program's commands from one constant table: which command a
 * name means, what the general usage text lists, and how a command's own help begins. Each syntax
 * is written once, with marks that Syntax resolves into a brief form for UsageText or a full one
 * for HelpText. A compile-time check guards those marks, and WithLanguages fills in the languages
 * afterwards. A new command needs its Run function declared here and an entry in the table.
 */
#include "cli_commands.h"

#include "cli_args.h"

#include <array>
#include <stdexcept>

namespace quadrivia::cli
{

// Each defined in the command's own file.
int RunSolve(const Args& args);
int RunEval(const Args& args);
int RunPlot(const Args& args);
int RunExplain(const Args& args);
int RunWorksheet(const Args& args);
int RunCheck(const Args& args);
int RunDescribe(const Args& args);
int RunSound(const Args& args);

namespace
{

// In the order the usage text lists them.
constexpr std::array kCommands = {
    Command { .name = "solve",
        .syntax = "A B C [--lang {built-in codes|}] [--json]",
        .summary = "the main window's five solution texts",
        .run = RunSolve },
    Command { .name = "eval",
        .syntax = "[--radians] [EXPR ...]",
        .summary = "the calculator's result line for each expression",
        .run = RunEval },
    Command { .name = "plot",
        .syntax = "A B C [--size WxH] -o FILE.png",
        .summary = "the parabola plot as a PNG picture",
        .run = RunPlot },
    Command { .name = "explain",
        .syntax
        = "A B C [--lang <L:{codes|}>] [--format <F:text|markdown|html|json>]\n[--relations strict|all]",
        .summary = "the worked solution, as text, Markdown, HTML or its model in JSON",
        .run = RunExplain },
    Command { .name = "worksheet",
        .syntax
        = "--count N [--seed S] [--lang <L:{codes|}>]\n[--level easy|mixed|hard] <[OPTIONS]:[--versions V] "
          "[--title TEXT]>\n<:[--key on|off] [--key-file KEY.html]>\n<:[--qr on|off] [--page-address URL]> "
          "-o FILE.html",
        .summary = "a printable exercise sheet with its answer key",
        .run = RunWorksheet },
    Command { .name = "check",
        .syntax = "A B C --relation R --answer TEXT [--lang <L:{codes|}>]",
        .summary = "a pupil's solution set checked, with the first mistake",
        .run = RunCheck },
    Command { .name = "describe",
        .syntax = "A B C [--lang <L:{codes|}>]",
        .summary = "the plot told in words, as screen readers hear it",
        .run = RunDescribe },
    Command { .name = "sound",
        .syntax = "A B C -o FILE.wav",
        .summary = "the curve heard, as a WAV file",
        .run = RunSound },
};

// Every "<" of a syntax opens a value "<L:choices>" that closes before the next one opens.
consteval bool EverySyntaxWellFormed()
{
    // The first ">" after a "<" ends the value, so the choices cannot contain that sign
    // themselves. An empty short form is allowed: "<:[--key on|off]>" has its colon right after
    // the opening sign.
    for (const Command& command : kCommands) {
        const std::string_view syntax = command.syntax;
        for (std::size_t open = syntax.find('<'); open != std::string_view::npos;
             open = syntax.find('<', open + 1)) {
            const std::size_t colon = syntax.find(':', open);
            const std::size_t close = syntax.find('>', open);
            if (colon == std::string_view::npos || close == std::string_view::npos || close < colon
                || syntax.substr(open + 1, close - open).find('<') != std::string_view::npos) {
                return false;
            }
        }
    }
    return true;
}
// Syntax cuts the text at the colon and the closing sign without testing whether they were found,
// so it depends on this assertion.
static_assert(EverySyntaxWellFormed(), "a command's syntax with a value not written <L:choices>");

// Where the summaries start; a call too long to leave room puts its summary on the next line.
constexpr std::size_t kSummaryColumn = 43;

// The syntax as one of its two readers shows it: `brief` for the usage text.
std::string Syntax(const Command& command, bool brief, std::size_t indent)
{
    std::string out;
    const std::string_view syntax = command.syntax;
    for (std::size_t i = 0; i < syntax.size(); ++i) {
        if (syntax[i] == '\n') {
            // In brief the line break becomes a space unless one is already there; in full it
            // starts a new line, indented. Breaks must stand outside "<...>", because a value is
            // copied as it is, without indentation.
            out += brief ? std::string(out.empty() || out.back() != ' ' ? " " : "")
                         : "\n" + std::string(indent, ' ');
        } else if (syntax[i] == '<') {
            const std::size_t colon = syntax.find(':', i);
            const std::size_t close = syntax.find('>', i);
            // "<L:{codes|}>" gives "L" in brief and "{codes|}" in full. Moving the index to the
            // closing sign skips the rest of the value. For worksheet the brief form ends in
            // "[OPTIONS] -o FILE.html", its two empty values leaving nothing behind.
            out += brief ? syntax.substr(i + 1, colon - i - 1) : syntax.substr(colon + 1, close - colon - 1);
            i = close;
        } else if (!(brief && syntax[i] == ' ' && !out.empty() && out.back() == ' ')) {
            out += syntax[i]; // a value with nothing to show in brief leaves one space, not two
        }
    }
    // The languages go in last, so the loop above handles their placeholders as plain characters.
    return WithLanguages(out);
}

} // namespace

// The name must match exactly, including case. The pointer leads into the constant table, so it
// stays valid for the whole run; an unknown name gives a null pointer.
const Command* FindCommand(std::string_view name)
{
    for (const Command& command : kCommands) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

std::string UsageText()
{
    std::string text = "Usage: quadrivia-cli COMMAND [ARGS...]\n\nCommands:\n";
    for (const Command& command : kCommands) {
        std::string call = "  " + std::string(command.name) + " " + Syntax(command, true, 0);
        // The length is measured with the languages already filled in. "  sound A B C -o FILE.wav"
        // has 25 characters and gets 18 spaces; the call for check has 51, so its summary moves to
        // the next line.
        call += call.size() < kSummaryColumn ? std::string(kSummaryColumn - call.size(), ' ')
                                             : "\n" + std::string(kSummaryColumn, ' ');
        text += call + std::string(command.summary) + "\n";
    }
    return text
        + "\n'quadrivia-cli COMMAND --help' tells more about one command;\n"
          "'quadrivia-cli --version' names the program and its version.\n";
}

std::string HelpText(std::string_view name, std::string_view details)
{
    const Command* command = FindCommand(name);
    if (command == nullptr) {
        // A name outside the table is a mistake in the calling code, not in what the user typed,
        // hence an exception instead of a usage error.
        throw std::logic_error("no command " + std::string(name) + " to give help on");
    }
    // The beginning is built first because its length sets the indentation: for explain it has 29
    // characters, so continued lines start after 30 spaces.
    const std::string usage = "Usage: quadrivia-cli " + std::string(name) + " ";
    // A continued line stands one column inside the arguments, so that it reads as part of them.
    return usage + Syntax(*command, false, usage.size() + 1) + "\n" + WithLanguages(details);
}

} // namespace quadrivia::cli
