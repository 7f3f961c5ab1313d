// A window made as large as the screen's work area keeps its frame inside the area: the window
// manager's frame comes round the window's own size, so once the window is framed its fixed size
// gives up the frame's size and the frame moves into the area, its buttons on the screen. Called
// once the window has its work-area size.
#pragma once

class QWidget;

void KeepFrameInWorkArea(QWidget& window);
