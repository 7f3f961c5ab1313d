#include "cap_file.h"

#include "add_record.h"
#include "data_line.h"
#include "dat_format.h"
#include "pelmora.h"
#include "path_helpers.h"
#include "table_lookup.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "whole_file.h"

#include <fstream>

namespace {

constexpr std::string_view kTitles[] = {"FACTORED LEG AND FACE SHEAR RESISTANCE", "FACTORED MEMBER RESISTANCES"};

bool readLine(std::ifstream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > DatFormat::kMaxLineLength) throw VB::Error(62, "Line too long in the capacity file");
  return true;
}

}  // namespace

void LoadCAPFile(frmPelmora& win, const std::string& path, std::string_view /*standard*/, std::string_view /*units*/) {
  if (!General::FileExists(path)) return;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) platform::ThrowUnopened(path);
    std::string line;
    std::int16_t index = -1;
    while (readLine(in, line)) {
      std::string compact = line;
      General::CompactBlanks(compact);
      if (compact.empty()) continue;
      bool title = false;
      for (auto t : kTitles) title = title || General::TitlesMatch(t, VB::UCase(compact));
      if (!title) continue;
      if (!win.TblInfoList.empty())
        index = General::FindTblIndexForLoad(compact, win.TblInfoList,
                                             static_cast<std::int16_t>(win.TblInfoList.size() - 1));
      break;
    }
    if (index >= 0) {
      const TblInfo& def = win.TblInfoList[index];
      while (readLine(in, line)) {
        const General::DataLine parsed = General::ParseDataLine(line);
        std::vector<CellValue> values(parsed.values.begin(), parsed.values.end());
        AddRecordToTbl(win, win.bvGenTbls, 0, values, "", def, false, true, 0, 0);
      }
    }
  } catch (const std::exception& e) {
    const VB::Error* error = dynamic_cast<const VB::Error*>(&e);
    win.prompter().tell(error ? error->description() : std::string(e.what()));
  }
}
