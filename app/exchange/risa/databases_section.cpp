/*
 * Finds the "[Databases]" line, then turns the records below it into guy cables and member shapes,
 * up to a line that holds "[" or the end of the file. A line that begins with "File=" starts a
 * record, and the three lines after it are taken by their order, not by their keys. A shape picks
 * its family from the database name, and the family's row says which value is which dimension. Any
 * exception ends the section with the line last read, while records added before it stay.
 */
#include "databases_section.h"

#include "collection_functions.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <memory>

namespace modReadRisaInput {

namespace {

// Cuts at the first "=" only, so "A=B=C" gives "B=C"; text without "=" comes back whole.
std::string afterEqual(std::string_view text) {
  const size_t at = text.find('=');
  return std::string(at == std::string_view::npos ? text : text.substr(at + 1));
}

// One shape family: its code, element count, least number of values and the value (1-based, 0
// for none) of each dimension.
struct ShapeFamily {
  const char* names[2];
  const char* code;
  int16_t elements;
  size_t leastValues;
  int horizontal, vertical, thickness, flange;
};

// A row with one name leaves the second pointer null, so the lookup has to test it. TUBE with the
// values "4 2 0.25" gives vertical 4, horizontal 2 and thickness 0.25.
constexpr ShapeFamily kShapeFamilies[] = {
    {{"PIPE"}, "RHS", 1, 2, 1, 1, 2, 0},
    {{"ROUND"}, "SR", 1, 1, 1, 1, 0, 0},
    {{"BAR", "FLATBAR"}, "PL", 1, 2, 0, 2, 1, 0},
    {{"TUBE"}, "HSS", 1, 3, 2, 1, 3, 0},
    {{"ANGLE", "EQANGLE"}, "L", 1, 3, 2, 1, 3, 0},
    {{"DBLANGLE", "DBLEQANGLE"}, "L", 2, 3, 2, 1, 3, 0},
    {{"CHANNEL"}, "C", 1, 4, 2, 1, 3, 4},
    {{"DBCHANNEL"}, "C", 2, 4, 2, 1, 3, 4},
    {{"WFLANGE"}, "WF", 1, 4, 4, 2, 3, 5},
    {{"TRUSSLEG"}, "TRUSSLEG", 1, 17, 0, 0, 0, 0},
};

constexpr size_t kTrussValues = 17;

}  // namespace

void clsRisaMaterialDB::siname(std::string_view text) { siname_ = afterEqual(text); }
void clsRisaMaterialDB::usname(std::string_view text) { usname_ = afterEqual(text); }
void clsRisaMaterialDB::dbName(std::string_view text) { dbName_ = afterEqual(text); }
void clsRisaMaterialDB::value(std::string_view text) {
  value_ = afterEqual(text);
  ParseShapeValues(value_, dbName_);
}

void clsRisaMaterialDB::ParseShapeValues(const std::string& values, const std::string& database) {
  std::vector<std::string> v;
  General::SplitString(values, " ", v, true);
  // A value is taken only when it is a number; a 1-based value past the last one is a failure.
  const auto number = [&](size_t i) -> float {
    // Position 0 marks a dimension the family does not have.
    if (i == 0) return 0;
    if (i > v.size()) throw VB::Error(9);
    // A word that is no number counts as 0 but keeps its place, so the values after it do not
    // shift.
    return VB::IsNumeric(v[i - 1]) ? VB::CSng(VB::CDbl(v[i - 1])) : 0.0f;
  };
  numofelements = 1;
  const ShapeFamily* family = nullptr;
  for (const ShapeFamily& f : kShapeFamilies)
    for (const char* name : f.names)
      if (name && database == name) family = &f;
  if (!family) {
    materialname = "UNKNOWN";
    return;
  }
  materialname = family->code;
  numofelements = family->elements;
  horizontal = vertical = thickness = flange = 0;
  // With too few values the shape keeps its code and element count with zero dimensions, and the
  // reader still adds it.
  if (v.size() < family->leastValues) return;
  horizontal = number(family->horizontal);
  vertical = number(family->vertical);
  thickness = number(family->thickness);
  flange = number(family->flange);
  // The code is a char pointer, so it is wrapped in a view to compare text rather than addresses.
  if (std::string_view(family->code) != "TRUSSLEG" || v.size() < kTrussValues) return;
  const auto whole = [&](size_t i) { return VB::CInt(static_cast<double>(number(i))); };
  trussdepth = whole(1);
  trusslegsize = number(2);
  trussdiagsize = number(3);
  trusshorizsize = number(4);
  trusskbracedist = number(5);
  trussdiagspace = number(6);
  trussnumfullbays = whole(7);
  trussnumhoriz = whole(8);
  trussoffsetdist = number(9);
  trussbracetype = whole(10);
  trussseclength = number(11);
  // The grades are text and skip the number test; v is 0-based, so these are the 12th and 13th
  // values.
  trussdiaggrade = v[11];
  trussleggrade = v[12];
  trusskbracesize = number(14);
}

void ReadDatabasesSection(WorkCopy& file, ModelCollection<clsRisaGuyDB>& colRisaGuyDB,
                          ModelCollection<clsRisaMaterialDB>& colRisaMaterialDB, std::string& importErrors) {
  // Views of the work copy's lines: they stay valid past the file's end, where the line a
  // failure names is still needed.
  std::optional<std::string_view> line;
  while ((line = file.readLine()) && *line != "[Databases]") {
  }
  // An input without the section is no error.
  if (!line) return;
  std::string_view current;  // the line a failure names
  try {
    // Keeps current on the last line really read, since line itself becomes empty at the end of
    // the file.
    const auto next = [&]() -> std::string_view {
      line = file.readLine();
      if (!line) throw VB::Error(62);  // a record cut short by the end of the file
      current = *line;
      return *line;
    };
    line = file.readLine();
    while (line && line->find('[') == std::string::npos) {
      current = *line;
      if (line->rfind("File=", 0) == 0) {
        if (line->find("CABLE") != std::string::npos) {
          auto cable = std::make_shared<clsRisaGuyDB>();
          cable->usname = AsText(GetValueAfterEqual(next()));
          cable->siname = AsText(GetValueAfterEqual(next()));
          std::vector<std::string> values;
          General::SplitString(AsText(GetValueAfterEqual(next())), " ", values, true);
          // Any other number of values leaves the cable's figures at 0, yet the cable is still
          // added.
          if (values.size() == 5) {
            const auto take = [&](size_t i, float& field, double scale) {
              if (VB::IsNumeric(values[i - 1])) field = VB::CSng(VB::CDbl(values[i - 1]) / scale);
            };
            take(2, cable->area, 1);
            take(3, cable->breakingstr, 1000);
            take(4, cable->weight, 1);
            take(5, cable->elasticmod, 1000);
          }
          // The first record of a US name wins; later ones are dropped without a message.
          if (!modCollectionFunc::isItemExist(colRisaGuyDB, cable->usname)) colRisaGuyDB.Add(cable, cable->usname);
        } else {
          auto shape = std::make_shared<clsRisaMaterialDB>();
          // Must come before next(), which overwrites line, and before value(), which parses by
          // this name.
          shape->dbName(*line);
          shape->usname(next());
          shape->siname(next());
          shape->value(next());
          if (!shape->materialname.empty() && shape->materialname != "UNKNOWN") {
            if (!modCollectionFunc::isItemExist(colRisaMaterialDB, shape->usname()))
              colRisaMaterialDB.Add(shape, shape->usname());
          } else {
            importErrors += std::string(kUnsupportedMaterial) + shape->dbName() + "\r\n";
          }
        }
      }
      line = file.readLine();
    }
  } catch (const std::exception&) {
    AddImportError(importErrors, kDatabasesFailure, current);
  }
}

}  // namespace modReadRisaInput
