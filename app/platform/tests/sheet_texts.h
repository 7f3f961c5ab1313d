// The texts of a workbook's active sheet, row by row: a whole table compared before and after.
#pragma once

#include "workbook.h"

#include <string>
#include <vector>

inline std::vector<std::string> SheetTexts(const Workbook& book) {
  std::vector<std::string> texts;
  for (int r = 1; r <= book.MaxRow(); ++r)
    for (int c = 1; c <= book.MaxCol(); ++c) texts.push_back(book.TextRC(r, c));
  return texts;
}
