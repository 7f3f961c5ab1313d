// The toolbar buttons' pictures, indexed as the toolbars name them: small drawings of our own,
// written as SVG.
#pragma once

#include <QIcon>

// An empty icon for an index without a drawing.
QIcon ToolbarPicture(int index);
