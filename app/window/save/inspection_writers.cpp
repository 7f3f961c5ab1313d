/*
 * Writes the inspection tables of a project, either one by title or all in a fixed order. A table
 * of titles and row writers drives the 21 input tables, while the four guy-tension tables share
 * one row function selected by their index. Both routes meet in writeTable, which runs the row
 * loop and reports a failure for that table alone, so the following tables are still tried.
 * CreateINSPTPLMPart walks through them all, moves the wait dialog along and gathers the result
 * codes.
 */
#include "inspection_writers.h"

#include "error_report.h"
#include "find_tables.h"
#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "table_lists.h"
#include "vb_rules.h"
#include "wait_dialog.h"

#include <array>

namespace {

using save::RowCells;

// One input table: the title serves both as the key that callers ask by and as the sheet name to
// look for, and the writer turns one row into one library call.
struct InspTable {
  const char* title;
  bool pictureNotes;  // the column before the comment holds the row's picture note
  save::RowWriter write;
};

// A fixed-width text: cut or blank-padded.
std::string width(std::string text, std::size_t n) {
  text.resize(n, ' ');
  return text;
}

// One library call serves all four methods, and kind decides which arguments are filled. Kinds 0
// to 2 each own a pair, a floored column 4 and column 5, and the other pairs are zero: kind 1
// passes 0, 0, then its pair, then 0, 0.
std::int32_t guyTension(const RowCells& c, std::int32_t kind) {
  const std::string id = c.Trimmed(1);
  const std::string tr = c.Character(3);
  // The direct reading has no such pair, so its columns 4 and 5 go to the two arguments that
  // follow the pairs. For the other kinds the first of those two is 0 and the second comes from
  // column 6.
  if (kind == 3)
    return WriteGuyTension(id.c_str(), c.Number(2), 0, 0.0f, 0, 0.0f, 0, 0.0f, c.Number(4), c.Number(5), 3, tr.c_str());
  const std::int32_t f4 = c.Floor(4);
  const float n5 = c.Number(5);
  return WriteGuyTension(id.c_str(), c.Number(2), kind == 0 ? f4 : 0, kind == 0 ? n5 : 0.0f, kind == 1 ? f4 : 0,
                         kind == 1 ? n5 : 0.0f, kind == 2 ? f4 : 0, kind == 2 ? n5 : 0.0f, 0.0f, c.Number(6), kind,
                         tr.c_str());
}

// Text c1, numbers c2..c7: [5_1], [5_2], [5_3], [5_6], [5_7].
template <auto Writer> std::int32_t sevenValues(const RowCells& c) {
  // The library function is a template argument, so each instance is a plain function of one row
  // that can sit in the table below.
  return Writer(c.Text(1).c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6), c.Number(7));
}
// Column 6 is floored here, while the other numbers go through as they are; that is the difference
// from sevenValues besides the extra column.
template <auto Writer> std::int32_t eightValues(const RowCells& c) {
  return Writer(c.Text(1).c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Floor(6), c.Number(7),
                c.Number(8));
}

