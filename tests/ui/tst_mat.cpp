// The main window driven for real on the offscreen platform: the intro, the working layout, the
// texts and plot after the intro, the spin buttons and the repaint rules.
#include "cursors.h"
#include "localisation/localisation_state.h"
#include "mat/mat.h"
#include "mat/up_down.h"
#include "platform/fake_platform_services.h"
#include "uitest.h"

#include <QApplication>
#include <QBackingStore>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace quadrivia;

namespace
{

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    // Sees each event before the watched widget does and returns false, so the widget still
    // handles it. Counting therefore does not change how the widget paints.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

} // namespace

class TestMat : public QObject
{
    Q_OBJECT

private:
    // The window is built on references to this object and to the platform fake, so both must
    // outlive it. Members are destroyed in reverse order of declaration, so m_window has to stay
    // the last of the three.
    std::unique_ptr<LocalisationState> m_localisation;
    std::unique_ptr<FakePlatformServices> m_platform;
    std::unique_ptr<Tmatematica> m_window;

    // Builds a window that is still hidden and at the start of its intro. manualTimers is set so
    // that a test decides when a tick happens by calling the TimerNTimer handlers itself. The
    // returned reference is good only until m_window is reset or replaced.
    Tmatematica& make(QSize screen = QSize(1024, 768))
    {
        MatOptions options;
        options.screenSize = screen;
        options.manualTimers = true;
        m_window = std::make_unique<Tmatematica>(*m_localisation, *m_platform, options);
        return *m_window;
    }
    // Ticks the intro to its end and runs the first solution, as the timers would.
    Tmatematica& working(QSize screen = QSize(1024, 768))
    {
        m_window = uitest::WorkingWindow(*m_localisation, *m_platform, screen);
        return *m_window;
    }
    // Looks in the current m_window, so make() or working() must have run first. Tests that expect
    // a child to be gone call findChild directly instead and check for null.
    template <typename T> T* find(const char* name) { return uitest::Find<T>(m_window.get(), name); }
    QString text(const char* edit) { return find<QLineEdit>(edit)->text(); }
    QString label(const char* name) { return find<QLabel>(name)->text(); }

private slots:
    // Runs before every test and before every data row, so no language choice or recorded help
    // request carries over from one to the next.
    void init()
    {
        m_localisation = std::make_unique<LocalisationState>();
        m_platform = std::make_unique<FakePlatformServices>();
    }
    // Destroys the window while the objects it refers to still exist; the next init() then
    // replaces those.
    void cleanup() { m_window.reset(); }

