#include "import_file_scans.h"

#include "dat_format.h"
#include "file_test.h"
#include "risa_lines.h"
#include "table_lookup.h"
#include "vb_rules.h"
#include "whole_file.h"

std::string FindPrjUnitsERI(const std::string& path) {
  // Read as the import reads it: a pipe or a runaway file is never waited on, and holds no units.
  const std::optional<std::string> bytes = platform::ReadWholeFile(platform::ToPath(path), modReadRisaInput::kInputFile).bytes;
  if (!bytes) return "I";
  const std::string_view text(*bytes);
  const std::size_t key = text.find("UnitsSystem");
  if (key == std::string_view::npos) return "I";
  const std::size_t begin = text.rfind('\n', key) + 1;  // npos + 1 is 0: the first line
  const std::string_view line = text.substr(begin, text.find('\n', key) - begin);
  return line.find("UnitsSystem=US") != std::string_view::npos ? "I" : "M";
}

bool FindGuyGeomInDat(const std::string& path) {
  // Read as the table reader reads it: a pipe or a runaway file is refused at once.
  const std::string bytes = DatFormat::FileBytes(path, DatFormat::kDatFile);
  DatFormat::TextLines lines(bytes);
  if (!lines.next()) return false;
  bool found = false;
  while (const std::optional<std::string_view> line = lines.next()) {
    const std::string text = VB::UCase(VB::Trim(*line));
    if (!text.empty() && General::TitlesMatch("GUY GEOMETRY", text)) found = true;
  }
  return found;
}
