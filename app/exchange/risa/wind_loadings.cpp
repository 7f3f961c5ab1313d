/*
 * Reads the wind speeds, ice values and selected directions of the input into one WindInput, then
 * makes a load case for each selected pair of kind and direction. The cases are built only after
 * all lines are read, so the order of speed and direction lines does not matter. Direction numbers
 * index both the selection table and kAzimuths.
 */
#include "wind_loadings.h"

#include "prompter.h"
#include "standard_error.h"
#include "text_helpers.h"

#include <array>
#include <memory>

namespace modReadRisaInput {

namespace {

// The position is the direction number of a WindDir key, so the order matters and the length must
// match kDirections.
constexpr float kAzimuths[] = {0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330};
constexpr int kDirections = 16;
// The values index selected and kLabels, and their order is the order of the cases; Kinds stays
// last as the count.
enum Kind { Bare, Ice, Service, Kinds };
constexpr const char* kLabels[Kinds] = {"BARE  - ", "ICE  - ", "Service  - "};

struct WindInput {
  float speed = 0, iceSpeed = 0, serviceSpeed = 0, iceThickness = 0, iceDensity = 0;
  std::array<std::array<bool, kDirections>, Kinds> selected{};
  bool any = false;
};

// "WindDir1_4=Yes" selects ice at direction 4, which is 90 in kAzimuths.
void selectDirection(std::string_view line, WindInput& wind) {
  std::vector<std::string> sides, parts;
  General::SplitString(VB::Replace(line, "WindDir", " "), "=", sides, true);
  if (sides.size() < 2) throw VB::Error(9);
  // Only the exact text "Yes" selects. Other lines leave before their kind and number are checked,
  // so a bad number there raises no error.
  if (sides[1] != "Yes") return;
  General::SplitString(sides[0], "_", parts, true);
  const std::string& kind = parts[0];
  const int k = kind == "0" ? Bare : kind == "1" ? Ice : kind == "2" ? Service : -1;
  if (k < 0) return;
  if (parts.size() < 2) throw VB::Error(9);
  const int16_t direction = VB::CInt(VB::CDbl(parts[1]));
  // Guards the array index below.
  if (direction < 0 || direction >= kDirections) throw VB::Error(9);
  wind.selected[k][direction] = true;
  wind.any = true;
}

}  // namespace

void WindLoadings(WorkCopy& file, std::string_view designcode, ModelCollection<clsWindLoading>& colWindLoading,
                  Prompter& prompter) {
  try {
    WindInput wind;
    const auto number = [](std::string_view line) { return VB::CSng(AsNumber(GetValueAfterEqual(line))); };
    const KeyTable keys = {
        {"WindSpeedService=", [&](std::string_view l) { wind.serviceSpeed = number(l); }},
        {"IceThickness=", [&](std::string_view l) { wind.iceThickness = number(l); }},
        {"IceDensity=", [&](std::string_view l) { wind.iceDensity = number(l); }},
        {"WindSpeedIce=", [&](std::string_view l) { wind.iceSpeed = number(l); }},
        {"WindSpeed=", [&](std::string_view l) { wind.speed = number(l); }},
        {"WindDir", [&](std::string_view l) {
           // "WindDirOption" begins with the same key but selects no direction, so it is kept from
           // selectDirection.
           if (l.find("WindDirOption") == std::string::npos) selectDirection(l, wind);
         }}};
    std::string unused;
    ReadKeyedLines(file, keys, {}, {}, unused);
    if (!wind.any) wind.selected[Bare][0] = true;

    const bool codeG = designcode == "TIA-222-G";
    for (int k = Bare; k < Kinds; ++k)
      for (int d = 0; d < kDirections; ++d) {
        if (!wind.selected[k][d]) continue;
        auto loading = std::make_shared<clsWindLoading>();
        // Turns the direction to its opposite: 45 becomes 225, and 270 becomes 450 and then 90.
        // Since only values above 360 are reduced, 180 becomes 360 and 0 never occurs.
        float azimuth = kAzimuths[d] + 180;
        if (azimuth > 360) azimuth -= 360;
        loading->windazimuth = azimuth;
        loading->windtitle = std::string(kLabels[k]) + VB::CStr(wind.speed) + " m/h  WIND FROM AZI " + VB::CStr(azimuth);
        loading->windspeed = k == Bare ? wind.speed : k == Ice ? wind.iceSpeed : wind.serviceSpeed;
        loading->iceradius = k == Ice ? wind.iceThickness : 0;
        loading->icedensity = k == Ice ? wind.iceDensity : 0;
        loading->typeofexposure = loading->typeofstandard = loading->typeofantload = 1;
        if (k == Service) {
          loading->windloadfactor = loading->deadloadfactor = loading->iceloadfactor = 1.0f;
        } else {
          // A code other than exactly "TIA-222-G" gets the second set of factors. Bare cases get
          // an ice load factor too, although their ice radius and density are 0.
          loading->windloadfactor = codeG ? 1.6f : 1.5f;
          loading->deadloadfactor = codeG ? 1.2f : 1.25f;
          loading->iceloadfactor = codeG ? 1.0f : 1.5f;
        }
        colWindLoading.Add(loading);
      }
  } catch (const std::exception& e) {
    prompter.tell(StandardErrorText(ErrorOf(e), "WindLoadings", CodeUnit::Module, "modReadRisaInput"));
  }
}

}  // namespace modReadRisaInput
