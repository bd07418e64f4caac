// The About window: its texts in each language, the centring, the beep, the link and its hover.
#include "localisation/localisation_state.h"
#include "localisation/project_info.h"
#include "platform/fake_platform_services.h"
#include "platform/text_bridge.h"
#include "riguardo/riguardo.h"
#include "uitest.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <memory>

using namespace quadrivia;

// Drives a real About window over a fresh localisation state and a fake services object that
// records beeps and opened links instead of performing them. Before each test, and before each row
// of a data-driven one, init() renews that state; the test then adjusts the language if it needs
// to and calls open(), so the order is state first, window second. The assertions read the
// window's child widgets by object name and the records left in the fake. cleanup() destroys the
// window afterwards, even when an assertion has ended the test early. The last test bypasses
// open() and lets Tinfo::Execute create its own window.
class TestRiguardo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frameAndPlaces();
    void textsOfEachLanguage_data();
    void textsOfEachLanguage();
    void loadedLanguageShowsFileLines();
    void beepsOnBackgroundPanelsAndMemoOnly_data();
    void beepsOnBackgroundPanelsAndMemoOnly();
    void linkHoverStyles();
    void linkOpensSiteClosesAndMinimises();
    void enterAndEscapeClose_data();
    void enterAndEscapeClose();
    void executeShowsModallyAndDestroys();

private:
    Tinfo* open();
    // The default type makes a plain child("Label2") a label look-up; other widgets need their
    // type spelled out.
    template <typename T = QLabel> T* child(const char* name) const
    {
        return uitest::Find<T>(m_window, name);
    }

    std::unique_ptr<LocalisationState> m_localisation;
    std::unique_ptr<FakePlatformServices> m_services;
    // One entry for each call of the minimise callback handed to the window in open().
    QStringList m_calls;
    // Owned by this fixture: open() and cleanup() delete it, and it is null whenever no window is
    // open.
    Tinfo* m_window = nullptr;
};

// cleanup() has already deleted the previous window, so replacing these objects cannot pull them
// from under a live one.
void TestRiguardo::init()
{
    m_localisation = std::make_unique<LocalisationState>();
    m_services = std::make_unique<FakePlatformServices>();
    m_calls.clear();
}

void TestRiguardo::cleanup()
{
    delete m_window;
    // The next open() deletes m_window again, so a stale pointer here would be freed twice.
    m_window = nullptr;
}

Tinfo* TestRiguardo::open()
{
    delete m_window;
    // The callback notes how many links had been opened by the time it ran. That proves the order
    // as well as the call: minimising before the link opened would record 0, not 1.
    m_window = new Tinfo(*m_localisation, *m_services, [this] {
        m_calls << QStringLiteral("minimise after ") + QString::number(m_services->links.size()) + " link(s)";
    });
    m_window->show();
    m_window->activateWindow();
    // An inactive window only earns a warning; the test goes on and its own assertions decide.
    if (!QTest::qWaitForWindowActive(m_window)) {
        qWarning("the About window did not become active");
    }
    return m_window;
}

