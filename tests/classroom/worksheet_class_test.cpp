// Sheets for a class: versions with the same kinds of exercise, the teacher's title, the key on,
// off or apart, and QR codes that scan back to the page's address of each exercise.
#include "classroom/qr_code.h"
#include "classroom/sentences.h"
#include "classroom/worksheet.h"
#include "classroom/worksheet_exercises.h"
#include "localisation/text_tables.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>

namespace
{

using namespace quadrivia;

// The real zeros of a·x² + b·x + c, counted from the value at the vertex in exact integers:
// 4a·f(vertex) = 4ac − b² (in hundredths squared), and a parabola meets the axis unless f(vertex)
// has the sign of a.
int ZeroCount(const ExercisePositions& e)
{
    // With a at 0 the graph is a line. A non-zero b gives it one crossing, while a constant is 0
    // either everywhere or nowhere.
    if (e.a == 0) {
        return e.b != 0 ? 1 : (e.c == 0 ? -1 : 0); // -1: every x, a constant 0
    }
    // Because the value carries the factor 4a, a positive result means f(vertex) has a's sign
    // whichever way the parabola opens, so a needs no sign test. For 1, -3, 2, held as 100, -300,
    // 200, it is 80000 - 90000 = -10000, hence two zeros.
    const long long fourAVertex = 4LL * e.a * e.c - static_cast<long long>(e.b) * e.b;
    return fourAVertex == 0 ? 1 : (fourAVertex > 0 ? 0 : 2);
}

// 1: first degree, 10 + zeros: second degree. Distinguishes the double root from the line's one.
int KindOf(const ExercisePositions& e)
{
    return e.a == 0 ? (e.b != 0 ? 1 : 0) : 10 + ZeroCount(e);
}

TEST(WorksheetVersions, EachVersionHasTheFirstOnesKindsWithOtherNumbers)
{
    // The fixed seed repeats the same rounds on each run, and the trace below names the drawn
    // values needed to replay a failing one.
    std::mt19937_64 random(20270103);
    for (const WorksheetLevel level : { WorksheetLevel::Easy, WorksheetLevel::Mixed, WorksheetLevel::Hard }) {
        for (int round = 0; round < 12; ++round) {
            const std::uint64_t seed = random();
            const int count = 1 + static_cast<int>(random() % kMaxExercises);
            // The remainder runs from 0 to kMaxVersions - 2, so there are 2 to kMaxVersions
            // versions and at least one to compare with the first.
            const int versions = 2 + static_cast<int>(random() % (kMaxVersions - 1));
            SCOPED_TRACE("level " + std::to_string(int(level)) + ", seed " + std::to_string(seed) + ", "
                + std::to_string(count) + " exercises, " + std::to_string(versions) + " versions");
            const auto sheets = DrawVersions(count, seed, level, versions);
            ASSERT_EQ(sheets.size(), static_cast<std::size_t>(versions));
            // The first version must be the very sheet the same seed gives without versions, so
            // asking for more versions leaves it unchanged.
            EXPECT_EQ(sheets.front(), DrawExercises(count, seed, level));
            EXPECT_EQ(DrawVersions(count, seed, level, versions), sheets);
            // Counts exercises equal to the first version's at the same place; later versions are
            // not compared with each other. The bound is a tenth: 5 exercises in 3 versions make
            // 10 comparisons and allow one repeat, while fewer than 10 comparisons allow none.
            std::size_t same = 0;
            for (std::size_t v = 1; v < sheets.size(); ++v) {
                ASSERT_EQ(sheets[v].size(), sheets.front().size());
                for (std::size_t i = 0; i < sheets[v].size(); ++i) {
                    const ExercisePositions& e = sheets[v][i];
                    // Kinds are compared place by place, so the same kinds in another order would
                    // fail.
                    EXPECT_EQ(KindOf(e), KindOf(sheets.front()[i])) << "version " << v << ", exercise " << i;
                    for (const int p : { e.a, e.b, e.c }) {
                        EXPECT_TRUE(p >= -600 && p <= 600);
                        // Positions are hundredths, so a whole coefficient is a multiple of 100.
                        // The test holds for negatives too: -250 % 100 is -50, not 0.
                        if (level != WorksheetLevel::Hard) {
                            EXPECT_EQ(p % 100, 0) << "whole coefficients below the hard level";
                        }
                    }
                    same += e == sheets.front()[i];
                }
            }
            // The whole double roots are few, so a repeat may happen there, never as a rule.
            EXPECT_LE(same * 10, static_cast<std::size_t>(count) * (sheets.size() - 1));
        }
    }
}

TEST(WorksheetAddress, OnlyPlainWebAddressesWithoutAFragment)
{
    // Plain http, a port, a query and percent escapes are all accepted.
    for (const char* good : { "https://example.org/quadrivia/", "http://10.0.0.5:8080/q/index.html",
             "https://school.example/maths/page?class=3B", "https://a.b/%7Eme/" }) {
        EXPECT_TRUE(IsPageAddress(good)) << good;
    }
    // Each entry breaks the form in its own way: no host, another scheme, a fragment, a quote, a
    // blank, markup, bytes beyond ASCII, or a scheme in capitals.
    for (const char* bad :
        { "", "https://", "ftp://example.org/", "javascript:alert(1)", "file:///etc/passwd",
            "https://example.org/#top", "https://example.org/\"onmouseover=x", "https://exa mple.org/",
            "https://example.org/<b>", "https://example.org/\xC3\xA8", "HTTPS://example.org/" }) {
        EXPECT_FALSE(IsPageAddress(bad)) << bad;
    }
    // The prefix is 14 characters long, so this address has exactly kMaxPageAddress characters,
    // and the next one is a single character over the limit.
    EXPECT_TRUE(IsPageAddress("https://e.org/" + std::string(kMaxPageAddress - 14, 'x')));
    EXPECT_FALSE(IsPageAddress("https://e.org/" + std::string(kMaxPageAddress - 13, 'x')));
}

TEST(WorksheetAddress, TheCoefficientsReadBackAsTheyWere)
{
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        const ExercisePositions e { static_cast<int>(random() % 1201) - 600,
            static_cast<int>(random() % 1201) - 600, static_cast<int>(random() % 1201) - 600 };
        // The match results below point into this string, so it has to be a named variable that
        // outlives them.
        const std::string address = ExerciseAddress("https://s.example/q/", e, French);
        std::smatch m;
        // regex_match must consume the whole address, so nothing may stand before, between or
        // after the parts. A point needs one or two digits behind it.
        ASSERT_TRUE(std::regex_match(address, m,
            std::regex(
                R"(https://s\.example/q/\?a=(-?\d+(?:\.\d\d?)?)&b=(-?\d+(?:\.\d\d?)?)&c=(-?\d+(?:\.\d\d?)?)&lang=fr)")))
            << address;
        // Group 0 is the whole match, so the coefficients are groups 1 to 3.
        for (int k = 0; k < 3; ++k) {
            const std::string text = m[k + 1];
            // Rounding is needed because decimal fractions are inexact in binary: 0.29 * 100 comes
            // out just below 29, and truncation would read 28.
            EXPECT_EQ(std::lround(std::strtod(text.c_str(), nullptr) * 100),
                (std::array<int, 3> { e.a, e.b, e.c }[k]))
                << address;
            EXPECT_FALSE(text.find('.') != std::string::npos && text.back() == '0')
                << "no trailing zero: " << address;
            // The numeric check cannot catch this, since "-0" also reads back as 0.
            EXPECT_NE(text, "-0");
        }
    }
    // An address that already has a query is continued with "&", not a second "?". The positions
    // 100, -250 and 5 become 1, -2.5 and 0.05.
    EXPECT_EQ(ExerciseAddress("https://s.example/q/?class=3B", { 100, -250, 5 }, Italian),
        "https://s.example/q/?class=3B&a=1&b=-2.5&c=0.05&lang=it");
}

