#include "mat/mat.h"

#include "access/access.h"
#include "calcolatrice/calcolatrice_state.h"
#include "classroom/plot_sound.h"
#include "classroom/plot_words.h"
#include "cursors.h"
#include "generale/evaluator.h"
#include "localisation/locale_table.h"
#include "localisation/localisation_state.h"
#include "localisation/project_info.h"
#include "mat/plot_explorer.h"
#include "mat/plot_view.h"
#include "mat/result_label.h"
#include "mat/up_down.h"
#include "platform/platform_services.h"
#include "platform/sound_output.h"
#include "platform/text_bridge.h"
#include "platform/window_style.h"
#include "solver/solution_texts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <bit>
#include <optional>

namespace quadrivia
{

namespace
{

const QColor kBlue(0, 0, 255);
const QColor kCreditsColor(0, 255, 255);

// The solution lines of "> 0" and "< 0" wear the colours of the curve where the trinomial is
// positive and where it is not.
QColor PlotColor(PlotColour colour)
{
    return QColor::fromRgb(PaletteColour(colour));
}

constexpr int kIntroClientWidth = 445;
constexpr int kIntroClientHeight = 280;
constexpr int kTaskBarAllowance = 28; // the working window leaves this much of the screen's foot free
constexpr int kControlBarHeight = 28;
constexpr int kHelpTopicToolbar = 301;

void SetColors(QWidget* widget, const QColor& text, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Our tool strips place their controls at given pixels inside the 28-pixel strip. Qt's tool bars
// keep the style's frame and item margin around their controls, which would move every control a
// few pixels and push the help button's last row out of the strip.
void FlushToolBar(QToolBar* bar)
{
    bar->layout()->setContentsMargins(0, 0, 0, 0);
    bar->adjustSize();
}

template <typename Label = QLabel>
Label* MakeLabel(
    QWidget* parent, const char* name, const QFont& font, const QColor& text, const QColor& background)
{
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText); // table and file texts are never markup
    label->setFont(font);
    SetColors(label, text, background);
    return label;
}

// A label's text, set only when it differs: the texts are rewritten inside the paint of the
// window, and a label that repainted for an unchanged text would keep the window painting.
// Labels size themselves to their text, from the line they will paint where they can; a panel
// keeps its size. Set quietly, screen readers hear of the change only when told later.
void SetText(ResultLabel* label, const QString& text, bool sizeToText, bool quietly)
{
    if (label->text() == text) {
        return;
    }
    if (quietly) {
        access::SetResultTextQuietly(label, text);
    } else {
        access::SetResultText(label, text);
    }
    if (sizeToText) {
        if (const std::optional<QSize> size = label->textSize()) {
            label->resize(*size);
        } else {
            label->adjustSize();
        }
    }
}

// The discriminant's label uses the Symbol typeface, which draws Latin letters as Greek ones
// and the hyphen as a minus sign; we show the characters it would draw.
QString AsSymbolTypeface(const std::string& bytes)
{
    static const char16_t kUpper[26] = { 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397,
        0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4,
        0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396 };
    static const char16_t kLower[26] = { 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7,
        0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4,
        0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6 };
    QString text = FromCp1252(bytes);
    for (QChar& ch : text) {
        const char16_t u = ch.unicode();
        if (u >= 'A' && u <= 'Z') {
            ch = QChar(kUpper[u - 'A']);
        } else if (u >= 'a' && u <= 'z') {
            ch = QChar(kLower[u - 'a']);
        } else if (u == '-') {
            ch = QChar(0x2212);
        }
    }
    return text;
}

} // namespace

Tmatematica::Tmatematica(
    LocalisationState& localisation, PlatformServices& platform, MatOptions options, QWidget* parent)
    : QMainWindow(parent)
    , m_localisation(localisation)
    , m_platform(platform)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("matematica"));
    // Before any widget exists, so that assistive tools meet the spinners and result texts
    // through our own accessibility interfaces.
    access::Install();
    InitMainResources();
    if (m_options.evaluator) {
        m_evaluator = m_options.evaluator;
    } else {
        m_ownEvaluator = std::make_unique<EvaluatorState>();
        m_evaluator = m_ownEvaluator.get();
    }
    if (m_options.calculatorMemory) {
        m_calculatorMemory = m_options.calculatorMemory;
    } else {
        m_ownCalculatorMemory = std::make_unique<CalcolatriceState>();
        m_calculatorMemory = m_ownCalculatorMemory.get();
    }
    ImageList1 = std::make_unique<ImageList>();
    buildWidgets();
    buildMenu();
    qApp->installEventFilter(this);
    FormCreate();
    Timer3->start(interval(1));
}

