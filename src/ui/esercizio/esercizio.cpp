/*
 * Runs the practice window: it shows an inequality, checks the typed answer, and gives a verdict,
 * a hint, a worked solution and the count of right answers in a row. The session holds the current
 * exercise and the count; the handlers pass the user's choices to it, then showExercise and
 * showStreak copy its state into the labels. Captions come from the interface words, while
 * verdicts, hints and solutions are written in the classroom language chosen at construction.
 */
#include "esercizio/esercizio.h"

#include "access/access.h"
#include "localisation/localisation_state.h"
#include "platform/text_bridge.h"
#include "platform/window_style.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <memory>

namespace quadrivia
{

namespace
{

// This array and the next run in parallel: row i of the level list shows kLevelWords[i] and
// livelloChange picks kLevelChoices[i]. Row 1 is Mixed in both, so a level must be added or moved
// in both at once.
constexpr std::array<InterfaceWord, 3> kLevelWords
    = { InterfaceWord::LevelEasy, InterfaceWord::LevelMixed, InterfaceWord::LevelHard };
constexpr std::array<WorksheetLevel, 3> kLevelChoices
    = { WorksheetLevel::Easy, WorksheetLevel::Mixed, WorksheetLevel::Hard };

QLabel* PracticeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* PracticeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

// Builds the widgets, then the layouts, then the texts, and connects the signals before showing
// the first exercise. The session must therefore hold an exercise as soon as it is made from the
// seed.
TEsercizio::TEsercizio(const LocalisationState& localisation, std::uint64_t seed, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_localisation(localisation)
    , m_session(seed)
    , m_classroomLanguage(ClassroomLanguageFor(localisation.LanguageIndex, localisation.LanguageFileName))
{
    setObjectName(QStringLiteral("Esercizio"));
    setFont(WindowFont());
    setFixedSize(kClientWidth, kClientHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kSilver);
    pal.setColor(QPalette::Button, kSilver);
    setPalette(pal);
    setAutoFillBackground(true);

    Label1 = PracticeLabel(this, "Label1");
    livello = new QComboBox(this);
    livello->setObjectName(QStringLiteral("livello"));
    // The buddy lets the access key in the label's caption move the focus to the list.
    Label1->setBuddy(livello);
    Label2 = PracticeLabel(this, "Label2");
    segno = new QComboBox(this);
    segno->setObjectName(QStringLiteral("segno"));
    Label2->setBuddy(segno);

    // The exercise in the design's bold blue, a little larger than the window's words: it is what
    // the pupil reads first.
    esercizio = PracticeLabel(this, "esercizio");
    QFont exerciseFont = font();
    exerciseFont.setPixelSize(16);
    exerciseFont.setBold(true);
    esercizio->setFont(exerciseFont);
    QPalette blue = esercizio->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    esercizio->setPalette(blue);
    access::MarkResultText(esercizio);

    Label3 = PracticeLabel(this, "Label3");
    risposta = new QLineEdit(this);
    risposta->setObjectName(QStringLiteral("risposta"));
    // Longer typed or pasted text is cut here, which also bounds what Verifica1Click hands to the
    // session: 500 UTF-16 units make at most 1500 bytes of UTF-8.
    risposta->setMaxLength(500);
    Label3->setBuddy(risposta);
    // Enter in the answer checks it: Check is the default button.
    Verifica1 = PracticeButton(this, "Verifica1");
    Verifica1->setDefault(true);

    esito = PracticeLabel(this, "esito");
    QFont bold = font();
    bold.setBold(true);
    esito->setFont(bold);
    access::MarkResultText(esito);
    suggerimento = PracticeLabel(this, "suggerimento");
    suggerimento->setWordWrap(true);
    suggerimento->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for three lines is kept even while the hint is empty, so a short hint does not push the
    // buttons below it down.
    suggerimento->setMinimumHeight(3 * fontMetrics().height());
    access::MarkResultText(suggerimento);

    // The count as the calculator shows its memory: white on navy.
    difila = PracticeLabel(this, "difila");
    difila->setAutoFillBackground(true);
    QPalette navy = difila->palette();
    navy.setColor(QPalette::Window, kNavy);
    navy.setColor(QPalette::WindowText, Qt::white);
    difila->setPalette(navy);
    difila->setContentsMargins(4, 2, 4, 2);
    access::MarkResultText(difila);

    Svolgimento1 = PracticeButton(this, "Svolgimento1");
    Prossimo1 = PracticeButton(this, "Prossimo1");
    Chiudi1 = PracticeButton(this, "Chiudi1");

    // The worked solution lays out its sign table in columns: a fixed-pitch font keeps them.
    svolgimento = new QPlainTextEdit(this);
    svolgimento->setObjectName(QStringLiteral("svolgimento"));
    svolgimento->setReadOnly(true);
    svolgimento->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control instead of being kept by the text box.
    svolgimento->setTabChangesFocus(true);
    QFont fixed = FamilyFont(QStringLiteral("Courier New"), 12);
    // If the named family is not installed, the hint asks for another fixed-pitch font, so the
    // columns still line up.
    fixed.setStyleHint(QFont::Monospace);
    svolgimento->setFont(fixed);

    auto* choices = new QHBoxLayout;
    choices->addWidget(Label1);
    choices->addWidget(livello);
    choices->addSpacing(16);
    choices->addWidget(Label2);
    choices->addWidget(segno);
    choices->addStretch(1);
    choices->addWidget(difila);

    auto* answer = new QHBoxLayout;
    answer->addWidget(Label3);
    answer->addWidget(risposta, 1);
    answer->addWidget(Verifica1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Svolgimento1);
    buttons->addWidget(Prossimo1);
    buttons->addStretch(1);
    buttons->addWidget(Chiudi1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    column->addLayout(choices);
    column->addSpacing(4);
    column->addWidget(esercizio);
    column->addLayout(answer);
    column->addWidget(esito);
    column->addWidget(suggerimento);
    column->addLayout(buttons);
    // The only stretch in the column: the solution box takes the height the other rows leave over.
    column->addWidget(svolgimento, 1);

    // Unless told otherwise, Tab follows the order of creation, which would put Close before the
    // solution box. Each call links one pair, so a new control has to be linked in between two of
    // these.
    setTabOrder(livello, segno);
    setTabOrder(segno, risposta);
    setTabOrder(risposta, Verifica1);
    setTabOrder(Verifica1, Svolgimento1);
    setTabOrder(Svolgimento1, Prossimo1);
    setTabOrder(Prossimo1, svolgimento);
    setTabOrder(svolgimento, Chiudi1);

    FormCreate();

    // The activated signal comes only from a choice made by the user, also when the same row is
    // chosen again, so choosing the current level still goes through livelloChange. Filling the
    // lists in code does not raise it.
    connect(livello, &QComboBox::activated, this, &TEsercizio::livelloChange);
    connect(segno, &QComboBox::activated, this, &TEsercizio::segnoChange);
    connect(Verifica1, &QPushButton::clicked, this, &TEsercizio::Verifica1Click);
    connect(Svolgimento1, &QPushButton::clicked, this, &TEsercizio::Svolgimento1Click);
    connect(Prossimo1, &QPushButton::clicked, this, &TEsercizio::Prossimo1Click);
    connect(Chiudi1, &QPushButton::clicked, this, &QDialog::reject);

    showExercise();
    showStreak();
}

int TEsercizio::Execute(const LocalisationState& localisation, QWidget* owner)
{
    // The clock to the millisecond: a new run of exercises at every opening.
    const auto seed = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    // The window is destroyed when exec returns, even though it has an owner, and its session and
    // count go with it.
    const std::unique_ptr<TEsercizio> window(new TEsercizio(localisation, seed, owner));
    return window->exec();
}

// Interface words are stored in code page 1252 and are converted here. The session's texts are
// UTF-8 and go through fromStdString instead; mixing the two would garble letters outside ASCII.
QString TEsercizio::word(InterfaceWord key) const
{
    return FromCp1252(m_localisation.word(key));
}

// Meant to run once for each window: it appends to both lists, so a second call would double their
// rows and break the match between rows and choices.
void TEsercizio::FormCreate()
{
    setWindowTitle(word(InterfaceWord::PracticeTitle));
    Label1->setText(word(InterfaceWord::PracticeLevel));
    Label2->setText(word(InterfaceWord::PracticeSign));
    Label3->setText(word(InterfaceWord::PracticeAnswer));
    Verifica1->setText(word(InterfaceWord::PracticeCheck));
    Svolgimento1->setText(word(InterfaceWord::PracticeShowSolution));
    Prossimo1->setText(word(InterfaceWord::PracticeNext));
    Chiudi1->setText(word(InterfaceWord::PracticeClose));
    for (const InterfaceWord level : kLevelWords) {
        livello->addItem(word(level));
    }
    // Row 0 stands for no restriction, so the relations start at row 1 and segnoChange subtracts
    // one.
    segno->addItem(word(InterfaceWord::AnySign));
    for (const Relation relation : kRelations) {
        segno->addItem(
            QString::fromUtf8(RelationSymbol(relation).data(), qsizetype(RelationSymbol(relation).size())));
    }
    // What a screen reader says for each control: the caption it is labelled with, without the
    // access-key mark.
    access::SetName(livello, access::WithoutAccessKey(Label1->text()));
    access::SetName(segno, access::WithoutAccessKey(Label2->text()));
    access::SetName(risposta, access::WithoutAccessKey(Label3->text()));
    access::SetName(svolgimento, word(InterfaceWord::PracticeSolution));
}

// A show event can come more than once in a window's life. The flag limits the centring and the
// focus to the first, so a window the user has moved stays where it is.
void TEsercizio::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        CentreOnScreen(this, ScreenArea::Available);
        risposta->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void TEsercizio::livelloChange()
{
    // The row is the index into kLevelChoices; at() throws for a row outside the array, which the
    // three rows added by FormCreate rule out.
    m_session.setLevel(kLevelChoices.at(static_cast<std::size_t>(livello->currentIndex())));
    showExercise();
}

void TEsercizio::segnoChange()
{
    const int chosen = segno->currentIndex();
    // Row 0 gives no relation, so any sign may come; row 3 gives kRelations[2].
    m_session.setRelation(chosen <= 0
            ? std::nullopt
            : std::optional<Relation>(kRelations.at(static_cast<std::size_t>(chosen - 1))));
    showExercise();
}

void TEsercizio::Verifica1Click()
{
    const QString answer = risposta->text();
    // Converted once, so the hint is worked out from the very bytes that were checked.
    const std::string utf8 = answer.toStdString();
    const AnswerCheck check = m_session.check(utf8);
    const QString verdict = QString::fromStdString(CheckVerdictText(check, m_classroomLanguage));
    const QString hint = QString::fromStdString(CheckHintText(check, m_classroomLanguage, utf8));
    // The verdict carries the hint as its description, so that a reader that voices the verdict
    // says what to look at next. Each check is announced, also when it says the same as the last.
    esito->setAccessibleDescription(hint);
    // The description is already in place when the verdict changes. Pressing Check twice on one
    // answer can leave the text as it was; the change is then announced as if from an empty label,
    // so the second press is heard too.
    for (auto [label, text] : { std::pair { esito, verdict }, std::pair { suggerimento, hint } }) {
        if (label->text() == text) {
            access::AnnounceTextChange(label, QString(), text);
        } else {
            access::SetResultText(label, text);
        }
    }
    showStreak();
}

void TEsercizio::Svolgimento1Click()
{
    svolgimento->setPlainText(
        QString::fromStdString(m_session.showWorkedSolution(m_localisation.tables, m_classroomLanguage)));
    // The count is read again after the session has handed out the solution, so that any change it
    // makes there is shown.
    showStreak();
    // With the focus in the solution, the keyboard can scroll it at once.
    svolgimento->setFocus(Qt::OtherFocusReason);
}

void TEsercizio::Prossimo1Click()
{
    // The session has to move on first, because showExercise only reads the exercise that is
    // current.
    m_session.next();
    showExercise();
    risposta->setFocus(Qt::OtherFocusReason);
}

// Puts the session's current exercise on show and wipes what belonged to the one before: the
// answer, the verdict with its description, the hint and the solution. It leaves the count alone,
// which showStreak handles.
void TEsercizio::showExercise()
{
    const QString inequality = QString::fromStdString(InequalityText(m_session.exercise()));
    // The translated sentence must contain a place marker such as %1, which arg replaces with the
    // inequality; without one the exercise would not appear.
    access::SetResultText(esercizio, word(InterfaceWord::PracticeSolve).arg(inequality));
    risposta->clear();
    esito->setAccessibleDescription(QString());
    access::SetResultText(esito, QString());
    access::SetResultText(suggerimento, QString());
    svolgimento->clear();
}

void TEsercizio::showStreak()
{
    access::SetResultText(difila, word(InterfaceWord::PracticeStreak).arg(m_session.rightInARow()));
}

} // namespace quadrivia
