// The row of the eight shape type pictures of the editor and the builder, drawn as the material
// picker draws them; the chosen one raised on black, the others flat on white.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class PickerPictureBox;
class QBoxLayout;
class QWidget;

// The boxes in index order (1 to 8), named "pbMaterialTypes<index>", added to the row.
std::vector<PickerPictureBox*> AddShapePictures(QWidget* parent, QBoxLayout& row,
                                                std::function<void(std::int16_t)> clicked);
void ShowChosenPicture(const std::vector<PickerPictureBox*>& boxes, std::int16_t chosen);
