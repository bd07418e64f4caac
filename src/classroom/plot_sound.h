#pragma once
// The curve heard: the plot played from left to right in a few seconds, for a pupil who cannot
// see it. The pitch follows y (low at the plot's foot, three octaves higher at its top), the tone
// is a pure one where the trinomial is positive (the aqua curve) and a buzzing one where it is
// zero or negative (the yellow curve), and a click marks each root. The samples are made here,
// so that what the desktop plays and what quadrivia-cli sound writes are the same and can be
// checked without a loudspeaker.
#include "solver/solution_texts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quadrivia
{

inline constexpr int kTraceRate = 22050; // samples a second, mono
inline constexpr int kTraceSamples = 4 * kTraceRate; // four seconds
inline constexpr double kTraceLowHz = 220.0; // y at the plot's foot
inline constexpr double kTraceOctaves = 3.0; // from the foot to the top
// Peak values: the pure tone above the axis, the buzz (a square wave, every sample at plus or
// minus its peak) on and below it, and the click at a root.
inline constexpr std::int16_t kToneAmplitude = 9000;
inline constexpr std::int16_t kBuzzAmplitude = 6000;
inline constexpr std::int16_t kClickAmplitude = 30000;
inline constexpr int kClickSamples = 88; // four milliseconds

// What the trace covers: the plot's abscissas from its left edge to its right one, and its
// ordinates from its foot to its top, which bound the pitch.
struct TraceRange {
    double xFrom = 0, xTo = 0;
    double yLow = 0, yHigh = 0;
};

// The range of a plot with this origin whose shown raster is `width` columns and `rows` rows.
TraceRange TraceRangeOf(int OriginX, int OriginY, int width, int rows);

// The pitch of a point at ordinate y: y outside the range sounds as the range's nearest end.
double TraceFrequency(double y, const TraceRange& range);

// kTraceSamples samples; sample i sounds the point of abscissa
// x = xFrom + (xTo − xFrom) · i / kTraceSamples, its sign and its y as the plot computes them.
std::vector<std::int16_t> TraceSamples(const SolutionInput& input, const TraceRange& range);

// The samples as a WAV file: RIFF, 16-bit signed PCM, mono, kTraceRate.
std::string WaveFile(const std::vector<std::int16_t>& samples);

} // namespace quadrivia
