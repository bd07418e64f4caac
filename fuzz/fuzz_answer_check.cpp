// Fuzzes the answer checker: what a pupil types, any bytes, checked against a trinomial the
// first seven bytes choose (two bytes for each of A, B and C, one for the relation). Beyond "no
// crash, no undefined behaviour" it checks, and traps when a promise breaks:
//  - a verdict is the same when asked twice, and blanks after an answer change nothing;
//  - an answer that cannot be read says where, inside the text, on a character's first byte;
//  - every verdict and hint can be told in all six languages, with no gap left unfilled;
//  - the exact solution, written as the checker writes it, is always right.
#include "classroom/answer_check.h"
#include "fuzz_support.h"
#include "localisation/locale_table.h"
#include "localisation/words.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{

using namespace quadrivia;
using fuzz::Require;

bool SameCheck(const AnswerCheck& x, const AnswerCheck& y)
{
    return x.verdict == y.verdict && x.mistake == y.mistake && x.problem == y.problem
        && x.byteOffset == y.byteOffset && x.characterOffset == y.characterOffset && x.number == y.number;
}

int Coefficient(const std::uint8_t* bytes)
{
    return static_cast<int>(((bytes[0] << 8) | bytes[1]) % 1201) - 600;
}

constexpr std::array<std::uint8_t, 6> kAllLanguages
    = { Italian, English, French, SpanishRequest, PortugueseRequest, GermanRequest };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 7) {
        return 0;
    }
    const std::array<int, 3> abc = { Coefficient(data), Coefficient(data + 2), Coefficient(data + 4) };
    const auto relation = static_cast<Relation>(data[6] % 4);
    const std::string_view answer(reinterpret_cast<const char*>(data + 7), size - 7);

    const AnswerCheck check = CheckAnswer(abc, relation, answer);
    Require(SameCheck(check, CheckAnswer(abc, relation, answer)));
    if (check.verdict == CheckVerdict::Unreadable) {
        Require(check.problem != ReadProblem::None);
        Require(check.byteOffset <= answer.size());
        Require(check.characterOffset <= check.byteOffset);
        if (check.problem != ReadProblem::NotUtf8 && check.byteOffset < answer.size()) {
            Require((static_cast<unsigned char>(answer[check.byteOffset]) & 0xC0) != 0x80);
        }
    } else {
        Require(check.problem == ReadProblem::None);
        Require((check.verdict == CheckVerdict::Wrong) == (check.mistake != Mistake::None));
        if (answer.size() + 2 <= kLongestAnswer) {
            const std::string padded = std::string(answer) + "  ";
            const AnswerCheck again = CheckAnswer(abc, relation, padded);
            Require(again.verdict == check.verdict && again.mistake == check.mistake
                && again.number == check.number);
        }
    }
    for (const std::uint8_t language : kAllLanguages) {
        Require(!CheckVerdictText(check, language).empty());
        const std::string hint = CheckHintText(check, language, answer);
        Require(hint.empty() == (check.verdict == CheckVerdict::Right));
        for (const std::string_view gap : { "{number}", "{at}", "{max}" }) {
            Require(hint.find(gap) == std::string::npos || answer.find(gap) != std::string_view::npos);
        }
    }

    const std::string exact = ExactSolutionText(abc, relation);
    Require(CheckAnswer(abc, relation, exact).verdict == CheckVerdict::Right);
    return 0;
}
