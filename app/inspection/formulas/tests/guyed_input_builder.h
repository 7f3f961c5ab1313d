// A guyed-mast analysis input as the analysis reads it: a title, the guy section, the material
// section, the special-factor section and the print section, lines ending in CR LF.
#pragma once

#include <string>
#include <vector>

namespace results_test {

inline std::string GuyedInput(const std::vector<std::string>& guyLines, const std::vector<std::string>& factorLines,
                              const std::string& separator = " ") {
  std::string text = "TITLE\r\nGUY GEOMETRY\r\n";
  for (const std::string& line : guyLines) text += line + "\r\n";
  text += "GUY MATERIAL PROPERTIES\r\n1" + separator + "2" + separator + "3\r\nSPECIAL FACTOR\r\n";
  for (const std::string& line : factorLines) text += line + "\r\n";
  return text + "SUPPRESS PRINTING\r\n1" + separator + "2\r\n";
}

}  // namespace results_test