// Decodes a QR code with zbar, the way a pupil's phone would read it, from a picture of its
// modules; std::nullopt when zbar is not installed.
std::optional<std::string> Scan(const std::vector<bool>& dark, std::size_t side)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    // The process number keeps test programs running at the same time from overwriting each
    // other's picture.
    const std::filesystem::path picture = folder / ("qr-" + std::to_string(::getpid()) + ".pgm");
    constexpr std::size_t kScale = 4;
    {
        // The stream lives in a block of its own so that it is flushed and closed before zbarimg
        // opens the file.
        std::ofstream out(picture, std::ios::binary);
        out << "P5\n" << side * kScale << " " << side * kScale << "\n255\n";
        for (std::size_t y = 0; y < side * kScale; ++y) {
            for (std::size_t x = 0; x < side * kScale; ++x) {
                // Integer division maps each pixel to its module: at a scale of 4, pixels 8 to 11
                // all show module 2.
                out.put(dark[(y / kScale) * side + x / kScale] ? '\0' : '\xFF');
            }
        }
    }
    // All symbologies are switched off and only QR switched back on, so no other kind of barcode
    // can be read out of the pattern.
    const std::string command
        = "zbarimg --quiet --raw -Sdisable -Sqrcode.enable '" + picture.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string text;
    if (pipe != nullptr) {
        char buffer[512];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            text.append(buffer, n);
        }
    }
    // pclose waits for the command to end, so the picture may be removed only after it.
    const int status = pipe != nullptr ? ::pclose(pipe) : -1;
    std::filesystem::remove(picture);
    // 127 is the shell's status for a command it cannot find. Any other failure returns the text
    // read so far, perhaps empty, so that the caller's comparison fails instead of passing for a
    // missing tool.
    if (status == -1 || WEXITSTATUS(status) == 127) {
        return std::nullopt;
    }
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

