/*
 * Turns a toolbar picture index into an icon by way of SVG text held in the code. A drawing is put
 * together from shared fragments and strokes of its own, wrapped into a complete SVG document and
 * kept in a table that is built once, on first use. The public function looks the index up and
 * renders the text into two pixmaps on each call, so nothing rendered is kept here. Like any use
 * of QPixmap, it needs the QGuiApplication to exist first.
 */
#include "toolbar_pictures.h"

#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// Shared strokes: a sheet of paper, a mast, a chart; 24 x 24 user units.
constexpr const char* kPaper = "<path d='M5 2h10l4 4v16H5z' fill='#fff' stroke='#445' stroke-width='1.2'/>"
                               "<path d='M15 2v4h4' fill='none' stroke='#445' stroke-width='1.2'/>";
// Fits inside the sheet, which spans x 5 to 19, and has to follow kPaper in a drawing: SVG paints
// in document order, so the sheet's white fill would cover lines written before it.
constexpr const char* kLines = "<path d='M8 10h8M8 13h8M8 16h8M8 19h5' stroke='#778' stroke-width='1'/>";
// Strokes only, with no fill, so whatever is drawn earlier stays visible between the legs, as the
// framed background of picture 16 does.
constexpr const char* kMast = "<path d='M12 2L7 22M12 2l5 20M8.5 16h7M10 10h4M9 13l6 0M7 22h10' fill='none' "
                              "stroke='#046' stroke-width='1.4'/>";
constexpr const char* kArrowRight = "<path d='M14 17h7M18 14l3 3-3 3' fill='none' stroke='#c40' stroke-width='1.6'/>";
constexpr const char* kWind = "<path d='M2 7h9c2 0 2-3 0-3M2 11h12c2 0 2 3 0 3M2 15h7' fill='none' stroke='#38c' "
                              "stroke-width='1.5'/>";

// The view box is stretched over the whole pixmap, so x = 12 lands at 12 in the 24 pixel picture
// and at 24 in the 48 pixel one. A body has to keep within 0 to 24 or it is cut off.
QString Svg(const QString& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'>" + body + "</svg>";
}