    // The x values are half the width left over, rounded down: (1024 - 445) / 2 gives 289. The y
    // values lie above the middle and agree with five twelfths of the height left over: (768 -
    // 280) * 5 / 12 gives 203, where centring would give 244.
    void introWindowSizeAndPlace_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(289, 203);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(737, 333);
        QTest::newRow("800x600") << QSize(800, 600) << QPoint(177, 133);
    }
    void introWindowSizeAndPlace()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, topLeft);
        Tmatematica& w = make(screen);
        w.show();
        QCOMPARE(w.size(), QSize(445, 280));
        QCOMPARE(w.clientSize(), QSize(445, 280));
        QCOMPARE(w.pos(), topLeft);
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w.windowTitle(), QStringLiteral("Quadriway"));
        auto* title = find<QLabel>("Label1");
        QCOMPARE(title->text(), QStringLiteral("QUADRIWAY"));
        // The title is centred across the window but sits 10 pixels above the vertical middle. Its
        // measured size is used here, so the check does not depend on the font installed.
        QCOMPARE(title->y(), (280 - title->height()) / 2 - 10);
        QCOMPARE(title->x(), (445 - title->width()) / 2);
        QVERIFY(find<QLabel>("Label2")->isHidden());
        QCOMPARE(find<QLabel>("Label3")->y(), 280 - find<QLabel>("Label3")->height() - 15);
        QVERIFY(find<QWidget>("ControlBar1")->isHidden());
        QVERIFY(w.menuBar()->isHidden());
    }

    // Stops one tick short first, to show that nothing changes early: after 40 ticks both credit
    // labels are hidden and Timer1 is idle. Tick 41 shows the labels, removes Timer3 and starts
    // Timer1, which carries the intro on.
    void creditsShowOnTheFortyFirstTick()
    {
        Tmatematica& w = make();
        QVERIFY(find<QTimer>("Timer3")->isActive());
        for (int i = 0; i < 40; ++i) {
            w.Timer3Timer();
        }
        QVERIFY(find<QLabel>("Label2")->isHidden());
        QVERIFY(find<QLabel>("Label3")->isHidden());
        QVERIFY(!find<QTimer>("Timer1")->isActive());
        w.Timer3Timer();
        QCOMPARE(w.introTicks(), 41);
        QVERIFY(!find<QLabel>("Label2")->isHidden());
        QVERIFY(!find<QLabel>("Label3")->isHidden());
        // The timer object itself must be gone, not merely stopped, so findChild is expected to
        // return null.
        QVERIFY(!m_window->findChild<QTimer*>(QStringLiteral("Timer3")));
        QVERIFY(find<QTimer>("Timer1")->isActive());
    }

    // Both timers feed one tick count: 41 from Timer3 and 24 from Timer1 make 65, with the intro
    // still up. The 25th Timer1 tick makes 66 and switches the window to its working layout.
    void workingStateOnTheSixtySixthTick()
    {
        Tmatematica& w = make();
        w.show();
        for (int i = 0; i < 41; ++i) {
            w.Timer3Timer();
        }
        for (int i = 0; i < 24; ++i) {
            w.Timer1Timer();
        }
        QCOMPARE(w.introTicks(), 65);
        QVERIFY(!w.plotReady());
        QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("Label1")));
        w.Timer1Timer();
        QCOMPARE(w.introTicks(), 66);
        QVERIFY(w.plotReady());
        for (const char* gone : { "Label1", "Label2", "Label3" }) {
            QVERIFY2(!m_window->findChild<QLabel*>(QLatin1String(gone)), gone);
        }
        QVERIFY(!m_window->findChild<QTimer*>(QStringLiteral("Timer1")));
        QVERIFY(find<QTimer>("Timer5")->isActive());
        // The intro window is frameless; the working one must have a frame, be maximised and still
        // be visible. Changing window flags hides a widget in Qt, so visibility is checked after
        // the change.
        QVERIFY(!(w.windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        // Window managers that honour the hints maximise only a window that offers the box.
        QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w.isVisible());
        QVERIFY(!w.menuBar()->isHidden());
        QVERIFY(find<QMenu>("Ambiente1")->menuAction()->isVisible());
        QVERIFY(find<QMenu>("N1")->menuAction()->isVisible());
        for (const char* shown : { "Panel1", "Label4", "Label5", "Label6", "Label7", "ControlBar1" }) {
            QVERIFY2(!find<QWidget>(shown)->isHidden(), shown);
        }
        // The switch to the working layout does not compute a solution by itself. The first run
        // belongs to Timer5, which then stops. The later check allows more than one run because
        // painting the window also runs the solution.
        QCOMPARE(w.updateSolutionRuns(), 0);
        w.Timer5Timer();
        QVERIFY(!find<QTimer>("Timer5")->isActive());
        QVERIFY(w.updateSolutionRuns() >= 1);
    }

    void plotIsSetUpFromTheClientArea()
    {
        Tmatematica& w = working(QSize(1024, 768));
        // The maximised window has 768 - 28 = 740 pixels of height, and what the client area lacks
        // of that is the menu bar. Its height depends on style and font, so it is measured rather
        // than assumed.
        const int menu = 768 - 28 - w.clientSize().height();
        QVERIFY(menu > 0);
        // The raster takes the client height before the menu bar showed, the origin after.
        QCOMPARE(w.plot().PlotBitmap.width(), 512);
        QCOMPARE(w.plot().PlotBitmap.height(), 740);
        QCOMPARE(w.plot().OriginX, 256);
        // The raster is half the client width, 1024 / 2 = 512, and OriginX is half of that.
        // OriginY halves the smaller height left under the menu bar: with a bar of 20 pixels it
        // would be 360, not 370.
        QCOMPARE(w.plot().OriginY, (740 - menu) / 2);
        // The window paints the raster itself, not a copy of it.
        QCOMPARE(static_cast<const void*>(w.plotImage().constBits()),
            static_cast<const void*>(w.plot().PlotBitmap.data()));
    }

    void layoutForAKnownClientAreaAndFont()
    {
        // Measure the menu bar once, then choose the screen that leaves a 1024 x 700 client area.
        const int menu = 768 - 28 - working(QSize(1024, 768)).clientSize().height();
        // Assigning a new window would construct it before the old one is destroyed. Resetting
        // first keeps the two from existing together.
        m_window.reset();
        Tmatematica& w = make(QSize(1024, 700 + 28 + menu));
        // A window font whose "I" is 13 pixels high.
        QFont font = w.font();
        int pixels = 6;
        // Tries pixel sizes 6 to 29 and keeps the first whose line height is 13. If the loop runs
        // out, pixels is 30 and the test is skipped, as the expected positions hold only for that
        // line height.
        for (; pixels < 30; ++pixels) {
            font.setPixelSize(pixels);
            if (QFontMetrics(font).height() == 13) {
                break;
            }
        }
        if (pixels == 30) {
            QSKIP("no font size with a 13-pixel line here");
        }
        // The font has to be in place before the intro ends, because the last tick lays out the
        // labels from the text height.
        w.setFont(font);
        QCOMPARE(w.textHeight(), 13);
        w.show();
        for (int i = 0; i < 41; ++i) {
            w.Timer3Timer();
        }
        for (int i = 0; i < 25; ++i) {
            w.Timer1Timer();
        }
        QCOMPARE(w.clientSize(), QSize(1024, 700));
        struct Row {
            const char* name;
            int top, left;
        };
        // Positions for a 1024 x 700 client area. The label tops start at 700 / 3 = 233 and go
        // down by 39, three lines of 13 pixels; Panel1 is at 700 / 6 = 116. The labels' left edge,
        // 532, is 20 pixels to the right of the 512-pixel raster.
        const Row table[] = { { "Panel1", 116, 676 }, { "Label6", 233, 532 }, { "Label7", 272, 532 },
            { "Label4", 311, 532 }, { "Label5", 350, 532 } };
        for (const Row& row : table) {
            QCOMPARE(find<QWidget>(row.name)->pos(), QPoint(row.left, row.top));
        }
    }

    // Until the working layout is reached there is no raster, so a paint must neither compute nor
    // draw. The loop calls Timer3Timer four times beyond the 41 ticks after which its timer is
    // gone, so the handler must also bear those calls.
    void paintDuringTheIntroRunsNothing()
    {
        Tmatematica& w = make();
        w.show();
        for (int i = 0; i < 45; ++i) {
            w.Timer3Timer();
            w.repaint();
        }
        w.grab();
        QCOMPARE(w.updateSolutionRuns(), 0);
        QCOMPARE(w.plot().PlotBitmap.width(), 0);
    }

    // The starting values are a = 1, b = -2, c = -3. The discriminant is 4 + 12 = 16, so the roots
    // are (2 - 4) / 2 = -1 and (2 + 4) / 2 = 3. With a above zero the curve is positive outside
    // the roots and negative between them, which is what Label4 and Label5 say.
    void firstTextsAfterTheIntro()
    {
        Tmatematica& w = working();
        QCOMPARE(text("a"), QStringLiteral("1.00"));
        QCOMPARE(text("b"), QStringLiteral("-2.00"));
        QCOMPARE(text("c"), QStringLiteral("-3.00"));
        QCOMPARE(label("Label6"), QStringLiteral("  a = 1.0000  "));
        QCOMPARE(label("Panel1"), QString::fromUtf8("y = 1.00 x² -2.00 x -3.00"));
        QCOMPARE(label("Label7"), QString::fromUtf8("  Δ = 16.0000  "));
        QCOMPARE(
            label("Label4"), QString::fromUtf8("  ax² + bx + c > 0    for    x < -1.0000 ;  x > 3.0000  "));
        QCOMPARE(
            label("Label5"), QString::fromUtf8("  ax² + bx + c < 0    for      -1.0000 <  x  < 3.0000  "));
        // Plain text matters because the lines contain < and >, which automatic format detection
        // could take for markup.
        for (const char* name : { "Label4", "Label5", "Label6", "Label7", "Panel1" }) {
            QCOMPARE(find<QLabel>(name)->textFormat(), Qt::PlainText);
        }
        const PlotState& plot = w.plot();
        // This is the lowest point of the parabola: x = 1 gives y = -4, and at 20 pixels to the
        // unit that is 20 to the right of the origin and 80 below it. Raster rows count downwards,
        // hence the plus sign. The white point is on the vertical axis, far from the curve, which
        // crosses it at -3.
        QCOMPARE(w.plotImage().pixel(plot.OriginX + 20, plot.OriginY + 80), QColor(255, 255, 0).rgb());
        QCOMPARE(w.plotImage().pixel(plot.OriginX, plot.OriginY - 200), QColor(255, 255, 255).rgb());
    }

    // The press is itself the first step and each repeatStep() adds one. Steps 1 to 10 move by
    // 0.01, from 1.01 to 1.10; from step 11 on they move by 0.05, giving 1.15 and 1.20. The
    // release sets the count back to 0, so the next click moves by 0.01 again.
    void heldSpinnerSpeedsUpAfterTenStepsAndReleaseResets()
    {
        Tmatematica& w = working();
        auto* pa = find<UpDown>("pa");
        QStringList seen;
        QTest::mousePress(pa, Qt::LeftButton, {}, QPoint(8, 4));
        seen << text("a");
        for (int i = 0; i < 11; ++i) {
            pa->repeatStep();
            seen << text("a");
        }
        QCOMPARE(seen,
            QStringList({ "1.01", "1.02", "1.03", "1.04", "1.05", "1.06", "1.07", "1.08", "1.09", "1.10",
                "1.15", "1.20" }));
        QCOMPARE(label("Label6"), QStringLiteral("  a = 1.2000  "));
        QCOMPARE(w.stepper().ClickCount(), 12);
        QTest::mouseRelease(pa, Qt::LeftButton, {}, QPoint(8, 4));
        QCOMPARE(w.stepper().ClickCount(), 0);
        QCOMPARE(pa->heldDirection(), 0);
        QTest::mouseClick(pa, Qt::LeftButton, {}, QPoint(8, 4));
        QCOMPARE(text("a"), QStringLiteral("1.21"));
        // A held b, released, leaves c at single steps.
        auto* pb = find<UpDown>("pb");
        // A point at y = 17 hits the lower arrow, one at y = 4 the upper. Twelve steps down take b
        // by 10 * 0.01 + 2 * 0.05 = 0.20, from -2.00 to -2.20.
        QTest::mousePress(pb, Qt::LeftButton, {}, QPoint(8, 17));
        for (int i = 0; i < 11; ++i) {
            pb->repeatStep();
        }
        QTest::mouseRelease(pb, Qt::LeftButton, {}, QPoint(8, 17));
        QCOMPARE(text("b"), QStringLiteral("-2.20"));
        QTest::mouseClick(find<UpDown>("pc"), Qt::LeftButton, {}, QPoint(7, 4));
        QCOMPARE(text("c"), QStringLiteral("-2.99"));
    }

    // The tool strip's controls sit at the pixels the window places them at, whole, inside the
    // strip.
    void toolStripControlsSitAtTheirPixels()
    {
        working();
        auto* strip = find<QWidget>("ControlBar1");
        QCOMPARE(strip->height(), 28);
        const auto at = [strip](QWidget* w) { return w->mapTo(strip, QPoint(0, 0)); };
        QCOMPARE(at(find<QWidget>("a")), QPoint(11, 2));
        QCOMPARE(at(find<QWidget>("pa")), QPoint(49, 2));
        auto* aiuto = find<QToolButton>("aiuto");
        QCOMPARE(at(aiuto), QPoint(201, 2));
        // The strip is 28 pixels high and the button starts at 2, so it may be at most 26 high
        // before its lower edge is cut off.
        QVERIFY2(at(aiuto).y() + aiuto->height() <= 28, qPrintable(QString::number(aiuto->height())));
    }

    // Whatever button goes up over a spinner, the fast steps end.
    void anyButtonReleasedOverASpinnerResetsTheSteps_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    void anyButtonReleasedOverASpinnerResetsTheSteps()
    {
        QFETCH(int, button);
        Tmatematica& w = working();
        auto* pa = find<UpDown>("pa");
        QTest::mousePress(pa, Qt::LeftButton, {}, QPoint(8, 4));
        for (int i = 0; i < 11; ++i) {
            pa->repeatStep();
        }
        QCOMPARE(w.stepper().ClickCount(), 12);
        // The left button is still down here. Releasing another one already clears the count; the
        // left release that follows is what the check on heldDirection() waits for.
        QTest::mouseRelease(pa, Qt::MouseButton(button), {}, QPoint(8, 4));
        QCOMPARE(w.stepper().ClickCount(), 0);
        QTest::mouseRelease(pa, Qt::LeftButton, {}, QPoint(8, 4));
        QCOMPARE(pa->heldDirection(), 0);
    }

    // A release that can no longer arrive: the hold ends as if it had.
    void aHeldSpinnerStopsWhenTheReleaseCannotArrive_data()
    {
        QTest::addColumn<int>("loss");
        QTest::newRow("window deactivated") << int(QEvent::WindowDeactivate);
        QTest::newRow("mouse grab lost") << int(QEvent::UngrabMouse);
        QTest::newRow("focus lost") << int(QEvent::FocusOut);
    }
    // The press and one repeat take b from -2.00 to -1.98. The event is then sent in place of a
    // release, and it must both end the hold and clear the step count.
    void aHeldSpinnerStopsWhenTheReleaseCannotArrive()
    {
        QFETCH(int, loss);
        Tmatematica& w = working();
        auto* pb = find<UpDown>("pb");
        pb->setFocus();
        QTest::mousePress(pb, Qt::LeftButton, {}, QPoint(8, 4));
        pb->repeatStep();
        QCOMPARE(text("b"), QStringLiteral("-1.98"));
        if (loss == QEvent::FocusOut) {
            // Focus handlers receive a QFocusEvent, so a bare QEvent of this type would be read as
            // an object it is not. The other two types carry no extra data and can be sent as
            // plain events.
            QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(pb, &out);
        } else {
            QEvent event { static_cast<QEvent::Type>(loss) };
            QApplication::sendEvent(pb, &event);
        }
        QCOMPARE(pb->heldDirection(), 0);
        QCOMPARE(w.stepper().ClickCount(), 0);
        // Three repeat delays for a step that must not come (a fixed wait: there is nothing to
        // wait for, and a slow machine can only make the check miss a fault, never fail).
        QTest::qWait(3 * UpDown::kRepeatDelayMs);
        QCOMPARE(text("b"), QStringLiteral("-1.98"));
    }

    // From -3.00, ten steps of 0.01 reach -2.90 and 178 steps of 0.05 then land exactly on 6.00.
    // The check inside the loop also ends it should the value stick before the limit, where it
    // would otherwise spin forever.
    void theEndOfTheRangeStopsAtSix()
    {
        Tmatematica& w = working();
        auto* pc = find<UpDown>("pc");
        QTest::mousePress(pc, Qt::LeftButton, {}, QPoint(7, 4));
        while (text("c") != QStringLiteral("6.00")) {
            const QString before = text("c");
            pc->repeatStep();
            QVERIFY2(text("c") != before, "a step inside the range moved nothing");
        }
        // At the limit a step must change nothing, and it must not run the solution again either.
        // Position() counts in hundredths, so 6.00 is 600.
        const int runs = w.updateSolutionRuns();
        pc->repeatStep();
        pc->repeatStep();
        QCOMPARE(text("c"), QStringLiteral("6.00"));
        QCOMPARE(w.stepper().Position(Coefficient::C), 600);
        QCOMPARE(w.updateSolutionRuns(), runs);
        QTest::mouseRelease(pc, Qt::LeftButton, {}, QPoint(7, 4));
    }

    // Stepping down from 1.00 gives 0.90 after ten steps and 0.00 after 18 more of 0.05. A value a
    // hair below zero would print as -0.00; the check in the loop rejects that, and also stops the
    // loop if a passes zero. With a at 0 the x² term disappears from Panel1 and the discriminant
    // line is empty.
    void zeroReadsWithoutAMinusSign()
    {
        working();
        auto* pa = find<UpDown>("pa");
        QTest::mousePress(pa, Qt::LeftButton, {}, QPoint(8, 17));
        while (find<QLineEdit>("a")->text() != QStringLiteral("0.00")) {
            QVERIFY(!text("a").startsWith(QLatin1Char('-')));
            pa->repeatStep();
        }
        QTest::mouseRelease(pa, Qt::LeftButton, {}, QPoint(8, 17));
        QCOMPARE(label("Label6"), QStringLiteral("  a = 0.0000  "));
        QCOMPARE(label("Panel1"), QStringLiteral("y = -2.00 x -3.00"));
        QCOMPARE(label("Label7"), QString());
        // An empty line shows no patch of its black background on the window.
        QCOMPARE(find<QLabel>("Label7")->width(), 0);
    }

    // Arrow keys move by 0.01 and Page Up by 0.05: -2.00, -1.99, -1.94, -1.95. Key steps leave the
    // click count at 0, so they do not bring on the fast steps of a held button.
    void keysStepTheFocusedSpinner()
    {
        Tmatematica& w = working();
        auto* pb = find<UpDown>("pb");
        pb->setFocus();
        QTest::keyClick(pb, Qt::Key_Up);
        QCOMPARE(text("b"), QStringLiteral("-1.99"));
        QTest::keyClick(pb, Qt::Key_PageUp);
        QCOMPARE(text("b"), QStringLiteral("-1.94"));
        QTest::keyClick(pb, Qt::Key_Down);
        QCOMPARE(text("b"), QStringLiteral("-1.95"));
        QCOMPARE(w.stepper().ClickCount(), 0);
    }

    // Page Up takes c from -3.00 to 1.05 in 81 steps of 0.05. The discriminant is then 4 - 4.20 =
    // -0.20, so there are no real roots and, with a above zero, the curve stays positive. The sign
    // expected in Label7 is the true minus character, not the ASCII hyphen found in the edit
    // fields.
    void discriminantShowsWhatTheSymbolTypefaceDraws()
    {
        working();
        auto* pc = find<UpDown>("pc");
        pc->setFocus();
        while (text("c") != QStringLiteral("1.05")) {
            QTest::keyClick(pc, Qt::Key_PageUp);
        }
        QCOMPARE(label("Label7"), QString::fromUtf8("  Δ = −0.2000  "));
        QCOMPARE(label("Label4"), QStringLiteral("  ax\u00B2 + bx + c > 0      always  "));
        QCOMPARE(label("Label5"), QStringLiteral("  ax\u00B2 + bx + c < 0      never  "));
    }

    void announcedModalGoesToTheTest()
    {
        bool handled = false;
        // Must be announced before exec(), which does not return until the dialog closes.
        uitest::ExpectModal([&handled](QWidget* modal) {
            handled = true;
            modal->close();
        });
        QDialog dialog;
        dialog.setModal(true);
        QTimer::singleShot(2000, &dialog, &QDialog::reject); // never needed when the fixture works
        dialog.exec();
        QVERIFY(handled);
    }

    // The working window is shown again maximised at the end of the intro. Told before its first
    // paint that it is not (a window manager that lost the request as it withdrew the hidden
    // window), it asks again; once it has painted, a state the user chose stays.
    void aLostMaximiseIsAskedForAgainUntilTheFirstPaint()
    {
        Tmatematica& lost = working();
        QVERIFY(lost.windowState() & Qt::WindowMaximized);
        lost.setWindowState(lost.windowState() & ~Qt::WindowMaximized);
        QVERIFY(lost.windowState() & Qt::WindowMaximized);

        Tmatematica& restored = working();
        const int runs = restored.updateSolutionRuns();
        QTRY_VERIFY(restored.updateSolutionRuns() > runs); // the first paint
        restored.setWindowState(restored.windowState() & ~Qt::WindowMaximized);
        QVERIFY(!(restored.windowState() & Qt::WindowMaximized));
    }

    // The layout is fixed once, when the intro ends. One size tried is narrower than the 512-pixel
    // raster and the other much larger than the starting window, and neither may move a label or
    // change the plot.
    void resizingMovesNothing()
    {
        Tmatematica& w = working();
        const char* names[] = { "Panel1", "Label4", "Label5", "Label6", "Label7" };
        QList<QPoint> before;
        for (const char* name : names) {
            before << find<QWidget>(name)->pos();
        }
        const PlotState plot = w.plot();
        // The working window is maximised, so it is returned to its normal state before being
        // given sizes of its own.
        w.showNormal();
        w.resize(500, 400);
        QCoreApplication::processEvents();
        w.resize(1600, 1000);
        QCoreApplication::processEvents();
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(find<QWidget>(names[i])->pos(), before[i]);
        }
        QCOMPARE(w.plot().OriginX, plot.OriginX);
        QCOMPARE(w.plot().OriginY, plot.OriginY);
        QCOMPARE(w.plot().PlotRect, plot.PlotRect);
        QCOMPARE(w.plot().PlotBitmap.width(), plot.PlotBitmap.width());
    }

    void aRepaintComesToRest()
    {
        Tmatematica& w = working();
        QWidget* client = w.centralWidget();
        PaintCounter counter;
        client->installEventFilter(&counter);
        // The paints the window asked for on showing, all delivered: a round of events paints nothing.
        QVERIFY(QTest::qWaitFor([&] {
            const int before = counter.paints;
            QCoreApplication::processEvents();
            return counter.paints == before;
        }));
        counter.paints = 0;
        const int runs = w.updateSolutionRuns();
        client->update();
        QTRY_VERIFY(counter.paints >= 1);
        // A while for paints that must not come: on a slow machine it can only miss a fault.
        QTest::qWait(200);
        // One paint for the request; a text that does not change must not ask for more.
        QVERIFY2(counter.paints <= 2, qPrintable(QString::number(counter.paints)));
        QVERIFY(w.updateSolutionRuns() > runs);
        client->removeEventFilter(&counter);
    }

    // A spinner step computes the texts and draws the plot once; the paint it asks for copies
    // that raster, and a paint with nothing changed draws nothing. The raster still holds what a
    // fresh drawing gives, and a change of language reaches the texts at the next run.
    void oneDrawPerSpinnerStep()
    {
        Tmatematica& w = working();
        QCoreApplication::processEvents(); // the paints the intro asked for
        QWidget* client = w.centralWidget();
        const QRect plotArea = w.plotImage().rect();
        struct Step {
            const char* spinner;
            QPoint at; // upper or lower arrow
            const char* edit;
            const char* text;
        };
        const Step steps[] = { { "pa", QPoint(8, 4), "a", "1.01" }, { "pb", QPoint(8, 17), "b", "-2.01" },
            { "pc", QPoint(7, 4), "c", "-2.99" }, { "pa", QPoint(8, 17), "a", "1.00" } };
        for (const Step& step : steps) {
            const int draws = w.plotDraws();
            const int runs = w.updateSolutionRuns();
            QTest::mouseClick(find<UpDown>(step.spinner), Qt::LeftButton, {}, step.at);
            QCOMPARE(text(step.edit), QLatin1String(step.text));
            // repaint() paints at once instead of queueing, so the paint's run is already counted
            // when the next line reads it.
            client->repaint(plotArea);
            QVERIFY(w.updateSolutionRuns() >= runs + 2); // the step's run and the paint's
            QCOMPARE(w.plotDraws(), draws + 1);
        }
        PlotState fresh = w.plot();
        // Draws the current coefficients into a copy of the plot state, outside the window's own
        // draw count, as the reference for the window's raster.
        DrawPlot(fresh, w.stepper().CoeffA(), w.stepper().CoeffB(), w.stepper().CoeffC());
        QVERIFY(fresh.PlotBitmap.pixels() == w.plot().PlotBitmap.pixels());

        // The coefficients are unchanged from here on. Neither a full repaint, nor a direct run,
        // nor the new language below may add to this count.
        const int draws = w.plotDraws();
        client->repaint();
        w.UpdateSolution();
        QCOMPARE(w.plotDraws(), draws);

        const QString english = label("Label4");
        w.Italiano1Click();
        QCOMPARE(label("Label4"), english); // the solution lines wait for the next run
        // The run rebuilds the lines in the new language. The word is looked up in the
        // localisation rather than written out here, and is expected with four spaces on either
        // side.
        w.UpdateSolution();
        const QString forWord = QString::fromLatin1(m_localisation->common(Common::ForWord));
        QVERIFY(label("Label4") != english);
        QVERIFY2(label("Label4").contains(QLatin1String("    ") + forWord + QLatin1String("    ")),
            qPrintable(label("Label4")));
        QCOMPARE(w.plotDraws(), draws);
    }

    // After steps painted the way the event loop paints them (only what each step changed), the
    // window shows exactly the raster a fresh drawing gives, and every result label has the size
    // of its text.
    void stepsRepaintWhatChanged()
    {
        Tmatematica& w = working();
        QCoreApplication::processEvents();
        QWidget* client = w.centralWidget();
        const struct {
            const char* spinner;
            QPoint at;
        } steps[] = { { "pa", QPoint(8, 4) }, { "pb", QPoint(8, 17) }, { "pc", QPoint(7, 4) },
            { "pc", QPoint(7, 4) }, { "pa", QPoint(8, 17) }, { "pa", QPoint(8, 17) },
            { "pb", QPoint(8, 4) } };
        QBackingStore* store = w.backingStore();
        // The cast to QImage further down is valid only if the backing store really paints into an
        // image, so that is required first.
        QVERIFY(store && store->paintDevice() && store->paintDevice()->devType() == QInternal::Image);
        for (const auto& step : steps) {
            QTest::mouseClick(find<UpDown>(step.spinner), Qt::LeftButton, {}, step.at);
            // Delivers the queued paints, so only the areas the step marked as changed are
            // painted. A forced full repaint would hide an area that was not marked.
            QCoreApplication::processEvents();

            PlotState fresh = w.plot();
            DrawPlot(fresh, w.stepper().CoeffA(), w.stepper().CoeffB(), w.stepper().CoeffC());
            QVERIFY(fresh.PlotBitmap.pixels() == w.plot().PlotBitmap.pixels());

            const QImage& shown = *static_cast<QImage*>(store->paintDevice());
            const QPoint at = client->mapTo(&w, QPoint(0, 0));
            // Leaves out the top 28 rows, which the tool strip covers, and stops at the shorter of
            // raster and client area: the raster was sized before the menu bar took its share and
            // is the taller one. The rectangle is in client coordinates, so it is shifted by the
            // client's place in the window before reading the backing store.
            const QRect below(
                0, 28, w.plotImage().width(), qMin(w.plotImage().height(), client->height()) - 28);
            QCOMPARE(shown.copy(below.translated(at)).convertToFormat(QImage::Format_RGB32),
                w.plotImage().copy(below).convertToFormat(QImage::Format_RGB32));
            for (const char* name : { "Label4", "Label5", "Label6", "Label7" }) {
                auto* result = find<QLabel>(name);
                QCOMPARE(result->size(), result->sizeHint());
            }
        }
    }

    // The plot reaches a 32-bit picture by writing its memory directly and any other picture
    // through the paint engine; both must show the raster, at any offset, and nothing outside
    // the region asked for.
    void plotPaintsAlikeIntoEveryPicture_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("32-bit") << int(QImage::Format_RGB32) << QPoint(1, 1);
        QTest::newRow("32-bit, offset") << int(QImage::Format_ARGB32_Premultiplied) << QPoint(13, 7);
        // The exact comparison works at 16 bits only for colours that survive the loss of depth,
        // such as pure white, yellow and the red used as filling.
        QTest::newRow("16-bit") << int(QImage::Format_RGB16) << QPoint(5, 3);
    }
    void plotPaintsAlikeIntoEveryPicture()
    {
        QFETCH(int, format);
        QFETCH(QPoint, offset);
        Tmatematica& w = working();
        QTest::mouseClick(find<UpDown>("pa"), Qt::LeftButton, {}, QPoint(8, 4));
        QWidget* client = w.centralWidget();
        const QRect asked(40, 60, 150, 200);
        QImage picture(client->size() + QSize(20, 20), static_cast<QImage::Format>(format));
        // Red marks what the paint did not touch. The offsets are at least 1 in both directions,
        // so the pixel diagonally before the target is still inside the picture: for offset (1, 1)
        // it is (0, 0).
        picture.fill(Qt::red);
        // The empty flags leave out child widgets and the window background, so only the client's
        // own painting arrives in the picture.
        client->render(&picture, offset, QRegion(asked), {});
        const QImage shown = picture.convertToFormat(QImage::Format_RGB32);
        // The region's corner lands on the offset.
        const QRect target(offset, asked.size());
        QCOMPARE(shown.copy(target), w.plotImage().copy(asked).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(shown.pixel(target.topLeft() - QPoint(1, 1)), QColor(Qt::red).rgb());
        QCOMPARE(shown.pixel(target.bottomRight() + QPoint(1, 1)), QColor(Qt::red).rgb());
    }

    void helpButtonWearsTheHand()
    {
        working();
        auto* aiuto = find<QToolButton>("aiuto");
        QCOMPARE(aiuto->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(aiuto->cursor().hotSpot(), QPoint(0, 0));
        QCOMPARE(aiuto->cursor().pixmap().size(), QSize(32, 32));
        QVERIFY(IsCursorRegistered(kHandCursor));
        QVERIFY(!aiuto->icon().isNull());
        QCOMPARE(aiuto->toolTip(), QStringLiteral("help"));
        // The click ends in the platform fake, which records the request, so the test can check
        // the help file and the number passed with it.
        aiuto->click();
        QCOMPARE(m_platform->helpRequests.size(), 1);
        QCOMPARE(m_platform->helpRequests.first().data, 301);
        QCOMPARE(m_platform->helpRequests.first().file, QStringLiteral("Quadriway.hlp"));
    }

    // Leaves manualTimers at its default, so the ticks come from the event loop, and must arrive
    // at the same 66 as the tests that tick by hand. The waits end as soon as their condition
    // holds; the timeouts only bound a run that never gets there.
    void theRealTimersRunTheIntro()
    {
        MatOptions options;
        options.screenSize = QSize(1024, 768);
        m_window = std::make_unique<Tmatematica>(*m_localisation, *m_platform, options);
        m_window->show();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->plotReady(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->updateSolutionRuns() >= 1, 5000);
        QCOMPARE(m_window->introTicks(), 66);
        QCOMPARE(label("Label6"), QStringLiteral("  a = 1.0000  "));
    }
};

UITEST_MAIN(TestMat)
#include "tst_mat.moc"
