/*
 * Draws one of four flags from plain rectangles, lines and star shapes, all placed as shares of
 * the given rectangle, so the same code serves a small icon and a large area. The painter's state
 * is saved first and restored last, so the pens, brushes and antialiasing set on the way do not
 * reach the caller. A thin grey outline closes the flag whichever country was drawn.
 */
#include "country_flags.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// Ten corners, 36 degrees apart, lie in turn at the full radius and at 0.45 of it. The first is at
// -90 degrees, which is straight up because y grows downwards: with radius 10 it lies 10 above the
// centre, and the next lies 4.5 away at -54 degrees.
void star(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? radius * 0.45 : radius;
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    i ? path.lineTo(p) : path.moveTo(p);
  }
  path.closeSubpath();
  painter.fillPath(path, colour);
}

}  // namespace

void DrawCountryFlag(QPainter& painter, const QRect& area, FlagCountry country) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r(area);
  const double w = r.width(), h = r.height();
  switch (country) {
    case FlagCountry::UnitedStates: {
      // Even stripes are red, so red is both first and last. The extra half unit of height lets
      // each stripe run under the next one, so antialiasing leaves no light seam between them.
      for (int i = 0; i < 13; ++i)
        painter.fillRect(QRectF(r.left(), r.top() + i * h / 13, w, h / 13 + 0.5), i % 2 ? Qt::white : QColor(178, 34, 52));
      // Seven stripes high: with h = 26 a stripe is 2 and the canton 14, so it ends with the
      // fourth red stripe.
      const QRectF canton(r.left(), r.top(), w * 0.4, h * 7 / 13);
      painter.fillRect(canton, QColor(60, 59, 110));
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
          star(painter, {canton.left() + (col + 0.5) * canton.width() / 5, canton.top() + (row + 0.5) * canton.height() / 4},
               canton.height() / 10, Qt::white);
      break;
    }
    case FlagCountry::Canada: {
      const QColor red(216, 6, 33);
      painter.fillRect(r, Qt::white);
      painter.fillRect(QRectF(r.left(), r.top(), w / 4, h), red);
      painter.fillRect(QRectF(r.right() - w / 4, r.top(), w / 4, h), red);
      // The leaf, as a star of eleven points over its stem.
      const QPointF c = r.center();
      QPainterPath leaf;
      // Corners alternate between 0.38 and 0.18 of the height around a point 0.04 h above the
      // centre. With h = 100 the top tip is 8 below the upper edge (50 - 4 - 38).
      for (int i = 0; i < 22; ++i) {
        const double radius = (i % 2 ? 0.18 : 0.38) * h;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 11;
        const QPointF p(c.x() + radius * std::cos(a), c.y() - 0.04 * h + radius * std::sin(a));
        i ? leaf.lineTo(p) : leaf.moveTo(p);
      }
      leaf.closeSubpath();
      painter.fillPath(leaf, red);
      painter.fillRect(QRectF(c.x() - w * 0.015, c.y(), w * 0.03, h * 0.35), red);
      break;
    }
    case FlagCountry::Australia: {
      painter.fillRect(r, QColor(0, 0, 139));
      const QRectF jack(r.left(), r.top(), w / 2, h / 2);
      painter.setPen(QPen(Qt::white, h / 10));
      painter.drawLine(jack.topLeft(), jack.bottomRight());
      painter.drawLine(jack.bottomLeft(), jack.topRight());
      painter.setPen(QPen(QColor(228, 0, 43), h / 12));
      painter.drawLine(QPointF(jack.center().x(), jack.top()), QPointF(jack.center().x(), jack.bottom()));
      painter.drawLine(QPointF(jack.left(), jack.center().y()), QPointF(jack.right(), jack.center().y()));
      star(painter, {r.left() + w / 4, r.top() + h * 0.75}, h * 0.14, Qt::white);
      for (const QPointF& p : {QPointF(0.75, 0.2), QPointF(0.62, 0.45), QPointF(0.88, 0.4), QPointF(0.75, 0.8)})
        star(painter, {r.left() + p.x() * w, r.top() + p.y() * h}, h * 0.07, Qt::white);
      break;
    }
    case FlagCountry::India: {
      painter.fillRect(QRectF(r.left(), r.top(), w, h / 3), QColor(255, 153, 51));
      painter.fillRect(QRectF(r.left(), r.top() + h / 3, w, h / 3), Qt::white);
      painter.fillRect(QRectF(r.left(), r.top() + 2 * h / 3, w, h / 3 + 0.5), QColor(19, 136, 8));
      // The ring's line follows the height but stays at least 1 wide: 2 at h = 60, 1 at h = 20.
      painter.setPen(QPen(QColor(0, 0, 128), std::max(1.0, h / 30)));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(r.center(), h / 7, h / 7);
      break;
    }
  }
  painter.setPen(QPen(Qt::gray, 1));
  painter.setBrush(Qt::NoBrush);
  // One less in width and height keeps the right and bottom lines from falling just outside the
  // area.
  painter.drawRect(r.adjusted(0, 0, -1, -1));
  painter.restore();
}
