// The pictures of the drawing windows' canvas tools, drawn from SVG: the canvas cursors, the close
// box of the elevation band, the tool bar buttons, the view presets and the north arrow (the 3-D
// editor's, the network drawing's and the antenna drawings').
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <cstdint>

class QImage;

// A dotted red outline: the zoom area being dragged; the mouse goes through it to the canvas.
class DottedFrame : public QWidget {
public:
  explicit DottedFrame(QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;
};

namespace CanvasPictures {

// Codes 0, 3, 4, 5 and 6 the editor's own, with their hot spots; any other the arrow.
QCursor CanvasCursor(int32_t code);
// The 16 by 16 close box.
QPixmap CloseBox();
// The picture of a tool bar button by its key; the selection bar's "pan" moves objects.
QIcon ToolIcon(const char* key, bool selectionBar);
// The pictures of the front (original), top and side view buttons.
enum class ViewPreset { Front, Top, Side };
QIcon ViewIcon(ViewPreset view);
// The north arrow pointing up, drawn into the image.
void DrawNorthArrow(QImage& image);

}  // namespace CanvasPictures
