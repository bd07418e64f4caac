// The notice window for a rejected language file: layout, texts in every language, centring,
// the beep on its bare surface and the modal showing the language-file command uses.
#include "avviso/avviso.h"
#include "cursors.h"
#include "localisation/language_file.h"
#include "localisation/localisation_state.h"
#include "platform/fake_platform_services.h"
#include "uitest.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace quadrivia;

namespace
{

// A language file's lines whose window title and message are recognisable.
std::vector<std::string> LoadedLines()
{
    // Every line starts with the same filler, so a text taken from a wrong line shows up as "x"
    // and fails the comparison.
    std::vector<std::string> lines(kLanguageFileLines, "## x");
    lines[kMarkerLine] = "### m";
    // Indexes count from zero. The leading ">> " belongs to the file format and is not shown: the
    // "loaded" row of texts expects just "Cuadrivia".
    lines[108] = ">> Cuadrivia";
    lines[114] = ">> El programa no puede abrir el archivo";
    return lines;
}

} // namespace

// Builds the notice from a prepared LocalisationState and a fake platform, then checks its look,
// texts and ways of closing. The state has to be filled in before a notice is constructed. Most
// tests hold the notice as a local; the last two go through Tversione::ShowRejected, which blocks,
// so their checks run in a callback registered beforehand.
class TestAvviso : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void layout();
    void texts_data();
    void texts();
    void labelsAreCentredAndPlain();
    void beepsOnlyOnTheBareSurface();
    void okClosesWithOk();
    void showsModallyWithTheHandCursor();
    void wearsTheProgramsHandCursor();

private:
    // Shared by all tests of the run, so init has to bring both back to their initial condition.
    LocalisationState m_state;
    FakePlatformServices m_services;
};

void TestAvviso::init()
{
    // Drops the language, file name and loaded lines that the previous test or row left behind.
    m_state = LocalisationState();
    m_services.clear();
}

void TestAvviso::layout()
{
    m_state.LanguageFileName = "de.lng";
    Tversione notice(m_state, m_services);
    QCOMPARE(notice.size(), QSize(309, 134));
    QCOMPARE(notice.palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(notice.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(notice.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(notice.windowFlags() & Qt::WindowMinMaxButtonsHint));

    auto* image = notice.findChild<QLabel*>("Image1");
    QVERIFY(image);
    QCOMPARE(image->geometry(), QRect(0, 0, 34, 39));
    QCOMPARE(image->pixmap().size(), QSize(34, 39));

    auto* label1 = notice.findChild<QLabel*>("Label1");
    auto* label2 = notice.findChild<QLabel*>("Label2");
    QVERIFY(label1 && label2);
    // Only the heights are fixed. The horizontal place depends on the width of the text and is
    // checked in labelsAreCentredAndPlain.
    QCOMPARE(label1->y(), 40);
    QCOMPARE(label2->y(), 64);
    QVERIFY(label1->font().bold());
    QVERIFY(label2->font().bold());
    QCOMPARE(label1->palette().color(QPalette::WindowText), QColor(Qt::black));

    auto* ok = notice.findChild<QPushButton*>("BitBtn1");
    QVERIFY(ok);
    // Centred in the 309 pixel window: (309 - 75) / 2 = 117.
    QCOMPARE(ok->geometry(), QRect(117, 96, 75, 25));
    QCOMPARE(ok->text(), QStringLiteral(" "));
    QVERIFY(!ok->icon().isNull());
}

// Language 0 to 2 are the built-in ones and 3 is the loaded file. The file names vary in how the
// folder is written, and only the part after the last slash, backslash or drive colon is shown:
// "d:greek.lng" gives "greek.lng".
void TestAvviso::texts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shownName");

    QTest::newRow("italian") << 0 << QByteArray("/home/anna/lingue/russo.lng") << "Quadrivia"
                             << QString::fromUtf8("Il programma non può aprire il file") << "russo.lng";
    QTest::newRow("english") << 1 << QByteArray("C:\\lingue\\polski.lng") << "Quadriway"
                             << "The program connot open file"
                             << "polski.lng";
    QTest::newRow("french") << 2 << QByteArray("d:greek.lng") << "Quadrivoie"
                            << "Le programme ne peut pas ouvrir le fichier"
                            << "greek.lng";
    // The byte F1 is ñ in Windows-1252 and does not form valid UTF-8 here, so the name has to be
    // decoded from that code page.
    QTest::newRow("loaded") << 3 << QByteArray("/tmp/qdvespa\xF1ol.lng") << "Cuadrivia"
                            << "El programa no puede abrir el archivo" << QString::fromUtf8("qdvespañol.lng");
    // A name Windows-1252 cannot write is held as the disk's own bytes, and shown as the disk spells it.
    QTest::newRow("greek name")
        << 1 << QByteArray("/home/anna/\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC.lng")
        << "Quadriway"
        << "The program connot open file" << QString::fromUtf8("Ελληνικά.lng");
}

void TestAvviso::texts()
{
    QFETCH(int, language);
    QFETCH(QByteArray, fileName);
    // The lines are loaded for every row, so the first three also show that a built-in language
    // ignores them.
    AcceptLanguageLines(m_state, LoadedLines());
    // Assigned after the lines are accepted, so that the row decides the language whatever
    // accepting them did to the index.
    m_state.LanguageIndex = static_cast<std::uint8_t>(language);
    m_state.LanguageFileName = fileName.toStdString();

    Tversione notice(m_state, m_services);
    // QTEST compares with the named column of the current row, so these columns need no QFETCH.
    QTEST(notice.windowTitle(), "caption");
    QTEST(uitest::Find<QLabel>(&notice, "Label1")->text(), "message");
    QTEST(uitest::Find<QLabel>(&notice, "Label2")->text(), "shownName");
}

void TestAvviso::labelsAreCentredAndPlain()
{
    // A name that looks like markup must show as typed.
    m_state.LanguageFileName = "/tmp/<b>bold<b> &amp;.lng";
    Tversione notice(m_state, m_services);
    for (const char* name : { "Label1", "Label2" }) {
        auto* label = uitest::Find<QLabel>(&notice, name);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // An empty or collapsed label would satisfy the centring formula too, so a real width is
        // required first.
        QVERIFY2(label->width() > 20, name);
        // Whole-number division, as in the window: a label 100 wide stands at 104, not 104.5.
        QCOMPARE(label->x(), (309 - label->width()) / 2);
    }
    // The folder is gone but the markup characters remain. The name contains no slash of its own,
    // not even in its second tag, since a slash would count as a folder separator.
    QCOMPARE(uitest::Find<QLabel>(&notice, "Label2")->text(), QStringLiteral("<b>bold<b> &amp;.lng"));
}

void TestAvviso::beepsOnlyOnTheBareSurface()
{
    m_state.LanguageFileName = "x.lng";
    Tversione notice(m_state, m_services);
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));

    // Right of the 34 pixel wide picture and above the first label at 40, so nothing but the
    // window's surface is hit.
    QTest::mouseClick(&notice, Qt::LeftButton, {}, QPoint(300, 10));
    QCOMPARE(m_services.beeps, QList<unsigned>({ 1u }));
    // Below the button, which ends at 96 + 25 = 121. Any mouse button counts, not just the left
    // one.
    QTest::mouseClick(&notice, Qt::RightButton, {}, QPoint(5, 125));
    QCOMPARE(m_services.beeps.size(), 2);

    auto* label1 = uitest::Find<QLabel>(&notice, "Label1");
    QTest::mouseClick(label1, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(uitest::Find<QLabel>(&notice, "Image1"), Qt::LeftButton, {}, QPoint(10, 10));
    // Still two: clicks on a label or the picture add no beep, although neither does anything
    // else.
    QCOMPARE(m_services.beeps.size(), 2);
    QVERIFY(notice.isVisible());
}