Tmatematica::~Tmatematica() = default;

int Tmatematica::interval(int milliseconds) const
{
    constexpr int kNever = 24 * 60 * 60 * 1000;
    return m_options.manualTimers ? kNever : milliseconds;
}

QSize Tmatematica::screenSize() const
{
    if (m_options.screenSize.isValid()) {
        return m_options.screenSize;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

QSize Tmatematica::clientSize()
{
    // Read while the window is hidden, when its layout has not yet placed the client area: the
    // window less the menu bar, when the menu bar is shown.
    int menuHeight = 0;
    if (!menuBar()->isHidden()) {
        menuHeight = menuBar()->heightForWidth(width());
        if (menuHeight < 0) {
            menuHeight = menuBar()->sizeHint().height();
        }
    }
    return { width(), height() - menuHeight };
}

int Tmatematica::textHeight() const
{
    return QFontMetrics(font()).height();
}

void Tmatematica::buildWidgets()
{
    setFont(FamilyFont(QStringLiteral("MS Sans Serif"), 11));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    m_client = new PlotView(this);
    m_client->setBeforePaint([this](const QRegion& painted) { FormPaint(painted); });
    setCentralWidget(m_client);
    m_client->setBackground(Qt::white, kBlue);

    Label1 = MakeLabel(m_client, "Label1", FamilyFont(QStringLiteral("Arial"), 48), Qt::white, kBlue);
    Label1->setAutoFillBackground(false);
    const QFont credits = FamilyFont(QStringLiteral("MS Sans Serif"), 16, true, true);
    Label2 = MakeLabel(m_client, "Label2", credits, kCreditsColor, kBlue);
    Label3 = MakeLabel(m_client, "Label3", credits, kCreditsColor, kBlue);
    Label2->setText(FromCp1252(project::kAuthors));
    Label2->adjustSize();
    Label2->hide();
    Label3->setText(FromCp1252(project::kSchool));
    Label3->adjustSize();
    Label3->hide();

    const QFont results = FamilyFont(QStringLiteral("MS Sans Serif"), 11, true);
    Label4 = MakeLabel<ResultLabel>(m_client, "Label4", results, PlotColor(PlotColour::Aqua), Qt::black);
    Label5 = MakeLabel<ResultLabel>(m_client, "Label5", results, PlotColor(PlotColour::Yellow), Qt::black);
    Label6 = MakeLabel<ResultLabel>(m_client, "Label6", results, Qt::white, Qt::black);
    Label7 = MakeLabel<ResultLabel>(m_client, "Label7", results, Qt::white, Qt::black);
    Panel1 = MakeLabel<ResultLabel>(m_client, "Panel1", results, kNavy, kSilver);
    Panel1->setFixedSize(185, 41);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAlignment(Qt::AlignCenter);
    for (ResultLabel* label : { Label4, Label5, Label6, Label7, Panel1 }) {
        label->fillBackgroundInPaint();
        access::MarkResultText(label);
        label->hide();
    }

    // The words beside the solution lines that say which colour of the curve means which sign:
    // the lines wear the curve's colours, and colour alone tells nothing to a pupil who cannot
    // tell the two apart.
    m_legendAqua = MakeLabel(m_client, "LegendAqua", results, PlotColor(PlotColour::Aqua), Qt::black);
    m_legendYellow = MakeLabel(m_client, "LegendYellow", results, PlotColor(PlotColour::Yellow), Qt::black);
    for (QLabel* legend : { m_legendAqua, m_legendYellow }) {
        access::MarkNote(legend);
        legend->hide();
    }

    ControlBar1 = new QWidget(m_client);
    ControlBar1->setObjectName(QStringLiteral("ControlBar1"));
    SetColors(ControlBar1, Qt::black, kSilver);
    m_client->spanTop(ControlBar1, kControlBarHeight);
    QToolBar* toolBar3 = buildToolBar3();
    toolBar3->move(11, 2);
    auto* toolBar1 = new QToolBar(ControlBar1);
    toolBar1->setObjectName(QStringLiteral("ToolBar1"));
    toolBar1->setMovable(false);
    toolBar1->setIconSize(QSize(16, 16));
    aiuto = new QToolButton(toolBar1);
    aiuto->setObjectName(QStringLiteral("aiuto"));
    aiuto->setAutoRaise(true);
    aiuto->setIcon(ImageList1->icon(ImageList::kHelpButton));
    connect(aiuto, &QToolButton::clicked, this, &Tmatematica::aiutoClick);
    toolBar1->addWidget(aiuto);
    // The curve heard: a note, in the font that has one.
    m_soundButton = new QToolButton(toolBar1);
    m_soundButton->setObjectName(QStringLiteral("PlaySound"));
    m_soundButton->setAutoRaise(true);
    m_soundButton->setText(QStringLiteral("\u266A"));
    m_soundButton->setFont(FamilyFont(QStringLiteral("DejaVu Sans"), 14, true));
    m_soundButton->setFocusPolicy(aiuto->focusPolicy());
    connect(m_soundButton, &QToolButton::clicked, this, &Tmatematica::PlayCurve);
    toolBar1->addWidget(m_soundButton);
    FlushToolBar(toolBar1);
    toolBar1->move(201, 2);
    ControlBar1->hide();

    // Made after the tool strip's controls, so that it follows them in the Tab order, and put
    // under the strip, which stays above it over the plot's top rows.
    m_plotFocus = new PlotExplorer(m_client);
    m_plotFocus->setSource(
        [this] {
            return SolutionInput { m_stepper.CoeffA(), m_stepper.CoeffB(), m_stepper.CoeffC(),
                m_stepper.EditText(Coefficient::A), m_stepper.EditText(Coefficient::B),
                m_stepper.EditText(Coefficient::C) };
        },
        [this] { return plotLanguage(); });
    connect(m_plotFocus, &PlotExplorer::soundRequested, this, &Tmatematica::PlayCurve);
    m_plotFocus->stackUnder(ControlBar1);
    m_plotFocus->hide();

    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    connect(Timer3, &QTimer::timeout, this, &Tmatematica::Timer3Timer);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &Tmatematica::Timer1Timer);
    Timer5 = new QTimer(this);
    Timer5->setObjectName(QStringLiteral("Timer5"));
    connect(Timer5, &QTimer::timeout, this, &Tmatematica::Timer5Timer);
}

QToolBar* Tmatematica::buildToolBar3()
{
    auto* bar = new QToolBar(ControlBar1);
    bar->setObjectName(QStringLiteral("ToolBar3"));
    bar->setMovable(false);
    bar->layout()->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);

    auto edit = [bar](const char* name, const char* hint) {
        auto* e = new QLineEdit(bar);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus); // not a tab stop
        e->setFixedSize(38, 21);
        e->setFont(FamilyFont(QStringLiteral("MS Sans Serif"), 11, true));
        SetColors(e, Qt::white, Qt::black);
        e->setToolTip(QLatin1String(hint));
        access::SetName(e, QLatin1String(name)); // "c" has no hint to be read by
        return e;
    };
    auto spinner = [this, bar](const char* name, const char* hint, int width, Coefficient which) {
        auto* s = new UpDown(bar);
        s->setObjectName(QLatin1String(name));
        s->setFixedSize(width, 21);
        s->setToolTip(QLatin1String(hint));
        access::ShowFocusClearly(s); // the style's focus mark is faint on arrows this small
        // Every step of the button comes before its release, which tells screen readers.
        connect(s, &UpDown::stepped, this, [this, which](int direction) {
            m_announceOnRelease = true;
            stepCoefficient(which, direction, 0);
        });
        connect(s, &UpDown::pageStepped, this, [this, which](int direction) {
            m_announceOnRelease = true;
            stepCoefficient(which, direction, kFastStep);
        });
        connect(s, &UpDown::released, this, &Tmatematica::paMouseUp);
        return s;
    };
    auto separator = [bar](const char* name) {
        auto* s = new QWidget(bar);
        s->setObjectName(QLatin1String(name));
        s->setFixedSize(8, 21);
        return s;
    };
    a = edit("a", "a");
    b = edit("b", "b");
    c = edit("c", "");
    pa = spinner("pa", "a", 16, Coefficient::A);
    pb = spinner("pb", "b", 16, Coefficient::B);
    pc = spinner("pc", "c", 15, Coefficient::C);
    for (QWidget* w : std::initializer_list<QWidget*> {
             a, pa, separator("ToolButton3"), b, pb, separator("ToolButton4"), c, pc }) {
        bar->addWidget(w);
    }
    FlushToolBar(bar);
    return bar;
}

