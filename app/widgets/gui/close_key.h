// The close box's key Alt+F4 of a window that covers the work area: where no window manager frames
// it there is no close box, and the key is the only way out.
#pragma once

class QWidget;

// Gives the window its own Alt+F4, which closes it while it has the keyboard.
void AddCloseKey(QWidget& window);