// The order here is the order in which CreateINSPTPLMPart writes the tables. Titles are compared
// character for character, including the double blank in the first one. The count must follow the
// list: removing an entry without lowering 21 would leave a null title at the end, which the
// comparisons would then read.
const std::array<InspTable, 21> kInputTables{{
    {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", false, sevenValues<WriteTable5_1>},
    {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", false, sevenValues<WriteTable5_2>},
    {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", false, sevenValues<WriteTable5_3>},
    {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", false, eightValues<WriteTable5_4>},
    {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", false, eightValues<WriteTable5_5>},
    {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", false, sevenValues<WriteTable5_6>},
    {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", false, sevenValues<WriteTable5_7>},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE", false,
     [](const RowCells& c) {
       return WriteTable5_8(c.Text(1).c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6),
                            c.Number(7), c.Number(8), c.Number(9), c.Number(10), c.Number(11), c.Number(12),
                            c.Number(13), c.Number(14));
     }},
    {"[5_9] ANCHOR LOCATION BY TRANSIT", false,
     [](const RowCells& c) {
       return WriteTable5_9(c.Number(1), c.Number(2), c.Floor(3), c.Floor(4), c.Number(5), c.Number(6), c.Number(7),
                            c.Number(8), c.Number(9), c.Number(10), c.Number(11), c.Number(12), c.Number(13),
                            c.Number(14));
     }},
    {"[5_10] GUY LENGTH BY TRANSIT", false,
     [](const RowCells& c) {
       return WriteTable5_10(c.Text(1).c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6),
                             c.Number(7), c.Number(8));
     }},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS", false,
     [](const RowCells& c) {
       return WriteTable5_11(c.Text(1).c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6),
                             c.Number(7), c.Number(8), c.Number(9), c.Number(10), c.Number(11), c.Number(12),
                             c.Number(13), c.Number(14), c.Number(15), c.Number(16), c.Number(17));
     }},
    {"[5_12] MAST ALIGNMENT BY TRANSIT", false,
     [](const RowCells& c) {
       return WriteTable5_12(c.Floor(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6), c.Number(7),
                             c.Number(8), c.Number(9), c.Number(10), c.Number(11), c.Number(12), c.Number(13),
                             c.Number(14), c.Number(15), c.Number(16), c.Number(17), c.Number(18), c.Number(19));
     }},
    {"[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT", false,
     [](const RowCells& c) {
       return WriteTable5_13(c.Number(1), c.Floor(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6), c.Number(7),
                             c.Number(8), c.Number(9), c.Number(10));
     }},
    {"[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", false,
     [](const RowCells& c) {
       return WriteTable5_14(c.Number(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6),
                             c.Number(7));
     }},
    {"[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION", false,
     [](const RowCells& c) {
       return WriteTable5_15(c.Number(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6));
     }},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART", false,
     [](const RowCells& c) {
       return WriteTable5_16(c.Text(1).c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6),
                             c.Number(7), c.Number(8), c.Number(9), c.Number(10), c.Number(11), c.Number(12),
                             c.Number(13), c.Number(14), c.Number(15), c.Number(16), c.Number(17), c.Number(18));
     }},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY", false,
     [](const RowCells& c) {
       return WriteTable5_17(c.Number(1), c.Floor(2), c.Character(3).c_str(), c.Floor(4), c.Number(5), c.Number(6),
                             c.Number(7), c.Number(8), c.Number(9), c.Number(10), c.Number(11), c.Number(12),
                             c.Number(13), c.Number(14));
     }},
    {"TRANSIT LOCATION", true,
     [](const RowCells& c) {
       return WriteTransitLocation(c.Trimmed(1).c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5),
                                   c.Whole(6));
     }},
    {"TENSION TEMPERATURE PULSE", true,
     [](const RowCells& c) {
       // The arguments do not follow the column order: column 5 is passed last, after column 10.
       return WriteGuyPulseSwing(c.Number(1), c.Number(2), c.Number(3), c.Number(4), c.Number(6), c.Whole(7),
                                 c.Number(8), c.Number(9), c.Number(10), c.Number(5));
     }},
    {"TRANSIT READINGS", true,
     [](const RowCells& c) {
       return WriteTransitRead(c.Trimmed(1).c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5),
                               c.Number(6));
     }},
    {"GUY ASSEMBLIES", true,
     [](const RowCells& c) {
       // An empty cell is replaced by one blank, so the writer receives a character there in that
       // case too. Column 6 further down is brought to exactly six characters.
       const std::string tr = c.Text(4).empty() ? std::string(" ") : c.Character(4);
       return WriteGuyAssembl(c.Trimmed(1).c_str(), c.Number(2), c.Number(3), tr.c_str(), c.Number(5),
                              width(c.Text(6), 6).c_str(), c.Number(7), c.Number(8), c.Number(9), c.Number(10),
                              c.Number(11));
     }},
}};

// The position in this list is the kind that guyTension receives, so reordering the titles would
// send values to the wrong arguments.
const std::array<const char*, 4> kGuyTensionTables{"GUY TENSION(SWING)", "GUY TENSION(PULSE)",
                                                   "GUY TENSION(TANGENT INTERCEPT)", "GUY TENSION(DIRECT READING)"};

// Two separate messages are shown: the error itself, then the table it belongs to.
void tell(const save::SaveRun& run, const std::string& first, std::string_view title) {
  run.win.prompter().tell(first);
  run.win.prompter().tell("Table Name " + std::string(title));
}

// A two-part table has no sheet of its own title: each of its two sheets keeps the whole rows
// (showing its own columns), and the first part is written.
std::string sheetTitle(const Workbook& book, std::string_view title) {
  // The plain title wins when its sheet exists. Otherwise "X" is tried as "X (part 1)", and if
  // that is missing too the plain title is returned, so the row loop is the one that deals with
  // the missing sheet.
  if (FindTblInWBook(book, title) > 0) return std::string(title);
  const std::string first = std::string(title) + " (part 1)";
  return FindTblInWBook(book, first) > 0 ? first : std::string(title);
}

