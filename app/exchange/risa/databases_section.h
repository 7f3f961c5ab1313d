// The databases section of a RISA Tower input: guy cables and member shapes, keyed by their US
// names, with the shape descriptions parsed into the program's shape codes and dimensions.
#pragma once

#include "model_collection.h"
#include "risa_lines.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace modReadRisaInput {

class clsRisaGuyDB {
public:
  float weight = 0, elasticmod = 0, breakingstr = 0, area = 0;
  std::string siname, usname;
};

class clsRisaMaterialDB {
public:
  int16_t trussbracetype = 0;
  std::string trussdiaggrade, trussleggrade;
  float trusskbracesize = 0, trusshorizsize = 0, trussdiagsize = 0, trusslegsize = 0;
  int16_t trussnumhoriz = 0, trussnumfullbays = 0;
  float trussdiagspace = 0, trusskbracedist = 0, trussoffsetdist = 0, trussseclength = 0;
  int16_t trussdepth = 0;
  int16_t numofelements = 0;
  std::string materialname;  // "RHS", "SR", "PL", "HSS", "L", "C", "WF", "TRUSSLEG" or "UNKNOWN"
  float flange = 0, thickness = 0, vertical = 0, horizontal = 0;

  // Each keeps the text after the first "=" of what it is given, so a whole line may be given.
  const std::string& value() const { return value_; }
  const std::string& siname() const { return siname_; }
  const std::string& usname() const { return usname_; }
  const std::string& dbName() const { return dbName_; }
  void siname(std::string_view text);
  void usname(std::string_view text);
  void dbName(std::string_view text);
  // Also parses the dimensions by the database name, which must be set first.
  void value(std::string_view text);

private:
  void ParseShapeValues(const std::string& values, const std::string& database);
  std::string value_, siname_, usname_, dbName_;
};

inline constexpr const char* kDatabasesFailure = "Error : can't parse data from the Databases section: ";
inline constexpr const char* kUnsupportedMaterial = "Error : the material is not supported by the TORVALEER software: ";

void ReadDatabasesSection(WorkCopy& file, ModelCollection<clsRisaGuyDB>& colRisaGuyDB,
                          ModelCollection<clsRisaMaterialDB>& colRisaMaterialDB, std::string& importErrors);

}  // namespace modReadRisaInput
