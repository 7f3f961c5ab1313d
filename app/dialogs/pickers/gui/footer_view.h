// The column-notes footer on screen: a tool window holding one self-sizing label.
#pragma once

#include "footer.h"

#include <QDialog>
#include <QLabel>

class frmFooterView : public QDialog {
public:
  frmFooterView(frmFooter& footer, QWidget* owner);
  // Shows the footer's caption and places the window as Form_Resiize says, under the owner's
  // toolbar strip of the given height (twips).
  void Form_Resiize(std::int32_t holderHeight);
  QLabel* label() const { return label_; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  frmFooter& footer_;
  QLabel* label_;
  std::int32_t holderHeight_ = 0;
};
