/*
 * Provides an off-screen drawing surface, a 32-bit image with a font, a text colour and an
 * optional clip region, which is filled by the drawing calls and copied to another image with
 * BitBlt. The surface must be created first; until then the drawing calls return without effect.
 * Most shapes reach the pixels through put or spans, which apply the surface bounds and the clip,
 * while text and icons go through a QPainter that is given the clip separately. Right and bottom
 * edges are exclusive throughout. Failures in the font and text members are rethrown as the
 * surface's own error type.
 */
#include "memory_dc.h"

#include "error_report.h"
#include "qt_text.h"
#include "text_helpers.h"
#include "windows_colour.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The surface's vertical dots per inch, whatever the display says.
constexpr int kSurfaceDpi = 96;

// Empty without an application object, as QCoreApplication cannot give its path then. Only the
// last suffix is dropped.
std::string ProgramName() {
  if (!QCoreApplication::instance()) return {};
  return FromQString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

// Runs a member's body; whatever fails in it reaches the caller as the surface's own error.
template <class Body>
auto Guarded(const char* member, Body&& body) -> decltype(body()) {
  // The return type follows the body's, so the same wrapper serves members that return nothing.
  try {
    return body();
  } catch (const std::exception& e) {
    throw CMemoryDCError(member, ErrorOf(e));
  }
}

QFont MakeFont(const FontSpec& spec) {
  // The face name as a logical font holds it: 31 characters and the terminating zero.
  QFont font(ToQString(spec.Name.substr(0, 31)));
  // Points to pixels as the logical font takes them: the product rounded, then divided whole.
  const int32_t height = VB::CLng(spec.Size * kSurfaceDpi) / 72;
  // A size of 8.25 gives 792 / 72 = 11 pixels, and 8 gives 768 / 72 = 10, the fraction dropped. At
  // height 0 the font keeps its default size.
  if (height != 0) font.setPixelSize(std::abs(height));
  const int weight = spec.EffectiveWeight();
  // A weight of zero or less counts as normal, 400; 1000 is the largest weight Qt takes.
  font.setWeight(static_cast<QFont::Weight>(weight <= 0 ? 400 : std::min(weight, 1000)));
  font.setItalic(spec.Italic);
  font.setUnderline(spec.Underline);
  font.setStrikeOut(spec.Strikethrough);
  // Asks for hard-edged glyphs, without pixels blended between text and ground.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// Vertical centring and bottom alignment count only for single-line text, which also overrides
// word wrap. Where flags compete, centre wins over right and vertical centre over bottom.
int TextLayoutFlags(unsigned flags) {
  int q = Qt::AlignTop;
  if (flags & DT_SINGLELINE) {
    q = flags & DT_VCENTER ? Qt::AlignVCenter : flags & DT_BOTTOM ? Qt::AlignBottom : Qt::AlignTop;
    q |= Qt::TextSingleLine;
  } else if (flags & DT_WORDBREAK) {
    q |= Qt::TextWordWrap;
  }
  q |= flags & DT_CENTER ? Qt::AlignHCenter : flags & DT_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
  if (flags & DT_EXPANDTABS) q |= Qt::TextExpandTabs;
  if (flags & DT_NOCLIP) q |= Qt::TextDontClip;
  // Unless prefixes are turned off, an ampersand marks the next letter as a mnemonic; the hide
  // flag drops the ampersand without underlining the letter.
  if (!(flags & DT_NOPREFIX)) q |= flags & DT_HIDEPREFIX ? Qt::TextHideMnemonic : Qt::TextShowMnemonic;
  return q;
}

}  // namespace

// The number is 5000 whatever went wrong; the caught number and description survive in the message
// text, and the failing member's name in the source.
CMemoryDCError::CMemoryDCError(const char* member, const VB::Error& caught)
    : VB::Error(5000, "CMemoryDC component failure!" + std::string(kCrLf) + std::string(kCrLf) +
                          std::to_string(caught.number()) + ": " + caught.description() + std::string(kCrLf) +
                          "On line: 0"),
      source_(ProgramName() + ".CMemoryDC." + member) {}

QRgb ToQRgb(ColourValue c) { return RgbColour(c).rgb(); }

// Drops the alpha value, as a ColourValue has no place for it.
ColourValue FromQRgb(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

void DrawImageLine(QImage& image, int x1, int y1, int x2, int y2, ColourValue colour, const QRegion* clip) {
  // Bresenham, leaving out the end point as the platform's pens do.
  const QRgb rgb = ToQRgb(colour);
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  // From (0, 0) to (3, 1) the error starts at 3 - 1 = 2, and the pixels set are (0, 0), (1, 0) and
  // (2, 1). A line whose ends coincide sets none.
  int err = dx + dy, x = x1, y = y1;
  // A surface of whole pixels is written in place: a pixel set through the image looks its format
  // up and makes sure the image is its own, at every pixel.
  const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
  // bits() separates the image from copies that share its pixels, once for the whole line.
  uchar* const bits = direct ? image.bits() : nullptr;
  const QRgb stored = image.format() == QImage::Format_RGB32 ? rgb | 0xff000000u : rgb;
  const qsizetype stride = image.bytesPerLine();
  const int width = image.width(), height = image.height();
  // Points outside the image are stepped through without being written, so a line partly off the
  // image keeps its slope.
  while (x != x2 || y != y2) {
    if (x >= 0 && y >= 0 && x < width && y < height && (!clip || clip->contains(QPoint(x, y)))) {
      if (bits) reinterpret_cast<QRgb*>(bits + y * stride)[x] = stored;
      else image.setPixel(x, y, rgb);
    }
    // Taken once for both tests: the first changes err, and the second must still see the old
    // value.
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
  }
}

void DrawPenPath(QImage& image, const std::vector<QPoint>& points, ColourValue colour) {
  // A segment omits its end point, but the next one starts there, so the joints are painted and
  // just the path's last point is left out. Fewer than two points draw nothing.
  for (size_t i = 1; i < points.size(); ++i)
    DrawImageLine(image, points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), colour);
}

void CMemoryDC::create(int width, int height) {
  // A zero size still makes a surface, of one pixel, as the platform does.
  image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  image_.fill(Qt::black);
  // The sizes as asked for, not those of the image: at width 0 the one-pixel image exists, yet the
  // bounds checks refuse to draw on it.
  width_ = width;
  height_ = height;
  // A new surface also starts with the default font, black text and no clip, so settings made
  // before this call are lost.
  font_.reset();
  qfont_ = MakeFont(FontSpec{});
  foreColor_ = 0;
  clip_.reset();
}

void CMemoryDC::setWidth(int width) {
  // The surface grows but does not shrink: from 100, a width of 60 changes nothing, while 150
  // makes a new black surface and drops the old contents.
  if (width > width_ || !IsCreated()) create(std::max(width, width_), height_);
}

void CMemoryDC::setHeight(int height) {
  if (height > height_ || !IsCreated()) create(width_, std::max(height, height_));
}

void CMemoryDC::put(int x, int y, QRgb rgb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (clip_ && !clip_->contains(QPoint(x, y))) return;
  image_.setPixel(x, y, rgb);
}

template <class Span>
void CMemoryDC::spans(const QRect& area, Span&& span) {
  // Cutting to the surface here is what lets the callbacks write straight into the scan lines
  // without checks of their own.
  const QRect onSurface = area & QRect(0, 0, width_, height_);
  if (onSurface.isEmpty()) return;
  // Whole runs of 32-bit scan lines: the strip fills most of its pixels this way.
  const QRegion painted = clip_ ? *clip_ & onSurface : QRegion(onSurface);
  // The rectangles of a region do not overlap, so a pixel is handed out once. Both ends of a run
  // are inclusive, hence the + 1 in the callers' fills.
  for (const QRect& r : painted)
    for (int y = r.top(); y <= r.bottom(); ++y)
      span(reinterpret_cast<QRgb*>(image_.scanLine(y)), r.left(), r.right(), y);
}

void CMemoryDC::FillRect(int left, int top, int right, int bottom, ColourValue ole) {
  // The colour value -1 means no fill.
  if (!IsCreated() || ole == -1) return;
  // A right edge before the left one stands for the surface's edge, and likewise for the bottom:
  // (0, 0, -1, -1) fills the whole surface. Equal edges give an empty area.
  if (right < left) right = width_;
  if (bottom < top) bottom = height_;
  const QRgb rgb = ToQRgb(TranslateColor(ole));
  spans(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
        [rgb](QRgb* line, int from, int to, int) { std::fill(line + from, line + to + 1, rgb); });
}

void CMemoryDC::drawLine(int x1, int y1, int x2, int y2, ColourValue ole) {
  if (!IsCreated()) return;
  // A null pointer tells the line routine that there is no clip, which differs from an empty
  // region that hides everything.
  const QRegion* clip = clip_ ? &*clip_ : nullptr;
  DrawImageLine(image_, x1, y1, x2, y2, TranslateColor(ole), clip);
}

// Takes a plain colour; unlike FillRect and drawLine, it does not pass it through TranslateColor.
void CMemoryDC::SetPixel(int x, int y, ColourValue colour) {
  if (IsCreated()) put(x, y, ToQRgb(colour));
}

ColourValue CMemoryDC::GetPixel(int x, int y) const {
  // Outside the surface the answer is 0, the same value as a black pixel.
  if (!IsCreated() || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return FromQRgb(image_.pixel(x, y));
}

void CMemoryDC::Draw3DRect(int left, int top, int right, int bottom, ColourValue topLeft,
                           ColourValue bottomRight) {
  // Lines leave out their end point, so the order settles the corners. For (0, 0, 10, 5) the left
  // side runs from y 4 to 1 and the top from x 0 to 8; the right side then takes (9, 0) and the
  // bottom runs from x 9 to 0, painting over (0, 4).
  drawLine(left, bottom - 1, left, top, topLeft);
  if (left == right) return;
  drawLine(left, top, right - 1, top, topLeft);
  drawLine(right - 1, top, right - 1, bottom - 1, bottomRight);
  drawLine(right - 1, bottom - 1, left - 1, bottom - 1, bottomRight);
}

void CMemoryDC::DrawGradient(int x, int y, int width, int height, ColourValue first, ColourValue second,
                             int direction) {
  // The ramp covers the full rectangle, whatever part of it is visible.
  const GradientRamp ramp(width, height, first & 0xFFFFFF, second & 0xFFFFFF, direction);
  if (ramp.empty() || !IsCreated()) return;
  spans(QRect(x, y, width, height), [&](QRgb* line, int from, int to, int ty) {
    // Positions count from the rectangle's corner, so a clipped gradient keeps its colours in
    // place: with x at -10, the surface's first column shows the ramp's column 10.
    const int row = ty - y;
    // A row of one colour needs a single lookup and a fill instead of a lookup per pixel.
    if (ramp.plainRows()) {
      std::fill(line + from, line + to + 1, ToQRgb(ramp.at(0, row)));
      return;
    }
    for (int tx = from; tx <= to; ++tx) line[tx] = ToQRgb(ramp.at(tx - x, row));
  });
}

std::optional<FontSpec> CMemoryDC::Font() const {
  return Guarded("Font", [this]() -> std::optional<FontSpec> {
    if (!IsCreated()) return std::nullopt;
    // Describes the font Qt really found, which may differ from the one asked for. The character
    // set comes from the stored request, as QFontInfo does not tell it.
    const QFontInfo info(qfont_);
    FontSpec d;
    d.Name = FromQString(info.family()).substr(0, 79);
    d.Weight = static_cast<int16_t>(info.weight());
    d.Bold = info.weight() > 550;  // nearer bold than normal
    d.Italic = info.italic();
    d.Underline = info.underline();
    d.Strikethrough = info.strikeOut();
    d.Charset = font_ ? font_->Charset : 0;
    // The reverse of the sum in MakeFont: 11 pixels read back as 8.25 points. A request for 8
    // points became 10 pixels and reads back as 7.5.
    d.Size = info.pixelSize() * 72.0 / kSurfaceDpi;
    return d;
  });
}

void CMemoryDC::setFont(const FontSpec& font) {
  Guarded("Font", [&] {
    if (!IsCreated()) return;
    // Made before the request is stored, so if this throws, both members keep their old values.
    qfont_ = MakeFont(font);
    font_ = font;
  });
}

int CMemoryDC::TextWidth(const std::string& text) const {
  return Guarded("TextWidth", [&] {
    if (text.empty() || !IsCreated()) return 0;
    return QFontMetrics(qfont_).horizontalAdvance(ToQString(text));
  });
}

int CMemoryDC::TextHeight(const std::string& text) const {
  return Guarded("TextHeight", [&] {
    if (text.empty() || !IsCreated()) return 0;
    // The font's line height, the same for whatever text is given as long as it is not empty.
    return QFontMetrics(qfont_).height();
  });
}

void CMemoryDC::drawMarlett(const std::string& text, int left, int top, int right, int bottom) {
  // The symbol font is not on this desktop: its two glyphs the strip uses are drawn as shapes,
  // the close cross "r" and the drop-down triangle "6", at the font's size.
  const QRgb rgb = ToQRgb(foreColor_);
  // At 8.25 points this is 11 - 2 = 9 pixels. The font request must be set here; DrawText checks
  // it before calling.
  const int size = std::max(5, static_cast<int>(std::nearbyint(font_->Size * 96.0 / 72.0)) - 2);
  for (char glyph : text) {
    if (glyph == 'r') {
      // Two diagonals, each two pixels wide, run from the top corners and cross in the middle. The
      // shape starts at the left and top given and does not use the other two edges.
      for (int k = 0; k < size; ++k) {
        put(left + k, top + k, rgb);
        put(left + k + 1, top + k, rgb);
        put(left + size - 1 - k, top + k, rgb);
        put(left + size - k, top + k, rgb);
      }
    } else if (glyph == '6') {
      // For size 9, half is 4 and the rows are 9, 7, 5, 3 and 1 pixels wide, centred in the
      // rectangle.
      const int half = size / 2, x0 = left + (right - left - size) / 2, y0 = top + (bottom - top - half) / 2;
      for (int row = 0; row <= half; ++row)
        for (int x = x0 + row; x < x0 + size - row; ++x) put(x, y0 + row, rgb);
    }
  }
}

void CMemoryDC::DrawText(const std::string& text, int& left, int& top, int& right, int& bottom,
                         unsigned flags) {
  Guarded("DrawText", [&] {
    if (!IsCreated()) return;
    QString lines = ToQString(text);
    // The pair is replaced first; otherwise its carriage return would become a second line break.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QFontMetrics metrics(qfont_);
    const int layout = TextLayoutFlags(flags);
    if (flags & DT_END_ELLIPSIS && !(layout & Qt::TextWordWrap)) {
      // The lines are shortened one by one, so a long line loses its end without touching the
      // others.
      QStringList cut = lines.split(QLatin1Char('\n'));
      for (QString& line : cut) line = metrics.elidedText(line, Qt::ElideRight, std::max(0, right - left), layout);
      lines = cut.join(QLatin1Char('\n'));
    }
    // This is the branch that writes to the caller's rectangle; when drawing, the four edges are
    // left as they came.
    if (flags & DT_CALCRECT) {
      // Measured, not drawn: one line sets the right edge to its end; wrapped lines keep the
      // width unless a word is wider; the bottom bounds the last line.
      if (lines.isEmpty()) {
        right = left;
        bottom = top;
        return;
      }
      // Alignment is taken out for measuring, so the size does not depend on where the text would
      // sit in the rectangle.
      const int measure = (layout & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) | Qt::AlignLeft | Qt::AlignTop;
      const QRectF used =
          QFontMetricsF(qfont_).boundingRect(QRectF(left, top, std::max(0, right - left), 0), measure, lines);
      const int width = static_cast<int>(std::lround(used.width()));
      // With left at 10 and a measured width of 42, unwrapped text sets right to 52; wrapped text
      // keeps a right edge of 110.
      right = layout & Qt::TextWordWrap ? std::max(right, left + width) : left + width;
      bottom = top + static_cast<int>(std::lround(used.height()));
      return;
    }
    if (lines.isEmpty()) return;
    // Tested on the requested name, since the font Qt found may be a substitute.
    if (font_ && font_->Name == "Marlett") {
      drawMarlett(text, left, top, right, bottom);
      return;
    }
    QPainter painter(&image_);
    // The painter knows nothing of the surface's clip, so it has to be handed over.
    if (clip_) painter.setClipRegion(*clip_);
    painter.setFont(qfont_);
    painter.setPen(QColor(ToQRgb(foreColor_)));
    painter.drawText(QRect(left, top, std::max(0, right - left), std::max(0, bottom - top)), layout, lines);
  });
}

void CMemoryDC::DrawPicture(const std::optional<StdPicture>& picture, int x, int y, int width, int height,
                            bool shadow, ColourValue shadowColour, ColourValue maskColour) {
  if (!IsCreated() || !picture) return;
  // A bitmap uses the mask colour and ignores the shadow settings; an icon does the opposite, as
  // it brings its own transparency.
  if (const QImage* bitmap = std::get_if<QImage>(&picture->Handle)) {
    drawBitmap(*bitmap, x, y, width, height, maskColour);
    return;
  }
  std::optional<QRgb> silhouette;
  if (shadow)
    silhouette = ToQRgb(shadowColour == -1 ? TranslateColor(SystemColour::ButtonShadow) : shadowColour & 0xFFFFFF);
  drawIcon(std::get<QIcon>(picture->Handle), x, y, width, height, silhouette);
}

void CMemoryDC::drawBitmap(const QImage& bitmap, int x, int y, int width, int height, ColourValue maskColour) {
  const QImage source = bitmap.convertToFormat(QImage::Format_RGB32);
  const std::optional<QRgb> key =
      maskColour == -1 ? std::nullopt : std::optional<QRgb>(ToQRgb(TranslateColor(maskColour)));
  // The picture is not scaled: a larger one is cut at the given size, and a smaller one leaves the
  // rest untouched.
  for (int row = 0; row < std::min(height, source.height()); ++row)
    for (int col = 0; col < std::min(width, source.width()); ++col) {
      const QRgb px = source.pixel(col, row);
      // Compares the colour bytes alone, so the unused top byte cannot spoil a match.
      if (key && (px & 0xFFFFFF) == (*key & 0xFFFFFF)) continue;
      put(x + col, y + row, px);
    }
}

void CMemoryDC::drawIcon(const QIcon& icon, int x, int y, int width, int height, std::optional<QRgb> silhouette) {
  // Checked first because the loops and the scaling below rely on a real size.
  if (width <= 0 || height <= 0) return;
  QImage image = icon.pixmap(QSize(width, height)).toImage().convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return;
  // An icon without an image of this size is stretched to it.
  if (image.size() != QSize(width, height)) image = image.scaled(width, height);
  if (silhouette) {
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < width; ++col)
        if (qAlpha(image.pixel(col, row)) != 0) put(x + col, y + row, *silhouette);
    return;
  }
  QPainter painter(&image_);
  if (clip_) painter.setClipRegion(*clip_);
  painter.drawImage(x, y, image);
}

std::optional<StdPicture> CMemoryDC::IconToPicture(const QIcon& icon) {
  if (icon.isNull()) return std::nullopt;
  return StdPicture{icon};
}

void CMemoryDC::DrawFocusRect(int left, int top, int right, int bottom) {
  if (!IsCreated()) return;
  // Dotted, by inverting every other pixel of the outline.
  const auto invert = [this](int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Inverting is its own reverse, so a second call with the same rectangle removes the outline.
    // The clip is not consulted here.
    image_.setPixel(x, y, image_.pixel(x, y) ^ 0x00FFFFFF);
  };
  for (int x = left; x < right; x += 2) {
    invert(x, top);
    invert(x, bottom - 1);
  }
  // Starts two below the top and stops before the bottom row, whose corners the first loop has
  // handled; a pixel inverted twice would show no dot.
  for (int y = top + 2; y < bottom - 1; y += 2) {
    invert(left, y);
    invert(right - 1, y);
  }
}

QRect CMemoryDC::SetClipPolygon(const QPolygon& polygon) {
  // Replaces the earlier clip rather than narrowing it. With the odd-even rule, an area the
  // outline encloses twice is left out.
  clip_ = QRegion(polygon, Qt::OddEvenFill);
  return clip_->boundingRect();
}

QRect CMemoryDC::SetClipRect(int left, int top, int right, int bottom) {
  // An empty rectangle still sets a clip, one that lets nothing through put and spans, whereas no
  // clip lets the whole surface be drawn on.
  clip_ = QRegion(left, top, right - left, bottom - top);
  return clip_->boundingRect();
}

void CMemoryDC::BitBlt(QImage& target, int x, int y, int width, int height, int sx, int sy) const {
  if (!IsCreated()) return;
  // Zero stands for the full width or height of the surface.
  if (width == 0) width = width_;
  if (height == 0) height = height_;
  // The block's part that lies on the surface and on the target; beyond either, the target is left
  // as it is.
  const QRect source = QRect(sx, sy, width, height) & QRect(0, 0, width_, height_);
  const QRect copied = source.translated(x - sx, y - sy) & target.rect();
  if (copied.isEmpty()) return;
  // Goes back from the clipped target to the source. Copying 20 pixels from sx 0 to x -5 leaves
  // target columns 0 to 14, and fx is 0 + 5 + 0 = 5.
  const int fx = copied.left() - x + sx, fy = copied.top() - y + sy;
  const QImage::Format format = target.format();
  // For other formats setPixel does the conversion, pixel by pixel.
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied) {
    for (int row = 0; row < copied.height(); ++row)
      for (int col = 0; col < copied.width(); ++col)
        target.setPixel(copied.left() + col, copied.top() + row, image_.pixel(fx + col, fy + row));
    return;
  }
  // The surface's opaque pixels are the same words in these three formats: whole rows are copied.
  for (int row = 0; row < copied.height(); ++row)
    std::copy_n(reinterpret_cast<const QRgb*>(image_.constScanLine(fy + row)) + fx, copied.width(),
                reinterpret_cast<QRgb*>(target.scanLine(copied.top() + row)) + copied.left());
}
