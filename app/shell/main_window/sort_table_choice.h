// What the "Sort Table" dialog (dlgSortTbl) holds: the columns still offered, in column order,
// the chosen keys in the order chosen, the direction, and which entry of each list is selected.
#pragma once

#include "sort_and_repeat.h"

#include <string>
#include <vector>

class SortTableChoice {
public:
  explicit SortTableChoice(std::vector<std::string> columns);

  std::vector<std::string> lbCols() const { return names(cols_); }
  std::vector<std::string> lbKeys() const { return names(keys_); }
  // The selected entry of each list; -1 for none.
  int ColsIndex() const { return colsIndex_; }
  int KeysIndex() const { return keysIndex_; }
  void SelectCol(int index);
  void SelectKey(int index);

  // ">>": the selected column becomes the last key. "<< ": the selected key goes back to its
  // place among the columns. Either does nothing without a selection.
  void ToKey();
  void ToCol();

  bool OkEnabled() const { return !keys_.empty(); }
  bool ToKeyEnabled() const { return !cols_.empty(); }
  bool ToColEnabled() const { return !keys_.empty(); }

  bool opDesc = false;
  // The answer after OK.
  SortTblAnswer Answer() const;

private:
  std::vector<std::string> names(const std::vector<std::int32_t>& places) const;

  std::vector<std::string> offered_;
  // Places in the offered list, from 1.
  std::vector<std::int32_t> cols_, keys_;
  int colsIndex_ = -1, keysIndex_ = -1;
};
