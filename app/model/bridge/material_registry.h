// Keeping the tower model consistent while the editor and the antenna readers add to it: the
// material types by number, their order, the appurtenances into their groups, and the extent of
// the model's faces for the editor's views.
#pragma once

#include "geometry_records.h"
#include "tower_model.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace modDataToColeection {

// The type to use for a number: the stored one of that number, else a stored one equal to the
// given type (dimensions, density, elements and cleaned name; its units then become units), else
// the given type (a new one when type is empty) stored under the smallest free number of 1 to
// 1999. True when no type could be given: then type is the one stored as 1.
bool getMaterialWithID(TowerModel& model, int16_t number, const std::string& units,
                       std::shared_ptr<clsMaterialTypes>& type, const std::string& name);
// The material types in ascending number order, each under its number's text; two of one
// number leave the order as it was.
void sortMaterialsCollection(TowerModel& model);
// Into the appurtenance's group (made when there is none of its number), or among the
// ungrouped ones for group 0.
void AddNewDiscApp(TowerModel& model, const std::shared_ptr<clsDiscreteApp>& app);

// Raise the maxima to the largest absolute coordinates of every edge of every face.
void getMAXfromFace3D(const TowerModel& model, float& maxX, float& maxY, float& maxZ,
                      const std::vector<Face3D>& faces);
void getMAXfromLine3D(const TowerModel& model, float& maxX, float& maxY, float& maxZ,
                      const Face3D& face);

}  // namespace modDataToColeection
