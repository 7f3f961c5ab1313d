// The units table UnitConversion.db in the user application directory: a profile file of category
// names ("GroupNames", keys 0, 1, ...), one section per category with unit names under "D0", "D1",
// ... and factors under "0", "1", ... (how many of that unit make one unit 0), and the custom pairs
// in the sections "{Custom}01" to "{Custom}20". Also the two text helpers of the converter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view kUnitConversionFile = "UnitConversion.db";

class clsReadWriteUnitsConDBFile {
public:
  // The file of the user application directory.
  explicit clsReadWriteUnitsConDBFile(std::string_view userAppDir);

  // The value, at most 254 characters of it; the default when it is empty or missing, or when the
  // file cannot be read.
  std::string GetSetting(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  const std::string& INI_FileName() const { return fileName_; }
  void SetINI_FileName(std::string fileName) { fileName_ = std::move(fileName); }
  // key=value into the section, both made when missing; a write that fails is lost unreported.
  void SaveSetting(std::string_view section, std::string_view key, std::string_view value) const;

private:
  std::string fileName_;
};

namespace modUnitsConverter {

// A tolerant reading of a typed number: "True" -1, "False" 0, "&H" and "&O" numbers, currency
// signs, blanks and slashes skipped, the scan stopping at the first other character; either "."
// or "," may be the decimal mark. Never fails: what cannot be read is 0.
double ParseNumber(std::string_view text);

// The number written in another base (2 to 36), or base 0 for a character: its code in base 10 or
// 16, or the character of a base-10 or base-16 code. "Error" for what cannot be converted.
std::string ConvertBase(std::string_view text, std::int16_t fromBase, std::int16_t toBase);

// A factor as the file keeps it: read with either decimal mark, 0 when it is no number; written
// with "." whatever the user's settings.
double FactorValue(std::string_view text);
std::string FactorText(double value);

// The name and factor keys of unit n.
std::string NameKey(std::int32_t n);
std::string FactorKey(std::int32_t n);
// The section of custom pair 1 to 20.
std::string CustomPairSection(std::int32_t pair);

// The converter's writes on one category: unit n written (a unit added as the next number, or an
// existing one renamed and re-valued), and unit k deleted with the units after it moved down one
// key. Unit 0 is never deleted.
void WriteUnit(const clsReadWriteUnitsConDBFile& db, std::string_view category, std::int32_t n, std::string_view name,
               std::string_view factor);
void DeleteUnit(const clsReadWriteUnitsConDBFile& db, std::string_view category, std::int32_t k);

}  // namespace modUnitsConverter