void Tmatematica::FormCreate()
{
    // The help button wears the hand; the cursor itself is registered further down.
    SetProgramCursor(aiuto, kHandCursor);
    IntroTicks = 0;
    resize(kIntroClientWidth, kIntroClientHeight);
    const QSize screen = screenSize();
    move((screen.width() - width()) / 2, ((screen.height() - height()) * 5) / 12);

    // The language and the settings: the locale, the settings file, a language file they
    // ask for, the hints check mark, the language menu's picture and the texts.
    StartLanguage();

    resize(kIntroClientWidth, kIntroClientHeight); // borderless: the outer size is the client size
    a->setText(FromCp1252(m_stepper.EditText(Coefficient::A)));
    b->setText(FromCp1252(m_stepper.EditText(Coefficient::B)));
    c->setText(FromCp1252(m_stepper.EditText(Coefficient::C)));
    PlotReady = false;
    RegisterHandCursor();

    Label1->setText(FromCp1252(m_localisation.common(Common::IntroTitle)));
    Label1->adjustSize();
    Label1->move((width() - Label1->width()) / 2, (height() - Label1->height()) / 2 - 10);
    Label2->move((width() - Label2->width()) / 2, 15);
    Label3->move((width() - Label3->width()) / 2, height() - Label3->height() - 15);
    m_plot = PlotState {};
}

