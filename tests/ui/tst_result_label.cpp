// The result labels measure and paint their text from one laid-out line; they must give the
// size QLabel asks for and the very pixels QLabel paints, for every text the solver writes and
// for the texts a translator's file could bring.
#include "localisation/localisation_state.h"
#include "mat/result_label.h"
#include "platform/window_style.h"
#include "solver/solution_texts.h"
#include "uitest.h"

#include <QFrame>
#include <QPixmap>
#include <set>
#include <type_traits>

using namespace quadrivia;

namespace
{

QString FromBytes(const std::string& bytes)
{
    QString text;
    for (const unsigned char byte : bytes) {
        text += byte == 0x80 ? QChar(0x20AC) : QChar(byte);
    }
    return text;
}

// Every text of a coarse walk over the three spinners, in the three languages, and texts
// chosen for what they do to a line: spaces at either end, kerned pairs, Greek letters and the
// minus sign, one character, a line wider than the panel, and characters a translator's file
// may bring (another script from a fallback font, combining accents, a ligature).
std::vector<QString> Corpus()
{
    std::set<QString> texts;
    for (std::uint8_t language = 0; language < 3; ++language) {
        LocalisationState state;
        state.LanguageIndex = language;
        float discriminant = 0.0f;
        for (int a = kMinPosition; a <= kMaxPosition; a += 97) {
            for (int b = kMinPosition; b <= kMaxPosition; b += 131) {
                for (int c = kMinPosition; c <= kMaxPosition; c += 173) {
                    const SolutionTexts t
                        = ComputeSolutionTexts(InputFromPositions(a, b, c), state, discriminant);
                    discriminant = t.Discriminant;
                    for (const std::string* bytes :
                        { &t.valueOfA, &t.equation, &t.discriminantText, &t.positiveSet, &t.negativeSet }) {
                        texts.insert(FromBytes(*bytes));
                    }
                }
            }
        }
    }
    for (const char16_t* extra : { u"  ax\u00B2 + bx + c < 0      always  ", u"   leading", u"AVAWTo yaVa Ty",
             u"\u0394 = \u03B2\u00B2 \u2212 4\u03B1\u03C7 = \u22121.0000", u"x",
             u"y = 6.00x\u00B2 \u2212 6.00x + 6.00 and a good deal more than the panel holds",
             u"\u603B\u662F x > 1.0000", u"toujours cre\u0301e\u0301 \uFB01n" }) {
        texts.insert(QString::fromUtf16(extra));
    }
    return { texts.begin(), texts.end() };
}

template <typename Label> std::unique_ptr<Label> Make(bool panel)
{
    auto label = std::make_unique<Label>();
    label->setTextFormat(Qt::PlainText);
    label->setFont(FamilyFont(QStringLiteral("MS Sans Serif"), 11, true));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, panel ? QColor(0, 0, 128) : QColor(0, 255, 255));
    colours.setColor(QPalette::Window, panel ? QColor(192, 192, 192) : QColor(Qt::black));
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    if constexpr (std::is_same_v<Label, ResultLabel>) {
        label->fillBackgroundInPaint(); // as the main window's result labels do
    }
    if (panel) {
        label->setFixedSize(185, 41);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
    }
    return label;
}

} // namespace

class TestResultLabel : public QObject
{
    Q_OBJECT

private slots:
    void sizesAndPixelsMatchQLabel_data();
    void sizesAndPixelsMatchQLabel();
    void otherTextsAreLeftToQLabel();
    void aBackgroundThatIsNotOneOpaqueColourIsLeftToQt();
};

void TestResultLabel::sizesAndPixelsMatchQLabel_data()
{
    QTest::addColumn<bool>("panel");
    QTest::newRow("label sized to its text") << false;
    QTest::newRow("framed, centred panel") << true;
}

void TestResultLabel::sizesAndPixelsMatchQLabel()
{
    QFETCH(bool, panel);
    auto reference = Make<QLabel>(panel);
    auto ours = Make<ResultLabel>(panel);
    const std::vector<QString> texts = Corpus();
    QVERIFY(texts.size() > 500);
    for (const QString& text : texts) {
        reference->setText(text);
        ours->setText(text);
        if (!panel) {
            const std::optional<QSize> size = ours->textSize();
            QVERIFY2(size, qPrintable(text));
            QCOMPARE(*size, reference->sizeHint());
            reference->resize(*size);
            ours->resize(*size);
        }
        const QImage expected = reference->grab().toImage();
        const QImage got = ours->grab().toImage();
        QVERIFY2(got == expected, qPrintable(text));
    }
}

// Texts the one-line path does not take (several lines, right to left, a tab) get no size of
// their own and are painted by QLabel itself.
void TestResultLabel::otherTextsAreLeftToQLabel()
{
    auto reference = Make<QLabel>(false);
    auto ours = Make<ResultLabel>(false);
    for (const char16_t* text : { u"two\nlines", u"\u05D0\u05D1 = 1.0000", u"tab\there" }) {
        const QString t = QString::fromUtf16(text);
        reference->setText(t);
        ours->setText(t);
        QVERIFY(!ours->textSize());
        reference->adjustSize();
        ours->adjustSize();
        QCOMPARE(ours->grab().toImage(), reference->grab().toImage());
    }
}

// The label fills only a plain opaque background itself; a see-through one must be filled over
// what lies beneath, which Qt does.
void TestResultLabel::aBackgroundThatIsNotOneOpaqueColourIsLeftToQt()
{
    QWidget reference, ours;
    for (QWidget* parent : { &reference, &ours }) {
        parent->resize(120, 40);
        QPalette under = parent->palette();
        under.setColor(QPalette::Window, QColor(200, 40, 40));
        parent->setPalette(under);
        parent->setAutoFillBackground(true);
    }
    std::unique_ptr<QLabel> referenceLabel = Make<QLabel>(false);
    std::unique_ptr<ResultLabel> ourLabel = Make<ResultLabel>(false);
    referenceLabel->setParent(&reference);
    ourLabel->setParent(&ours);
    QVERIFY(ourLabel->testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(!ourLabel->autoFillBackground());

    for (const QColor& colour : { QColor(0, 0, 0, 128), QColor(Qt::black) }) {
        for (QLabel* label : { referenceLabel.get(), static_cast<QLabel*>(ourLabel.get()) }) {
            QPalette colours = label->palette();
            colours.setColor(QPalette::Window, colour);
            label->setPalette(colours);
            label->setText(QStringLiteral("x > 2.9775"));
            label->adjustSize();
        }
        QCOMPARE(ourLabel->testAttribute(Qt::WA_OpaquePaintEvent), colour.alpha() == 255);
        QCOMPARE(ourLabel->autoFillBackground(), colour.alpha() != 255);
        QCOMPARE(ours.grab().toImage(), reference.grab().toImage());
    }
}

QTEST_MAIN(TestResultLabel)
#include "tst_result_label.moc"