bool HaveZbar()
{
    return std::system("command -v zbarimg >/dev/null 2>&1") == 0;
}

// The modules an <svg> of QrSvg draws, read back from its path of runs "M x y h n v1 h-n z".
std::vector<bool> Modules(const std::string& svg, std::size_t& side)
{
    // The back-reference \1 accepts only a square viewBox, whose side then fixes the row length of
    // the grid.
    std::smatch box;
    EXPECT_TRUE(std::regex_search(svg, box, std::regex(R"(viewBox="0 0 (\d+) \1")")));
    side = std::stoul(box[1]);
    std::vector<bool> dark(side * side);
    // The run must go back by the width it went forward. "M4 4h7v1h-7z" darkens columns 4 to 10 of
    // row 4.
    const std::regex run(R"(M(\d+) (\d+)h(\d+)v1h-\3z)");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), run); it != std::sregex_iterator(); ++it) {
        const std::size_t x = std::stoul((*it)[1]);
        const std::size_t y = std::stoul((*it)[2]);
        for (std::size_t k = 0; k < std::stoul((*it)[3]); ++k) {
            dark[y * side + x + k] = true;
        }
    }
    return dark;
}

TEST(QrCode, ScansBackToItsText)
{
    if (!HaveZbar()) {
        GTEST_SKIP() << "zbarimg (Debian's zbar-tools) is not installed, so no code can be scanned";
    }
    std::mt19937 random(33);
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~:/?&=%";
    for (int round = 0; round < 25; ++round) {
        std::string text = "https://";
        // One to 200 characters follow the scheme, so the codes come in many sizes.
        for (std::size_t n = 1 + random() % 200; n > 0; --n) {
            text += alphabet[random() % alphabet.size()];
        }
        const std::optional<QrMatrix> matrix = EncodeQr(text);
        ASSERT_TRUE(matrix);
        // Four light modules are added on each side, the quiet zone a QR reader needs around the
        // symbol, hence width + 8 and the shift by 4 below.
        std::vector<bool> withZone((matrix->width + 8) * (matrix->width + 8));
        for (std::size_t y = 0; y < matrix->width; ++y) {
            for (std::size_t x = 0; x < matrix->width; ++x) {
                withZone[(y + 4) * (matrix->width + 8) + x + 4] = matrix->at(x, y);
            }
        }
        EXPECT_EQ(Scan(withZone, matrix->width + 8), text);
    }
    EXPECT_FALSE(EncodeQr(std::string(4000, 'x'))) << "more than the largest version holds";
}

