// The MEASURED GUY TENSIONS table: per field reading of the method in use, the guy's tension at
// the anchor, the same at the design temperature, and the acceptable range around its initial
// tension; with the lookups of a reading's guy assembly and design guy.
#pragma once

#include "inspection_results.h"

#include "database_lookups.h"

#include "ladrix/g_structures/guy_and_line_tables.h"
#include "ladrix/g_structures/inspection_tables.h"
#include "ladrix/g_structures/structure_tables.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <string_view>
#include <variant>
#include <exception>
#include <vector>

class Prompter;

namespace modOutputReport {

// A result cell: empty, a 32-bit or 64-bit float, or a text.
using ResultCell = std::variant<std::monostate, float, double, std::string>;
// Rows of cells, each row its columns.
using CellTable = std::vector<std::vector<ResultCell>>;

// The text a result array holds for a cell: number text for numbers, texts as they are.
std::string CellText(const ResultCell& cell);
ResultTable CellTableTexts(const CellTable& table);

// The column numbers of the table.
enum GuyTensionColumn : std::size_t {
  kGuyId, kGuyElevation, kGuyDiameterText, kReadingTemperature, kMeasuredTension, kDesignTempTension,
  kInitialTension, kLowerLimit, kUpperLimit, kGuyTr, kGuyAzimuth, kAttachedAzimuth, kGuyTensionColumns
};

// The records the table is built from, read once per run.
struct GuyRecords {
  std::vector<g_structures::GuyTension> readings;  // of the method in use
  std::vector<g_structures::GuyAssemblies> assemblies;
  std::vector<g_structures::Guy> design;  // GUY GEOMETRY
  std::vector<g_structures::PanelProperty> mastMaterials;
  std::vector<g_structures::MaterialType> materialTypes;

  // From the store object the run has open; method 0 swing, 1 pulse, 2 tangent intercept, 3 direct.
  static GuyRecords FromStore(std::int32_t method);
};

// What the table asks of the reference databases.
class GuyDatabase {
public:
  virtual ~GuyDatabase() = default;
  // 0 with the guy's properties, else the guy is not known.
  virtual std::int32_t GetGuyInfo(std::string_view guyType, float diameter, std::string_view units,
                                  General::GuyInfo& info) = 0;
  virtual std::int16_t GetMaterialShapeCode(std::string_view name) = 0;
};

// The program's databases in the user application folder.
class ReferenceGuyDatabase final : public GuyDatabase {
public:
  explicit ReferenceGuyDatabase(DatabaseFolders folders) : folders_(std::move(folders)) {}
  std::int32_t GetGuyInfo(std::string_view guyType, float diameter, std::string_view units,
                          General::GuyInfo& info) override;
  std::int16_t GetMaterialShapeCode(std::string_view name) override;

private:
  DatabaseFolders folders_;
};

class MeasuredGuyTensions {
public:
  MeasuredGuyTensions(InspectionResults& results, GuyRecords records, GuyDatabase& database, Prompter& prompter);

  // Adds one row per reading and writes the CSV section; true when there was a reading, false
  // without readings or after an unexpected failure. The design guys are those of GUY GEOMETRY,
  // or with a guy list given, its last guy at the assembly's level and azimuth (exactly).
  bool CalcMeasuredGuyTensions(CellTable& table, std::string_view units, float designTemp, std::int32_t method,
                               const std::vector<g_structures::Guy>* guyList = nullptr);

  // The tension at the anchor from a reading; T is 0 after a failure (false).
  bool CalcGuyTensionFromReading(std::int32_t method, const g_structures::GuyTension& reading,
                                 const g_structures::Guy& guy, float length, float weight, float& tension);
  // The tension moved to the design temperature, and the area of one mast leg it used; false after
  // its failure was told (a failure of the same text as the last one told is not told again).
  bool GetAdjMeasten(std::string_view units, const g_structures::GuyTension& reading, float length, float height, float guyThermal, float designTemp, float guyArea,
                     float guyModulus, float tension, float& adjusted, float& legArea);

  // The first assembly of the 9-character ID and 2-character code whose elevation is within 0.2;
  // -1 when none.
  std::int32_t FindGuyAssemRecInd(std::string_view id, float elevation, std::string_view tr) const;
  // The design guy at the azimuth (exactly) and level; "L" and "R" pick the pair's guy with the
  // greater or smaller attachment azimuth, any other code the first. The index of the last
  // matching row looked at, -1 (and a cleared record) when none.
  std::int32_t FindGuyGeomRecInd(float azimuth, float elevation, std::string_view tr, g_structures::Guy& guy) const;

  const GuyRecords& Records() const { return records_; }

private:
  InspectionResults& results_;
  GuyRecords records_;
  GuyDatabase& database_;
  Prompter& prompter_;
  // The last failure of the adjustment, which ends the table as its own failures do.
  std::exception_ptr adjustFailure_;
  std::string adjustTold_;
};

}  // namespace modOutputReport