void Tmatematica::Timer3Timer()
{
    ++IntroTicks;
    if (IntroTicks <= 40) {
        return;
    }
    if (Label2 && Label3) {
        Label2->show();
        Label3->show();
    }
    delete Timer3;
    if (Timer1) {
        Timer1->start(interval(35));
    }
}

void Tmatematica::Timer1Timer()
{
    ++IntroTicks;
    if (IntroTicks <= 65 || !Timer1) {
        return;
    }
    EndIntro();
}

void Tmatematica::EndIntro()
{
    delete Label1;
    delete Label2;
    delete Label3;
    hide();
    setWindowState(windowState() | Qt::WindowMaximized);
    const QSize screen = screenSize();
    setGeometry(0, 0, screen.width(), screen.height() - kTaskBarAllowance);
    // Sizeable, with the system menu and the minimise box.
    // The maximise box too: window managers that honour the hints refuse to maximise a window
    // that says it cannot be.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // New flags make a new native window, which forgets the state: maximised again.
    setWindowState(windowState() | Qt::WindowMaximized);
    m_client->setBackground(Qt::black, kSilver);

    QSize client = clientSize();
    SetUpPlotRaster(m_plot, client.width(), client.height());
    m_plotSource.reset(); // a new raster holds no drawing yet

    menuBar()->show();
    Ambiente1->menuAction()->setVisible(true);
    N1->menuAction()->setVisible(true);

    client = clientSize();
    SetUpPlotOrigin(m_plot, client.width(), client.height());
    // The raster is as high as the whole client area was before the menu bar took its share:
    // the view shows the rows that still fit.
    const int shownRows = qMin(m_plot.PlotBitmap.height(), client.height());
    LayOutResults(client.width(), client.height(), textHeight());

    m_plotFocus->setGeometry(0, 0, m_plot.PlotBitmap.width(), shownRows);
    m_plotFocus->setOrigin(m_plot.OriginX, m_plot.OriginY);
    for (QWidget* w : std::initializer_list<QWidget*> { Panel1, Label4, Label5, Label6, Label7, m_legendAqua,
             m_legendYellow, m_plotFocus, ControlBar1 }) {
        w->show();
    }
    m_maximiseUnconfirmed = true;
    show();
    delete Timer1;
    m_client->showRaster(m_plot.PlotBitmap, shownRows);
    PlotReady = true;
    Timer5->start(interval(1));
}

void Tmatematica::LayOutResults(int CW, int CH, int TH)
{
    Panel1->move((3 * CW) / 4 - Panel1->width() / 2, CH / 6);
    Label6->move(CW / 2 + 20, CH / 3);
    Label7->move(CW / 2 + 20, 3 * TH + CH / 3);
    Label4->move(CW / 2 + 20, 6 * TH + CH / 3);
    Label5->move(CW / 2 + 20, 9 * TH + CH / 3);
    // Each legend under its line, as far in as the line's words begin after their blanks.
    m_legendAqua->move(CW / 2 + 20 + 2 * TH, 7 * TH + CH / 3 + TH / 4);
    m_legendYellow->move(CW / 2 + 20 + 2 * TH, 10 * TH + CH / 3 + TH / 4);
}

