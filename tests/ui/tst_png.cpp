// The PNG writer read back by an independent decoder, Qt's image reader: every pixel of the
// file must be the raster's pixel without its alpha byte. Plots as the command-line tool draws
// them, and pictures with gradients and noise so that every PNG row filter gets chosen.
#include "solver/plot.h"
#include "solver/png_writer.h"
#include "uitest.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

using namespace quadrivia;

namespace
{

// Each picture is encoded to PNG bytes in memory, decoded here by Qt, and then compared with its
// source pixels by FirstDifference. The on-disk test writes the bytes to a file instead and lets
// Qt open it by name. Sources are either a plot raster, filled by SetUpPlot and then DrawPlot, or
// a synthetic pattern computed pixel by pixel. A decoding failure travels as a null image, so
// callers check for that before comparing.
QImage Decode(const std::string& png)
{
    // The length is passed explicitly because PNG data contains zero bytes. QBuffer keeps only a
    // pointer to this array, so it must outlive the reads.
    QByteArray bytes(png.data(), qsizetype(png.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    QImage image = reader.read();
    if (image.isNull()) {
        qWarning() << "the PNG reader refused the file:" << reader.errorString();
    }
    return image;
}

// The first pixel that differs, as a readable message; empty when all agree.
QString FirstDifference(const QImage& image, const std::uint32_t* pixels, int width, int height)
{
    // Checked before any pixel is touched: the loops index both pictures by the expected size, so
    // a smaller image would be read out of bounds.
    if (image.width() != width || image.height() != height) {
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(image.width())
            .arg(image.height())
            .arg(width)
            .arg(height);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The raster is row by row without padding; the factors are widened before multiplying
            // so that a large picture cannot overflow int. The mask drops the alpha byte:
            // 0x7F123456 compares as 0x123456.
            const QRgb expected = pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] & 0xFFFFFFu;
            const QRgb read = image.pixel(x, y) & 0xFFFFFFu;
            if (read != expected) {
                return QStringLiteral("pixel (%1, %2) reads %3, the raster has %4")
                    .arg(x)
                    .arg(y)
                    .arg(read, 6, 16, QLatin1Char('0'))
                    .arg(expected, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return QString();
}

} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data.
class TestPng : public QObject
{
    Q_OBJECT

private slots:
    void plotsReadBackPixelForPixel_data();
    void plotsReadBackPixelForPixel();
    void everyFilterReadsBack_data();
    void everyFilterReadsBack();
    void theFileOnDiskReadsBack();
    void refusesPicturesItCannotWrite();
};

void TestPng::plotsReadBackPixelForPixel_data()
{
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    // Hundredths, as the spin buttons and the command line give them.
    QTest::newRow("cli default") << 1024 << 700 << 100 << -200 << -300;
    QTest::newRow("screen-sized") << 1280 << 744 << 100 << -200 << -300;
    QTest::newRow("straight line") << 1024 << 700 << 0 << 150 << -100;
    QTest::newRow("narrow") << 2 << 2 << 100 << 0 << 0;
    QTest::newRow("odd sides") << 333 << 101 << -37 << 411 << 599;
}

void TestPng::plotsReadBackPixelForPixel()
{
    QFETCH(int, clientWidth);
    QFETCH(int, clientHeight);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    PlotState plot;
    SetUpPlot(plot, clientWidth, clientHeight);
    // The integer columns become coefficients here: -37 is drawn as -0.37 and 411 as 4.11.
    DrawPlot(plot, float(a) / 100.0f, float(b) / 100.0f, float(c) / 100.0f);
    const Raster& raster = plot.PlotBitmap;
    const QImage image = Decode(EncodePng(raster));
    QVERIFY(!image.isNull());
    const QString difference
        = FirstDifference(image, raster.pixels().data(), raster.width(), raster.height());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPng::everyFilterReadsBack_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pattern");
    QTest::newRow("one pixel") << 1 << 1 << 0;
    QTest::newRow("horizontal gradient") << 97 << 13 << 1; // Sub wins
    QTest::newRow("vertical gradient") << 13 << 97 << 2; // Up wins
    QTest::newRow("diagonal gradient") << 64 << 64 << 3; // Average and Paeth
    QTest::newRow("noise") << 50 << 40 << 4; // nothing helps: None
}

void TestPng::everyFilterReadsBack()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, pattern);
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    // A fixed seed gives the same noise on every run, so a failing pixel can be reproduced.
    std::mt19937 random(12345);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t rgb = 0;
            switch (pattern) {
            case 0:
                rgb = 0x123456;
                break;
            case 1:
                // The channels wrap at 256 but keep their step modulo 256: red is 252 at x = 36
                // and 259 & 0xFF = 3 at x = 37, still 7 further on.
                rgb = std::uint32_t((x * 7) & 0xFF) << 16 | std::uint32_t((x * 3) & 0xFF) << 8
                    | std::uint32_t(x & 0xFF);
                break;
            case 2:
                rgb = std::uint32_t((y * 5) & 0xFF) << 16 | std::uint32_t((y * 2) & 0xFF);
                break;
            case 3:
                // Green climbs evenly along both axes, while the step in blue depends on the
                // position: at x = 10, y = 20 green is 130 and blue 200.
                rgb = std::uint32_t((x * 3 + y * 5) & 0xFF) << 8 | std::uint32_t((x * y) & 0xFF);
                break;
            default:
                rgb = std::uint32_t(random()) & 0xFFFFFFu;
                break;
            }
            // An alpha byte that is not 0xFF: the writer must drop it, not blend it.
            pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 0x7F000000u | rgb;
        }
    }
    const QImage image = Decode(EncodePng(pixels.data(), width, height));
    QVERIFY(!image.isNull());
    // FirstDifference masks alpha out, so only this check notices a file that carries an alpha
    // channel.
    QVERIFY(!image.hasAlphaChannel());
    const QString difference = FirstDifference(image, pixels.data(), width, height);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPng::theFileOnDiskReadsBack()
{
    PlotState plot;
    SetUpPlot(plot, 1024, 700);
    DrawPlot(plot, 1.0f, -2.0f, -3.0f);
    const Raster& raster = plot.PlotBitmap;
    const std::string png = EncodePng(raster);
    QFile file(QStringLiteral("plot.png")); // in the test's own temporary working directory
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A short write would leave a truncated file, so the byte count is compared too.
    QCOMPARE(file.write(png.data(), qint64(png.size())), qint64(png.size()));
    // Closing flushes buffered bytes; the reader below opens the file separately by name.
    file.close();
    // No format is given, unlike in Decode, so Qt has to recognise the file as PNG by itself.
    QImageReader reader(QStringLiteral("plot.png"));
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    const QString difference
        = FirstDifference(image, raster.pixels().data(), raster.width(), raster.height());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPng::refusesPicturesItCannotWrite()
{
    // One real pixel, so that in the last two calls only the zero width or the negative height can
    // be the reason to throw.
    const std::uint32_t pixel = 0;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, EncodePng(nullptr, 1, 1));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, EncodePng(&pixel, 0, 1));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, EncodePng(&pixel, 1, -1));
}

UITEST_MAIN(TestPng)
#include "tst_png.moc"
