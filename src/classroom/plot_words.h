#pragma once
// The plot told in words, for a pupil who cannot see it or cannot tell aqua from yellow: which
// way the curve opens, its vertex, where it meets the axes, and where it lies above the x-axis
// (aqua, the trinomial positive) and below it (yellow). The same words for the screen reader of
// the desktop, for the command-line tool and for anyone else who asks.
//
// The numbers are those of the window's texts: the same single-precision analysis, the same four
// decimals, written as a person reads them ("-1.0000" says "−1", "1.5000" says "1.5"). The
// curve's colours are those the plot draws from the same coefficients, so the words never
// disagree with the picture beside them. All text is UTF-8.
#include "solver/quadratic_analysis.h"
#include "solver/solution_texts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quadrivia
{

// What the words say, before they are worded: the shape, the numbers that place it, and where
// the curve lies above and below the x-axis, left to right.
enum class PlotShape : std::uint8_t {
    ParabolaUp,
    ParabolaDown,
    LineRising,
    LineFalling,
    Level, // a = b = 0: the horizontal line y = c
};

// An open stretch of x between two abscissas (empty text: −∞ on the left, +∞ on the right),
// and which side of the x-axis the curve lies on there.
struct PlotRegion {
    std::string from;
    std::string to;
    int sign = 0; // +1 above (aqua), −1 below (yellow), 0 on the axis (yellow)
};

struct PlotStory {
    PlotShape shape = PlotShape::Level;
    QuadraticCase kind = QuadraticCase::Constant;
    std::string vertexX; // parabolas only
    std::string vertexY;
    std::vector<std::string> roots; // where the curve meets the x-axis, left to right
    std::string yIntercept; // c: where the curve meets the y-axis
    std::vector<PlotRegion> regions; // left to right; the roots lie between them
    // The same places as numbers, for whoever moves along the curve to them.
    std::vector<float> rootsAt;
    float vertexAt = 0.0f;
};

// A number of the window's texts as a person reads it: the four-decimal text with its trailing
// zeros (and a bare point) dropped, and a true minus sign, U+2212, for a negative value, which
// screen readers say as "minus" where a hyphen may be read as a dash.
std::string SpokenNumber(const std::string& numberText);

PlotStory TellPlot(const SolutionInput& input);

// The story in one sentence in a classroom language (Italian, English, French, or Spanish,
// Portuguese and German by their request indices); English for any other index.
std::string DescribePlot(const PlotStory& story, std::uint8_t language);
inline std::string DescribePlot(const SolutionInput& input, std::uint8_t language)
{
    return DescribePlot(TellPlot(input), language);
}

// A point of the curve: y(x) as the plot computes it (extended precision from the single-precision
// coefficients and x), both written as the window writes numbers and read as a person says them,
// and the side of the x-axis it lies on as those words read: a y shown as 0 is on the axis.
struct PlotPoint {
    float x = 0.0f;
    float y = 0.0f;
    std::string xText;
    std::string yText;
    int sign = 0;
};
PlotPoint PointAt(const SolutionInput& input, float x);

// "x = 2, y = −3, below the axis, negative", in a classroom language.
std::string DescribePoint(const PlotPoint& point, std::uint8_t language);
// What is said when there is no root, or no vertex, to go to.
std::string NoRootWords(std::uint8_t language);
std::string NoVertexWords(std::uint8_t language);

// The next abscissa of a grid of `hundredths` hundredths beyond x, to the right (direction > 0)
// or to the left: from 0.13, a step of 10 goes to 0.2 or 0.1.
float GridStep(float x, int direction, int hundredths);

// The story's second half alone, where the curve lies above and below the x-axis ("above the
// x-axis, in aqua, for x < −1 and for x > 3; below, in yellow, between −1 and 3."): what a screen
// reader says after a step of a coefficient, after the new value. A horizontal line's sentence
// is short enough whole.
std::string DescribeSigns(const PlotStory& story, std::uint8_t language);

// The words beside the solution lines that say which colour of the curve means which sign:
// `positive` for the aqua "> 0" line, else for the yellow "< 0" one.
std::string ColourLegend(bool positive, std::uint8_t language);

} // namespace quadrivia
