/*
 * Works out where each guy anchor lies from transit sightings and fills the calculated geometry
 * table from it. For each transit location the sightings are sorted and paired, the pairs are
 * reduced to one anchor, the guy assemblies with the same ID are placed relative to it, and their
 * measured tensions are looked up and written with them. A location that yields nothing is passed
 * over, while missing data or a missing definition ends the run with a negative code. The last row
 * written is carried from location to location, so their blocks follow one another on a single
 * sheet.
 */
#include "guy_geometry_calculated.h"

#include "array_helpers.h"
#include "find_tables.h"
#include "formula_rows.h"
#include "mast_lookups.h"
#include "project_table_info.h"
#include "row_setup.h"
#include "sheet_clearing.h"
#include "table_definitions.h"
#include "table_flags.h"
#include "text_helpers.h"
#include "tower_alignment.h"
#include "transit_formulas.h"

#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "prompter.h"
#include "standard_error.h"
#include "vb_rules.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

using g_structures::Guy;
using g_structures::GuyAssemblies;
using g_structures::TransitLocation;
using g_structures::TransitReadings;

namespace modOutputReport {
namespace {

constexpr std::string_view kCalculatedTitle = "GUY GEOMETRY CALCULATED";
constexpr std::string_view kAnchorTitle = "[5_9] ANCHOR LOCATION BY TRANSIT (part 1)";
constexpr double kPi = 3.14159265358979;

// The distance from a mast's centre to its legs, the corners of a regular polygon of the face
// width; fewer than three legs are taken as three.
double CentreToLeg(double faceWidth, std::int16_t legs) {
  // This is the circumradius of the polygon: a face width of 2 gives 1.414 for four legs and 1.155
  // for three.
  return faceWidth / (2 * std::sin(kPi / std::max<std::int16_t>(legs, 3)));
}

// The length is bounded because a full field need not end in a null character. The view points
// into the record, which must outlive it.
template <std::size_t N> std::string_view StoreText(const char (&field)[N]) { return {field, strnlen(field, N)}; }
// IDs are compared in this form on both sides, so case and surrounding blanks do not separate a
// location from its guys.
std::string LocationKey(std::string_view id) { return VB::UCase(General::TrimBlanksTabs(id)); }

void ShowProcedureError(Prompter& prompter, const std::exception& error, const char* procedure) {
  prompter.tell(StandardErrorText(ErrorOf(error), procedure, CodeUnit::Module, "modOutputReport"));
}

}  // namespace

LocationAnchor AnchorOfPairs(const TransitLocation& location, const std::vector<TransitReadings>& readings,
                             const std::vector<g_structures::MastGeometry>& mast, GuySightingPairs& p) {
  const std::size_t count = p.A.size();
  // The last pair is a sighting with itself and holds zeros, so n is the number of real pairs. At
  // least two readings are needed, or the mean deviation would divide by zero.
  const std::size_t n = count - 1;
  float sumA = 0, sumC = 0;
  for (std::size_t j = 0; j < count; ++j) {
    sumA = static_cast<float>(sumA + p.A[j]);
    sumC = static_cast<float>(sumC + p.C[j]);
  }
  const float avgA = static_cast<float>(sumA / static_cast<double>(count));
  float avgC = static_cast<float>(sumC / static_cast<double>(count));
  std::vector<float> deviation(count, 0);
  float sumDev = 0;
  for (std::size_t j = 0; j < count; ++j) {
    // A slant distance of 0 marks a refused pair and keeps deviation 0. When all are 0 the mean is
    // 0 as well, and this test keeps it from being a divisor.
    if (p.C[j] != 0) deviation[j] = static_cast<float>(std::fabs(p.C[j] / avgC - 1) * 100);
    sumDev += deviation[j];
  }
  const double avgDev = sumDev / static_cast<double>(n);
  std::size_t kept = 0;
  float sumKept = 0;
  for (std::size_t j = 0; j < count; ++j) {
    // For slant distances 100, 100, 130 and 0 the mean is 82.5, the deviations are 21.2, 21.2,
    // 57.6 and 0 percent, and their mean over three pairs is 33.3. Only the 130 is dropped, and
    // the two left average 100.
    if (deviation[j] > avgDev) p.C[j] = 0;
    if (p.C[j] > 0) ++kept;
    sumKept = static_cast<float>(sumKept + p.C[j]);
  }
  LocationAnchor a;
  if (kept > 0) {
    avgC = static_cast<float>(sumKept / static_cast<double>(kept));
    // Relies on the readings being sorted from the highest down.
    const TransitReadings& lowest = readings.back();
    const double theta = lowest.value2 * kPi / 180;
    float faceWidth = 0;
    std::int16_t legs = 0;
    // Only the leg count is used from here; the face width comes from the sighting itself. A count
    // of 0 is treated as three legs.
    FWAndNumLegsOf(mast, lowest.value1, faceWidth, legs);
    // The slant distance is split at the sighting's angle: 100 at 30 degrees gives 86.6 outward
    // and 50 down. The location's own offsets are then taken off both results.
    a.radius = CentreToLeg(lowest.value5, legs) + static_cast<float>(avgC * std::cos(theta)) - location.value1;
    a.elevation = static_cast<float>(lowest.value1 - avgC * std::sin(theta)) - location.value2;
    return a;
  }
  // The running minimum is kept as a whole number, so close radii rounding alike do not replace
  // the first.
  std::size_t chosen = 0;
  // If the first radius is 2.4 from the mean, the minimum is held as 2: a later one at 2.2 does
  // not replace it, one at 1.9 does.
  double least = VB::CInt(std::fabs(avgA - p.A[0]));
  for (std::size_t l = 0; l <= n; ++l)
    if (std::fabs(avgA - p.A[l]) < least) {
      least = VB::CInt(std::fabs(avgA - p.A[l]));
      chosen = l;
    }
  a.radius = p.A[chosen];
  a.elevation = p.B[chosen];
  return a;
}

namespace {

// The guys of the location's assemblies, each with the design guy's attachment where one is found.
std::vector<Guy> LocationGuys(const MeasuredGuyTensions& guys, const std::string& key, const LocationAnchor& anchor) {
  std::vector<Guy> list;
  for (const GuyAssemblies& a : guys.Records().assemblies) {
    if (LocationKey(StoreText(a.ID)) != key) continue;
    Guy g{};
    g.elevation = a.guyelev;
    g.guyazimuth = a.guyazim;
    const std::string type = VB::Trim(StoreText(a.construct));
    // The type is blank-padded or cut to the field and carries no terminator, so it has to be read
    // by the field's size.
    std::memset(g.guytype, ' ', sizeof g.guytype);
    std::memcpy(g.guytype, type.data(), std::min(type.size(), sizeof g.guytype));
    g.diameter = a.value1;
    g.Height = static_cast<float>(a.guyelev - anchor.elevation);
    g.Radius = static_cast<float>(anchor.radius);
    Guy design{};
    // A negative index means no design guy was found, and the attachment then stays 0 from the
    // initialisation.
    if (guys.FindGuyGeomRecInd(a.guyazim, a.guyelev, std::string_view(a.TR, sizeof a.TR), design) >= 0) {
      g.attachedradius = design.attachedradius;
      g.attachedazimuth = design.attachedazimuth;
    }
    list.push_back(g);
  }
  return list;
}

// The design-temperature tension of the first result row of the location within the tolerance.
std::optional<double> MeasuredTension(const CellTable& measured, const std::string& key, float elevation, float tol) {
  for (const auto& row : measured) {
    if (LocationKey(CellText(row[kGuyId])) != key) continue;
    // Written as a negation so that a NaN difference is rejected too.
    if (!(std::fabs(ResultNumberValue(CellText(row[kGuyElevation])) - elevation) < tol)) continue;
    const std::string tension = CellText(row[kDesignTempTension]);
    // The first matching row decides: when its tension is blank, no later row is tried.
    if (VB::Trim(tension).empty()) return std::nullopt;
    return ResultNumberValue(tension);
  }
  return std::nullopt;
}

}  // namespace

std::int16_t CalcGuyHightandRise(Prompter& prompter, const TransitLocation& location,
                                 const std::vector<TransitReadings>& readings, std::string_view units,
                                 const std::vector<g_structures::MastGeometry>& mast, const TblInfo* anchorTable,
                                 GuySightingPairs& pairs) {
  if (readings.size() < 2) return -1;
  try {
    const std::size_t n = readings.size() - 1;
    // Zeros are set first because a refused pair is skipped without writing, and AnchorOfPairs
    // reads a zero slant distance as a pair to leave out.
    pairs.A.assign(n + 1, 0);
    pairs.B.assign(n + 1, 0);
    pairs.C.assign(n + 1, 0);
    const bool metric = units == "M";
    for (std::size_t i = 0; i <= n; ++i) {
      const TransitReadings& first = readings[0];
      // Three readings give the pairs 0-1, 0-2 and 0-0.
      const TransitReadings& partner = readings[i == n ? 0 : i + 1];
      const bool firstAbove = first.value1 > partner.value1;
      const TransitReadings& upper = firstAbove ? first : partner;
      const TransitReadings& lower = firstAbove ? partner : first;
      float faceWidth = 0;
      std::int16_t legs = 0;
      FWAndNumLegsOf(mast, readings[i].value1, faceWidth, legs);
      // When the upper sighting has the smaller angle, both are replaced by their complements,
      // which restores the order: 30 and 40 become 60 and 50.
      const bool ordered = upper.value2 >= lower.value2;
      // Laid out like columns 1 to 12 of the anchor table, whose inputs begin at column 3. The two
      // leading zeros hold the places of the columns before that, so kinds and factors line up in
      // ConvDataUnits.
      const double values[12] = {0, 0, static_cast<double>(legs), static_cast<double>(location.value5),
                                 upper.value1, lower.value1, upper.value5, lower.value5,
                                 ordered ? upper.value2 : 90.0F - upper.value2,
                                 ordered ? lower.value2 : 90.0F - lower.value2,
                                 location.value1, location.value2};
      FormulaSheet::FormulaRow row;
      for (double v : values) row.push_back({VB::CStr(v), v});
      if (metric && anchorTable) FormulaSheet::ConvDataUnits(prompter, row, *anchorTable, "M", "I");
      double radius = 0, elevation = 0, slant = 0;
      // The last pair, a sighting with itself, is refused by the formula and keeps its zeros.
      if (FormulaSheet::CalcAncLocByTran(prompter, row, radius, elevation, slant) != 0) continue;
      std::vector<double> back{radius, elevation};
      if (metric && anchorTable) FormulaSheet::ConvResultsUnits(prompter, back, *anchorTable, "I", "M");
      // Radius and elevation come back through the table's factors. The slant distance is no
      // result column there, so it is converted from feet directly: 100 becomes 30.48.
      pairs.A[i] = back[0];
      pairs.B[i] = back[1];
      pairs.C[i] = metric ? slant * 0.3048 : slant;
    }
    return 0;
  } catch (const std::exception& error) {
    ShowProcedureError(prompter, error, "CalcGuyHightandRise");
    return -1;
  }
}

std::int16_t CalcGuyGeomData(std::string_view units, frmPelmora& win, InspectionResults& results,
                             const SortedTransitReadings& readings, GuyGeometryServices& services) {
  Prompter& prompter = win.prompter();
  std::int16_t code = 0;
  try {
    results.SetConstants(units, win.prjStandard);
    results.Csv.CsvOn = false;
    if (TransitReadSize() <= 0) {
      prompter.tell("Can't generate Guy Geometry table because Transit Reading data is not provided.", {},
                    PromptIcon::Information);
      return code = -1;
    }
    if (TransitLocationSize() <= 0) {
      prompter.tell("Can't generate Guy Geometry table because Transit Location data is not provided.", {},
                    PromptIcon::Information);
      return code = -2;
    }
    Workbook& book = win.bvGenTbls;
    // Cleared only after both data checks, so a run without readings or locations leaves the
    // earlier table standing.
    GeneralWB::ClearTableRows(book, kCalculatedTitle, 0, FindTblInWBook);
    const TowerRecords tower = TowerRecords::FromStore();
    MeasuredGuyTensions guys(results, GuyRecords::FromStore(win.PrjGuyTensTblFl), services.database, prompter);
    const TblInfo* anchorTable = FindTblInfo(win, kAnchorTitle);
    bool firstWrite = true;
    std::int32_t lastRow = 0;
    for (std::int32_t i = 0; i < TransitLocationSize(); ++i) {
      TransitLocation location{};
      if (TransitLocationAt(i, &location) != 0) return code = -10;
      const std::string key = LocationKey(StoreText(location.ID));
      std::vector<TransitReadings> list;
      readings.GetGuyReadingsByTrLocID(StoreText(location.ID), list);
      // One sighting makes no pair: the averages below would divide by zero.
      if (list.size() < 2) {
        prompter.tell("The transit location " + VB::Trim(StoreText(location.ID)) +
                          " has fewer than two guy sightings: no guy geometry is calculated from it.",
                      {}, PromptIcon::Exclamation);
        continue;
      }
      // Later steps depend on this order: the first sighting is paired with all the others, and
      // the last is taken as the lowest.
      CommonFunctions::SortGuyReadingsByFirstValue(list, [](const TransitReadings& r) { return r.value1; });
      GuySightingPairs pairs;
      CalcGuyHightandRise(prompter, location, list, units, tower.mast, anchorTable, pairs);
      if (pairs.A.size() != list.size()) continue;  // the pairs failed and were told
      const LocationAnchor anchor = AnchorOfPairs(location, list, tower.mast, pairs);

      if (GuyAssemblSize() <= 0) return code = -3;
      float designTemp = 0;
      ReadDesignTemp(&designTemp);
      const std::vector<Guy> located = LocationGuys(guys, key, anchor);
      // A location without guys takes no rows, and the next one continues where the last block
      // ended.
      if (located.empty()) continue;
      const std::int32_t sheet = FindTblInWBook(book, kCalculatedTitle);
      if (sheet <= 0) continue;
      book.SetSheet(sheet);
      // With 2 fixed rows, a first location with 4 guys fills rows 3 to 6 and the next one starts
      // at 7.
      const std::int32_t start = firstWrite ? book.FixedRows() + 1 : lastRow + 1;
      lastRow = start + static_cast<std::int32_t>(located.size()) - 1;
      firstWrite = false;
      // The sheet is extended to the end of the block before its rows are set up and filled.
      book.SetMaxRow(lastRow);
      book.SetSelection(lastRow, 1, lastRow, 1);
      TblInfo info;
      if (!Print::GetPrjTblInfo(win, kCalculatedTitle, info)) return code = -5;

      CellTable measured;
      // The located guys are passed along, so the tensions are worked out with the calculated
      // anchor geometry.
      guys.CalcMeasuredGuyTensions(measured, units, designTemp, win.PrjGuyTensTblFl, &located);
      std::int32_t row = start;
      for (const Guy& g : located) {
        General::SetUpProtecBookViewProp(prompter, book, row, info);
        book.SetRow(row);
        General::SetColumnHeaders(book, info);
        // The nine columns keep the order in which ReadGuyGeometryRow reads a geometry row.
        book.SetNumberRC(row, 1, g.elevation);
        book.SetNumberRC(row, 2, g.guyazimuth);
        book.SetTextRC(row, 3, std::string(g.guytype, sizeof g.guytype));
        book.SetNumberRC(row, 4, g.diameter);
        book.SetNumberRC(row, 5, g.Height);
        book.SetNumberRC(row, 6, g.Radius);
        book.SetNumberRC(row, 7, g.attachedradius);
        book.SetNumberRC(row, 8, g.attachedazimuth);
        // Without a measured tension column 9 is not written, so a missing value does not appear
        // as 0.
        if (const auto tension = MeasuredTension(measured, key, g.elevation, results.ElevTol))
          book.SetNumberRC(row, 9, *tension);
        ++row;
      }
    }
    if (const std::int32_t node = GetNodeIDByTbl(win, kCalculatedTitle, 0); node > 0) {
      TreeNode& table = win.tvTables.Item(node);
      win.tvTables.SetSelectedItem(&table);
      if (services.showNode) services.showNode(table);
    }
    if (lastRow > 0) {
      // The sheet is chosen again so that the row count applies to this table, whichever sheet the
      // calls above left active.
      book.SetSheet(FindTblInWBook(book, kCalculatedTitle));
      book.SetMaxRow(lastRow);
    }
    return code;
  } catch (const std::exception& error) {
    ShowProcedureError(prompter, error, "CalcGuyGeomData");
    return code;
  }
}

void GenerateGuyGeomCalcTbl(frmPelmora& win, InspectionResults& results, GuyGeometryServices& services) {
  try {
    // The check is optional: with no function set, the table is built straight away.
    if (services.checkTables && !services.checkTables(win)) return;
    SortedTransitReadings readings;
    readings.BuildSortedTransitReadings(1);
    CalcGuyGeomData(win.prjUnits, win, results, readings, services);
  } catch (const std::exception& error) {
    ShowProcedureError(win.prompter(), error, "GenerateGuyGeomCalcTbl");
  }
}

}  // namespace modOutputReport
