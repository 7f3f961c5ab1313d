// The antenna data editor's window: shows a frmPanelAntennaDA and forwards its controls' events;
// it closes once the logic hid the window.
#pragma once

#include <QDialog>

class EntryDrawingView;
class ImageCanvas;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;
class WorkbookView;
class frmPanelAntennaDA;

class frmPanelAntennaDAView : public QDialog {
  Q_OBJECT

public:
  frmPanelAntennaDAView(frmPanelAntennaDA& form, ImageCanvas& canvas, QWidget* owner);
  ~frmPanelAntennaDAView() override;

  WorkbookView* grid() const { return grid_; }
  EntryDrawingView* drawing() const { return drawingView_; }
  QLineEdit* nameBox() const { return name_; }
  QLineEdit* typeBox() const { return type_; }
  QLineEdit* unitWeightBox() const { return unitWeight_; }
  QLineEdit* drawUnitsBox() const { return drawUnits_; }
  QComboBox* pointLocation() const { return pointLocation_; }
  QRadioButton* units(int index) const { return units_[index]; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* viewButton(int index) const { return views_[index]; }
  QListWidget* elementList() const { return elementList_; }
  QMenu* editMenu() const { return editMenu_; }
  QMenu* drawingMenu() const { return drawingMenu_; }
  QLabel* label(const char* name) const;

  // Everything the window shows, again from the form; closes the window once the form hid it.
  void showForm();

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* target, QEvent* event) override;

private:
  // Runs a handler of the form, then shows the form again.
  template <class Work>
  void then(Work work);
  void placeElementList();
  void fitGridWidth();
  void placeCaptions();
  void showEditMenu(const QPoint& at);

  frmPanelAntennaDA& form_;
  ImageCanvas& canvas_;
  QGroupBox* dataFrame_;
  QLineEdit *name_, *type_, *unitWeight_, *drawUnits_;
  QLabel *unitWeightUnit_, *material_, *location_, *orientation_, *element_, *drawUnitsUnit_;
  QRadioButton* units_[2];
  QWidget *gridPanel_, *captionRow_;
  QComboBox* pointLocation_;
  WorkbookView* grid_;
  QListWidget* elementList_;
  EntryDrawingView* drawingView_;
  QPushButton *views_[3], *save_, *cancel_;
  QMenu *editMenu_, *drawingMenu_;
  bool showing_ = false;
};
