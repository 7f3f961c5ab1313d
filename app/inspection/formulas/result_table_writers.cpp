/*
 * Turns the result tables held in memory into flat store calls, one for each row. Float tables are
 * first extended with their base rows and then go through WriteLevels; cell tables have each cell
 * turned into a number or a text on the way. Either path stops at the first nonzero code and hands
 * the row and code to refused, which supplies the writer's -1 and remembers whether the user has
 * been told.
 */
#include "result_table_writers.h"

#include "results_csv.h"
#include "turnbuckle_gaps.h"

#include "ladrixc/ladrixc.h"
#include "prompter.h"
#include "vb_rules.h"

#include <array>
#include <utility>

namespace modOutputReport {
namespace {

// A number column: numbers as they are, a number text read as a number, anything else the marker.
float StoredNumber(const std::vector<ResultCell>& row, std::size_t col) {
  // A row too short to have the column counts as a cell without a number.
  if (col >= row.size()) return kNoValue;
  const ResultCell& cell = row[col];
  if (const auto* f = std::get_if<float>(&cell)) return *f;
  if (const auto* d = std::get_if<double>(&cell)) return static_cast<float>(*d);
  if (const auto* s = std::get_if<std::string>(&cell)) {
    const std::string trimmed = VB::Trim(*s);
    // The check comes before the conversion because ResultNumberValue answers 0 for a text that is
    // no number, and that 0 would be stored as if it were a result.
    if (!trimmed.empty() && VB::IsNumeric(trimmed)) return static_cast<float>(ResultNumberValue(trimmed));
  }
  return kNoValue;
}

std::string StoredText(const std::vector<ResultCell>& row, std::size_t col) {
  return col < row.size() ? CellText(row[col]) : std::string();
}

// Every row of a float table given to the flat writer with its first N columns; a short row
// gives the marker for the columns it lacks.
template <std::size_t N, class Write> std::pair<std::size_t, std::int32_t> WriteLevels(const LevelTable& table, Write write) {
  for (std::size_t r = 0; r < table.size(); ++r) {
    std::array<float, N> v;
    v.fill(kNoValue);
    for (std::size_t c = 0; c < N && c < table[r].size(); ++c) v[c] = table[r][c];
    // The pair holds the 0-based row: a refusal at the third of five rows gives {2, rc}, and a
    // full pass gives {5, 0}.
    if (const std::int32_t rc = write(v); rc != 0) return {r, rc};
  }
  return {table.size(), 0};
}

}  // namespace

// The flag holds back only the message; the -1 is returned for later refusals too. The row comes
// in 0-based and is told 1-based, so index 2 reads as row 3.
std::int16_t ResultTableWriters::refused(const std::string& table, std::size_t row, std::int32_t code,
                                         const char* procedure) {
  if (!told_) {
    told_ = true;
    prompter_.tell("The project file did not take row " + VB::CStr(static_cast<std::int32_t>(row + 1)) + " of " +
                       table + " (code " + VB::CStr(code) + "); the rows after it are not stored. ( " + procedure +
                       " )",
                   {}, PromptIcon::Exclamation);
  }
  return -1;
}

std::int16_t ResultTableWriters::WriteTowerTwistTblToBinary(LevelTable& tw) {
  // This extends the caller's own table, so texts meant to include the base rows have to be made
  // after this call.
  AppendBaseRows(tw, 1);
  const auto [row, rc] = WriteLevels<5>(tw, [](const std::array<float, 5>& v) {
    return WriteTowerTwist(v[0], v[1], v[2], v[3], v[4]);
  });
  return rc == 0 ? 0 : refused("TOWER TWIST", row, rc, "WriteTowerTwistTblToBinary");
}

std::int16_t ResultTableWriters::WriteTowerVertStrnesTblToBinary(LevelTable& vt) {
  AppendBaseRows(vt, 3);
  // The columns are passed by position, so the table's column order has to stay that of the store
  // call's arguments, and the 7 has to equal their number.
  const auto [row, rc] = WriteLevels<7>(vt, [](const std::array<float, 7>& v) {
    return WriteTowerVertStrnes(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  });
  return rc == 0 ? 0 : refused("TOWER VERTICALITY AND STRAIGHTNESS", row, rc, "WriteTowerVertStrnesTblToBinary");
}

std::int16_t ResultTableWriters::WriteMeasGuyTensionTblToBinary(const CellTable& t) {
  for (std::size_t r = 0; r < t.size(); ++r) {
    const auto& row = t[r];
    // Kept in named strings so that the pointers from c_str() stay valid through the store call. A
    // missing column gives an empty text.
    const std::string id = StoredText(row, kGuyId), text = StoredText(row, kGuyDiameterText),
                      tr = StoredText(row, kGuyTr);
    const auto n = [&row](std::size_t c) { return StoredNumber(row, c); };
    const std::int32_t rc = WriteMesGuyTens(id.c_str(), n(kGuyElevation), text.c_str(), n(kReadingTemperature),
                                            n(kMeasuredTension), n(kDesignTempTension), n(kInitialTension),
                                            n(kLowerLimit), n(kUpperLimit), tr.c_str());
    if (rc != 0) return refused("MEASURED GUY TENSIONS", r, rc, "WriteMeasGuyTensionTblToBinary");
  }
  return 0;
}

std::int16_t ResultTableWriters::WriteMeasTurnGapTblToBinary(const CellTable& g) {
  for (std::size_t r = 0; r < g.size(); ++r) {
    const auto& row = g[r];
    const std::string id = StoredText(row, kGapId);
    // A cell holding the text "12.5" is stored as 12.5, while one holding a word is stored as the
    // marker.
    const auto n = [&row](std::size_t c) { return StoredNumber(row, c); };
    const std::int32_t rc = WriteMesTurnGap(id.c_str(), n(kGapElevation), n(kShackleSize), n(kTurnSize),
                                            n(kTurnLength), n(kTurnGap), n(kGapLower), n(kGapUpper), n(kAdjustment));
    if (rc != 0) return refused("MEASURED TURNBUCKLE GAP", r, rc, "WriteMeasTurnGapTblToBinary");
  }
  return 0;
}

}  // namespace modOutputReport
