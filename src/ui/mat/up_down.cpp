#include "mat/up_down.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace quadrivia
{

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(kRepeatIntervalMs);
        repeatStep();
    });
}

void UpDown::repeatStep()
{
    if (m_held != 0) {
        emit stepped(m_held);
    }
}

void UpDown::stopHolding()
{
    m_repeat.stop();
    if (m_held != 0) {
        m_held = 0;
        update();
    }
}

void UpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int half = height() / 2;
    const QRect halves[2] = { QRect(0, 0, width(), half), QRect(0, half, width(), height() - half) };
    for (int i = 0; i < 2; ++i) {
        const int direction = i == 0 ? 1 : -1;
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        button.state &= ~QStyle::State_HasFocus;
        button.state |= (m_held == direction) ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(3, 2, -3, -2);
        style()->drawPrimitive(
            i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void UpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_held = event->position().y() < height() / 2 ? 1 : -1;
    update();
    m_repeat.start(kRepeatDelayMs);
    emit stepped(m_held);
}

void UpDown::mouseReleaseEvent(QMouseEvent* event)
{
    // Any button's release ends the stepper's run of fast steps (`released`); only the left
    // button's ends the hold, since only it starts one.
    if (event->button() == Qt::LeftButton) {
        stopHolding();
    }
    emit released();
}

void UpDown::releaseLost()
{
    // The release will go elsewhere (a window came up, the focus or the mouse moved away while
    // the button was down): without this the repeat would step on to the end of the range.
    if (m_held != 0) {
        stopHolding();
        emit released();
    }
}

bool UpDown::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowDeactivate:
    case QEvent::UngrabMouse:
    case QEvent::Hide:
        releaseLost();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void UpDown::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        emit stepped(1);
        break;
    case Qt::Key_Down:
        emit stepped(-1);
        break;
    case Qt::Key_PageUp:
        emit pageStepped(1);
        break;
    case Qt::Key_PageDown:
        emit pageStepped(-1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void UpDown::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool ours
        = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    // A held key repeats as press/release pairs marked as auto-repeat; only the real release
    // ends the hold.
    if (ours && !event->isAutoRepeat()) {
        emit released();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void UpDown::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    releaseLost();
    update();
}

} // namespace quadrivia
