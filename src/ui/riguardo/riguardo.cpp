#include "riguardo/riguardo.h"

#include "access/access.h"
#include "localisation/language_file.h"
#include "localisation/localisation_state.h"
#include "localisation/project_info.h"
#include "platform/platform_services.h"
#include "platform/text_bridge.h"
#include "platform/window_style.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <memory>

namespace quadrivia
{

namespace
{

const QColor kOlive(0x80, 0x80, 0x00);

// The label belongs to `parent` and has no text or fitted size yet, so a caller must size it after
// setting its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Texts come from tables and language files: never markup.
    label->setTextFormat(Qt::PlainText);
    // Weight and slant set outright, or a label in the bold link panel would turn bold too.
    QFont own = font;
    // Setting a weight, even to its present value, marks it as explicit in the font; Qt takes from
    // the parent only what is not marked.
    own.setWeight(font.weight());
    own.setItalic(font.italic());
    label->setFont(own);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

QFrame* MakePanel(QWidget* parent, const char* name, QFrame::Shadow shadow)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | shadow);
    // A QFrame paints only its border by itself; without the fill the dialog's olive would show
    // through instead of the silver.
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, kSilver);
    panel->setPalette(pal);
    return panel;
}

// The program's picture when the application has none of its own: a parabola over its axes.
QPixmap DrawnProgramIcon()
{
    QPixmap pixmap(32, 32);
    // A new pixmap's contents are undefined, so it is filled before anything is drawn on it.
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    // The half-pixel offsets put a one-pixel pen exactly on a pixel row or column; on whole
    // coordinates antialiasing would smear it over two.
    p.drawRect(QRectF(0.5, 0.5, 31, 31));
    p.drawLine(QPointF(3, 22.5), QPointF(29, 22.5));
    p.drawLine(QPointF(16.5, 3), QPointF(16.5, 29));
    QPainterPath curve;
    for (int i = 0; i <= 24; ++i) {
        const qreal x = 4 + i;
        const qreal u = (x - 16) / 6.0;
        // This reduces to y = 10 + 4.5u², with u running from -2 to 2. As y grows downwards, the
        // curve is a hill: it starts at (4, 28), peaks at (16, 10) for i = 12 and ends at (28,
        // 28), crossing the horizontal axis at x = 6 and x = 26.
        const qreal y = 26 - (4 - u * u) * 4.5 + 2;
        if (i == 0) {
            curve.moveTo(x, y);
        } else {
            curve.lineTo(x, y);
        }
    }
    p.setPen(QPen(QColor(0x00, 0x80, 0x80), 2));
    p.drawPath(curve);
    return pixmap;
}

// The OK button's picture: a green tick.
QIcon OkIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0x00, 0x80, 0x00), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    const QPointF tick[] = { QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5) };
    p.drawPolyline(tick, 3);
    return QIcon(pixmap);
}

// An hourglass, as on the decoration button of the title panel.
QIcon HourglassIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(3, 1.5), QPointF(13, 1.5));
    p.drawLine(QPointF(3, 14.5), QPointF(13, 14.5));
    // The points go round the outline, so the two at y = 8 form a neck one pixel wide; another
    // order would make the edges cross.
    const QPointF glass[] = { QPointF(4, 2), QPointF(12, 2), QPointF(8.5, 8), QPointF(12, 14), QPointF(4, 14),
        QPointF(7.5, 8) };
    p.setBrush(QColor(0xFF, 0xFF, 0xE0));
    p.drawPolygon(glass, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0x90, 0x20));
    const QPointF sand[] = { QPointF(5.5, 13.5), QPointF(10.5, 13.5), QPointF(8, 10) };
    p.drawPolygon(sand, 3);
    return QIcon(pixmap);
}

// Sizes the label to its text and centres it across the container at its own height: the left
// edge is half the width left over, rounded toward zero (negative for a label that overhangs).
void CentreIn(QLabel* label, const QWidget* container)
{
    // The width must be fitted to the text before it is used below. In a panel 385 wide, a label
    // 101 wide goes to x = 142; one wider than the panel gets a negative x and is cut at both
    // ends. The y set by the constructor stays.
    label->adjustSize();
    label->move((container->width() - label->width()) / 2, label->y());
}

} // namespace

