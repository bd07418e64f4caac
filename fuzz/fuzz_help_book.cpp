// Fuzzes the help-book reader: any bytes as a book, as a translator's book in the working
// directory reaches the help viewer. Beyond "no crash, no undefined behaviour" it checks what
// the viewer relies on, and traps when a promise breaks:
//  - a refused book comes with a reason, and the line it names is one of the file's lines;
//  - a book that is read has a title, topics with distinct numbers from 1 on, each found by its
//    number, each with a title, and every text in it is valid UTF-8;
//  - a topic's index keywords are each there once, never empty, with no blank at either end and
//    no run of blanks or ";" inside;
//  - the book written out again in the directives' own form reads back as the same book, so
//    nothing the reader keeps depends on how the file happened to be laid out.
#include "fuzz_support.h"
#include "localisation/help_book.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using namespace quadrivia::helpbook;

using quadrivia::fuzz::Require;

// The length of the sequence a lead byte starts; 0 for a byte that starts none.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if (lead < 0xC2) {
        return 0; // a continuation byte, or the lead of an overlong pair
    }
    if (lead < 0xE0) {
        return 2;
    }
    if (lead < 0xF0) {
        return 3;
    }
    return lead < 0xF5 ? 4 : 0;
}

// The code points of valid UTF-8, decoded here on their own terms; false for anything else.
bool Decode(std::string_view bytes, std::u32string& out)
{
    out.clear();
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size()) {
            return false;
        }
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0u) != 0x80u) {
                return false;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        static constexpr char32_t kLeast[] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        out += code;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

// The blanks the viewer's toolkit counts: C0 tab to carriage return, next line, and the Unicode
// space separators.
bool IsBlank(char32_t c)
{
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680
        || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
        || c == 0x3000;
}

std::u32string RequireUtf8(const std::string& text)
{
    std::u32string code;
    Require(Decode(text, code));
    Require(code.find(U'\0') == std::u32string::npos);
    return code;
}

// A title or a keyword: one line, no blank at either end.
std::u32string RequireOneTrimmedLine(const std::string& text)
{
    const std::u32string code = RequireUtf8(text);
    Require(!code.empty());
    Require(code.find(U'\n') == std::u32string::npos);
    Require(!IsBlank(code.front()) && !IsBlank(code.back()));
    return code;
}

void CheckKeywords(const Topic& topic)
{
    for (const std::string& keyword : topic.keywords) {
        const std::u32string code = RequireOneTrimmedLine(keyword);
        Require(code.find(U';') == std::u32string::npos);
        for (std::size_t i = 0; i < code.size(); ++i) {
            Require(!IsBlank(code[i]) || code[i] == U' ');
            Require(i == 0 || code[i] != U' ' || code[i - 1] != U' ');
        }
    }
    std::vector<std::string> sorted = topic.keywords;
    std::sort(sorted.begin(), sorted.end());
    Require(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
}

void CheckParagraph(const std::string& paragraph)
{
    const std::u32string code = RequireUtf8(paragraph);
    Require(!code.empty());
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = code.find(U'\n', start);
        const std::u32string line = code.substr(start, end == std::u32string::npos ? end : end - start);
        // A line of text: something to see, nothing trailing, and never taken for a directive.
        Require(std::any_of(line.begin(), line.end(), [](char32_t c) { return !IsBlank(c); }));
        Require(!IsBlank(line.back()));
        Require(line.front() != U'#');
        if (end == std::u32string::npos) {
            break;
        }
        start = end + 1;
    }
}

// The book in the form the directives describe: what a careful translator would have written.
std::string Written(const Book& book)
{
    std::string out = "#book " + book.title + "\n";
    for (const Topic& topic : book.topics) {
        out += "#topic " + std::to_string(topic.number) + " " + topic.title + "\n";
        for (const std::string& keyword : topic.keywords) {
            out += "#index " + keyword + "\n";
        }
        for (const std::string& paragraph : topic.paragraphs) {
            out += "\n" + paragraph + "\n";
        }
    }
    return out;
}

bool SameBook(const Book& a, const Book& b)
{
    if (a.title != b.title || a.topics.size() != b.topics.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.topics.size(); ++i) {
        const Topic& x = a.topics[i];
        const Topic& y = b.topics[i];
        if (x.number != y.number || x.title != y.title || x.paragraphs != y.paragraphs
            || x.keywords != y.keywords) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The viewer reads no more than this, so the reader never sees more.
    if (size > kMaxBookBytes) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ParseResult r = Parse(bytes);

    if (!r.book) {
        Require(!r.error.empty());
        const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        Require(r.errorLine >= 0 && r.errorLine <= lines);
        return 0;
    }
    Require(r.error.empty() && r.errorLine == 0);

    const Book& book = *r.book;
    RequireOneTrimmedLine(book.title);
    Require(!book.topics.empty());
    std::vector<int> numbers;
    for (const Topic& topic : book.topics) {
        Require(topic.number >= 1);
        Require(book.topic(topic.number) == &topic);
        numbers.push_back(topic.number);
        RequireOneTrimmedLine(topic.title);
        CheckKeywords(topic);
        for (const std::string& paragraph : topic.paragraphs) {
            CheckParagraph(paragraph);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    Require(std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end());

    const ParseResult again = Parse(Written(book));
    Require(again.book.has_value());
    Require(SameBook(*again.book, book));
    return 0;
}
