// What the "Sort Table" dialog (dlgSortTbl) holds: the columns still offered, kept in text order
// (Col10 before Col2, as a sorted list box keeps them), the chosen keys in the order chosen, the
// direction, and which entry of each list is selected.
#pragma once

#include "sort_and_repeat.h"

#include <optional>
#include <string>
#include <vector>

class SortTableChoice {
public:
  explicit SortTableChoice(std::vector<std::string> columns);

  const std::vector<std::string>& lbCols() const { return cols_; }
  const std::vector<std::string>& lbKeys() const { return keys_; }
  // The selected entry of each list; -1 for none.
  int ColsIndex() const { return colsIndex_; }
  int KeysIndex() const { return keysIndex_; }
  void SelectCol(int index);
  void SelectKey(int index);

  // ">>": the selected column becomes the last key. "<< ": the selected key goes back to the
  // columns. Either does nothing without a selection.
  void ToKey();
  void ToCol();

  bool OkEnabled() const { return !keys_.empty(); }
  bool ToKeyEnabled() const { return !cols_.empty(); }
  bool ToColEnabled() const { return !keys_.empty(); }

  bool opDesc = false;
  // The answer after OK.
  SortTblAnswer Answer() const { return {keys_, opDesc}; }

private:
  std::vector<std::string> cols_, keys_;
  int colsIndex_ = -1, keysIndex_ = -1;
};