// The keys have gaps, 4 and 6 for example, and their order in the list does not matter, since
// pictures are found by key. A drawing that starts with a fragment wraps it in QString because two
// plain C strings cannot be joined with +.
const QMap<int, QString>& Drawings() {
  static const QMap<int, QString> kDrawings = {
      {0, Svg(QString(kPaper) + "<path d='M12 9v8M8 13h8' stroke='#2a2' stroke-width='2'/>")},
      {1, Svg("<path d='M2 6h7l2 2h10v13H2z' fill='#fd6' stroke='#a70' stroke-width='1.2'/>"
              "<path d='M2 21l4-9h17l-4 9z' fill='#fe9' stroke='#a70' stroke-width='1.2'/>")},
      {2, Svg("<path d='M3 3h15l3 3v15H3z' fill='#36a' stroke='#124' stroke-width='1.2'/>"
              "<rect x='7' y='3' width='9' height='6' fill='#ddd'/><rect x='6' y='13' width='12' height='8' fill='#fff'/>")},
      {3, Svg("<rect x='6' y='2' width='12' height='7' fill='#fff' stroke='#445'/>"
              "<rect x='2' y='9' width='20' height='9' rx='2' fill='#889' stroke='#334'/>"
              "<rect x='6' y='15' width='12' height='7' fill='#fff' stroke='#445'/>")},
      {5, Svg(QString(kPaper) + kLines + "<circle cx='17' cy='17' r='4' fill='#fc3' stroke='#a70'/>")},
      {8, Svg(QString(kPaper) + "<path d='M7 13l3 4 7-9' fill='none' stroke='#2a2' stroke-width='2.2'/>")},
      {9, Svg(QString(kMast) + kWind)},
      {10, Svg(QString(kMast) + "<path d='M12 2C18 8 19 15 18 22' fill='none' stroke='#c40' stroke-width='1.4' "
                               "stroke-dasharray='2 1.5'/>")},
      {12, Svg(QString(kPaper) + "<path d='M7 19V14M10 19v-7M13 19v-4M16 19v-9' stroke='#c40' stroke-width='2'/>")},
      {13, Svg(QString(kPaper) + "<path d='M7 12h9c2 0 2-3 0-3M7 16h6' fill='none' stroke='#38c' stroke-width='1.5'/>")},
      {14, Svg("<rect x='2' y='2' width='20' height='20' fill='#fff' stroke='#445'/>"
               "<path d='M5 19C9 17 12 11 13 4' fill='none' stroke='#c40' stroke-width='1.6'/>"
               "<path d='M5 19V4' stroke='#046' stroke-width='1.4'/>")},
      {16, Svg("<rect x='2' y='2' width='20' height='20' fill='#fff' stroke='#445'/>" + QString(kMast))},
      {17, Svg(QString(kMast) + kWind + "<path d='M16 20h6M19 17v6' stroke='#2a2' stroke-width='2'/>")},
      {18, Svg(QString(kPaper) + kLines + "<path d='M14 14h6v8h-6z' fill='#eee' stroke='#445'/>")},
      {19, Svg("<path d='M3 8h14M13 4l4 4-4 4M21 16H7M11 12l-4 4 4 4' fill='none' stroke='#36a' stroke-width='1.8'/>")},
      {20, Svg("<rect x='5' y='2' width='14' height='20' rx='2' fill='#ccd' stroke='#334'/>"
               "<rect x='7' y='4' width='10' height='4' fill='#dfd'/>"
               "<path d='M8 11h2M11 11h2M14 11h2M8 14h2M11 14h2M14 14h2M8 17h2M11 17h2M14 17h2' stroke='#334' "
               "stroke-width='1.6'/>")},
      {21, Svg(QString(kPaper) + "<path d='M7 9l2 9 3-6 3 6 2-9' fill='none' stroke='#25a' stroke-width='1.6'/>")},
      {22, Svg(QString(kMast) + "<circle cx='18' cy='7' r='4' fill='none' stroke='#c40' stroke-width='1.5'/>"
                               "<path d='M18 5v2l1.5 1' stroke='#c40' stroke-width='1.2'/>")},
      {24, Svg("<path d='M4 18L12 22 20 18V8L12 4 4 8z' fill='#9cf' stroke='#246' stroke-width='1.2'/>"
               "<path d='M4 8l8 4 8-4M12 12v10' fill='none' stroke='#246' stroke-width='1.2'/>")},
      {26, Svg("<rect x='2' y='2' width='20' height='20' fill='#fff' stroke='#445'/>"
               "<path d='M3 12h4l2-6 3 12 3-9 2 3h4' fill='none' stroke='#c40' stroke-width='1.5'/>")},
      {30, Svg("<path d='M3 17L10 21 17 17V9L10 5 3 9z' fill='#9cf' stroke='#246' stroke-width='1.2'/>"
               "<path d='M3 9l7 4 7-4M10 13v8' fill='none' stroke='#246' stroke-width='1.2'/>"
               "<path d='M14 14L21 3l2 1.5-7 11-2.5 1z' fill='#fc3' stroke='#a70' stroke-width='1'/>")},
      {28, Svg("<path d='M9 5L4 10l5 5' fill='none' stroke='#36a' stroke-width='2'/>"
               "<path d='M4 10h10a6 6 0 0 1 0 12h-3' fill='none' stroke='#36a' stroke-width='2'/>")},
      {29, Svg("<path d='M15 5l5 5-5 5' fill='none' stroke='#36a' stroke-width='2'/>"
               "<path d='M20 10H10a6 6 0 0 0 0 12h3' fill='none' stroke='#36a' stroke-width='2'/>")},
  };
  return kDrawings;
}

}  // namespace

QIcon ToolbarPicture(int index) {
  // value() returns an empty string for a missing key and adds nothing to the table, so index 4
  // ends at the next line.
  const QString svg = Drawings().value(index);
  if (svg.isEmpty()) return {};
  // The conversion to bytes matters: given a QString, QSvgRenderer would take it as the name of a
  // file to load.
  QSvgRenderer renderer(svg.toUtf8());
  QIcon icon;
  // Two sizes let QIcon pick the sharper source for larger buttons or scaled screens; both are
  // drawn from the vectors, not enlarged from one another.
  for (int size : {24, 48}) {
    QPixmap pm(size, size);
    // A new pixmap has undefined contents, and the drawings leave much of their box unpainted.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    renderer.render(&p);
    // Painting has to end before the pixmap is copied into the icon.
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}
