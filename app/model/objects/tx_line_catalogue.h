// The transmission-line catalogue entry the model needs (name, shape code, cross-section in
// inches or millimetres), and the solid of one line of that type; and a cluster: how the lines of
// a bundle lie across it, a row of "TRANSMISSION LINE CLUSTERS".
#pragma once

#include "geometry_records.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class TowerModel;

class clsTxLineDB {
public:
  std::string units;  // "I" (cleaned): inches, else millimetres
  int16_t shape = 0;  // 0 round, 1 rectangular; the solid does not depend on it
  float DH = 0, DV = 0;
  std::string txname;

  // Ten side faces of a prism of the horizontal diameter (the vertical one when that is 0) along
  // z from -length/2 to +length/2, the first corner on +x. Always 0.
  int16_t getcoordinates(const TowerModel& model, float length, std::vector<Face3D>& faces) const;
};

class clsTxLinesCluster {
public:
  std::shared_ptr<clsTxLineDB> mtinfo;  // the line type's entry, if it was found
  std::string units;
  std::string COMMENT;
  float recttangcc = 0;
  int16_t recttangnumoflines = 0;
  float rectnormcc = 0;
  int16_t rectnormnumoflines = 0;
  float circradius = 0;
  int16_t circnumoflines = 0;  // above 0: the lines lie on a circle
  std::string txtype;
  int16_t clustid = 0;

  std::string ToStringTitle(std::ostream* out) const;
  // id,type,circle lines,radius,lines per row,spacing,rows,spacing //
  std::string ToString(std::ostream* out) const;

  // The spacings and the radius in feet ("I") or metres.
  float GetNormCC() const;
  float GetTangCC() const;
  float GetRadius() const;

private:
  float inLengthUnit(float value) const;
};
