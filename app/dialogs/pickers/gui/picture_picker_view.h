// The picker windows on screen: modeless tool windows owned by the main window, a row of drawn
// pictures with their labels; clicks and double-clicks go to the picker's logic. The material
// picker adds the drop-down arrows that fetch a shape from the shapes database.
#pragma once

#include "material_picker.h"
#include "picture_picker.h"
#include "plan_bracing_types.h"

#include <QDialog>
#include <QLabel>
#include <QString>
#include <vector>

class QToolButton;

// One picture box: reports its clicks by control index.
class PickerPictureBox : public QLabel {
  Q_OBJECT
public:
  PickerPictureBox(std::int16_t index, QWidget* parent);
  std::int16_t index() const { return index_; }

signals:
  void clicked(std::int16_t index);
  void doubleClicked(std::int16_t index);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  std::int16_t index_;
};

// The resource of a picture's drawing.
QString PickerPictureResource(const PickerSpec& spec, const PickerPicture& picture);

class PicturePickerView : public QDialog {
  Q_OBJECT
public:
  PicturePickerView(PicturePicker& picker, PickerHost& host, QWidget* owner);
  PickerPictureBox* pictureBox(std::int16_t index) const;
  // Shows the picker's highlight on the boxes.
  void refreshLooks();

protected:
  // A picture with its label, in the window or out of it.
  void showPicture(std::int16_t index, bool shown);

  PicturePicker& picker_;
  PickerHost& host_;
  std::vector<PickerPictureBox*> boxes_;
  std::vector<QLabel*> labels_;
};

// The plan bracing picker: loaded for the tower's legs, its frames' pictures alone and its width
// ending at the frame furthest right.
class dlgPlanBracingTypesView : public PicturePickerView {
  Q_OBJECT
public:
  dlgPlanBracingTypesView(dlgPlanBracingTypes& picker, PickerHost& host, std::int16_t nLegs, QWidget* owner);
};

class dlgMaterialTypesView : public PicturePickerView {
  Q_OBJECT
public:
  // Without a shape list the arrows stay hidden.
  dlgMaterialTypesView(dlgMaterialTypes& picker, PickerHost& host, ShapeListDialog* list,
                       QWidget* owner);
  // The arrows are shown while the shapes database exists (MaterialArrowsVisible) and a list is there.
  void ShowArrows(bool databaseExists);
  QToolButton* arrow(std::int16_t index) const;

private:
  void dropDown(std::int16_t index);
  dlgMaterialTypes& materials_;
  ShapeListDialog* list_;
  std::vector<QToolButton*> arrows_;
};
