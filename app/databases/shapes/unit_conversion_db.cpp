/*
 * Reads and writes the settings of UnitConversion.db and turns text into numbers, factors and
 * digits of other bases. Settings go through a ProfileFile made anew in each call, so the class
 * itself holds only the file name. A unit is a pair of keys, name and factor, and units are
 * numbered without gaps because an empty name ends a scan; DeleteUnit keeps that rule by moving
 * the later units down. Text that cannot be read ends as 0 or as the word Error.
 */
#include "unit_conversion_db.h"

#include "file_test.h"
#include "profile_file.h"
#include "vb_rules.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

clsReadWriteUnitsConDBFile::clsReadWriteUnitsConDBFile(std::string_view userAppDir)
    : fileName_(platform::FromPath(platform::ToPath(userAppDir) / kUnitConversionFile)) {}

std::string clsReadWriteUnitsConDBFile::GetSetting(std::string_view section, std::string_view key,
                                                   std::string_view defaultValue) const {
  // The profile call's buffer of 255 characters holds 254 and the closing NUL.
  constexpr std::size_t kLongest = 254;
  std::string value = ProfileFile(platform::ToPath(fileName_)).Read(section, key).value_or(std::string());
  if (value.empty()) return std::string(defaultValue);
  if (value.size() > kLongest) value.resize(kLongest);
  return value;
}

void clsReadWriteUnitsConDBFile::SaveSetting(std::string_view section, std::string_view key,
                                             std::string_view value) const {
  try {
    ProfileFile(platform::ToPath(fileName_), "\r\n").Write(section, key, value);
  } catch (const std::exception&) {
    // A read-only file or a missing folder: the change is lost, as the profile call loses it.
  }
}

namespace modUnitsConverter {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// The strict reading of a collected number; nothing read is 0.
double ReadCollected(std::string_view text) {
  try {
    return VB::CDbl(text);
  } catch (const VB::Error&) {
    return 0;
  }
}

std::string WithPointMark(std::string_view text) { return VB::Replace(text, ",", "."); }

constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The character of a code read from the text in base 10 or 16; "Error" outside 1 to 255.
std::string CharacterOfCode(std::string_view text, std::int16_t fromBase) {
  try {
    // Hex text gets the &H mark, so 41 is read as 65 and gives A; decimal text is rounded to a
    // whole number first.
    const double code = fromBase == 16 ? VB::CDbl("&H" + VB::Trim(text)) : VB::CInt(VB::CDbl(text));
    if (code < 1 || code > 255) return "Error";
    return std::string(1, static_cast<char>(static_cast<unsigned char>(code)));
  } catch (const VB::Error&) {
    return "Error";
  }
}

std::string InBase(std::string_view text, std::int16_t fromBase, std::int16_t toBase) {
  double value = 0;
  for (char c : VB::UCase(text)) {
    // The length 36 keeps the closing NUL out of the search; 9 has place 9, so it is no digit of
    // base 8.
    const char* at = std::char_traits<char>::find(kDigits, 36, c);
    if (!at || at - kDigits >= fromBase) return "Error";
    value = value * fromBase + static_cast<double>(at - kDigits);
  }
  // A number too long for a double has no digits to write.
  if (!std::isfinite(value)) return "Error";
  if (value == 0) return "0";
  std::string out;
  // Digits come out from the lowest up, so each goes in front: 255 in base 16 leaves 15, written
  // F, then 15 again, and reads FF.
  while (value > 0) {
    const double rest = std::fmod(value, toBase);
    out.insert(out.begin(), kDigits[static_cast<int>(rest)]);
    value = std::floor(value / toBase);
  }
  return out;
}

}  // namespace

double ParseNumber(std::string_view text) {
  const std::string s = VB::UCase(VB::Trim(text));
  if (s.empty()) return 0;
  if (StartsWith(s, "TRUE")) return -1;
  if (StartsWith(s, "FALSE")) return 0;
  std::string collected;
  std::size_t i = 0;
  // The mark is kept for the strict reading, and after &H the letters A to F count as digits: &H1F
  // gives 31. Without it the first letter ends the scan, so 12 kg gives 12.
  if (StartsWith(s, "&H") || StartsWith(s, "&O")) {
    collected = s.substr(0, 2);
    i = 2;
  }
  const bool hex = StartsWith(collected, "&H");
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if ((c >= '0' && c <= '9') || c == ',' || c == '-' || c == '.') collected += c;
    else if (c == '$' || c == static_cast<char>(163) || c == ' ' || c == '/') continue;
    else if (hex && c >= 'A' && c <= 'F') collected += c;
    else break;
  }
  if (collected.empty()) return 0;
  const double value = ReadCollected(collected);
  // A 0 may mean that the strict reading failed on a comma, so the text is tried again with a
  // point; a true 0 just reads as 0 twice.
  return value != 0 ? value : ReadCollected(WithPointMark(collected));
}

std::string ConvertBase(std::string_view text, std::int16_t fromBase, std::int16_t toBase) {
  if (text.empty()) return "Error";
  if (fromBase == 0 && toBase == 0) return std::string(text);
  if (fromBase == 0) {
    // Only the first character counts, and the unsigned cast keeps codes above 127 from turning
    // negative where char is signed.
    const auto code = static_cast<unsigned char>(text[0]);
    if (toBase == 10) return std::to_string(code);
    if (toBase == 16) return InBase(std::to_string(code), 10, 16);
    return "Error";
  }
  if (toBase == 0 && ParseNumber(text) > 0 && (fromBase == 16 || fromBase == 10)) return CharacterOfCode(text, fromBase);
  if (fromBase >= 2 && fromBase <= 36 && toBase >= 2 && toBase <= 36) return InBase(text, fromBase, toBase);
  return "Error";
}

double FactorValue(std::string_view text) { return ReadCollected(WithPointMark(text)); }

std::string FactorText(double value) { return VB::CStr(value); }

std::string NameKey(std::int32_t n) { return "D" + std::to_string(n); }
std::string FactorKey(std::int32_t n) { return std::to_string(n); }
std::string CustomPairSection(std::int32_t pair) { return "{Custom}" + VB::Format(pair, "00"); }

void WriteUnit(const clsReadWriteUnitsConDBFile& db, std::string_view category, std::int32_t n, std::string_view name,
               std::string_view factor) {
  db.SaveSetting(category, NameKey(n), name);
  db.SaveSetting(category, FactorKey(n), factor);
}

void DeleteUnit(const clsReadWriteUnitsConDBFile& db, std::string_view category, std::int32_t k) {
  std::int32_t j = k;
  // Unit j takes the name and factor of unit j + 1 until a name is empty. With units 0 to 4 and k
  // = 2, units 3 and 4 become 2 and 3, and the old last number 4 is then blanked, not removed.
  for (;; ++j) {
    const std::string name = db.GetSetting(category, NameKey(j + 1), "");
    if (name.empty()) break;
    WriteUnit(db, category, j, name, FactorText(FactorValue(db.GetSetting(category, FactorKey(j + 1), "0"))));
  }
  WriteUnit(db, category, j, "", "0");
}

}  // namespace modUnitsConverter