Tinfo::Tinfo(const LocalisationState& localisation, PlatformServices& services,
    std::function<void()> minimiseMainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_localisation(localisation)
    , m_services(services)
    , m_minimiseMainWindow(std::move(minimiseMainWindow))
{
    setObjectName(QStringLiteral("info"));
    const QFont font = WindowFont();
    setFont(font);
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kOlive);
    setPalette(pal);
    // Without tracking, moves arrive only while a button is down, and mouseMoveEvent could not
    // clear the link's underline on a plain hover.
    setMouseTracking(true);

    Panel1 = MakePanel(this, "Panel1", QFrame::Raised);
    Panel1->setGeometry(17, 8, 385, 121);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 32, 32);
    ProgramIcon->setScaledContents(true);
    const QIcon appIcon = QApplication::windowIcon();
    ProgramIcon->setPixmap(appIcon.isNull() ? DrawnProgramIcon() : appIcon.pixmap(32, 32));

    QFont title = font;
    title.setPixelSize(16);
    title.setBold(true);
    ProductName = MakeLabel(Panel1, "ProductName", title, Qt::black);
    ProductName->setAlignment(Qt::AlignCenter);
    ProductName->move(0, 56);

    QFont italic = font;
    italic.setItalic(true);
    Version = MakeLabel(Panel1, "Version", italic, Qt::black);
    Version->setText(FromCp1252(project::kAuthors));
    Version->move(0, 16);

    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setIcon(HourglassIcon());
    SpeedButton1->setGeometry(360, 96, 23, 22);
    // Disabled, it is only a picture: it emits no click and Tab passes over it.
    SpeedButton1->setEnabled(false);

    Label3 = MakeLabel(Panel1, "Label3", font, Qt::black);
    Label3->move(0, 104);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(15, 128, 385, 105);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont memoFont = font;
    memoFont.setBold(true);
    Memo1->setFont(memoFont);
    QPalette memoPal = Memo1->palette();
    memoPal.setColor(QPalette::Base, kSilver);
    memoPal.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(memoPal);
    // The filter goes on the viewport because a scrolling text widget receives its mouse events
    // there, not on the outer widget.
    Memo1->viewport()->installEventFilter(this);

    Panel2 = MakePanel(this, "Panel2", QFrame::Sunken);
    Panel2->setGeometry(16, 232, 385, 49);
    QFont panelFont = font;
    panelFont.setBold(true);
    Panel2->setFont(panelFont);

    Label1 = MakeLabel(Panel2, "Label1", font, Qt::black);
    Label1->move(10, 3);
    Label2 = MakeLabel(Panel2, "Label2", panelFont, Qt::blue);
    Label2->move(0, 3);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->setMouseTracking(true);
    Label2->installEventFilter(this);
    // The link is also a Tab stop: Enter or Space on it follows it, as a click does.
    access::MarkLink(Label2);
    Label4 = MakeLabel(Panel2, "Label4", font, Qt::black);
    Label4->move(0, 19);

    BitBtn1 = new QPushButton(QStringLiteral(" "), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(OkIcon());
    // The visible text is a single space, so a screen reader needs this name to announce the
    // button.
    BitBtn1->setAccessibleName(QStringLiteral("OK"));
    BitBtn1->setGeometry(168, 298, 75, 25);
    BitBtn1->setDefault(true);
    access::ShowFocusClearly(BitBtn1); // the default button's own frame hides the style's focus mark
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    // Last, because it writes to the labels and the memo and needs the panels' final widths.
    FormCreate();
}

int Tinfo::Execute(const LocalisationState& localisation, PlatformServices& services,
    std::function<void()> minimiseMainWindow, const QCursor& okCursor, QWidget* owner)
{
    // The pointer destroys the dialog on return or on an exception. The minimise callback runs
    // inside exec(), so it has finished before the caller gets the result.
    const std::unique_ptr<Tinfo> window(
        new Tinfo(localisation, services, std::move(minimiseMainWindow), owner));
    window->okButton()->setCursor(okCursor);
    return window->exec();
}

QStringList Tinfo::AboutLines(const LocalisationState& localisation)
{
    QStringList lines;
    for (std::size_t row = 0; row < kAboutShownRows; ++row) {
        lines << FromCp1252(AboutLine(localisation, row));
    }
    return lines;
}