void Tmatematica::Timer5Timer()
{
    Timer5->stop();
    UpdateSolution();
}

const QImage& Tmatematica::plotImage() const
{
    return m_client->image();
}

// The window was hidden at the end of the intro and is shown again at once. A window manager
// still withdrawing the hidden window can erase the maximised state the window sets on showing
// (openbox does, as it withdraws it), and then takes the window back at its plain size, which
// it reports as a change of state before the window's first paint. Asked again now, as a
// request to the manager that holds the window, the state is not lost. Only until that first
// paint: a user who later restores the window keeps it restored.
void Tmatematica::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && m_maximiseUnconfirmed
        && !(windowState() & Qt::WindowMaximized)) {
        m_maximiseUnconfirmed = false;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    QMainWindow::changeEvent(event);
}

void Tmatematica::FormPaint(const QRegion& painted)
{
    m_maximiseUnconfirmed = false;
    if (PlotReady) {
        UpdateSolution(painted);
    }
}

void Tmatematica::UpdateSolution(const QRegion& painted)
{
    ++m_updateRuns;
    const float A = m_stepper.CoeffA();
    const float B = m_stepper.CoeffB();
    const float C = m_stepper.CoeffC();

    // The texts: the coefficients, the edits' texts and the words of the current language are
    // all they are made from (a language change shows at the next run, which SwitchLanguage
    // asks for).
    TextSource textSource { std::bit_cast<std::uint32_t>(A), std::bit_cast<std::uint32_t>(B),
        std::bit_cast<std::uint32_t>(C), a->text(), b->text(), c->text(), m_localisation.LanguageIndex,
        m_localisation.common(Common::ForWord), m_localisation.common(Common::AlwaysWord),
        m_localisation.common(Common::NeverWord), plotLanguage() };
    if (textSource != m_textSource) {
        const SolutionInput input { A, B, C, ToCp1252(textSource.textA), ToCp1252(textSource.textB),
            ToCp1252(textSource.textC) };
        const SolutionTexts texts = ComputeSolutionTexts(input, m_localisation, Discriminant);
        // The plot's story once, for its name and for the spin buttons' description.
        const PlotStory story = TellPlot(input);
        // With the same input the discriminant comes back the same, so a run that skips this
        // leaves it as a new computation would.
        Discriminant = texts.Discriminant;
        m_texts = ShownTexts { .valueOfA = FromCp1252(texts.valueOfA),
            .equation = FromCp1252(texts.equation),
            .discriminant = AsSymbolTypeface(texts.discriminantText),
            .positiveSet = FromCp1252(texts.positiveSet),
            .negativeSet = FromCp1252(texts.negativeSet),
            .plot = QString::fromStdString(DescribePlot(story, textSource.plotLanguage)),
            .signs = QString::fromStdString(DescribeSigns(story, textSource.plotLanguage)),
            .legendAqua = QString::fromStdString(ColourLegend(true, textSource.plotLanguage)),
            .legendYellow = QString::fromStdString(ColourLegend(false, textSource.plotLanguage)) };
        m_textSource = std::move(textSource);
    }
    const bool quietly = m_announceOnRelease;
    SetText(Label6, m_texts.valueOfA, true, quietly);
    SetText(Panel1, m_texts.equation, false, quietly);
    SetText(Label7, m_texts.discriminant, true, quietly);
    SetText(Label4, m_texts.positiveSet, true, quietly);
    SetText(Label5, m_texts.negativeSet, true, quietly);
    for (const auto& [legend, text] : { std::pair { m_legendAqua, &m_texts.legendAqua },
             std::pair { m_legendYellow, &m_texts.legendYellow } }) {
        if (legend->text() != *text) {
            legend->setText(*text);
            legend->setAccessibleName(*text);
            legend->adjustSize();
        }
    }
    // The plot's name is what it shows, told in words; a new name is announced as it is set.
    if (!quietly) {
        tellPlot();
    }

    // The raster: redrawn only when the coefficients or the raster itself changed. A redraw
    // leaves the pixels of a whole drawing but touches only the old and the new curve, and only
    // the rectangles around them are repainted: the rest of the window already shows the raster.
    const Raster& raster = m_plot.PlotBitmap;
    const PlotSource plotSource { std::bit_cast<std::uint32_t>(A), std::bit_cast<std::uint32_t>(B),
        std::bit_cast<std::uint32_t>(C), raster.data(), raster.width(), raster.height(), m_plot.OriginX,
        m_plot.OriginY };
    QRegion changed;
    if (plotSource != m_plotSource) {
        // The rectangles come banded and sorted as a region keeps them, so they are taken as they
        // are rather than joined one by one.
        const std::vector<PlotRectangle> rectangles = UpdatePlot(m_plot, A, B, C);
        QList<QRect> rects;
        rects.reserve(static_cast<qsizetype>(rectangles.size()));
        for (const PlotRectangle& r : rectangles) {
            rects.append(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
        }
        changed.setRects(rects.constData(), static_cast<int>(rects.size()));
        ++m_plotDraws;
        m_plotSource = plotSource;
    }
    // The paint that runs this copies the region it covers once it returns.
    changed -= painted;
    if (!changed.isEmpty()) {
        m_client->update(changed);
    }
}

void Tmatematica::stepCoefficient(Coefficient which, int direction, int positions)
{
    const bool moved
        = positions > 0 ? m_stepper.StepBy(which, direction, positions) : m_stepper.Step(which, direction);
    if (!moved) {
        return; // at the end of the range: nothing changes and no handler runs
    }
    switch (which) {
    case Coefficient::A:
        paClick();
        break;
    case Coefficient::B:
        pbClick();
        break;
    case Coefficient::C:
        pcClick();
        break;
    }
}

void Tmatematica::coefficientClick(Coefficient which)
{
    QLineEdit* edit = which == Coefficient::A ? a : (which == Coefficient::B ? b : c);
    edit->setText(FromCp1252(m_stepper.EditText(which)));
    UpdateSolution();
}

void Tmatematica::paClick()
{
    coefficientClick(Coefficient::A);
}
void Tmatematica::pbClick()
{
    coefficientClick(Coefficient::B);
}
void Tmatematica::pcClick()
{
    coefficientClick(Coefficient::C);
}

void Tmatematica::paMouseUp()
{
    m_stepper.Release();
    announcePending();
}

void Tmatematica::announcePending()
{
    if (!m_announceOnRelease) {
        return;
    }
    m_announceOnRelease = false;
    for (QLabel* label : std::initializer_list<QLabel*> { Label6, Panel1, Label7, Label4, Label5 }) {
        access::AnnouncePending(label);
    }
    tellPlot();
}

void Tmatematica::tellPlot()
{
    if (m_plotFocus->description() == m_texts.plot) {
        return;
    }
    // The plot's new name is announced as it is set; the spin buttons' description is where the
    // curve lies now, which a screen reader says after a button's new value.
    m_plotFocus->setDescription(m_texts.plot);
    for (UpDown* spinner : { pa, pb, pc }) {
        spinner->setAccessibleDescription(m_texts.signs);
    }
}

std::uint8_t Tmatematica::plotLanguage() const
{
    return m_localisation.LanguageIndex == Loaded ? m_loadedPlotLanguage : m_localisation.LanguageIndex;
}

void Tmatematica::PlayCurve()
{
    if (!PlotReady) {
        return;
    }
    const TraceRange range
        = TraceRangeOf(m_plot.OriginX, m_plot.OriginY, m_plot.PlotBitmap.width(), m_client->shownRows());
    const std::vector<std::int16_t> samples = TraceSamples(m_plotFocus->currentInput(), range);
    bool played = false;
    if (m_options.playSound) {
        played = m_options.playSound(samples);
    } else {
        if (!m_sound) {
            m_sound = std::make_unique<SoundOutput>();
        }
        played = m_sound->play(samples);
    }
    // Nothing to hear: a pupil who waits for the sound is told why in words, where the keyboard is.
    const QString words = played ? QString() : FromCp1252(m_localisation.spokenWord(SpokenWord::NoSound));
    if (!played && m_plotFocus->hasFocus()) {
        m_plotFocus->sayMessage(words);
    }
    m_soundButton->setAccessibleDescription(words);
}

void Tmatematica::aiutoClick()
{
    m_platform.HelpContext(kHelpTopicToolbar);
}

} // namespace quadrivia
