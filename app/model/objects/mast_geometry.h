// One lattice section of the tower shaft between two elevations: panel type, legs, subdivisions,
// face widths and panel height; a row of "LATTICE PANEL GEOMETRY" and the 3-D faces of its legs
// and bracing.
#pragma once

#include "geometry_records.h"
#include "mast_materials.h"
#include "material_types.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class TowerModel;

class clsMastGeometry {
public:
  clsMastGeometry();

  float towerazimuth = 0;       // degrees; the whole section is turned by it about y
  bool isShowMaterial = false;  // members as their section solids, else as lines
  int32_t Color = 0;
  int16_t risa_numofpanels = 0;
  float fwTop = 0, fwbottom = 0, panelheight = 0, topelevation = 0, bottomelevation = 0;
  int16_t numofsubdivision = 0;
  int16_t numoflegs = 0;  // 3 or 4

  // The material set, made empty on first reading.
  const std::shared_ptr<clsMastMaterials>& members();
  void members(std::shared_ptr<clsMastMaterials> set) { members_ = std::move(set); }

  // "V", "A", "Z", "S", "X", "C", "D" or "UNKNOWN" from the long bracing names or the codes.
  const std::string& panelType() const { return panelType_; }
  void panelType(std::string_view text);
  // The imported file's name of the panel type; setting it sets the panel type too.
  const std::string& risa_paneltype() const { return risaPanelType_; }
  void risa_paneltype(std::string_view text);

  std::string ToStringTitle(std::ostream* out) const;
  // type,legs,subdivisions,bottom,top,face width at bottom,at top,panel height
  std::string ToString(std::ostream* out) const;

  // Rebuilds the face cache from the current values, the model's material types and tower
  // components. Always 0.
  int16_t RefreshCoord(const TowerModel& model);
  // The cache stamped with the section's colour and the tag "TOWER". Always 0.
  int16_t GetCoord(std::vector<Face3D>& faces) const;

  // The face widths, panel height, panel type, subdivisions and legs are equal.
  bool sameShape(const clsMastGeometry& other) const;

  // The member kinds of the face builder.
  enum MemberKind : int16_t { Leg = 0, Horizontal = 1, Diagonal = 2, SubDiagonal = 3, SubHorizontal = 4 };

  // The "MATERIAL TYPES" number meant by a member id and its reference kind: the id itself (0),
  // the tower component's material type (1), or 0.
  static int16_t getMaterialID(const TowerModel& model, int16_t id, int16_t ref);
  // The count points dividing p to q into count + 1 equal parts.
  static void lineSubDivide(const Point3D& p, const Point3D& q, int16_t count,
                            std::vector<Point3D>& points);

private:
  class FaceBuilder;
  std::string panelType_;
  std::string risaPanelType_;
  std::shared_ptr<clsMastMaterials> members_;
  std::shared_ptr<clsMaterialTypes> legType_, diagonalType_, horizontalType_;
  std::vector<Face3D> faces_;
};

// A value member by name (any case) as text, for the property sort.
std::string PropertyText(const clsMastGeometry& section, std::string_view name);
