#include "avviso/avviso.h"

#include "access/access.h"
#include "cursors.h"
#include "localisation/language_file.h"
#include "localisation/localisation_state.h"
#include "localisation/startup_files.h"
#include "platform/platform_services.h"
#include "platform/text_bridge.h"
#include "platform/window_style.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace quadrivia
{
namespace
{

constexpr int kPictureWidth = 34;
constexpr int kPictureHeight = 39;
constexpr int kMessageTop = 40;
constexpr int kFileNameTop = 64;
const QRect kOkGeometry(117, 96, 75, 25);

// A sheet of text with a folded corner and a red stop mark over it: "this page could not be
// used". Drawn in the sixteen colours of the classic palette, like the rest of the window.
QPixmap NoticePicture()
{
    QPixmap picture(kPictureWidth, kPictureHeight);
    picture.fill(kSilver);
    QPainter p(&picture);
    const QPolygon sheet({ QPoint(2, 1), QPoint(21, 1), QPoint(28, 8), QPoint(28, 35), QPoint(2, 35) });
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(sheet);
    p.setBrush(kSilver);
    p.drawPolygon(QPolygon({ QPoint(21, 1), QPoint(21, 8), QPoint(28, 8) }));
    p.setPen(QColor(128, 128, 128));
    for (int y = 12; y <= 30; y += 3) {
        p.drawLine(6, y, y % 2 ? 20 : 24, y);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QRect(17, 23, 14, 14));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(21, 30, 27, 30);
    return picture;
}

QLabel* PlainLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

Tversione::Tversione(const LocalisationState& localisation, PlatformServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , m_services(services)
{
    setObjectName(QStringLiteral("versione"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(FamilyFont(QStringLiteral("MS Sans Serif"), 11));
    QPalette silver = palette();
    silver.setColor(QPalette::Window, kSilver);
    setPalette(silver);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kPictureWidth, kPictureHeight);
    Image1->setPixmap(NoticePicture());

    Label1 = PlainLabel(this, "Label1");
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);
    Label2 = PlainLabel(this, "Label2");

    BitBtn1 = new QPushButton(QStringLiteral(" "), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(kOkGeometry);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    BitBtn1->setDefault(true);
    // The caption is a single blank beside the OK picture; a screen reader says the picture.
    BitBtn1->setAccessibleName(QStringLiteral("OK"));
    access::ShowFocusClearly(BitBtn1); // the default button's own frame hides the style's focus mark
    connect(BitBtn1, &QPushButton::clicked, this, &Tversione::BitBtn1Click);

    FormCreate(localisation);
}

void Tversione::FormCreate(const LocalisationState& localisation)
{
    setWindowTitle(FromCp1252(localisation.common(Common::WindowTitle)));
    Label1->setText(FromCp1252(localisation.common(Common::CannotOpenText)));
    // The name as the file system spells it, also when Windows-1252 cannot write it.
    Label2->setText(
        QFile::decodeName(QByteArray::fromStdString(DiskSpelling(FilePart(localisation.LanguageFileName)))));
    // Centred by the arithmetic of the window's own layout, so a name wider than the window
    // overhangs both edges evenly.
    for (QLabel* label : { Label1, Label2 }) {
        label->adjustSize();
        label->move((width() - label->width()) / 2, label == Label1 ? kMessageTop : kFileNameTop);
    }
}

int Tversione::ShowRejected(const LocalisationState& localisation, PlatformServices& services,
    QWidget* parent, const std::optional<QCursor>& handCursor)
{
    Tversione notice(localisation, services, parent);
    if (handCursor) {
        notice.BitBtn1->setCursor(*handCursor);
    } else {
        SetProgramCursor(notice.BitBtn1, kHandCursor);
    }
    return notice.exec();
}

void Tversione::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        CentreOnScreen(this, ScreenArea::Whole);
    }
}

void Tversione::mousePressEvent(QMouseEvent* event)
{
    // Only the bare surface beeps; the labels and the picture pass their clicks on to us, and
    // a click on them is not a click on the window.
    if (!childAt(event->position().toPoint())) {
        FormMouseDown();
    }
    QDialog::mousePressEvent(event);
}

void Tversione::FormMouseDown()
{
    m_services.MessageBeep(kBeepOther);
}

void Tversione::BitBtn1Click()
{
    accept();
}

} // namespace quadrivia
