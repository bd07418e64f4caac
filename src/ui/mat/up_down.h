#pragma once
// A vertical pair of arrow buttons, as beside a number box: a press on the upper half steps up,
// on the lower half down, and keeps stepping while the mouse button is held. It holds no value
// of its own: it asks its owner to step and tells it when the mouse button goes up. With the
// focus, the arrow keys step (and repeat with the keyboard), Page Up and Page Down step by a
// larger amount, and letting go of the key counts as letting go of the mouse button.
#include <QTimer>
#include <QWidget>

namespace quadrivia
{

class UpDown : public QWidget
{
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    // The delay before the first repeated step and the time between repeated steps.
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatIntervalMs = 60;

    // The direction held down (+1 up, −1 down) or 0.
    int heldDirection() const { return m_held; }
    // One repeated step, as the repeat timer makes it while the button is held; tests call it
    // to hold a button for an exact number of steps.
    void repeatStep();

    QSize sizeHint() const override { return { 16, 21 }; }

signals:
    void stepped(int direction);
    void pageStepped(int direction);
    void released();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void stopHolding();
    void releaseLost();

    QTimer m_repeat;
    int m_held = 0;
};

} // namespace quadrivia
