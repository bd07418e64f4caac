#pragma once
// A key of the calculator. The keys are 25 pixels square, smaller than a push button's usual
// margins allow for a caption such as "arcsin"; this button draws the style's frame and then its
// caption or picture itself, centred in the whole face and, if the caption is still too wide
// for the face, in a smaller size rather than cut.
#include "calcolatrice/calc_keys.h"

#include <QPushButton>

namespace quadrivia
{

class CalcKeyButton : public QPushButton
{
    Q_OBJECT
public:
    CalcKeyButton(const CalcKeyDef& def, QWidget* parent);

    CalcKeyId keyId() const { return m_id; }
    // The font the caption is drawn in, after any shrinking to fit.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CalcKeyId m_id;
    CalcPicture m_picture;
};

// The font of a caption style; `base` is the window's font.
QFont CalcKeyFont(CalcKeyStyle style, const QFont& base);

} // namespace quadrivia
