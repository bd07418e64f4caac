#include "solver/plot.h"

#include <cmath>

namespace quadrivia
{

std::int64_t RoundToEven(long double value)
{
    // The program never changes the rounding mode, so llrint rounds to nearest, ties to even.
    return std::llrint(value);
}

float FirstAbscissa(std::int32_t OriginX)
{
    return static_cast<float>(-static_cast<long double>(OriginX) / kPixelsPerUnit - 1.0L);
}

void SetUpPlotRaster(PlotState& plot, int clientWidth, int clientHeight)
{
    plot.PlotRect = PlotRectangle { 0, 0, clientWidth / 2, clientHeight };
    plot.PlotBitmap.resize(clientWidth / 2, clientHeight);
    plot.PlotBitmap.brushColor = kBlack;
    plot.PlotBitmap.penColor = kWhite;
}

void SetUpPlotOrigin(PlotState& plot, int clientWidth, int clientHeight)
{
    plot.OriginX = clientWidth / 4;
    plot.OriginY = clientHeight / 2;
}

void SetUpPlot(PlotState& plot, int clientWidth, int clientHeight)
{
    SetUpPlotRaster(plot, clientWidth, clientHeight);
    SetUpPlotOrigin(plot, clientWidth, clientHeight);
}

void DrawPlot(PlotState& plot, float CoeffA, float CoeffB, float CoeffC)
{
    Raster& raster = plot.PlotBitmap;
    const PlotRectangle& rect = plot.PlotRect;
    const std::int32_t OriginX = plot.OriginX;
    const std::int32_t OriginY = plot.OriginY;

    raster.brushColor = kBlack;
    raster.fillRect(rect);

    raster.penColor = kWhite;
    raster.moveTo(0, OriginY);
    raster.lineTo(rect.right, OriginY);
    raster.moveTo(OriginX, 0);
    raster.lineTo(OriginX, rect.bottom);

    // The pen starts on the first sample, whether or not that one is drawn.
    const PlotSample first = SampleAt(OriginX, OriginY, CoeffA, CoeffB, CoeffC, FirstAbscissa(OriginX));
    raster.moveTo(first.column, first.row);

    // Each segment takes the colour of the sample at its end; a sample too far off the raster
    // is not joined, and the next one that is drawn joins the last point that was.
    ForEachPlotSample(OriginX, OriginY, CoeffA, CoeffB, CoeffC, [&raster](const PlotSample& s) {
        raster.penColor = s.yp > 0 ? kAqua : kYellow;
        if (s.drawn) {
            raster.lineTo(s.column, s.row);
        }
    });
}

} // namespace quadrivia
