/*
 * Builds the row of shape type pictures from the material picker's own picture list and marks the
 * chosen one.
 */
#include "shape_pictures.h"

#include "picture_picker_view.h"

#include <QBoxLayout>
#include <QIcon>

// The drawings are the material picker's.
static void InitShapePictures() { Q_INIT_RESOURCE(pickers); }

std::vector<PickerPictureBox*> AddShapePictures(QWidget* parent, QBoxLayout& row,
                                                std::function<void(std::int16_t)> clicked) {
  // Resources in a static library are not registered by themselves, so this must come before the
  // first picture is loaded.
  InitShapePictures();
  std::vector<PickerPictureBox*> boxes;
  for (const PickerPicture& p : kMaterialTypesSpec.pictures) {
    auto* box = new PickerPictureBox(p.index, parent);
    box->setObjectName(QString("pbMaterialTypes%1").arg(p.index));
    // Ten pixels smaller than the box each way, which leaves room for the raised frame.
    box->setPixmap(QIcon(PickerPictureResource(kMaterialTypesSpec, p)).pixmap(box->size() - QSize(10, 10)));
    QObject::connect(box, &PickerPictureBox::clicked, parent, clicked);
    row.addWidget(box);
    boxes.push_back(box);
  }
  return boxes;
}

void ShowChosenPicture(const std::vector<PickerPictureBox*>& boxes, std::int16_t chosen) {
  for (PickerPictureBox* box : boxes) {
    // An index that no box has leaves all of them flat.
    const bool on = box->index() == chosen;
    box->setFrameStyle(on ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    box->setLineWidth(on ? 2 : 0);
    box->setStyleSheet(on ? "background-color: black" : "background-color: white");
  }
}
