// The structure and units sections of a RISA Tower input: the tower header and the unit factors.
#pragma once

#include "risa_lines.h"

#include <cstdint>
#include <string>

namespace modReadRisaInput {

class clsRisaTowerProperties {
public:
  int16_t structtype = 0;  // 1 lattice tower, 2 pole, 3 tapered pole; 0 without an antenna type line
  std::string units;
  float baseelev = 0;
  int16_t g_structcat = 0;
  int16_t g_topocat = 0;
  std::string g_expocat;
  std::string prjtitle;
  std::string designcode;
  std::string towertype;
  int16_t numoflegs = 0;
};

// Unit words of the file and the factors to feet, pounds and pounds per foot; a factor is 0
// until its word is set.
class clsRisaUSUnits {
public:
  float conv_spacing = 0, conv_linearweight = 0, conv_length = 0, conv_discreteweight = 0, conv_coordinate = 0;

  const std::string& coordinate() const { return coordinate_; }
  const std::string& linearweight() const { return linearweight_; }
  const std::string& discreteweight() const { return discreteweight_; }
  const std::string& spacing() const { return spacing_; }
  const std::string& Length() const { return length_; }
  // Words compare exactly: "in" is inches, "IN" is not.
  void coordinate(std::string word);
  void linearweight(std::string word);
  void discreteweight(std::string word);
  void spacing(std::string word);
  void Length(std::string word);

private:
  std::string coordinate_, linearweight_, discreteweight_, spacing_, length_;
};

inline constexpr const char* kStructureFailure = "Error : can't parse data from the Structure section: ";

void ReadStructureSection(WorkCopy& file, clsRisaTowerProperties& header, std::string& importErrors);
void ReadUnitsSection(WorkCopy& file, clsRisaUSUnits& units, std::string& importErrors);

}  // namespace modReadRisaInput