// Messages name the title that was asked for, even when the rows come from its "(part 1)" sheet.
std::int32_t writeTable(const save::SaveRun& run, std::string_view title, bool pictureNotes,
                        const save::RowWriter& writer) {
  std::int32_t code = 0;
  try {
    const auto result = save::RunRowLoop(run, run.win.bvGenTbls, sheetTitle(run.win.bvGenTbls, title),
                                         save::InspectionTableLoop(pictureNotes), writer);
    code = result.code;
    // A refusal arrives as a result and not as an exception: refusedAt holds the sheet row, and a
    // value of 0 means that there is nothing to report. The number shown is kRowError, with the
    // writer's own code in the brackets.
    if (result.refusedAt > 0)
      tell(run, "Error " + std::to_string(save::kRowError) + " (Row " + std::to_string(result.refusedAt) +
                    " refused with code " + std::to_string(code) + ") in function WriteInspValsTblToPlm of Form frmPelmora",
           title);
  } catch (const std::exception& e) {
    const VB::Error err = ErrorOf(e);
    tell(run, "Error " + std::to_string(err.number()) + " (" + err.description() +
                  ") in function WriteInspValsTblToPlm of Form frmPelmora",
         title);
  }
  return code;
}

}  // namespace

// The input tables are searched first, then the guy-tension titles. A title in neither list writes
// nothing and returns 0, the same value as a successful write.
std::int32_t WriteInspValsTblToPlm(const save::SaveRun& run, std::string_view title) {
  for (const auto& t : kInputTables)
    if (title == t.title) return writeTable(run, title, t.pictureNotes, t.write);
  for (std::int32_t kind = 0; kind < 4; ++kind)
    if (title == kGuyTensionTables[static_cast<std::size_t>(kind)])
      return writeTable(run, title, true, [kind](const RowCells& c) { return guyTension(c, kind); });
  return 0;
}

std::int32_t CreateINSPTPLMPart(const save::SaveRun& run, bool ConverData, std::string& ProgressMsg,
                                std::int32_t* firstFailure) {
  std::int32_t result = 0;
  // The result is replaced by each call, so a refusal followed by a clean table ends as 0.
  // firstFailure keeps the earliest refusal instead; it is filled only while it is 0, so the
  // caller has to set it to 0 beforehand.
  auto keep = [&](std::int32_t rc) {
    if (rc != 0 && !save::IsRangeCheckCode(rc) && firstFailure && *firstFailure == 0) *firstFailure = rc;
    result = rc;
  };
  try {
    // Without progress display the pointer stays null, and both the setup and the steps are
    // skipped.
    dlgWait* wait = run.ShowProgress ? run.wait : nullptr;
    if (wait) {
      // A message supplied by the caller is kept; an empty one is filled in and handed back
      // through the reference.
      if (ProgressMsg.empty()) ProgressMsg = ConverData ? "Creating .Plm File..." : "Saving Project...";
      wait->setMessage(ProgressMsg);
      const frmPelmora& w = run.win;
      const std::string list = BaseTblInfoListName(w.catalogue().EditionMode(), w.prjStandard, w.PrjTowerType,
                                                   VB::UCase(w.prjUnits) == "I");
      // The loops below step through 25 tables, which makes 250. If the catalogue also counts 25,
      // the maximum is 251 and the steps alone do not fill the bar.
      wait->setRange(0, 10 * w.catalogue().NumInspTbls(list) + 1);
      wait->refresh();
    }
    auto stepped = [&](std::string_view title) {
      // The bar moves after the table has been tried, whatever its code was, so refused tables
      // count as progress too.
      keep(WriteInspValsTblToPlm(run, title));
      if (wait) wait->step(10);
    };
    for (const auto& t : kInputTables) stepped(t.title);
    // The flag belongs between the input tables and the guy-tension tables. Its code is kept like
    // that of a table, but it has no step on the bar.
    keep(WriteGuyTensBRVflag(run.win.PrjGuyTensTblFl));
    for (const char* title : kGuyTensionTables) stepped(title);
  } catch (const std::exception& e) {
    // Exceptions from a table's rows are already handled in writeTable, so this catches those from
    // the steps around the tables, such as the dialog setup or the flag. The remaining tables are
    // then not written.
    const VB::Error err = ErrorOf(e);
    run.win.prompter().tell("Error " + std::to_string(err.number()) + " (" + err.description() +
                            ") in function CreateINSPTPLMPart of Form frmPelmora");
    // A nonzero code from the last write is more specific than -1 and is therefore left in place.
    if (result == 0) result = -1;
    if (firstFailure && *firstFailure == 0) *firstFailure = -1;
  }
  return result;
}
