// The control sections of a TsTower file: the design code, units and tower kind with the program's
// fixed wind directions and steel, and the load factors of the design standard.
#include "tstower_writers.h"

#include "pelmora.h"

#include <array>
#include <utility>

namespace modExportToTsTower {
namespace {

// The design code numbers of a standard; any other code is taken as "G".
std::pair<std::int16_t, std::int16_t> DesignCodes(const std::string& standard) {
  if (standard == "G" || standard == "H") return {44, 0};
  if (standard == "U") return {41, 0};
  if (standard == "C12" || standard == "C18") return {47, 0};
  if (standard == "C") return {42, 43};
  return {44, 0};
}

}  // namespace

void ExportProjectControlData(const TsTowerSource& src, TsTowerText& out) {
  const auto [first, second] = DesignCodes(src.win.prjStandard);
  const std::int16_t units = src.win.prjUnits == "M" ? 11 : 12;
  const std::int16_t type = src.win.PrjTowerType;
  const char* kind = type == 1 ? "GUYED MAST" : type == 2 ? "LATTICE" : "";
  if (type != 1 && type != 2) out.Line("Unknown Tower Type");
  out.Line("*PROJECT CONTROL DATA");
  TsRecord record;
  // Wind from 0 to 330 degrees in steps of 30; steel of 7850 kg/m3, E of 200 GPa, Poisson 0.3.
  record.Whole(first).Whole(second).Whole(units).Fixed(kind).Fixed("0").Fixed("330").Fixed("30").Fixed("12");
  record.Fixed("6").Fixed("1").Fixed("1").Fixed("1").Fixed("0").Fixed("0").Fixed("7850").Fixed("200000000");
  record.Double(0.3).Fixed("0").Fixed("1").Fixed("0");
  if (type != 2) record.Fixed("0").Fixed("10");
  record.Fixed("False").Fixed("0").Fixed("900").WriteTo(out);
}

void ExportUserDefinedData(const TsTowerSource& src, TsTowerText& out) {
  const std::string& standard = src.win.prjStandard;
  out.Line("*USER DEFINED FACTORS");
  if (standard == "U") out.Line("1`1`1`1`1`1`0`0.85`0.85`1`0");
  else if (standard == "C12" || standard == "C18") out.Line("1.25`0.85`1.4`1.45`0.82`1`0`0.85`0.85`1`0");
  else if (standard == "C") out.Line("1.25`0.85`1.5`1.5`0.85`1`0`0.85`0.85`1`0");
  else out.Line("1.2`0.9`1.6`1`1`1`0`0.85`0.85`1`0");
}

}  // namespace modExportToTsTower
