// The solution texts against a golden file worked out independently, in exact fractions with
// every rounding written out (golden/make_solution_golden.py), for 3000 position triples.
#include "localisation/cp1252.h"
#include "solver/solution_texts.h"
#include "source_dir.h"

#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace quadrivia;

// Keeps empty fields, so a line with n tabs always gives n + 1 fields: "a\t\tb" gives "a", "" and
// "b".
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    // Pushed even when empty: with a and b both zero the last four texts are blank, and the line
    // must still yield nine fields.
    fields.push_back(line.substr(start));
    return fields;
}

TEST(SolutionGolden, EveryLineMatches)
{
    const std::string path = quadrivia::TestSourceDir() + "/tests/solver/golden/solution_texts.golden";
    std::ifstream file(path);
    ASSERT_TRUE(file) << "cannot open " << path;

    const TextTables tables;
    std::string line;
    int lineNumber = 0;
    int mismatches = 0;
    while (std::getline(file, line)) {
        ++lineNumber;
        const std::vector<std::string> f = SplitTabs(line);
        // Stops the test before a short line could be indexed past its end below.
        ASSERT_EQ(f.size(), 9u) << "line " << lineNumber;
        const auto language = static_cast<std::uint8_t>(std::stoi(f[0]));
        const int pa = std::stoi(f[1]);
        const int pb = std::stoi(f[2]);
        const int pc = std::stoi(f[3]);
        const SolutionTexts t = ComputeSolutionTexts(InputFromPositions(pa, pb, pc), tables, language, 0.0f);
        // The order must follow the golden columns, since got[k] is compared with f[4 + k]: the
        // discriminant text, k = 2, is checked against f[6].
        const std::array<const std::string*, 5> got
            = { &t.valueOfA, &t.equation, &t.discriminantText, &t.positiveSet, &t.negativeSet };
        for (std::size_t k = 0; k < got.size(); ++k) {
            // The increment runs only on a mismatch, so each one is counted but only the first ten
            // are printed.
            if (Cp1252ToUtf8(*got[k]) != f[4 + k] && ++mismatches <= 10) {
                ADD_FAILURE() << "line " << lineNumber << " (" << pa << ", " << pb << ", " << pc << ") text "
                              << k << ":\n  got      [" << Cp1252ToUtf8(*got[k]) << "]\n  expected ["
                              << f[4 + k] << "]";
            }
        }
    }
    // An empty or truncated golden file would otherwise pass with no mismatches.
    EXPECT_EQ(lineNumber, 3000);
    EXPECT_EQ(mismatches, 0);
}

} // namespace
