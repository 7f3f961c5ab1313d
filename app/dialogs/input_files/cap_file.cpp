/*
 * Looks for the first line of a capacity file that matches one of two resistance-table titles,
 * finds that title in the window's table catalogue and hands each later line to AddRecordToTbl as
 * a project-wide record of that table. Lines before the title are skipped, and a file without a
 * known title adds nothing. Failures while reading are told through the window's prompter and not
 * passed on, so a caller carries on with its own load.
 */
#include "cap_file.h"

#include "add_record.h"
#include "data_line.h"
#include "dat_format.h"
#include "pelmora.h"
#include "path_helpers.h"
#include "table_lookup.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <optional>

namespace {

constexpr std::string_view kTitles[] = {"FACTORED LEG AND FACE SHEAR RESISTANCE", "FACTORED MEMBER RESISTANCES"};

}  // namespace

void LoadCAPFile(frmPelmora& win, const std::string& path, std::string_view /*standard*/, std::string_view /*units*/) {
  if (!General::FileExists(path)) return;
  // Still 0 while FileBytes runs, which is how the handler below knows that no line had been
  // reached.
  std::int32_t lineNo = 0;
  try {
    const std::string bytes = DatFormat::FileBytes(path, DatFormat::kCapFile);
    DatFormat::TextLines in(bytes);
    const auto readLine = [&](std::string_view& line) {
      const std::optional<std::string_view> next = in.next();
      if (!next) return false;
      ++lineNo;
      if (next->size() > DatFormat::kMaxLineLength) throw VB::Error(62, "the line is too long for a capacity file");
      line = *next;
      return true;
    };
    std::string_view line;
    std::int16_t index = -1;
    while (readLine(line)) {
      std::string compact(line);
      General::CompactBlanks(compact);
      if (compact.empty()) continue;
      bool title = false;
      for (auto t : kTitles) title = title || General::TitlesMatch(t, VB::UCase(compact));
      if (!title) continue;
      // size() - 1 needs a catalogue that is not empty; without one index stays -1 and no row is
      // read.
      if (!win.TblInfoList.empty())
        index = General::FindTblIndexForLoad(compact, win.TblInfoList,
                                             static_cast<std::int16_t>(win.TblInfoList.size() - 1));
      break;
    }
    if (index >= 0) {
      const TblInfo& def = win.TblInfoList[index];
      while (readLine(line)) {
        const General::DataLine parsed = General::ParseDataLine(line);
        std::vector<CellValue> values(parsed.values.begin(), parsed.values.end());
        AddRecordToTbl(win, win.bvGenTbls, 0, values, "", def, false, true, 0, 0);
      }
    }
  } catch (const std::exception& e) {
    // A refused file is named by its refusal; a failure inside it names the file and the line.
    const auto* refusal = lineNo == 0 ? dynamic_cast<const VB::Error*>(&e) : nullptr;
    win.prompter().tell(refusal ? refusal->description() : DatFormat::FailureAtLine(e, path, lineNo).description());
  }
}
