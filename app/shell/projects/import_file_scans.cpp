#include "import_file_scans.h"

#include <fstream>

#include "table_lookup.h"
#include "vb_rules.h"

std::string FindPrjUnitsERI(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (line.find("UnitsSystem") == std::string::npos) continue;
    return line.find("UnitsSystem=US") != std::string::npos ? "I" : "M";
  }
  return "I";
}

bool FindGuyGeomInDat(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  if (!std::getline(in, line)) return false;
  bool found = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string text = VB::UCase(VB::Trim(line));
    if (!text.empty() && General::TitlesMatch("GUY GEOMETRY", text)) found = true;
  }
  return found;
}
