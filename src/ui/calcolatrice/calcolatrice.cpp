#include "calcolatrice/calcolatrice.h"

#include "access/access.h"
#include "calcolatrice/calc_key_button.h"
#include "calcolatrice/calcolatrice_state.h"
#include "generale/calc_memory.h"
#include "generale/evaluator.h"
#include "localisation/localisation_state.h"
#include "platform/platform_services.h"
#include "platform/text_bridge.h"
#include "platform/window_style.h"

#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>
#include <memory>

namespace quadrivia
{

namespace
{

QToolButton* MakeUnitButton(QWidget* parent, const char* name, int top)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    // A speed button: it never takes the focus, so the key dispatch never sees it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(24, top, kCalcKeySize, kCalcKeySize);
    return button;
}

} // namespace

TCalcola::TCalcola(EvaluatorState& evaluator, CalcolatriceState& memory,
    const LocalisationState& localisation, PlatformServices& services, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_evaluator(evaluator)
    , m_memory(memory)
    , m_localisation(localisation)
    , m_services(services)
{
    setObjectName(QStringLiteral("Calcola"));
    setFont(WindowFont());
    setFixedSize(kClientWidth, kClientHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kSilver);
    pal.setColor(QPalette::Button, kSilver);
    setPalette(pal);
    setAutoFillBackground(true);

    // The frame first, so that the keys lie on top of it.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 96, 265, 281);

    nome = new QLineEdit(this);
    nome->setObjectName(QStringLiteral("nome"));
    nome->setGeometry(8, 8, 265, 21);
    nome->installEventFilter(this);
    access::SetName(nome, FromCp1252(m_localisation.spokenWord(SpokenWord::Expression)));

    erisultato = new QLineEdit(this);
    erisultato->setObjectName(QStringLiteral("erisultato"));
    erisultato->setGeometry(8, 40, 265, 21);
    erisultato->setReadOnly(true);
    erisultato->setFocusPolicy(Qt::ClickFocus); // selectable, but no stop of the Tab key
    QPalette black = erisultato->palette();
    black.setColor(QPalette::Base, Qt::black);
    black.setColor(QPalette::Text, Qt::white);
    erisultato->setPalette(black);
    access::SetName(erisultato, FromCp1252(m_localisation.spokenWord(SpokenWord::Result)));

    risulta = new QLabel(this);
    risulta->setObjectName(QStringLiteral("risulta"));
    risulta->setTextFormat(Qt::PlainText);
    QFont bold = font();
    bold.setBold(true);
    risulta->setFont(bold);
    QPalette blue = risulta->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    risulta->setPalette(blue);
    risulta->move(8, 72);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAutoFillBackground(true);
    QPalette navy = Label1->palette();
    navy.setColor(QPalette::Window, kNavy);
    navy.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(navy);
    Label1->move(9, 385);
    Label1->setAccessibleDescription(FromCp1252(m_localisation.spokenWord(SpokenWord::Memory)));
    showMemory(QString());

    gradi = MakeUnitButton(this, "gradi", 112);
    gradi->setText(QStringLiteral("\u03B1\u00B0"));
    QFont degreesFont = font();
    degreesFont.setPixelSize(13); // as large as the alpha of the radians picture beside it
    gradi->setFont(degreesFont);
    gradi->setToolTip(QStringLiteral("gradi"));
    gradi->setAccessibleName(FromCp1252(m_localisation.spokenWord(SpokenWord::Degrees)));
    gradi->setChecked(true);
    SpeedButton2 = MakeUnitButton(this, "SpeedButton2", 144);
    SpeedButton2->setIcon(CalcPictureIcon(CalcPicture::Radians, devicePixelRatioF()));
    SpeedButton2->setIconSize(QSize(16, 16));
    SpeedButton2->setAccessibleName(FromCp1252(m_localisation.spokenWord(SpokenWord::Radians)));
    m_unitGroup = new QButtonGroup(this);
    m_unitGroup->setExclusive(true);
    m_unitGroup->addButton(gradi);
    m_unitGroup->addButton(SpeedButton2);
    // The unit follows the keys' state however it changes: a click, a shortcut, or an assistive
    // tool's toggle action, which checks a key without clicking it. In the exclusive pair the
    // degrees key changes whenever the unit does.
    connect(gradi, &QToolButton::toggled, this, &TCalcola::gradiClick);
    // The unit buttons take no focus and stay out of the Tab order; without a mouse they are
    // pressed with F2 and F3, the keys other desktop calculators use for degrees and radians.
    gradi->setShortcut(QKeySequence(Qt::Key_F2));
    SpeedButton2->setShortcut(QKeySequence(Qt::Key_F3));

    QWidget* previous = nullptr;
    for (const CalcKeyDef& def : CalcKeys()) {
        auto* button = new CalcKeyButton(def, this);
        m_keys.push_back(button);
        if (previous) {
            setTabOrder(previous, button);
        }
        previous = button;
        switch (def.id) {
        case CalcKeyId::Off:
            button->setDefault(true);
            connect(button, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
            break;
        case CalcKeyId::Help:
            connect(button, &QPushButton::clicked, this, &TCalcola::BitBtn3Click);
            break;
        case CalcKeyId::Backspace:
        case CalcKeyId::Sqrt:
            // The picture keys are named in the interface language.
            button->setAccessibleName(FromCp1252(m_localisation.spokenWord(
                def.id == CalcKeyId::Sqrt ? SpokenWord::SquareRoot : SpokenWord::Backspace)));
            connectKey(button);
            break;
        default:
            connectKey(button);
            break;
        }
    }
    setTabOrder(previous, nome);

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &TCalcola::BitBtn3Click);

    FormCreate();
}

void TCalcola::connectKey(QPushButton* button)
{
    connect(button, &QPushButton::clicked, this, [this, button] {
        // The dispatch goes by the focus, which a click gives to the key; a click that did not
        // (an assistive tool pressing it) is given the focus here, so the key pressed is always
        // the key acted on.
        if (focusWidget() != button) {
            button->setFocus(Qt::OtherFocusReason);
        }
        Button14Click();
    });
}

int TCalcola::Execute(EvaluatorState& evaluator, CalcolatriceState& memory,
    const LocalisationState& localisation, PlatformServices& services, QWidget* owner)
{
    const std::unique_ptr<TCalcola> window(new TCalcola(evaluator, memory, localisation, services, owner));
    return window->exec();
}

CalcKeyButton* TCalcola::key(CalcKeyId id) const
{
    for (CalcKeyButton* button : m_keys) {
        if (button->keyId() == id) {
            return button;
        }
    }
    return nullptr;
}

void TCalcola::FormCreate()
{
    setWindowTitle(FromCp1252(m_localisation.common(Common::CalculatorTitle)));
    // The "?" key says what it does: the short help hint of the language, before its "|".
    const std::string& hint = m_localisation.common(Common::HelpHint);
    access::SetName(key(CalcKeyId::Help), FromCp1252(hint.substr(0, hint.find('|'))));
}

void TCalcola::FormActivate()
{
    nome->setFocus(Qt::ActiveWindowFocusReason);
    gradi->setChecked(true);
    m_evaluator.AngleFactor = kDegreesFactor;
    m_evaluator.EvalMode = 0;
    showUnit();
}

void TCalcola::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        CentreOnScreen(this, ScreenArea::Available);
        FormActivate();
    }
}

