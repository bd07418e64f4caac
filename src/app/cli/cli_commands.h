#pragma once
// The sub-commands of quadrivia-cli, one row each in one table from which the dispatch, the
// usage text and the usage line of each command's own help are made. Each command lives in its own file and
// is handed the arguments that follow its name. Exit status: 0 success, 1 a computed failure, 2 a usage
// error, 3 output that could not be written (cli_output.h).
#include <string>
#include <string_view>
#include <vector>

namespace quadrivia::cli
{

using Args = std::vector<std::string>;

struct Command {
    std::string_view name;
    // The arguments, written once for both the usage text and the command's own help. A value
    // written "<L:choices>" is L in the usage text and its choices in the help; a line break
    // is a space in the usage text and starts an indented line in the help; the languages are
    // filled in (WithLanguages).
    std::string_view syntax;
    std::string_view summary; // one line of the usage text
    int (*run)(const Args& args);
};

// The command called `name`; nullptr when there is none.
const Command* FindCommand(std::string_view name);

// The usage text of `quadrivia-cli --help`, one line a command.
std::string UsageText();

// The help of the command `name` (one of the table's): its usage line, made from its syntax,
// then `details`, with the languages filled in.
std::string HelpText(std::string_view name, std::string_view details);

} // namespace quadrivia::cli
