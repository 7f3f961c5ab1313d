/*
 * Turns the open project's sheets into table text. CreateInputF puts out the title and code lines,
 * then the project-wide workbook, then one workbook per load case, handing each sheet with data to
 * DatWriter. DatWriter only gathers the text in memory, so nothing touches the disk before close()
 * at the end. Cells are read from the workbook's selected sheet, so SetSheet must come before
 * rows().
 */
#include "dat_writer.h"

#include "dat_format.h"
#include "file_replacement.h"
#include "file_system.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "table_lookup.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "wait_dialog.h"

namespace {

constexpr std::string_view kSuppressLoads = "SUPPRESS PRINTING - LOADING CALCULATIONS";

// The file's text, gathered whole and then written beside the old file and renamed over it.
class DatWriter {
public:
  void line(std::string_view text) {
    text_ += text;
    text_ += "\r\n";
  }
  void close(const std::string& path) const { platform::ReplaceFileBytesOrThrow(platform::ToPath(path), text_); }
  // The rows below the heading rows to the last-row mark. Rows without data are left out: read
  // back, a line of bare commas would repeat the row above. A blank number cell is written as 0,
  // the value it reads back as; blank, it would take the row above's value, and in a table's
  // first row it would make the row a loading-condition title.
  void rows(Workbook& book, bool dropApostrophes, const std::vector<std::int16_t>& kinds) {
    const std::int32_t last = book.MaxCol();
    for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
      std::string text;
      bool any = false;
      for (std::int32_t c = 1; c <= last; ++c) {
        std::string cell = book.TextRC(r, c);
        // One leading apostrophe goes, from the sheet as well as from the text: 'QUOTED becomes
        // QUOTED in both. The last column, the comment, keeps its own.
        if (dropApostrophes && c < last && !cell.empty() && cell[0] == '\'') {
          cell.erase(0, 1);
          book.SetTextRC(r, c, cell);
        }
        const bool blank = VB::Trim(cell).empty();
        // Decided before a blank becomes 0 below, so a row of blanks with only a comment still
        // counts as a row without data.
        if (c < last) any = any || !blank;
        if (blank && c < last && c <= static_cast<std::int32_t>(kinds.size()) && kinds[c - 1] != kTextCol) cell = "0";
        if (c < last - 1) {
          text += cell + ",";
        } else if (c == last - 1) {
          text += cell;
        } else if (!General::TrimBlanksTabs(cell).empty()) {
          text += "    /" + cell;
        }
      }
      if (any) line(text);
    }
  }

private:
  std::string text_;
};

// A title not in the list gives no kinds, and rows() then leaves that table's blanks as they are
// instead of writing 0.
std::vector<std::int16_t> kindsOf(const frmPelmora& win, std::string_view title) {
  if (win.TblInfoList.empty()) return {};
  const std::int16_t k =
      General::FindTblIndex(title, win.TblInfoList, static_cast<std::int16_t>(win.TblInfoList.size() - 1));
  return k < 0 ? std::vector<std::int16_t>() : win.TblInfoList[k].ColKinds;
}

bool skippedForUC(std::string_view title) {
  for (std::string_view t : {"SUPPRESS PRINTING - SELF SUPPORTING", "SUPPRESS PRINTING - GUYED",
                             "MAST RESTRAINTS AT SUPPORT", "GUY DISPLACEMENT RESTRAINTS", "INITIAL DISPLACEMENTS"})
    if (General::TitlesMatch(t, VB::UCase(title))) return true;
  return false;
}

}  // namespace

bool CreateInputF(frmPelmora& win, dlgWait& wait, const std::string& title, const std::string& path,
                  std::string& failure) {
  failure.clear();
  wait.setMessage("Creating .Dat File...");
  wait.show();
  try {
    DatWriter out;
    out.line(title);
    out.line(DatFormat::CodeLine(win.prjStandard, win.PrjOMFormat));

    Workbook& general = win.bvGenTbls;
    std::int32_t sheets = general.NumSheets();
    for (std::size_t n = 0; n < win.bvLCTbls.size(); ++n) sheets += win.bvLCTbls[n].NumSheets();
    wait.setRange(0, std::max(sheets, 1));

    for (std::int32_t s = 2; s <= general.NumSheets(); ++s) {
      const std::string name = general.SheetName(s);
      // Stops here instead of skipping: this sheet and any sheet after it stay out of the project
      // part.
      if (name == kSuppressLoads) break;
      wait.step(1);
      if (EmptyTbl(general, s)) continue;
      general.SetSheet(s);
      out.line(name);
      out.rows(general, true, kindsOf(win, name));
    }

    // Compared whole, so a standard such as C18 keeps the full titles and the tables that
    // skippedForUC leaves out.
    const bool uc = win.prjStandard == "U" || win.prjStandard == "C";
    for (std::int16_t lc = 1; lc <= win.PrjNOfLC && lc <= static_cast<std::int32_t>(win.bvLCTbls.size()); ++lc) {
      Workbook& book = win.bvLCTbls[lc - 1];
      std::int32_t lastWritten = -1;
      for (std::int32_t s = 2; s <= book.NumSheets(); ++s) {
        wait.step(1);
        const std::string name = book.SheetName(s);
        const std::int32_t number = General::GetLoadCaseNum(name);
        // The title goes out before the check for an empty table, so a load case with no filled
        // table still gets its line and the cases after it keep their numbers when read back.
        if (number != lastWritten) {
          const std::string lcTitle = number >= 1 && number <= static_cast<std::int32_t>(win.LCTitles.size())
                                          ? win.LCTitles[number - 1]
                                          : std::string();
          out.line(VB::Trim(lcTitle).empty() ? "No Title" : lcTitle);
          lastWritten = number;
        }
        if (EmptyTbl(book, s)) continue;
        std::string tableTitle = General::GetTitleFromSheetName(name);
        if (uc) {
          if (tableTitle == kSuppressLoads) tableTitle = "SUPPRESS PRINTING";
          if (skippedForUC(tableTitle)) continue;
        }
        book.SetSheet(s);
        out.line(tableTitle);
        // The kinds are looked up by the sheet's own title, since tableTitle may have been
        // shortened to SUPPRESS PRINTING by now.
        out.rows(book, false, kindsOf(win, General::GetTitleFromSheetName(name)));
      }
    }
    out.close(path);
    wait.unload();
    return true;
  } catch (const platform::ReplaceError& e) {
    wait.unload();
    failure = platform::NotSavedError("The file", platform::ToPath(path), e).description();
    return false;
  } catch (const std::exception&) {
    // An error outside the file replacement returns false with failure still empty; only the
    // handler above fills it.
    wait.unload();
    return false;
  }
}
