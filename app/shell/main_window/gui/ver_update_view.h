// dlgVerUpdateView: the "New Version Found" dialog on screen, a fixed tool window centred on its
// owner, forwarding its buttons and link to dlgVerUpdate.
#pragma once

#include "version_check.h"

#include <QDialog>

class QLabel;
class QPushButton;

class dlgVerUpdateView : public QDialog {
public:
  dlgVerUpdateView(dlgVerUpdate& dialog, QWidget* owner);

  QPushButton* cmdUpdate() const { return update_; }
  QPushButton* btnClose() const { return close_; }
  QLabel* lHLink() const { return link_; }

private:
  dlgVerUpdate& dialog_;
  QPushButton* update_;
  QPushButton* close_;
  QLabel* link_;
};
