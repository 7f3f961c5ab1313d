// The back of the window order for a window that another owns: behind its owner's other windows,
// yet above its owner.
#pragma once

class QWidget;

// The window stays above its owner, where the window system keeps an owned window, and the
// owner's other windows on screen are raised over it. Lowering it would not do: a window manager
// that stacks a program's windows as a group lowers its owner with it, and the program's windows
// beneath every other program's.
void SendToBackOfOwner(QWidget& window);