void TestAvviso::okClosesWithOk()
{
    Tversione notice(m_state, m_services);
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    QTest::mouseClick(uitest::Find<QPushButton>(&notice, "BitBtn1"), Qt::LeftButton);
    QVERIFY(!notice.isVisible());
    QCOMPARE(notice.result(), int(QDialog::Accepted));
    QVERIFY(m_services.beeps.isEmpty());
}

void TestAvviso::showsModallyWithTheHandCursor()
{
    m_state.LanguageIndex = French;
    m_state.LanguageFileName = "/srv/lng/grec.lng";
    // A blank cursor with a known size and hot spot, which the button must wear exactly as passed.
    const QCursor hand(QPixmap(32, 32), 0, 0);
    // Without this flag the test could pass with no window having appeared, since the checks in
    // the callback would never run.
    bool seen = false;
    // Has to be arranged before ShowRejected, which returns only when the window closes. The click
    // on OK therefore comes last in the callback.
    uitest::ExpectModal([&](QWidget* modal) {
        seen = true;
        QCOMPARE(modal->metaObject()->className(), "quadrivia::Tversione");
        QCOMPARE(modal->windowTitle(), QStringLiteral("Quadrivoie"));
        // The hand belongs to the button alone; the rest of the window keeps the ordinary cursor.
        QVERIFY(modal->testAttribute(Qt::WA_SetCursor) == false);
        auto* ok = uitest::Find<QPushButton>(modal, "BitBtn1");
        QVERIFY(ok->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(ok->cursor().hotSpot(), QPoint(0, 0));
        QCOMPARE(ok->cursor().pixmap().size(), QSize(32, 32));
        const QPoint screenCentre = modal->screen()->geometry().center();
        // One pixel of difference is allowed, because the centre of an even-sized rectangle is
        // rounded.
        QVERIFY2((modal->frameGeometry().center() - screenCentre).manhattanLength() <= 1,
            qPrintable(QStringLiteral("centre %1,%2")
                           .arg(modal->frameGeometry().center().x())
                           .arg(modal->frameGeometry().center().y())));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QWidget owner;
    const int result = Tversione::ShowRejected(m_state, m_services, &owner, hand);
    QVERIFY(seen);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(owner.findChildren<Tversione*>().isEmpty()); // freed when it closed
}

void TestAvviso::wearsTheProgramsHandCursor()
{
    // Registered first, because ShowRejected is called below without a cursor and must then fall
    // back on the program's own hand.
    RegisterHandCursor();
    const QCursor hand = ProgramCursor(kHandCursor);
    bool seen = false;
    uitest::ExpectModal([&](QWidget* modal) {
        seen = true;
        auto* ok = uitest::Find<QPushButton>(modal, "BitBtn1");
        QVERIFY(ok->testAttribute(Qt::WA_SetCursor));
        // Shape, hot spot and pixels are compared one by one, so a failure tells which of them
        // differs.
        QCOMPARE(ok->cursor().shape(), hand.shape());
        QCOMPARE(ok->cursor().hotSpot(), hand.hotSpot());
        QCOMPARE(ok->cursor().pixmap().toImage(), hand.pixmap().toImage());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // A null owner is accepted: the notice still opens, and closes with the OK result.
    QCOMPARE(Tversione::ShowRejected(m_state, m_services, nullptr), int(QDialog::Accepted));
    QVERIFY(seen);
}

UITEST_MAIN(TestAvviso)
#include "tst_avviso.moc"