void TestRiguardo::frameAndPlaces()
{
    open();
    QVERIFY(m_window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(m_window->size(), QSize(Tinfo::kClientWidth, Tinfo::kClientHeight));
    // geometry() is relative to the parent widget, so these numbers also change if a widget is
    // moved to another parent.
    QCOMPARE(child<QWidget>("Panel1")->geometry(), QRect(17, 8, 385, 121));
    QCOMPARE(child<QWidget>("Panel2")->geometry(), QRect(16, 232, 385, 49));
    QCOMPARE(child<QWidget>("Memo1")->geometry(), QRect(15, 128, 385, 105));
    QCOMPARE(child<QWidget>("ProgramIcon")->geometry(), QRect(8, 8, 32, 32));
    QCOMPARE(child<QWidget>("SpeedButton1")->geometry(), QRect(360, 96, 23, 22));
    QVERIFY(!child<QWidget>("SpeedButton1")->isEnabled());
    QCOMPARE(child<QWidget>("BitBtn1")->geometry(), QRect(168, 298, 75, 25));
    QVERIFY(child<QPushButton>("BitBtn1")->isDefault());
    QCOMPARE(child<QPushButton>("BitBtn1")->text(), QStringLiteral(" "));
    QCOMPARE(child("Label1")->pos(), QPoint(10, 3));
    // Only the height is fixed for the centred labels. Their x depends on the width of the text,
    // and textsOfEachLanguage() checks it.
    QCOMPARE(child("Label2")->y(), 3);
    QCOMPARE(child("Label4")->y(), 19);
    QCOMPARE(child("ProductName")->y(), 56);
    QCOMPARE(child("Version")->y(), 16);
    QCOMPARE(child("Label3")->y(), 104);
    QCOMPARE(child("Version")->text(), QString::fromUtf8(project::kAuthors));
    QCOMPARE(child("Label2")->cursor().shape(), Qt::PointingHandCursor);
    // With QLabel's default format, a text that looks like HTML would be rendered as rich text.
    // Plain text shows the characters as they stand, which matters for texts that come from a
    // language file.
    for (const char* name : { "ProductName", "Version", "Label1", "Label2", "Label3", "Label4" }) {
        QCOMPARE(child(name)->textFormat(), Qt::PlainText);
    }
}

void TestRiguardo::textsOfEachLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Italian") << 0;
    QTest::newRow("English") << 1;
    QTest::newRow("French") << 2;
}

void TestRiguardo::textsOfEachLanguage()
{
    QFETCH(int, language);
    m_localisation->LanguageIndex = std::uint8_t(language);
    open();
    // The tables hold code page 1252 bytes, so the expected text is converted before it is
    // compared with a QString.
    const auto text = [&](Common row) { return FromCp1252(m_localisation->common(row)); };

    QCOMPARE(child("ProductName")->text(), text(Common::SpacedTitle));
    QCOMPARE(child("Label3")->text(), text(Common::TranslatorCredit));
    QCOMPARE(child("Label3")->text().isEmpty(), language == 0); // no translator for Italian
    QCOMPARE(child("Label1")->text(), text(Common::VisitSiteText));
    QCOMPARE(child("Label2")->text(), text(Common::SiteName));
    QCOMPARE(child("Label4")->text(), text(Common::SiteDescription));

    // Centred by the window's own rule: left := (panel width - label width) div 2.
    for (const char* name : { "ProductName", "Version", "Label3", "Label2", "Label4" }) {
        QLabel* label = child(name);
        // The label must be exactly as wide as its text needs; otherwise centring the label would
        // not centre the text.
        QCOMPARE(label->width(), label->sizeHint().width());
        // Integer division leaves an odd pixel on the right: in a parent 385 wide, a label 100
        // wide starts at 285 / 2 = 142. In the check below, right() is x + width - 1, the last
        // column covered, hence the strict comparison.
        QCOMPARE(label->x(), (label->parentWidget()->width() - label->width()) / 2);
        // And nothing sticks out of its panel.
        QVERIFY2(label->x() >= 0 && label->geometry().right() < label->parentWidget()->width(), name);
    }
    // The visit text and the centred link do not run into each other.
    QVERIFY(child("Label1")->geometry().right() < child("Label2")->x());

    auto* memo = child<QPlainTextEdit>("Memo1");
    QCOMPARE(memo->document()->blockCount(), int(kAboutShownRows));
    for (std::size_t row = 0; row < kAboutShownRows; ++row) {
        QCOMPARE(memo->document()->findBlockByNumber(int(row)).text(),
            FromCp1252(m_localisation->tables.about(row, std::uint8_t(language))));
    }
    // Together with the loop above, this means that the last shown row is an empty text and still
    // counts as a block.
    QVERIFY(memo->document()->lastBlock().text().isEmpty());
    QVERIFY(memo->isReadOnly());
}

