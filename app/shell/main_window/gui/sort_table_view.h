// dlgSortTbl on screen: "Sort Table", a fixed tool window of 4530 by 2325 twips, centred.
#pragma once

#include "sort_table_choice.h"

#include <QDialog>

#include <optional>

class QListWidget;
class QPushButton;
class QRadioButton;

class dlgSortTblView : public QDialog {
public:
  dlgSortTblView(std::vector<std::string> columns, QWidget* parent = nullptr);
  const SortTableChoice& choice() const { return choice_; }

private:
  void refresh();

  SortTableChoice choice_;
  QListWidget* lbCols_ = nullptr;
  QListWidget* lbKeys_ = nullptr;
  QPushButton *cmdToKey_ = nullptr, *cmdToCol_ = nullptr, *cmdOk_ = nullptr;
  QRadioButton* opDesc_ = nullptr;
};

// Runs the dialog modally; the keys and direction after OK, nothing after Cancel or a close.
std::optional<SortTblAnswer> RunSortTbl(QWidget* owner, const std::vector<std::string>& columnItems);
