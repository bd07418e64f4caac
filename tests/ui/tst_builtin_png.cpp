// Our pictures read with the built-in PNG reader only, and the tool strips' extension icons the
// application style then gives: the same pixels as Qt's general reader and the plain style.
#include "builtin_png.h"
#include "cursors.h"
#include "mat/main_menu.h"
#include "uitest.h"

#include <QDir>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>

using namespace quadrivia;

// Checks that PNG pictures read through ReadPngPicture and PngPixmap equal those QImage and
// QPixmap load from the same path, and that the extension icons keep their look. Qt Test runs
// initTestCase once, before the tests, so that the resource paths can be opened. Each _data method
// feeds its rows to the test of the same name, which compares whole images rather than samples.
class TestBuiltInPng : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void picturesMatchTheGeneralReader_data();
    void picturesMatchTheGeneralReader();
    void whatIsNotPngIsRefused();
    void extensionIconsMatchThePlainStyle_data();
    void extensionIconsMatchThePlainStyle();
};

void TestBuiltInPng::initTestCase()
{
    InitMainResources();
    ImageList pictures; // brings in the menu's resource file
}

void TestBuiltInPng::picturesMatchTheGeneralReader_data()
{
    QTest::addColumn<QString>("path");
    for (const char* path : { ":/cursors/destra.png", ":/pictures/aiuto.png", ":/pictures/menu_help_sign.png",
             ":/pictures/flag_france.png", ":/pictures/flag_united_kingdom.png",
             ":/pictures/flag_italy.png" }) {
        QTest::newRow(path) << QString::fromLatin1(path);
    }
}

void TestBuiltInPng::picturesMatchTheGeneralReader()
{
    QFETCH(QString, path);
    const QImage general(path);
    QVERIFY(!general.isNull());
    const QImage ours = ReadPngPicture(path);
    // Compared before the pixels, so that a failure tells a different pixel format from different
    // contents.
    QCOMPARE(ours.format(), general.format());
    QCOMPARE(ours, general);
    QCOMPARE(PngPixmap(path).toImage(), QPixmap(path).toImage());
}

void TestBuiltInPng::whatIsNotPngIsRefused()
{
    // A picture in another format is not guessed at: the reader names PNG and nothing else.
    QImage bitmap(4, 4, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    const QString file = QDir::current().filePath(QStringLiteral("red.bmp"));
    QVERIFY(bitmap.save(file, "BMP"));
    // Qt's own reader opens the same file, so the null results below come from the format and not
    // from a missing or broken file.
    QVERIFY(!QImage(file).isNull());
    QVERIFY(ReadPngPicture(file).isNull());
    QVERIFY(PngPixmap(file).isNull());
    QVERIFY(ReadPngPicture(QStringLiteral(":/no/such/picture.png")).isNull());
}

void TestBuiltInPng::extensionIconsMatchThePlainStyle_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("direction");
    QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << int(Qt::LeftToRight);
    QTest::newRow("horizontal, right to left")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << int(Qt::RightToLeft);
    QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton) << int(Qt::LeftToRight);
}

void TestBuiltInPng::extensionIconsMatchThePlainStyle()
{
    QFETCH(int, which);
    QFETCH(int, direction);
    // A separate Fusion object serves as the measure; the icons under test are asked of
    // QApplication::style() after the call below.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
    UseBuiltInPngForStyleIcons();
    QStyleOption option;
    option.direction = Qt::LayoutDirection(direction);
    const auto pixmap = QStyle::StandardPixmap(which);
    const QIcon expected = plain->standardIcon(pixmap, &option);
    const QIcon icon = QApplication::style()->standardIcon(pixmap, &option);
    // Without this, two icons with no sizes at all would agree on every comparison that follows.
    QVERIFY(!expected.availableSizes().isEmpty());
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    // Eight sides by four modes give 32 comparisons a row. A QIcon may scale or recolour a picture
    // for a request, which equal size lists alone would not show.
    for (const int side : { 5, 8, 10, 16, 20, 24, 32, 64 }) {
        for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected }) {
            QCOMPARE(icon.pixmap(QSize(side, side), mode).toImage(),
                expected.pixmap(QSize(side, side), mode).toImage());
        }
    }
}

UITEST_MAIN(TestBuiltInPng)
#include "tst_builtin_png.moc"
