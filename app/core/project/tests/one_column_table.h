// A catalogue record of a one-column table for tests that only need its sheet.
#pragma once

#include "table_info.h"

inline TblInfo OneColumnTable(const char* title, std::int32_t type = -1) {
  TblInfo t;
  t.Title = title;
  t.TblType = type;
  t.NumHeadLines = 2;
  t.HeadLines = {"", ""};
  t.ColKinds = {kRealCol};
  t.ColWidths = {8};
  t.ColFormats = {"0.00"};
  t.NumCols = 1;
  return t;
}