void TestRiguardo::loadedLanguageShowsFileLines()
{
    // Each row gets a different text, so a label that reads the wrong row cannot match by
    // accident.
    std::array<std::string, kCommonRows> common;
    for (std::size_t i = 0; i < kCommonRows; ++i) {
        common[i] = "C" + std::to_string(i);
    }
    common[std::size_t(Common::SiteName)] = "sitio";
    // Stored as single 1252 bytes and expected below as UTF-8: \xF3 here is \xC3\xB3 there.
    common[std::size_t(Common::TranslatorCredit)] = "Versi\xF3n espa\xF1ola: Ana";
    std::array<std::string, kMenuRows> menu;
    m_localisation->tables.storeLoadedLanguage(
        common, menu, { "spagnolo", "Spanish", "espagnol", "espa\xF1ol" });
    // Each line starts with a three-character prefix that must not be shown: "a1=L\xEDnea 81"
    // appears as its text from the fourth character on. Taking i % 10 keeps the prefix at three
    // characters when i has two or three digits.
    for (int i = 0; i < 118; ++i) {
        m_localisation->LanguageLines.push_back(
            "a" + std::to_string(i % 10) + "=L\xEDnea " + std::to_string(i));
    }
    m_localisation->LanguageLines[5] = "abc";
    m_localisation->LanguageLines[6] = "ab";
    m_localisation->LanguageIndex = Loaded;
    open();

    auto* memo = child<QPlainTextEdit>("Memo1");
    QCOMPARE(memo->document()->blockCount(), int(kAboutShownRows));
    QCOMPARE(memo->document()->findBlockByNumber(0).text(), QString::fromUtf8("L\xC3\xADnea 0"));
    QCOMPARE(memo->document()->findBlockByNumber(81).text(), QString::fromUtf8("L\xC3\xADnea 81"));
    QCOMPARE(memo->document()->findBlockByNumber(5).text(), QString());
    QCOMPARE(memo->document()->findBlockByNumber(6).text(), QString());
    QCOMPARE(child("Label2")->text(), QStringLiteral("sitio"));
    QCOMPARE(child("Label3")->text(), QString::fromUtf8("Versi\xC3\xB3n espa\xC3\xB1ola: Ana"));
}

void TestRiguardo::beepsOnBackgroundPanelsAndMemoOnly_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("at"); // in the target's coordinates
    QTest::addColumn<bool>("beeps");
    // "info" stands for the window itself, which is not looked up as a child.
    QTest::newRow("olive margin") << "info" << QPoint(4, 300) << true;
    QTest::newRow("title panel") << "Panel1" << QPoint(200, 90) << true;
    QTest::newRow("link panel") << "Panel2" << QPoint(5, 44) << true;
    QTest::newRow("memo text") << "Memo1" << QPoint(60, 40) << true;
    // A mouse event that a widget ignores passes to its parent, so the label rows also check that
    // no beep comes from a panel behind the label.
    QTest::newRow("program title") << "ProductName" << QPoint(10, 5) << false;
    QTest::newRow("visit label") << "Label1" << QPoint(5, 5) << false;
    QTest::newRow("description label") << "Label4" << QPoint(5, 5) << false;
    QTest::newRow("OK button") << "BitBtn1" << QPoint(30, 12) << false;
}

