// The help-book reader on the largest book it accepts: a file of exactly the size limit whose one
// topic carries half a million index keywords, all different, which is where finding the
// duplicates among a topic's keywords costs the most. A translator's book is outside input, and
// the viewer parses the whole book before it shows anything, so this is the longest wait a
// book can cause. Beside it, the same bytes with every keyword written twice (half as many
// different ones), and a book of that size that is all text, to tell the index's cost apart.
//
// The books are generated in memory for the run; reading 4 MiB from disk costs little beside
// the parse.
#include "localisation/help_book.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

using namespace quadrivia;

constexpr std::size_t kKeywords = 500'000;
constexpr std::size_t kKeywordsPerLine = 64;

// Six small letters, different for every number below 26^6.
std::string Keyword(std::size_t number)
{
    std::string word(6, 'a');
    for (std::size_t i = word.size(); i-- > 0; number /= 26) {
        word[i] = static_cast<char>('a' + number % 26);
    }
    return word;
}

// Pads `book` with a paragraph of text up to exactly the size limit.
void FillToLimit(std::string& book)
{
    if (book.size() + 2 > helpbook::kMaxBookBytes) {
        std::fprintf(stderr, "the generated book is larger than the limit\n");
        std::exit(1);
    }
    book += '\n';
    const std::size_t room = helpbook::kMaxBookBytes - book.size();
    for (std::size_t filled = 0; filled < room;) {
        const std::size_t line = std::min<std::size_t>(room - filled, 80);
        book.append(line - 1, 'x');
        book += '\n';
        filled += line;
    }
}

// `distinct` different keywords, each written `times` times, in index lines of one topic.
std::string IndexBook(std::size_t distinct, std::size_t times)
{
    std::string book = "#book Benchmark\n#topic 1 Everything\n";
    std::size_t onLine = 0;
    for (std::size_t k = 0; k < distinct * times; ++k) {
        book += onLine == 0 ? "#index " : "; ";
        book += Keyword(k % distinct);
        if (++onLine == kKeywordsPerLine) {
            book += '\n';
            onLine = 0;
        }
    }
    if (onLine != 0) {
        book += '\n';
    }
    FillToLimit(book);
    return book;
}

std::string TextBook()
{
    std::string book = "#book Benchmark\n#topic 1 Everything\n#index everything\n";
    FillToLimit(book);
    return book;
}

// Stops the run when the book is not read as intended: a benchmark of a failing parse
// measures nothing.
void Expect(const std::string& book, std::size_t keywords)
{
    const helpbook::ParseResult r = helpbook::Parse(book);
    if (book.size() != helpbook::kMaxBookBytes || !r.book || r.book->topics.size() != 1
        || r.book->topics[0].keywords.size() != keywords) {
        std::fprintf(stderr, "the generated book is not read as intended: %s\n", r.error.c_str());
        std::exit(1);
    }
}

void RunParse(benchmark::State& state, const std::string& book, std::size_t keywords)
{
    Expect(book, keywords);
    for (auto _ : state) {
        helpbook::ParseResult r = helpbook::Parse(book);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * book.size()));
}

void BM_ParseLargestBook_DistinctKeywords(benchmark::State& state)
{
    static const std::string book = IndexBook(kKeywords, 1);
    RunParse(state, book, kKeywords);
}

void BM_ParseLargestBook_EveryKeywordTwice(benchmark::State& state)
{
    static const std::string book = IndexBook(kKeywords / 2, 2);
    RunParse(state, book, kKeywords / 2);
}

void BM_ParseLargestBook_AllText(benchmark::State& state)
{
    static const std::string book = TextBook();
    RunParse(state, book, 1);
}

} // namespace

BENCHMARK(BM_ParseLargestBook_DistinctKeywords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLargestBook_EveryKeywordTwice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLargestBook_AllText)->Unit(benchmark::kMillisecond);
