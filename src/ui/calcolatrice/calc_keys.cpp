/*
 * Paints the pictures of the keys that show a drawing. CalcPictureIcon prepares a transparent
 * pixmap and hands its painter to one of three drawing functions, whose coordinates all lie in a
 * square of 16 by 16 logical units; the device pixel ratio alone decides how many real pixels that
 * square gets.
 */
#include "calcolatrice/calc_keys.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace quadrivia
{

namespace
{

void DrawSquareRoot(QPainter& p)
{
    QPen pen(Qt::black, 1.4);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    QPainterPath path;
    path.moveTo(1.5, 9.0);
    path.lineTo(3.5, 8.0);
    path.lineTo(6.5, 14.0);
    path.lineTo(10.0, 2.0);
    path.lineTo(15.0, 2.0);
    p.drawPath(path);
}

void DrawBackspace(QPainter& p)
{
    // An arrow pointing left: the key takes back the last character.
    p.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(6.0, 8.0), QPointF(15.0, 8.0));
    // Without a pen the filled head keeps its exact outline, its tip at x = 1. The shaft starts at
    // x = 6, inside the head whose base is at x = 7, so no gap shows between them.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPointF head[] = { QPointF(1.0, 8.0), QPointF(7.0, 3.0), QPointF(7.0, 13.0) };
    p.drawPolygon(head, 3);
}

void DrawRadians(QPainter& p)
{
    // The angle letter with a small raised "r": the angle in radians.
    QFont alpha(QStringLiteral("DejaVu Sans"));
    alpha.setPixelSize(13);
    p.setFont(alpha);
    p.setPen(Qt::black);
    p.drawText(QRectF(0.0, 1.0, 11.0, 15.0), Qt::AlignCenter, QStringLiteral("\u03B1"));
    QFont mark = alpha;
    mark.setPixelSize(8);
    mark.setBold(true);
    p.setFont(mark);
    p.drawText(QRectF(10.0, 0.0, 6.0, 8.0), Qt::AlignCenter, QStringLiteral("r"));
}

} // namespace

QIcon CalcPictureIcon(CalcPicture picture, qreal devicePixelRatio)
{
    if (picture == CalcPicture::None) {
        return {};
    }
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounded up so that the logical square is fully covered: a ratio of 1.25 gives 20 pixels, 1.1
    // gives 18.
    QPixmap pixmap(int(std::ceil(16 * ratio)), int(std::ceil(16 * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (picture) {
    case CalcPicture::SquareRoot:
        DrawSquareRoot(p);
        break;
    case CalcPicture::Backspace:
        DrawBackspace(p);
        break;
    case CalcPicture::Radians:
        DrawRadians(p);
        break;
    case CalcPicture::None:
        break;
    }
    // The painter lets go of the pixmap before the icon takes it.
    p.end();
    return QIcon(pixmap);
}

} // namespace quadrivia
