#include "measured_guy_tensions.h"

#include "mast_lookups.h"
#include "numeric_helpers.h"
#include "plane_position.h"
#include "record_lookups.h"
#include "section_area.h"
#include "text_helpers.h"

#include "ladrixc/ladrixc.h"
#include "prompter.h"
#include "standard_error.h"
#include "vb_rules.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstddef>
#include <exception>
#include <utility>

using g_structures::Guy;
using g_structures::GuyAssemblies;
using g_structures::GuyTension;

namespace modOutputReport {
namespace {

template <std::size_t N> std::string_view FieldText(const char (&field)[N]) { return {field, N}; }

// A quotient whose divisor may be 0 in bad field data: the division error of the run.
double Divided(double numerator, double denominator) {
  if (denominator == 0) throw VB::Error(11);
  return numerator / denominator;
}

// Imperial diameters in 64ths; a diameter below 1 keeps the blank of its missing whole part.
std::string DiameterText(float diameter, std::string_view units) {
  if (units != "I") return VB::CStr(VB::Round(diameter));
  const std::string fraction = CommonFunctions::FormatFraction(diameter, 64, false);
  return std::fabs(diameter) < 1 && fraction.find('/') != std::string::npos ? " " + fraction : fraction;
}

// The swing and pulse formula: the vibration tension, then the anchor's share of the guy weight.
double VibrationTension(const InspectionResults& res, double weight, double length, double count, double time,
                        const Guy& guy) {
  const float t1 = static_cast<float>(Divided(res.GuyVibrCoef * weight * length * length * count * count, time * time));
  const double k2w = res.GuyHalfWeightCoef * weight;
  return General::SquareRoot(std::pow(t1 - k2w * guy.Height, 2) + std::pow(k2w * guy.Radius, 2));
}

}  // namespace

std::string CellText(const ResultCell& cell) {
  if (const auto* f = std::get_if<float>(&cell)) return ResultNumberText(*f);
  if (const auto* d = std::get_if<double>(&cell)) return ResultNumberText(*d);
  if (const auto* s = std::get_if<std::string>(&cell)) return *s;
  return {};
}

ResultTable CellTableTexts(const CellTable& table) {
  ResultTable texts;
  texts.reserve(table.size());
  for (const auto& row : table) {
    std::vector<std::string>& out = texts.emplace_back();
    for (const auto& cell : row) out.push_back(CellText(cell));
  }
  return texts;
}

GuyRecords GuyRecords::FromStore(std::int32_t method) {
  GuyRecords records;
  const std::int32_t n = GuyTensionSize(method);
  for (std::int32_t i = 0; i < n; ++i) {
    GuyTension row{};
    if (GuyTensionAt(i, &row, method) == 0) records.readings.push_back(row);
  }
  records.assemblies = StoreRows<GuyAssemblSize, GuyAssemblAt, GuyAssemblies>();
  records.design = StoreRows<GuyGeometrySize, GuyGeometryAt, Guy>();
  records.mastMaterials = StoreRows<MastMaterialsSize, MastMaterialsAt, g_structures::PanelProperty>();
  records.materialTypes = StoreRows<MaterialTypesSize, MaterialTypesAt, g_structures::MaterialType>();
  return records;
}

std::int32_t ReferenceGuyDatabase::GetGuyInfo(std::string_view guyType, float diameter, std::string_view units,
                                               General::GuyInfo& info) {
  return General::GetGuyInfo(folders_, guyType, diameter, units, info);
}

std::int16_t ReferenceGuyDatabase::GetMaterialShapeCode(std::string_view name) {
  return General::GetMaterialShapeCode(folders_, name);
}

MeasuredGuyTensions::MeasuredGuyTensions(InspectionResults& results, GuyRecords records, GuyDatabase& database,
                                         Prompter& prompter)
    : results_(results), records_(std::move(records)), database_(database), prompter_(prompter) {}

std::int32_t MeasuredGuyTensions::FindGuyAssemRecInd(std::string_view id, float elevation,
                                                     std::string_view tr) const {
  for (std::size_t i = 0; i < records_.assemblies.size(); ++i) {
    const GuyAssemblies& row = records_.assemblies[i];
    if (FieldText(row.ID) == id && std::fabs(VB::Round(static_cast<float>(elevation - row.guyelev), 2)) <= 0.2 &&
        FieldText(row.TR) == tr)
      return static_cast<std::int32_t>(i);
  }
  return -1;
}

std::int32_t MeasuredGuyTensions::FindGuyGeomRecInd(float azimuth, float elevation, std::string_view tr,
                                                    Guy& guy) const {
  const std::string code = FileFunctions::CleanString(std::string(tr), true);
  // Past 240 degrees a pair's guys are attached on both sides of north: 0 stands for 360.
  auto attachment = [](const Guy& g, float guyAzimuth) {
    return guyAzimuth >= 240 && g.attachedazimuth == 0 ? 360.0F : g.attachedazimuth;
  };
  std::int32_t found = -1;
  for (std::size_t i = 0; i < records_.design.size(); ++i) {
    const Guy& row = records_.design[i];
    if (row.guyazimuth != azimuth || !(std::fabs(static_cast<float>(elevation - row.elevation)) < results_.ElevTol))
      continue;
    const bool first = found == -1;
    found = static_cast<std::int32_t>(i);
    if (first) {
      guy = row;
      // Only the two guys of a pair are told apart; any other code keeps the first guy.
      if (code != "L" && code != "R") break;
      continue;
    }
    const float mine = attachment(row, row.guyazimuth), kept = attachment(guy, row.guyazimuth);
    if (code == "L" ? mine > kept : mine < kept) guy = row;
  }
  if (found == -1) {
    guy = Guy{};
    std::fill(std::begin(guy.guytype), std::end(guy.guytype), ' ');
  }
  return found;
}

bool MeasuredGuyTensions::CalcGuyTensionFromReading(std::int32_t method, const GuyTension& reading, const Guy& guy,
                                                    float length, float weight, float& tension) {
  tension = 0;
  try {
    double t = 0;
    switch (method) {
      case 0: t = VibrationTension(results_, weight, length, reading.ID3, 1.1 * reading.ID4, guy); break;
      case 1: t = VibrationTension(results_, weight, length, reading.ID5, reading.ID6, guy); break;
      case 2: {
        const double i = reading.ID8;
        t = Divided(length * weight * General::SquareRoot(std::pow(guy.Height - i, 2) + std::pow(guy.Radius, 2)),
                    2000.0 * i);
        break;
      }
      case 3: t = reading.ID9; break;
      default: break;
    }
    tension = static_cast<float>(t);
    return true;
  } catch (const std::exception& error) {
    prompter_.tell(ErrorOf(error).description() + " (guy tension of " + std::string(FieldText(reading.ID1)) +
                   " at elevation " + ResultNumberText(reading.ID2) + ")");
    return false;
  }
}

bool MeasuredGuyTensions::GetAdjMeasten(std::string_view units, const GuyTension& reading, float length, float height, float guyThermal, float designTemp,
                                        float guyArea, float guyModulus, float tension, float& adjusted,
                                        float& legArea) {
  adjusted = 0;
  legArea = 0;
  try {
    float em = 0, am = 0;
    GetMastElasModAndTherCoef(units, em, am);
    const double e = reading.ID2;
    const float stretch =
        static_cast<float>((am * length - e * height * Divided(guyThermal, length)) * (designTemp - reading.ID10));
    g_structures::PanelProperty section{};
    g_structures::MaterialType material{};
    if (MastMatRecOf(records_.mastMaterials, reading.ID2, section) != -1 &&
        MatPropsOf(records_.materialTypes, section.mat_leg, material) == 0) {
      const std::int16_t shape = database_.GetMaterialShapeCode(FieldText(material.name));
      legArea = General::CalcSectionArea(shape, material.value2, material.value3, material.value4, material.value4);
    }
    const float stiffness = static_cast<float>(
        Divided(static_cast<double>(height) * height * e, static_cast<double>(length) * length * em * legArea) +
        Divided(length, static_cast<double>(guyArea) * guyModulus));
    adjusted = static_cast<float>(tension - Divided(stretch, stiffness));
    return true;
  } catch (const std::exception& error) {
    // The same failure of every guy after the first (the turnbuckle gaps adjust each guy again) is
    // the one the user has read.
    const std::string told = StandardErrorText(ErrorOf(error), "GetAdjMeasten", CodeUnit::Module, "modOutputReport");
    if (told != adjustTold_) prompter_.tell(told);
    adjustTold_ = told;
    adjustFailure_ = std::current_exception();
    return false;
  }
}

bool MeasuredGuyTensions::CalcMeasuredGuyTensions(CellTable& table, std::string_view units, float designTemp,
                                                  std::int32_t method, const std::vector<Guy>* guyList) {
  // The guy list's search keeps the last guy that matches.
  const auto listedGuy = [&](const GuyAssemblies& assembly, Guy& guy) {
    bool found = false;
    for (const Guy& g : *guyList)
      if (std::fabs(static_cast<float>(assembly.guyelev - g.elevation)) < results_.ElevTol &&
          assembly.guyazim == g.guyazimuth) {
        guy = g;
        found = true;
      }
    return found;
  };
  ResultsCsv& csv = results_.Csv;
  csv.WriteLine("MEASURED GUY TENSIONS,,,Design Temp.=" + ResultNumberText(designTemp));
  csv.WriteLine(
      "Group,Elevation,Guy Length,Guy Radius,Guy Weight,Guy Height,X-sectional Guy Area,Guy E.M.,"
      "Guy Thermal Coefficient,X-sectional Area of One Leg,Mast E.M.,Mast Thermal Coefficient");
  bool built = false;
  try {
    for (const GuyTension& reading : records_.readings) {
      std::vector<ResultCell>& row = table.emplace_back(kGuyTensionColumns);
      built = true;
      const std::string id(FieldText(reading.ID1));
      row[kGuyId] = id;
      // A packed record's fields are copied out: the cell would bind a reference to them.
      row[kGuyElevation] = float{reading.ID2};
      const std::int32_t a = FindGuyAssemRecInd(id, reading.ID2, FieldText(reading.TR));
      if (a == -1) continue;
      const GuyAssemblies& assembly = records_.assemblies[static_cast<std::size_t>(a)];
      Guy guy{};
      if (guyList != nullptr ? !listedGuy(assembly, guy)
                             : FindGuyGeomRecInd(assembly.guyazim, assembly.guyelev, FieldText(assembly.TR), guy) == -1)
        continue;

      General::GuyInfo info;
      const std::string guyType(FieldText(guy.guytype));
      if (database_.GetGuyInfo(guyType, guy.diameter, units, info) != 0) {
        // Without its properties the guy's tension cannot be adjusted; the other guys can.
        prompter_.tell("The guy database has no " + VB::Trim(guyType) + " guy of diameter " +
                           ResultNumberText(guy.diameter) + ": the measured tension of " + VB::Trim(id) +
                           " at elevation " + ResultNumberText(reading.ID2) + " is left out.",
                       {}, PromptIcon::Exclamation);
        continue;
      }
      double xa = 0, ya = 0, xb = 0, yb = 0;
      General::AzRadToXY(guy.attachedazimuth, units == "I" ? guy.attachedradius : guy.attachedradius * 0.001, xa, ya);
      General::AzRadToXY(guy.guyazimuth, guy.Radius, xb, yb);
      const float length = static_cast<float>(
          General::SquareRoot(std::pow(xa - xb, 2) + std::pow(guy.Height, 2) + std::pow(ya - yb, 2)));

      float tension = 0, adjusted = 0, legArea = 0;
      CalcGuyTensionFromReading(method, reading, guy, length, info.weight, tension);
      if (!GetAdjMeasten(units, reading, length, guy.Height, info.thermal, designTemp, info.area, info.modulus,
                         tension, adjusted, legArea))
        std::rethrow_exception(adjustFailure_);  // told; it ends the table as any failure does

      row[kGuyDiameterText] = DiameterText(assembly.value1, units) + results_.InchMark + " " +
                              std::string(FieldText(assembly.construct));
      row[kReadingTemperature] = float{reading.ID10};
      row[kMeasuredTension] = tension;
      row[kDesignTempTension] = adjusted;
      row[kInitialTension] = float{guy.inittension};
      row[kLowerLimit] = 0.9 * guy.inittension;
      row[kUpperLimit] = 1.1 * guy.inittension;
      row[kGuyTr] = std::string(FieldText(reading.TR));
      row[kGuyAzimuth] = float{guy.guyazimuth};
      row[kAttachedAzimuth] = float{guy.attachedazimuth};

      float em = 0, am = 0;
      GetMastElasModAndTherCoef(units, em, am);
      csv.WriteLine(id + "," +
                    NumberFields({reading.ID2, length, guy.Radius, info.weight, guy.Height, info.area, info.modulus,
                                  info.thermal, legArea, em}) +
                    ", " + ResultNumberText(am) + " ");
    }
  } catch (const std::exception& error) {
    prompter_.tell(ErrorOf(error).description() + " (MEASURED GUY TENSIONS)");
    return false;
  }
  return built;
}

}  // namespace modOutputReport
