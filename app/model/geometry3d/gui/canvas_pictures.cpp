#include "canvas_pictures.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstring>

namespace CanvasPictures {

namespace {

QPixmap Render(const char* svg, int size) {
  QSvgRenderer renderer{QByteArray(svg)};
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

#define SVG32(body) \
  "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 32 32'>" body "</svg>"

// Black strokes on a white halo, so that they show on the white canvas and on the drawing.
const char* const kHand = SVG32(
    "<path d='M6 16 V9 a2 2 0 0 1 4 0 V15 V5 a2 2 0 0 1 4 0 V14 V4 a2 2 0 0 1 4 0 V14 V6 a2 2 0 0 1 4 0"
    " V19 c0 5 -3 9 -8 9 h-2 c-3 0 -5 -2 -7 -5 l-4 -6 a2 2 0 0 1 3 -2 z' fill='white' stroke='black'"
    " stroke-width='1.2'/>");
const char* const kDottedSquare = SVG32(
    "<rect x='6' y='5' width='10' height='10' fill='none' stroke='white' stroke-width='3'/>"
    "<rect x='6' y='5' width='10' height='10' fill='none' stroke='black' stroke-width='1'"
    " stroke-dasharray='1.5 1.5'/><path d='M11 8 V12 M9 10 H13' stroke='black'/>");
#define LENS(inner)                                                                              \
  SVG32("<circle cx='12' cy='12' r='8' fill='white' stroke='black' stroke-width='2'/>"            \
        "<path d='M18 18 L28 28' stroke='black' stroke-width='4' stroke-linecap='round'/>" inner)
const char* const kZoomIn = LENS("<path d='M8 12 H16 M12 8 V16' stroke='black' stroke-width='2'/>");
const char* const kZoomOut = LENS("<path d='M8 12 H16' stroke='black' stroke-width='2'/>");
const char* const kLens = LENS("");
const char* const kZoomFrame =
    LENS("<rect x='8.5' y='9.5' width='7' height='5' fill='none' stroke='black' stroke-width='1'/>");

const char* const kPointer = SVG32(
    "<path d='M8 4 V24 L13 19 L17 28 L20 27 L16 18 H23 Z' fill='white' stroke='black'"
    " stroke-width='1.5'/>");
const char* const kRotate = SVG32(
    "<path d='M25 16 A9 9 0 1 1 16 7' fill='none' stroke='black' stroke-width='2.5'/>"
    "<path d='M14 2 L21 7 L14 12 Z' fill='black'/>");
const char* const kElevations = SVG32(
    "<path d='M6 4 V28 M4 28 H28' stroke='black' stroke-width='2'/>"
    "<rect x='10' y='10' width='16' height='10' fill='none' stroke='red' stroke-width='1.5'"
    " stroke-dasharray='2 2'/><path d='M6 10 H9 M6 20 H9' stroke='black' stroke-width='2'/>");
const char* const kMoveObjects = SVG32(
    "<rect x='11' y='11' width='10' height='10' fill='red'/>"
    "<path d='M16 2 V30 M2 16 H30' stroke='black' stroke-width='2'/>"
    "<path d='M16 1 L12 6 H20 Z M16 31 L12 26 H20 Z M1 16 L6 12 V20 Z M31 16 L26 12 V20 Z' fill='black'/>");
const char* const kSelectGroup = SVG32(
    "<rect x='4' y='4' width='11' height='11' fill='none' stroke='black' stroke-width='1.5'"
    " stroke-dasharray='2 2'/><rect x='17' y='17' width='11' height='11' fill='none'"
    " stroke='black' stroke-width='1.5' stroke-dasharray='2 2'/>"
    "<path d='M15 15 L17 17' stroke='black' stroke-width='2'/>");

// The view presets: a small tower seen from the front, from above and from the side.
const char* const kFrontView = SVG32(
    "<path d='M16 4 V28 M16 6 L4 26 M16 6 L28 26 M16 14 L9 26 M16 14 L23 26' stroke='black'"
    " stroke-width='2' fill='none'/><path d='M4 28 H28' stroke='red' stroke-width='2'/>");
const char* const kTopView = SVG32(
    "<rect x='8' y='8' width='16' height='16' fill='none' stroke='black' stroke-width='2'/>"
    "<path d='M8 8 L24 24 M24 8 L8 24' stroke='black'/><circle cx='16' cy='16' r='2'/>");
const char* const kSideView = SVG32(
    "<path d='M16 4 V28 M16 6 L6 26 M16 6 L26 26' stroke='black' stroke-width='2'"
    " fill='none'/><path d='M4 28 H28' stroke='blue' stroke-width='2'/>");

const char* const kCloseBox =
    "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
    "<rect x='0.5' y='0.5' width='15' height='15' fill='white' stroke='black'/>"
    "<path d='M4 4 L12 12 M12 4 L4 12' stroke='black' stroke-width='2'/></svg>";

const char* const kNorth =
    "<svg xmlns='http://www.w3.org/2000/svg' width='38' height='39' viewBox='0 0 38 39'>"
    "<path d='M19 3 L27 25 L19 20 L11 25 Z' fill='black'/>"
    "<text x='19' y='37' font-family='sans-serif' font-size='11' font-weight='bold'"
    " text-anchor='middle'>N</text></svg>";

struct CursorPicture {
  int32_t code;
  const char* svg;
  int hotX, hotY;
};
const CursorPicture kCursors[] = {
    {0, kHand, 10, 8}, {3, kDottedSquare, 11, 10}, {4, kZoomIn, 6, 6}, {5, kZoomOut, 6, 6}, {6, kZoomFrame, 6, 6}};

}  // namespace

QCursor CanvasCursor(int32_t code) {
  for (const auto& c : kCursors)
    if (c.code == code) return QCursor(Render(c.svg, 32), c.hotX, c.hotY);
  return QCursor(Qt::ArrowCursor);
}

QPixmap CloseBox() { return Render(kCloseBox, 16); }

QIcon ViewIcon(ViewPreset view) {
  switch (view) {
    case ViewPreset::Top: return QIcon(Render(kTopView, 32));
    case ViewPreset::Side: return QIcon(Render(kSideView, 32));
    case ViewPreset::Front: break;
  }
  return QIcon(Render(kFrontView, 32));
}

QIcon ToolIcon(const char* key, bool selectionBar) {
  const std::pair<const char*, const char*> pictures[] = {
      {"pointer", kPointer}, {"zoomin", kZoomIn},        {"zoomout", kZoomOut},
      {"zoomrect", kZoomFrame}, {"magnify", kLens}, {"rotate", kRotate},
      {"selelev", kElevations}, {"selectsingle", kDottedSquare}, {"selectmultiple", kSelectGroup}};
  if (std::strcmp(key, "pan") == 0) return QIcon(Render(selectionBar ? kMoveObjects : kHand, 32));
  for (const auto& [name, svg] : pictures)
    if (std::strcmp(key, name) == 0) return QIcon(Render(svg, 32));
  return {};
}

void DrawNorthArrow(QImage& image) {
  QSvgRenderer renderer{QByteArray(kNorth)};
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
}

}  // namespace CanvasPictures

DottedFrame::DottedFrame(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void DottedFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(QColor(255, 0, 0), 1, Qt::DotLine));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
