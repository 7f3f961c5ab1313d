/*
 * Reads one record from each of three sections into a shared set of values, then appends the wind
 * load cases to the model's colWindLoading. The design code decides whether the standard's first
 * field is taken as a wind speed or as a pressure. All of it runs inside Trapped, so a failure is
 * shown as the standard message and the cases appended before it stay.
 */
#include "wind_loading_section.h"

#include "error_report.h"
#include "tower_model.h"
#include "vb_rules.h"

#include <memory>
#include <vector>

namespace modImportTsTowerFile {

namespace {

float leadingAt(const std::vector<std::string>& record, std::size_t i) {
  return static_cast<float>(LeadingNumber(Field(record, i)));
}

// The values every case of the file shares.
struct WindValues {
  float firstAzimuth = 0, lastAzimuth = 0, step = 0;
  float dead = 0, wind = 0, ice = 0;
  float speed = 0, icedSpeed = 0, pressure = 0, iceThickness = 0;
};

std::shared_ptr<clsWindLoading> loadingOf(const WindValues& v, bool iced, float azimuth) {
  auto loading = std::make_shared<clsWindLoading>();
  // Only the codes G, H and U fill the speed; for the others it is 0 and the title shows the
  // pressure. A bare case at 30 m/s from 90 degrees is titled "Bare - 30 m/s WIND FROM AZI 90".
  const std::string speed = v.speed > 0 ? VB::CStr(v.speed) + " m/s" : VB::CStr(v.pressure) + " Pa";
  const std::string direction = " WIND FROM AZI " + VB::CStr(azimuth);
  loading->windtitle =
      iced ? "ICED  " + VB::CStr(v.iceThickness) + " mm - " + speed + direction : "Bare - " + speed + direction;
  loading->windspeed = iced ? v.icedSpeed : v.speed;
  // A bare case leaves iceradius as the new record has it, though the ice density and the ice load
  // factor are set for both kinds.
  if (iced) loading->iceradius = v.iceThickness;
  loading->windazimuth = azimuth;
  loading->windpressure = v.pressure;
  loading->icedensity = 900;
  loading->windloadfactor = v.wind;
  loading->deadloadfactor = v.dead;
  loading->iceloadfactor = v.ice;
  loading->typeofexposure = 1;
  loading->typeofantload = 1;
  loading->typeofstandard = 1;
  return loading;
}

}  // namespace

std::string_view DesignCodeOf(double first, double second) {
  struct Code {
    double first, second;
    std::string_view code;
  };
  constexpr Code kCodes[] = {{41, 0, "U"}, {44, 0, "G"}, {45, 0, "H"}, {47, 0, "C12"}, {48, 0, "C18"}, {42, 43, "C"}};
  // Both numbers must match exactly: 41 with 0 gives "U", while 41 with 43 falls through to "C".
  for (const Code& c : kCodes)
    if (c.first == first && c.second == second) return c.code;
  return "C";
}

void WindLoadings(TsTowerInput& file, TsTowerImport& import, std::string& /*errors*/) {
  Trapped(import.model.prompter(), "WindLoadings", kModule, [&] {
    WindValues v;
    file.findSection("*PROJECT CONTROL DATA");
    const std::vector<std::string> control = SplitRecord(file.nextLine());
    const std::string_view code = DesignCodeOf(StrictNumber(Field(control, 0)), StrictNumber(Field(control, 1)));
    v.firstAzimuth = leadingAt(control, 4);
    v.lastAzimuth = leadingAt(control, 5);
    v.step = leadingAt(control, 6);
    file.findSection("*USER DEFINED FACTORS");
    const std::vector<std::string> factors = SplitRecord(file.nextLine());
    v.dead = leadingAt(factors, 0);
    v.wind = leadingAt(factors, 2);
    v.ice = leadingAt(factors, 3);
    file.findSection("*DESIGN STANDARD DATA");
    const std::vector<std::string> standard = SplitRecord(file.nextLine());
    // The field positions depend on the code: speeds stand in fields 0 and 2, a pressure in field
    // 0 alone. The pressure is scaled by 1000 to the Pa that the title shows, so 0.5 becomes 500.
    if (code == "G" || code == "H" || code == "U") {
      v.speed = leadingAt(standard, 0);
      v.icedSpeed = leadingAt(standard, 2);
    } else {
      v.pressure = leadingAt(standard, 0) * 1000;
    }
    v.iceThickness = leadingAt(standard, 1) * 1000;
    // Azimuths from 0 to 330 in steps of 30 give 12 directions and so 24 cases; a first azimuth
    // above the last gives none. The break below leaves only the loop over the directions, so the
    // iced pass still runs after it.
    for (const bool iced : {false, true})
      for (float azimuth = v.firstAzimuth; azimuth <= v.lastAzimuth; azimuth += v.step) {
        AppendRow(import.model.colWindLoading, loadingOf(v, iced, azimuth));
        // A step that no longer moves the azimuth gives no further direction.
        if (v.step <= 0 || azimuth + v.step <= azimuth) break;
      }
  });
}

}  // namespace modImportTsTowerFile
