/*
 * Plays the trinomial's curve as sound: a plot's pixel geometry becomes a range in units, the
 * range sets the pitch of each sample, and the finished samples are packed into WAV bytes. Tone
 * and buzz are written first and the clicks at the roots then overwrite them, so that order
 * matters.
 */
#include "classroom/plot_sound.h"

#include "classroom/plot_words.h"
#include "solver/plot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quadrivia
{

// Pixel rows count downwards, so the top ordinate is OriginY itself. The last column is width - 1:
// with OriginX 100 and width 201 the range is symmetric about zero.
TraceRange TraceRangeOf(int OriginX, int OriginY, int width, int rows)
{
    TraceRange range;
    range.xFrom = -static_cast<double>(OriginX) / kPixelsPerUnit;
    range.xTo = static_cast<double>(width - 1 - OriginX) / kPixelsPerUnit;
    range.yHigh = static_cast<double>(OriginY) / kPixelsPerUnit;
    range.yLow = static_cast<double>(OriginY - (rows - 1)) / kPixelsPerUnit;
    return range;
}

double TraceFrequency(double y, const TraceRange& range)
{
    const double span = range.yHigh - range.yLow;
    // Equal steps of y give equal musical intervals: the foot sounds at 220 Hz, the middle near
    // 622 Hz, the top at 1760 Hz. A range without height takes the middle pitch instead of
    // dividing by zero.
    const double at = span > 0 ? std::clamp((y - range.yLow) / span, 0.0, 1.0) : 0.5;
    return kTraceLowHz * std::exp2(kTraceOctaves * at);
}

std::vector<std::int16_t> TraceSamples(const SolutionInput& input, const TraceRange& range)
{
    std::vector<std::int16_t> samples(kTraceSamples);
    const auto xAt = [&](int i) { return range.xFrom + (range.xTo - range.xFrom) * i / kTraceSamples; };
    // The phase runs on from sample to sample, so a change of pitch makes no crack.
    double phase = 0;
    for (int i = 0; i < kTraceSamples; ++i) {
        const auto x = static_cast<float>(xAt(i));
        const double y = static_cast<double>(Trinomial(input.CoeffA, input.CoeffB, input.CoeffC, x));
        phase += 2 * std::numbers::pi * TraceFrequency(y, range) / kTraceRate;
        // Keeps the phase within one turn, which the buzz's comparison with pi relies on.
        phase = std::fmod(phase, 2 * std::numbers::pi);
        if (y > 0) {
            samples[i] = static_cast<std::int16_t>(std::lround(kToneAmplitude * std::sin(phase)));
        } else {
            samples[i]
                = phase < std::numbers::pi ? kBuzzAmplitude : static_cast<std::int16_t>(-kBuzzAmplitude);
        }
    }
    // A click where the curve meets the x-axis: the window's roots, where the trace passes them.
    for (const float root : TellPlot(input).rootsAt) {
        // xTo is excluded because no sample reaches it. An empty range skips every root, so the
        // division below never meets a zero width.
        if (root < range.xFrom || root >= range.xTo) {
            continue;
        }
        // The first sample at or after the root: in a range from -5 to 5, root 0 starts at sample
        // 44100, two seconds in.
        const auto start
            = static_cast<int>(std::ceil((root - range.xFrom) / (range.xTo - range.xFrom) * kTraceSamples));
        // A click near the end is cut off at the last sample.
        for (int i = start; i < std::min(start + kClickSamples, kTraceSamples); ++i) {
            samples[i] = (i - start) % 2 == 0 ? kClickAmplitude : static_cast<std::int16_t>(-kClickAmplitude);
        }
    }
    return samples;
}

namespace
{

// Shifting makes the byte order independent of the machine: 22050 (0x5622) in four bytes is 22 56
// 00 00.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

} // namespace

std::string WaveFile(const std::vector<std::int16_t>& samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 rather than the 44 of the whole
    // header.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4); // the format chunk's size
    PutLittleEndian(out, 1, 2); // PCM
    PutLittleEndian(out, 1, 2); // mono
    PutLittleEndian(out, kTraceRate, 4);
    PutLittleEndian(out, kTraceRate * 2, 4); // bytes a second
    PutLittleEndian(out, 2, 2); // bytes a frame
    PutLittleEndian(out, 16, 2); // bits a sample
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

} // namespace quadrivia
