// The import's own records of the table file: appurtenances given only by projected area and
// weight, one record per ice thickness ("DISCRETE PROJECTED AREA" and "LINEAR PROJECTED AREA",
// filled by the TsTower import too), and truss legs ("LATTICE ELEMENTS").
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

// One value per ice case, entries 1 to 5 (no ice, then 0.5, 1, 2 and 4 of ice); entry 0 unused.
using IceCases = std::array<float, 6>;
inline constexpr float kIceThickness[] = {0, 0.5f, 1, 2, 4};

class clsRisaAntennaByCaAa {
public:
  int16_t appid = 0;
  std::string flatround;  // "F" flat or "R" round
  float weight = 0, CaAaFront = 0, CaAaSide = 0;
  std::string COMMENT;
  float Length = 0;  // feet
  float icethickness = 0;

  // Each also writes its line to out when given.
  std::string ToStringTitle(std::ostream* out) const;
  // appid,flatround,Length,weight,CaAaFront,CaAaSide,icethickness // COMMENT
  std::string ToString(std::ostream* out) const;
};

class clsRisaLinearByCaAa {
public:
  int16_t appid = 0;
  std::string flatround;
  float widthfront = 0, widthside = 0;  // inches
  float weight = 0, CaAaFront = 0, CaAaSide = 0;  // per length
  std::string COMMENT;
  float icethickness = 0;

  std::string ToStringTitle(std::ostream* out) const;
  // appid,flatround,widthfront,widthside,weight,CaAaFront,CaAaSide,icethickness // COMMENT
  std::string ToString(std::ostream* out) const;
};

// A truss leg: a leg that is itself a triangular lattice, the row of "LATTICE ELEMENTS", tied to
// its "TRUSSLEG" material type by id.
class clsRisaTrussLeg {
public:
  std::string usname;  // the shape's name in the input's database; not written
  int16_t mathorid = 0, matdiagid = 0, matlegid = 0;  // material types of horizontals, diagonals, chords
  float fw = 0, ph = 0;  // face width and panel height, feet
  float orient = 0;
  int16_t numoflegs = 0;
  std::string panelType;  // "Z", "X", "C", or empty for an unknown bracing
  int16_t id = 0;

  std::string ToStringTitle(std::ostream* out) const;
  // id,panelType,numoflegs,orient,ph,fw,matlegid,matdiagid,mathorid
  std::string ToString(std::ostream* out) const;
};
