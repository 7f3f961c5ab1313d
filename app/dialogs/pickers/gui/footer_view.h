// The column-notes footer on screen: a tool window holding one self-sizing label, owned by the
// main window and shown under its toolbar strip without taking the activation.
#pragma once

#include "footer.h"

#include <QDialog>
#include <QLabel>

class frmFooterView : public QDialog {
public:
  frmFooterView(frmFooter& footer, QWidget* owner);
  // Shows the footer's caption and places the window as Form_Resiize says, under the toolbar
  // strip of the owner (the rows between a main window's menu bar and its central widget). The
  // places count from the owner's frame, as they counted from the screen under a main window at
  // the screen's corner.
  void Form_Resiize();
  QLabel* label() const { return label_; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  frmFooter& footer_;
  QLabel* label_;
};
