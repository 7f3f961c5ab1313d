/*
 * Paints a workbook's shown sheet onto a paged device, working in twips and scaling to device
 * pixels only when drawing. LayOutPages decides which rows and columns go on which page;
 * PrintSheetPages then walks those pages, drawing header, footer and cells through one painter.
 * Each cell gets its fill, then its text, then its borders. The painter's font and pen are set
 * anew before each use, so no drawing step relies on what an earlier one left behind.
 */
#include "sheet_print.h"

#include "qt_text.h"
#include "sheet_printout.h"
#include "windows_colour.h"
#include "workbook.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include <variant>

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kLineTwips = 300;  // the band of the header and of the footer
constexpr int kCellPadTwips = 30;

QColor colorOf(std::int32_t windows) {
  if (windows < 0) return Qt::black;  // a system colour: the window text
  return RgbColour(windows);
}

// Sizes are in points, and a point is 20 twips: 10 points at 720 dots per inch (scale 0.5) become
// 10 * 20 * 0.5 = 100 pixels. The floor of 1 matters at low resolutions, since Qt rejects a pixel
// size of 0.
QFont fontOf(const CellFont& f, double scale) {
  QFont font(ToQString(f.Name));
  font.setPixelSize(std::max(1, static_cast<int>(f.Size * 20 * scale)));
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  font.setUnderline(f.Underline);
  font.setStrikeOut(f.Strikeout);
  return font;
}

Qt::PenStyle penStyle(std::int16_t style) {
  switch (style) {
    case 3: return Qt::DashLine;
    case 4:
    case 7: return Qt::DotLine;
    default: return Qt::SolidLine;
  }
}

// A thin line is 10 twips, a medium one twice and a thick one three times that: 5, 10 and 15
// pixels at scale 0.5. Thin never falls below one pixel, and the other two grow from that floor.
void drawSide(QPainter& painter, std::int16_t style, std::int32_t color, QLineF line, double scale) {
  if (style == BorderStyle::None) return;
  const double thin = std::max(1.0, 10 * scale);
  const double width = style == BorderStyle::Thick ? 3 * thin : style == BorderStyle::Medium ? 2 * thin : thin;
  painter.setPen(QPen(colorOf(color), width, penStyle(style)));
  painter.drawLine(line);
}

// Left-aligned text runs on over the empty cells to its right, as the sheet shows it.
double overflowWidth(const Workbook& sheet, std::int32_t row, std::int32_t col, std::int32_t lastCol, double scale) {
  // Counting stops at the first cell that is not blank and at lastCol, the page's last column, so
  // text does not run into a filled neighbour or past the columns of this page.
  double width = PrintColumnTwips(sheet, col) * scale;
  for (std::int32_t c = col + 1; c <= lastCol && sheet.BlankSRC(sheet.Sheet(), row, c); ++c)
    width += PrintColumnTwips(sheet, c) * scale;
  return width;
}

void drawCell(QPainter& painter, const Workbook& sheet, std::int32_t row, std::int32_t col, std::int32_t lastCol,
              QRectF cell, double scale) {
  const CellFormat& format = sheet.FormatRC(row, col);
  if (format.Fill.Pattern != FillPattern::None) painter.fillRect(cell, colorOf(format.Fill.Foreground));
  if (const std::string text = sheet.FormattedTextRC(row, col); !text.empty()) {
    const bool number = std::holds_alternative<double>(sheet.ValueRC(row, col));
    std::int16_t align = format.Alignment;
    // General alignment depends on the value's type: numbers go right, anything else left.
    if (align == HAlign::General) align = number ? HAlign::Right : HAlign::Left;
    const double pad = kCellPadTwips * scale;
    QRectF room = cell.adjusted(pad, 0, -pad, 0);
    // The room starts one pad inside the cell, so taking two pads off the full run ends it one pad
    // before the run's right edge.
    if (align == HAlign::Left) room.setWidth(overflowWidth(sheet, row, col, lastCol, scale) - 2 * pad);
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine |
                      (align == HAlign::Center ? Qt::AlignHCenter : align == HAlign::Right ? Qt::AlignRight : Qt::AlignLeft);
    painter.setFont(fontOf(format.Font, scale));
    painter.setPen(colorOf(format.Font.Color));
    // The clip must end with this text. Without the restore it would cut off the borders below and
    // the cells drawn later.
    painter.save();
    painter.setClipRect(room);
    painter.drawText(room, flags, ToQString(text));
    painter.restore();
  }
  // Borders come last so that the cell's own fill and text do not cover them.
  const CellBorder& b = format.Border;
  drawSide(painter, b.Left, b.LeftColor, {cell.topLeft(), cell.bottomLeft()}, scale);
  drawSide(painter, b.Right, b.RightColor, {cell.topRight(), cell.bottomRight()}, scale);
  drawSide(painter, b.Top, b.TopColor, {cell.topLeft(), cell.topRight()}, scale);
  drawSide(painter, b.Bottom, b.BottomColor, {cell.bottomLeft(), cell.bottomRight()}, scale);
}

void drawPageLine(QPainter& painter, const PageLine& line, QRectF band, double scale) {
  CellFont font;
  font.Size = line.PointSize;
  painter.setFont(fontOf(font, scale));
  painter.setPen(Qt::black);
  painter.drawText(band, Qt::AlignVCenter | Qt::AlignLeft, ToQString(line.Left));
  painter.drawText(band, Qt::AlignVCenter | Qt::AlignHCenter, ToQString(line.Center));
  painter.drawText(band, Qt::AlignVCenter | Qt::AlignRight, ToQString(line.Right));
}

}  // namespace

bool PrintSheetPages(QPagedPaintDevice& device, int resolution, const Workbook& sheet, const PageSetup& setup) {
  const double scale = static_cast<double>(resolution) / kTwipsPerInch;  // device pixels per twip
  // Only the size of the printable area is used: the painter's origin is already that area's top
  // left corner.
  const QRectF area = device.pageLayout().paintRectPixels(resolution);
  const QRectF page(QPointF(0, 0), area.size());
  const auto twips = [scale](double pixels) { return static_cast<std::int32_t>(pixels / scale); };
  // Rows get the page height less the header and footer bands. At scale 0.5 a page 7000 pixels
  // high is 14000 twips, which leaves 13400 for rows.
  const std::vector<PrintedPage> pages =
      LayOutPages(sheet, setup, twips(page.width()), twips(page.height()) - 2 * kLineTwips);
  const std::string name = sheet.SheetName(sheet.Sheet());
  const auto count = static_cast<std::int32_t>(pages.size());
  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (const PrintedPage& p : pages) {
    // Beginning to paint opens the first page, so a new one is asked for only from page 2 on.
    if (p.Number > 1) device.newPage();
    const double band = kLineTwips * scale;
    drawPageLine(painter, ExpandPageLine(setup.Header, name, p.Number, count), {0, 0, page.width(), band}, scale);
    drawPageLine(painter, ExpandPageLine(setup.Footer, name, p.Number, count),
                 {0, page.height() - band, page.width(), band}, scale);
    double y = band;
    // Rows come as a list, not a range, so a page can repeat heading rows ahead of its own.
    for (std::int32_t r : p.Rows) {
      const double height = PrintRowTwips(sheet, r) * scale;
      double x = 0;
      for (std::int32_t c = p.Col1; c <= p.Col2; ++c) {
        const double width = PrintColumnTwips(sheet, c) * scale;
        drawCell(painter, sheet, r, c, p.Col2, {x, y, width, height}, scale);
        x += width;
      }
      y += height;
    }
  }
  return painter.end();
}
