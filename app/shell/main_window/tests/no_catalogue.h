// An empty catalogue, enough to make project windows for the menu tests.
#pragma once

#include "catalogue_lists.h"

struct NoCatalogue : CatalogueLists {
  std::int16_t EditionMode() const override { return 0; }
  const std::vector<TblInfo>& List(std::string_view) const override { return none; }
  std::int32_t NumInspTbls(std::string_view) const override { return 0; }
  std::vector<TblInfo> none;
};
