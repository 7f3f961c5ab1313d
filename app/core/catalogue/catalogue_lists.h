// The program's catalogue lists as the project windows reach them: each list by its name
// ("TblInfoLstG_I", "TblInfoLstGPole_M", "TblInfoLstQuarvent_I", "TblInfoLstSelvaq_M", ...),
// built once for the edition the program runs in.
#pragma once

#include "table_info.h"

#include <cstdint>
#include <string_view>
#include <vector>

class CatalogueLists {
public:
  virtual ~CatalogueLists() = default;
  // The edition the lists were built for: 0 guyed-mast, 1 inspection, 2 cable-network.
  virtual std::int16_t EditionMode() const = 0;
  // The list of that name; an empty list for a name the catalogue has no list of.
  virtual const std::vector<TblInfo>& List(std::string_view name) const = 0;
  // How many inspection tables end the named list (0 where none were appended).
  virtual std::int32_t NumInspTbls(std::string_view name) const = 0;
};
