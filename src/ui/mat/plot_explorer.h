#pragma once
// The plot for the keyboard and for screen readers: a widget over the plot, transparent to the
// mouse, that takes the focus. Screen readers read it as a graphic named by the plot told in
// words. With the focus, a marker walks along the curve: Left and Right by a tenth, Page Up and
// Page Down (or Ctrl with the arrows) by a unit, Home and End to the plot's ends, R and Shift+R to
// the next and previous root, V to the vertex, S plays the curve as sound; each move is announced as its name
// ("x = 2, y = −3, below the axis, negative") and the plot's words become its description. Without the focus
// it draws nothing, so the plot's pixels are the raster's own.
#include "classroom/plot_words.h"
#include "solver/solution_texts.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace quadrivia
{

class PlotExplorer : public QWidget
{
    Q_OBJECT
public:
    explicit PlotExplorer(QWidget* parent = nullptr);

    // Where the explorer reads the coefficients (and their edit texts) and the language to speak
    // in (a classroom language), each time it needs them.
    void setSource(std::function<SolutionInput()> input, std::function<std::uint8_t()> language);
    // The plot's origin, as the raster has it; the widget covers the shown part of the raster.
    void setOrigin(int OriginX, int OriginY);

    // The plot told in words.
    void setDescription(const QString& description);
    const QString& description() const { return m_description; }

    float markerX() const { return m_x; }
    // The coefficients the explorer reads now.
    SolutionInput currentInput() const { return m_input ? m_input() : SolutionInput {}; }
    // The marker's point of the curve; the last words said.
    PlotPoint point() const;
    const QString& said() const { return m_said; }
    // Says a message as the next thing heard on the plot (its name, until the next move).
    void sayMessage(const QString& words) { say(words); }
    // The marker as drawn, in the widget's coordinates; empty while nothing is explored.
    QRect markerRect() const;

signals:
    // S on the plot: the owner plays the curve heard.
    void soundRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void moveTo(float x);
    void say(const QString& words);
    void nextRoot(int direction);
    QPoint markerCentre() const;

    std::function<SolutionInput()> m_input;
    std::function<std::uint8_t()> m_language;
    int m_originX = 0;
    int m_originY = 0;
    float m_x = 0.0f;
    QString m_description;
    QString m_said;
};

} // namespace quadrivia
