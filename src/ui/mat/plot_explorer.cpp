#include "mat/plot_explorer.h"

#include "access/access.h"
#include "solver/plot.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quadrivia
{

namespace
{

constexpr int kFineStep = 10; // hundredths: the plot's own distance between samples
constexpr int kCoarseStep = 100;
constexpr int kMarkerRadius = 6;

} // namespace

PlotExplorer::PlotExplorer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlotFocus"));
    setAttribute(Qt::WA_TransparentForMouseEvents); // the plot's own menu and clicks go under it
    setFocusPolicy(Qt::TabFocus);
    access::MarkGraphic(this);
}

void PlotExplorer::setSource(std::function<SolutionInput()> input, std::function<std::uint8_t()> language)
{
    m_input = std::move(input);
    m_language = std::move(language);
}

void PlotExplorer::setOrigin(int OriginX, int OriginY)
{
    m_originX = OriginX;
    m_originY = OriginY;
}

void PlotExplorer::setDescription(const QString& description)
{
    m_description = description;
    // Read by its name while nobody explores it; while the marker walks, the name is the point
    // and the plot's words its description, so a screen reader says each move and can still
    // read what the whole curve is.
    if (hasFocus()) {
        setAccessibleDescription(description);
    } else if (accessibleName() != description) {
        setAccessibleName(description);
    }
}

PlotPoint PlotExplorer::point() const
{
    return m_input ? PointAt(m_input(), m_x) : PlotPoint {};
}

QPoint PlotExplorer::markerCentre() const
{
    const PlotPoint p = point();
    const auto column = RoundToEven(kPixelsPerUnit * static_cast<Extended>(p.x)) + m_originX;
    const auto row = m_originY - RoundToEven(kPixelsPerUnit * static_cast<Extended>(p.y));
    // A point off the plot is marked at its edge, where the curve leaves.
    const auto clamp
        = [](std::int64_t v, int hi) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, hi)); };
    return { clamp(column, width() - 1), clamp(row, height() - 1) };
}

QRect PlotExplorer::markerRect() const
{
    if (!hasFocus() || !m_input) {
        return {};
    }
    const QPoint c = markerCentre();
    const int r = kMarkerRadius + 2;
    return QRect(c.x() - r, c.y() - r, 2 * r + 1, 2 * r + 1);
}

void PlotExplorer::say(const QString& words)
{
    m_said = words;
    if (accessibleName() == words) {
        // The same words again (a key that found nothing new): said again all the same.
        setAccessibleName(QString());
    }
    setAccessibleName(words);
}

void PlotExplorer::moveTo(float x)
{
    const QRect before = markerRect();
    m_x = x;
    update(before);
    update(markerRect());
    say(QString::fromStdString(DescribePoint(point(), m_language ? m_language() : std::uint8_t { English })));
}

void PlotExplorer::nextRoot(int direction)
{
    const PlotStory story = TellPlot(m_input());
    if (story.rootsAt.empty()) {
        say(QString::fromStdString(NoRootWords(m_language())));
        return;
    }
    // The next root beyond the marker, going round at the end.
    std::vector<float> roots = story.rootsAt;
    std::sort(roots.begin(), roots.end());
    if (direction > 0) {
        const auto next = std::upper_bound(roots.begin(), roots.end(), m_x);
        moveTo(next == roots.end() ? roots.front() : *next);
    } else {
        const auto next = std::lower_bound(roots.begin(), roots.end(), m_x);
        moveTo(next == roots.begin() ? roots.back() : *(next - 1));
    }
}

void PlotExplorer::keyPressEvent(QKeyEvent* event)
{
    if (!m_input) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // The plot's ends: its left and right edges, in whole hundredths.
    const float left = static_cast<float>(std::ceil(-100.0 * m_originX / kPixelsPerUnit) / 100);
    const float right
        = static_cast<float>(std::floor(100.0 * (width() - 1 - m_originX) / kPixelsPerUnit) / 100);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int direction = event->key() == Qt::Key_Right ? 1 : -1;
        moveTo(GridStep(m_x, direction, control ? kCoarseStep : kFineStep));
        break;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        moveTo(GridStep(m_x, event->key() == Qt::Key_PageUp ? 1 : -1, kCoarseStep));
        break;
    case Qt::Key_Home:
        moveTo(left);
        break;
    case Qt::Key_End:
        moveTo(right);
        break;
    case Qt::Key_R:
        nextRoot(shift ? -1 : 1);
        break;
    case Qt::Key_V:
        if (m_input().CoeffA == 0) {
            say(QString::fromStdString(NoVertexWords(m_language())));
        } else {
            moveTo(TellPlot(m_input()).vertexAt);
        }
        break;
    case Qt::Key_S:
        emit soundRequested();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PlotExplorer::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    setAccessibleDescription(m_description);
    moveTo(m_x);
}

void PlotExplorer::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    const QPoint c = markerCentre();
    const int r = kMarkerRadius + 2;
    update(QRect(c.x() - r, c.y() - r, 2 * r + 1, 2 * r + 1));
    setAccessibleDescription(QString());
    setAccessibleName(m_description);
}

void PlotExplorer::paintEvent(QPaintEvent*)
{
    if (!hasFocus() || !m_input) {
        return; // nothing explored: the plot shows through untouched
    }
    // A ring that stands out on black, aqua, yellow and white alike: white with a black edge.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPoint c = markerCentre();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 4));
    painter.drawEllipse(c, kMarkerRadius, kMarkerRadius);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(c, kMarkerRadius, kMarkerRadius);
}

} // namespace quadrivia
