// The member materials of one lattice section: the section type id of each member kind with the
// reference kind saying how the id is read (0 a "MATERIAL TYPES" number, 1 a tower component id,
// 2 no material type). A row of "LATTICE MAST MATERIALS".
#pragma once

#include "material_types.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

class clsMastMaterials {
public:
  int16_t gussetref = 0, braceref = 0, subhorizref = 0, subdiagref = 0, legref = 0,
          diagonalref = 0, horizontalref = 0;
  std::string risa_paneltype;
  bool hashorizontals = false;
  int16_t gussetmaterialID = 0, subhorizmaterialID = 0, subdiagmaterialID = 0,
          bracematerialID = 0, horizmaterialID = 0, diagmaterialID = 0, legmaterialID = 0;
  float topelevation = 0, bottomelevation = 0;

  // The section type held by the set, made with its defaults on first reading.
  const std::shared_ptr<::clsMaterialTypes>& clsMaterialTypes();
  void clsMaterialTypes(std::shared_ptr<::clsMaterialTypes> type) { type_ = std::move(type); }

  std::string ToStringTitle(std::ostream* out) const;
  // bottom,top,leg,diagonal,horizontal,brace,sub-diagonal,sub-horizontal,gusset
  std::string ToString(std::ostream* out) const;

  // The seven member material ids are equal.
  bool sameMaterials(const clsMastMaterials& other) const;

private:
  std::shared_ptr<::clsMaterialTypes> type_;
};

// A value member by name (any case) as text, for the property sort.
std::string PropertyText(const clsMastMaterials& set, std::string_view name);
