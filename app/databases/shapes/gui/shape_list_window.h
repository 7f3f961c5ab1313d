// The program's shape picker list, for hosts that hand it to the material picker without taking
// in the list's own declarations.
#pragma once

#include "shape_tables.h"

#include <memory>
#include <string>

class QWidget;
class ShapeListDialog;

std::shared_ptr<ShapeListDialog> NewShapeListWindow(std::string userAppDir, const ShapeArrays& tables, QWidget* owner);