void Tinfo::FormCreate()
{
    // One block per About line: the memo shows exactly these lines, the empty last one too.
    Memo1->setPlainText(AboutLines(m_localisation).join(QLatin1Char('\n')));
    access::SetName(Memo1, access::WithoutAccessKey(FromCp1252(m_localisation.menu(Menu::Informazioni1))));

    // Each text is set before its label is centred, since the position depends on the width.
    // Version got its text in the constructor, as it does not change with the language, and is
    // only centred here.
    ProductName->setText(FromCp1252(m_localisation.common(Common::SpacedTitle)));
    CentreIn(ProductName, Panel1);
    CentreIn(Version, Panel1);
    Label3->setText(FromCp1252(m_localisation.common(Common::TranslatorCredit)));
    CentreIn(Label3, Panel1);

    Label1->setText(FromCp1252(m_localisation.common(Common::VisitSiteText)));
    Label1->adjustSize();
    Label2->setText(FromCp1252(m_localisation.common(Common::SiteName)));
    Label4->setText(FromCp1252(m_localisation.common(Common::SiteDescription)));
    CentreIn(Label2, Panel2);
    CentreIn(Label4, Panel2);
}

void Tinfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // QDialog's own showEvent may place the dialog over its parent, so this move has to come after
    // it to win.
    CentreOnScreen(this, ScreenArea::Available);
}

void Tinfo::FormMouseDown()
{
    m_services.MessageBeep(kBeepOther);
}

void Tinfo::mousePressEvent(QMouseEvent* event)
{
    // Presses the labels leave alone come up here too; only the background and the two panels
    // themselves answer with the beep.
    QWidget* under = childAt(event->position().toPoint());
    // childAt gives the deepest child, or null on the bare background. A press at (20, 12) hits
    // Panel1 itself and beeps; one at (30, 20) falls on ProgramIcon inside it and stays silent.
    if (!under || under == Panel1 || under == Panel2) {
        FormMouseDown();
    }
    QDialog::mousePressEvent(event);
}

void Tinfo::mouseMoveEvent(QMouseEvent* event)
{
    // Back on the olive margin, the link loses its underline.
    if (!childAt(event->position().toPoint())) {
        setLinkUnderlined(false);
    }
    QDialog::mouseMoveEvent(event);
}

bool Tinfo::eventFilter(QObject* watched, QEvent* event)
{
    // This branch does not return true, so the press still reaches the memo for selecting text.
    if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonPress) {
        FormMouseDown(); // and the memo goes on to take the press
    } else if (watched == Label2) {
        if (event->type() == QEvent::MouseMove) {
            setLinkUnderlined(true);
        } else if (event->type() == QEvent::MouseButtonPress) {
            return true; // a press on the link is the link's, not the panel's
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The label holds the mouse from press to release, so a release can arrive with the
            // pointer elsewhere; dragging off the link before letting go cancels the click.
            if (mouse->button() == Qt::LeftButton && Label2->rect().contains(mouse->position().toPoint())) {
                Label2Click();
            }
            return true;
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // The underline that the mouse brings also shows where the keyboard is.
            setLinkUnderlined(event->type() == QEvent::FocusIn);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                Label2Click();
                // Consumed, or Return would travel on to the dialog and press its default OK
                // button as well.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tinfo::setLinkUnderlined(bool underlined)
{
    QFont f = Label2->font();
    // Every mouse move over the link comes here; the check avoids setting the font, and so a new
    // layout and repaint, when nothing changes.
    if (f.underline() == underlined) {
        return;
    }
    f.setUnderline(underlined);
    Label2->setFont(f);
}

void Tinfo::Label2Click()
{
    // Hides the dialog and asks exec() to end, but exec() returns only after this handler has, so
    // under Execute the members used below are still alive.
    done(QDialog::Accepted);
    // Whether a browser took the address is not known here; the reader has left either way.
    m_services.OpenLink(QString::fromUtf8(project::kSite));
    // An empty callback is allowed; calling an empty std::function would throw.
    if (m_minimiseMainWindow) {
        m_minimiseMainWindow();
    }
}

} // namespace quadrivia
