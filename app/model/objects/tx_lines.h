// One run of transmission lines (feed lines) from its bottom end to its top end: a row of
// "TRANSMISSION LINES", or a bottom and a top row of its offset twin. The lines lie side by side
// across the run at their spacing, or in the pattern of a line cluster.
#pragma once

#include "geometry_records.h"
#include "tx_line_catalogue.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

class TowerModel;
class clsMaterialTypes;

class clsTxLines {
public:
  // The line type: its catalogue entry (the outline), another model object such as the material
  // type of a "#" type (no outline), or nothing.
  using LineInfo = std::variant<std::monostate, std::shared_ptr<const clsTxLineDB>,
                                std::shared_ptr<const clsMaterialTypes>>;

  bool isByOffset = false;
  bool isShowMaterial = false;
  bool isTopLocked = false, isBotLocked = false;
  std::string units;  // "I": spacing in inches, else millimetres
  int32_t Color = 0;
  bool isHidden = false;
  bool Selected = false;
  LineInfo mtinfo;
  int32_t icethickness = 0;
  float topazim = 180, topdist = 0;
  float botazim = 180;
  float botdist = 0;  // a negative value: the run follows the tower face
  std::string COMMENT;
  float toplegoffset = 0, botlegoffset = 0;
  float toplegazim = 0, botlegazim = 0;
  float spacing = 0;
  float txorientation = 90;  // azimuth of the row of lines; its absolute value is used
  float topfaceoffset = 0, botfaceoffset = 0;
  float topfaceazim = 0, botfaceazim = 0;
  int16_t numoflines = 1;
  float topelevation = 10, bottomelevation = 0;
  std::string txtype;  // catalogue name, "#" + material type, or "#C" + cluster key
  int16_t groupnum = 0;

  float GetAzimuth() const { return topazim; }
  float GetRadius() const { return topdist; }
  float GetElevation() const { return topelevation; }

  std::string ToStringTitle(std::ostream* out) const;
  // type,bottom,top,lines,bottom distance,azimuth,top distance,azimuth,orientation,spacing //
  std::string ToString(std::ostream* out) const;

  // The table values only: no offset flag, locks, colour, selection, units or line type.
  std::unique_ptr<clsTxLines> Clone() const;

  int16_t RefreshCoord(const TowerModel& model);
  // Every face cut to the elevation band; faces left without edges are dropped.
  int16_t GetCoord(std::vector<Face3D>& faces, float minElev, float maxElev) const;
  // The faces of every line, built anew; the polar ends become those drawn.
  void getcoordinates(const TowerModel& model, std::vector<Face3D>& faces);
  bool isHit(const TowerModel& model, float ptX, float ptY, float viewRotAngl,
             int32_t dispcoord) const;
  // Moves the ends that are not locked.
  void translate(const TowerModel& model, float x, float y, float z, double viewrotangle);
  // The polar ends as they are drawn, the faces left alone: a top that follows the face derived
  // from the bottom, offset ends turned polar.
  void resolveEnds(const TowerModel& model);

private:
  std::vector<Face3D> faces_;
};
