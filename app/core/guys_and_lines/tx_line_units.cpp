/*
 * Converts a line name between unit systems by splitting it into type letters and size, scaling
 * the size and joining the two again. The reasons to keep a name as it is are tested first; a name
 * that passes them is parsed and scaled, and an entry of the target catalogue at that size is
 * preferred to the computed text. Each catalogue lookup reads its list anew, as nothing is kept
 * between calls.
 */
#include "tx_line_units.h"

#include "text_helpers.h"
#include "tx_line_names.h"
#include "vb_rules.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// The number after these letters is not scaled: EW63 is looked up in the target catalogue as EW
// with 63, in either direction.
constexpr std::array<std::string_view, 5> kWaveguideFamilies{"EW", "EWP", "WE", "WR", "RW"};

// A position past the end reads as a blank.
char at(std::string_view name, std::size_t position) {
  // Positions count from 1, so a caller must not pass 0.
  return position <= name.size() ? name[position - 1] : ' ';
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True when an entry equals the name or continues it with a hyphen. An entry QRS4.5-50 accepts
// QRS4.5 but not QRS4, whose next character is a point. Case counts here, unlike in
// catalogueNameOf, and an unreadable catalogue counts as no match.
bool inSourceCatalogue(std::string_view userAppDir, std::string_view name, std::string_view units) {
  std::vector<std::string> names;
  if (!General::ReadTxLineDBNames(userAppDir, units, names)) return false;
  const std::string given = FileFunctions::CleanString(std::string(name), false);
  for (std::size_t k = 1; k < names.size(); ++k) {
    const std::string entry = FileFunctions::CleanString(names[k], false);
    if (entry.compare(0, given.size(), given) != 0) continue;
    if (entry.size() == given.size() || entry[given.size()] == '-') return true;
  }
  return false;
}

// The target catalogue's name of the letters and the converted size, when it holds one of that size
// to the float's rounding: CX22.20811 in millimetres is the catalogue's CX0.875 in inches.
std::string catalogueNameOf(std::string_view userAppDir, const std::string& letters, float size,
                            std::string_view units) {
  std::vector<std::string> names;
  if (!General::ReadTxLineDBNames(userAppDir, units, names)) return {};
  for (std::size_t k = 1; k < names.size(); ++k) {
    std::string entryLetters;
    double entrySize = 0;
    bool imperial = false;
    General::ParseTxLineName(names[k], entryLetters, entrySize, imperial);
    // The tolerance is relative to the entry: for 0.875 it allows a difference of 0.00000875,
    // enough for the single-precision scaling.
    if (VB::UCase(entryLetters) == VB::UCase(letters) && std::fabs(entrySize - size) <= 1e-5 * std::fabs(entrySize))
      return FileFunctions::CleanString(names[k], false);
  }
  return {};
}

}  // namespace

namespace General {

void ParseTxLineName(std::string_view name, std::string& typeLetters, double& size, bool& imperial) {
  typeLetters.clear();
  size = 0;
  imperial = false;
  for (std::size_t p = 1; p <= 2; ++p) {
    const char c = at(name, p);
    if (upper(c) >= 'A' && upper(c) <= 'Z') typeLetters += c;
  }
  // The third character decides the form: EWP63 gives EWP and 63, while CX0.875 gives CX and 0.875
  // because a digit already stands there.
  const char third = at(name, 3);
  if (upper(third) == 'I')
    imperial = true;
  else if (!isDigit(third))
    typeLetters += third;
  std::string number;
  for (std::size_t p = 3; p <= 12 && p <= name.size(); ++p)
    if (isDigit(name[p - 1]) || name[p - 1] == '.') number += name[p - 1];
  size = VB::Val(number);
}

std::string getTxLineNameComp(std::string_view name) {
  std::size_t end = 0;
  while (end < name.size() && !isDigit(name[end])) ++end;
  while (end < name.size() && (isDigit(name[end]) || name[end] == '.')) ++end;
  return std::string(name.substr(0, end));
}

std::string ConvTxLineNameUnits(std::string_view userAppDir, std::string_view name,
                                std::string_view fromUnits, std::string_view toUnits) {
  const std::string unchanged(name);
  if (inSourceCatalogue(userAppDir, name, fromUnits)) return unchanged;
  if (name.find('#') != std::string_view::npos) return unchanged;
  if (VB::UCase(fromUnits) == VB::UCase(toUnits)) return unchanged;
  // A name without a size ("ERR", an import's unknown line) has nothing to convert.
  if (name.find_first_of("0123456789") == std::string_view::npos) return unchanged;
  std::string letters;
  double size = 0;
  bool imperial = false;
  ParseTxLineName(name, letters, size, imperial);
  if (imperial) return unchanged;
  float converted = static_cast<float>(size);
  const std::string family = VB::UCase(letters);
  bool waveguide = false;
  for (const auto f : kWaveguideFamilies) waveguide = waveguide || family == f;
  // Any target other than M is taken as imperial and divides.
  if (!waveguide)
    converted = VB::UCase(toUnits) == "M" ? converted * kTxLineMmPerInch : converted / kTxLineMmPerInch;
  const std::string catalogued = catalogueNameOf(userAppDir, letters, converted, toUnits);
  // CX0.5 going to metric becomes 0.5 * 25.3807, written CX12.69035, unless the metric catalogue
  // has a CX entry of that size.
  return catalogued.empty() ? letters + VB::CStr(converted) : catalogued;
}

}  // namespace General