void TestRiguardo::beepsOnBackgroundPanelsAndMemoOnly()
{
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(bool, beeps);
    open();
    QWidget* widget
        = target == QLatin1String("info") ? m_window : child<QWidget>(target.toLatin1().constData());
    if (target == QLatin1String("Memo1")) {
        // A scroll area receives its mouse events through the viewport, so the click is sent there
        // and not to the memo.
        widget = child<QPlainTextEdit>("Memo1")->viewport();
    }
    QVERIFY(widget);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    // Comparing the whole list also catches a second beep, for instance one on the release.
    QCOMPARE(m_services->beeps, beeps ? QList<unsigned>({ kBeepOther }) : QList<unsigned>());
    if (target == QLatin1String("Memo1")) {
        // Beeping must not swallow the click: the memo still ends up with the focus.
        QCOMPARE(m_window->focusWidget(), child<QWidget>("Memo1"));
    }
    // The OK button is left out because clicking it closes the window.
    if (target != QLatin1String("BitBtn1")) {
        QVERIFY(m_window->isVisible());
    }
}

void TestRiguardo::linkHoverStyles()
{
    open();
    QLabel* link = child("Label2");
    QVERIFY(link->font().bold());
    QVERIFY(!link->font().underline());

    QTest::mouseMove(link, QPoint(3, 3));
    // The hover events may arrive after mouseMove() returns, so the check is retried until it
    // holds or times out.
    QTRY_VERIFY(link->font().underline());
    QVERIFY(link->font().bold());

    // Onto the panel that holds it: still underlined.
    QTest::mouseMove(child<QWidget>("Panel2"), QPoint(5, 40));
    QVERIFY(link->font().underline());

    // Back onto the olive background: bold only.
    QTest::mouseMove(m_window, QPoint(4, 300));
    // Leaving the link is not enough to remove the underline; reaching the window's own background
    // is.
    QTRY_VERIFY(!link->font().underline());
    QVERIFY(link->font().bold());
}

void TestRiguardo::linkOpensSiteClosesAndMinimises()
{
    open();
    QTest::mouseClick(child("Label2"), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(m_services->links, QStringList({ QString::fromUtf8(project::kSite) }));
    QCOMPARE(m_calls, QStringList({ QStringLiteral("minimise after 1 link(s)") }));
    QVERIFY(!m_window->isVisible());
    // The same result that Execute returns after OK, so a caller cannot tell the two ways of
    // closing apart by it.
    QCOMPARE(m_window->result(), 1);
    // The link lies on Panel2, which beeps when clicked itself.
    QVERIFY(m_services->beeps.isEmpty());
}

void TestRiguardo::enterAndEscapeClose_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestRiguardo::enterAndEscapeClose()
{
    QFETCH(int, key);
    open();
    // The key goes to the window, not to the button: QDialog turns Return into a click on the
    // default button and Escape into a rejection.
    QTest::keyClick(m_window, Qt::Key(key));
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_services->links.isEmpty());
    QVERIFY(m_calls.isEmpty());
}

void TestRiguardo::executeShowsModallyAndDestroys()
{
    QWidget owner;
    // The handler copies what it sees into these locals, because the window is gone once Execute
    // returns. okShape starts with a shape other than the expected one.
    QWidget* parentSeen = nullptr;
    Qt::CursorShape okShape = Qt::ArrowCursor;
    bool wasAbout = false;
    // Set up before Execute, which blocks until its window closes.
    uitest::ExpectModal([&](QWidget* modal) {
        auto* shown = qobject_cast<Tinfo*>(modal);
        if (!shown) {
            // Any other dialog is closed so that the modal loop can end; wasAbout then stays false
            // and the test fails instead of hanging.
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        wasAbout = true;
        parentSeen = shown->parentWidget();
        okShape = shown->okButton()->cursor().shape();
        shown->okButton()->click();
    });
    QCOMPARE(Tinfo::Execute(*m_localisation, *m_services, {}, QCursor(Qt::PointingHandCursor), &owner), 1);
    QVERIFY(wasAbout);
    QCOMPARE(parentSeen, &owner);
    QCOMPARE(okShape, Qt::PointingHandCursor);
    // findChildren() searches the whole tree below the owner, so a window merely hidden after
    // closing would be found.
    QVERIFY(owner.findChildren<Tinfo*>().isEmpty());
}

UITEST_MAIN(TestRiguardo)
#include "tst_riguardo.moc"