void TCalcola::keyPressEvent(QKeyEvent* event)
{
    // The window closes by "Off" and by its close box only; Escape would throw away the lines
    // the user is working on.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TCalcola::eventFilter(QObject* watched, QEvent* event)
{
    // nomeKeyPress: the "=" typed into the entry line evaluates it; the edit still inserts the
    // character afterwards, at the caret.
    if (watched == nome && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A fault of the machine arithmetic ends the key handler: the "=" is not inserted.
        if (key->text() == QLatin1String("=") && !EvaluateEntry(EntryForm::Key)) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TCalcola::Button14Click()
{
    const auto* focused = qobject_cast<const CalcKeyButton*>(focusWidget());
    if (!focused) {
        return;
    }
    const CalcKeyDef* def = FindCalcKey(focused->keyId());
    if (def->appends) {
        // Always at the end of the line, wherever the caret is.
        nome->setText(nome->text() + QString::fromLatin1(def->appends));
        return;
    }
    switch (def->id) {
    case CalcKeyId::Equals:
        EvaluateEntry(EntryForm::Button);
        break;
    case CalcKeyId::Clear:
        nome->clear();
        erisultato->clear();
        break;
    case CalcKeyId::Backspace:
        nome->setText(nome->text().chopped(nome->text().isEmpty() ? 0 : 1));
        break;
    case CalcKeyId::MemoryPlus:
        memoryKey(MemoryKey::Plus);
        break;
    case CalcKeyId::MemoryMinus:
        memoryKey(MemoryKey::Minus);
        break;
    case CalcKeyId::MemoryClear:
        memoryKey(MemoryKey::Clear);
        break;
    default:
        break;
    }
}

bool TCalcola::EvaluateEntry(EntryForm form)
{
    QString text = nome->text();
    if (form == EntryForm::Button) {
        nome->setText(text + QLatin1Char('='));
    }
    const EntryOutcome outcome = EvaluateEntryText(m_evaluator, ToCp1252(text));
    if (outcome.Beep()) {
        m_services.MessageBeep(kBeepDefault);
    }
    if (outcome.kind == EntryOutcome::Kind::Fault) {
        // A fault of the machine arithmetic that the evaluator has no code for: the command
        // ends without a result, as any failed command does, and the window stays as it was.
        m_services.ReportError(this, FromCp1252(outcome.ResultLine));
        return false;
    }
    if (outcome.HasValue()) {
        m_memory.ResultText = outcome.ResultLine;
    }
    erisultato->setText(FromCp1252(outcome.ResultLine));
    return true;
}

void TCalcola::memoryKey(MemoryKey key)
{
    if (PressMemoryKey(m_memory, key, m_evaluator)) {
        showMemory(FromCp1252(m_memory.MemoryText));
    }
}

void TCalcola::showMemory(const QString& text)
{
    // The display is as wide as its text: an empty memory shows no navy strip at all.
    Label1->setText(text);
    Label1->setVisible(!text.isEmpty());
    Label1->adjustSize();
}

void TCalcola::gradiClick()
{
    m_evaluator.AngleFactor = gradi->isChecked() ? kDegreesFactor : kRadiansFactor;
    showUnit();
}

void TCalcola::showUnit()
{
    risulta->setText(
        FromCp1252(m_localisation.common(gradi->isChecked() ? Common::DegreesText : Common::RadiansText)));
    risulta->adjustSize();
}

void TCalcola::BitBtn3Click()
{
    m_services.HelpContext(kHelpContext);
}

} // namespace quadrivia
