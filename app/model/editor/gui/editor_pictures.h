// The editor's own pictures, drawn from SVG: the canvas cursors, the close box of the elevation
// band, the tool bar buttons and the north arrow.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include <cstdint>

class QImage;

namespace EditorPictures {

// Codes 0, 3, 4, 5 and 6 the editor's own, with their hot spots; any other the arrow.
QCursor CanvasCursor(int32_t code);
// The 16 by 16 close box.
QPixmap CloseBox();
// The picture of a tool bar button by its key; the selection bar's "pan" moves objects.
QIcon ToolIcon(const char* key, bool selectionBar);
// The north arrow pointing up, drawn into the image.
void DrawNorthArrow(QImage& image);

}  // namespace EditorPictures