TEST(WorksheetPage, EachExercisesCodeOpensThatExerciseOnThePage)
{
    if (!HaveZbar()) {
        GTEST_SKIP() << "zbarimg (Debian's zbar-tools) is not installed, so no code can be scanned";
    }
    WorksheetOptions options;
    options.count = 9;
    options.seed = 4096;
    options.level = WorksheetLevel::Hard;
    options.language = GermanRequest;
    options.versions = 2;
    options.pageAddress = "https://maths.school.example/quadrivia/?room=12";
    TextTables tables;
    const std::string page = MakeWorksheet(options, tables).sheet;
    const auto sheets = DrawVersions(options.count, options.seed, options.level, options.versions);
    // The delimiter "re" is needed because the pattern itself contains a parenthesis followed by a
    // quote. [^] also matches line ends, and the lazy repeat stops at the first closing svg tag.
    const std::regex code(R"re(<a class="qr" href="([^"]+)">(<svg[^]*?</svg>)</a>)re");
    std::size_t n = 0;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), code); it != std::sregex_iterator();
         ++it, ++n) {
        // Stops before the indexing below can leave the 2 versions of 9 exercises; code 13, for
        // instance, is sheets[1][4].
        ASSERT_LT(n, 18u);
        std::string href = (*it)[1];
        // The attribute holds the address escaped for HTML, whereas ExerciseAddress and the
        // scanned text have a bare "&".
        for (std::size_t at; (at = href.find("&amp;")) != std::string::npos;) {
            href.replace(at, 5, "&");
        }
        EXPECT_EQ(href, ExerciseAddress(options.pageAddress, sheets[n / 9][n % 9], GermanRequest));
        std::size_t side = 0;
        const std::vector<bool> dark = Modules((*it)[2], side);
        // The grid is scanned as drawn, with no margin added here, so the page's own svg must be
        // readable by itself.
        EXPECT_EQ(Scan(dark, side), href) << "exercise " << n;
    }
    // Without this count, a page in which the pattern matched nothing would pass.
    EXPECT_EQ(n, 18u);
}

TEST(WorksheetPage, TitleKeyAndVersionsAsTheTeacherAsks)
{
    TextTables tables;
    WorksheetOptions options;
    options.count = 4;
    options.seed = 77;
    options.language = Italian;
    EXPECT_EQ(MakeWorksheet(options, tables).sheet, WorksheetPage(4, 77, WorksheetLevel::Mixed, Italian))
        << "without the class options the sheet is the plain one";
    // No page address is given here, so there is nothing for a code to open.
    EXPECT_EQ(WorksheetPage(4, 77, WorksheetLevel::Mixed, Italian).find("class=\"qr\""), std::string::npos);

    options.title = "Verifica <3ªB> & \"recupero\"";
    options.versions = 3;
    options.key = AnswerKey::Separate;
    const WorksheetFiles files = MakeWorksheet(options, tables);
    for (const std::string* file : { &files.sheet, &files.key }) {
        EXPECT_NE(
            file->find("<title>Verifica &lt;3ªB&gt; &amp; &quot;recupero&quot;</title>"), std::string::npos);
        EXPECT_EQ(file->find("<3ªB>"), std::string::npos) << "the title is text, never markup";
    }
    const auto count = [](const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    };
    // Three versions of 4 exercises make 12, and the separate key takes all the answers out of the
    // sheet.
    EXPECT_EQ(count(files.sheet, "<section class=\"exercise\">"), 12u);
    EXPECT_EQ(count(files.sheet, "<article class=\"answer\">"), 0u);
    EXPECT_EQ(count(files.key, "<article class=\"answer\">"), 12u);
    EXPECT_EQ(count(files.key, "<section class=\"exercise\">"), 0u);
    for (const char* letter : { "A", "B", "C" }) {
        const std::string name = Fill(Say(Sentence::SheetVersion, Italian), { { "v", letter } });
        // The sheet names each version in a paragraph, the key at the end of a heading.
        EXPECT_EQ(count(files.sheet, "<p class=\"version\">" + name + "</p>"), 1u) << letter;
        EXPECT_EQ(count(files.key, "\u00B7 " + name + "</h1>"), 1u) << letter;
    }

    options.key = AnswerKey::Omitted;
    const WorksheetFiles without = MakeWorksheet(options, tables);
    // Leaving out the key must not alter the pupils' sheet.
    EXPECT_EQ(without.sheet, files.sheet);
    EXPECT_TRUE(without.key.empty());
}

} // namespace
