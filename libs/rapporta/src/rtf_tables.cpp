/*
 * Writes the report's tables as RTF rows. A numbered table starts from its layout: AddTblToRTFfile
 * fills the temperatures into the headings and writes the caption, heading and unit rows, then
 * AddDataToCurrTable has a builder fill an array from the store and formats it. Each block of
 * texts goes through AddRowsToCurrTable, which makes a cell of every text, and WriteRTFTableRows,
 * which writes the cells out. The output, styles and fonts come from the shared ReportState, and
 * texts, edges, alignments and formats are all counted from 1.
 */
#include "rtf_tables.h"

#include "heading_widths.h"
#include "project_data.h"
#include "report_messages.h"
#include "report_table_info.h"
#include "result_tables.h"
#include "rtf_document.h"
#include "vb_rules.h"

#include <cstring>

namespace modRTF {

namespace {

// Texts that stand for a merge, not for content: "/mh" gives the place to the cell on its left,
// "/mv" continues the cell above. WriteRTFTableRows compares a cell's whole RTF with them, so
// nothing may be added to such a text on the way.
constexpr std::string_view kMergeAcross = "/mh", kMergeDown = "/mv";

// The search goes on after the inserted text, so a replacement may contain what it replaces:
// "Tensions" to "Tensions (Balanced)" is done once for each place. The searched text must not be
// empty, as it would be found everywhere without end.
std::string Replaced(std::string text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

void ReplaceInAll(ReportArray& texts, std::string_view what, std::string_view with) {
  for (int32_t r = 1; r <= texts.RowUpper(); ++r)
    for (int32_t c = 1; c <= texts.ColumnUpper(); ++c) texts(r, c) = Replaced(texts(r, c), what, with);
}

// A temperature of a heading with its degree sign; a minus sign is the non-breaking hyphen, which
// keeps it on the line of its number where the heading wraps.
std::string HeadingTemperature(float temperature) {
  return Replaced(VB::CStr(temperature), "-", "\\_") + "\xB0";
}

// A cell's value as the table shows it: marked values keep one "*" after their number format.
std::string DataText(std::string text, std::string format) {
  // The mark is taken off first because "12.34*" does not read as a number; with the format "0.0"
  // it becomes 12.34, then "12.3", then "12.3*". Several marks end as one.
  const bool marked = text.find('*') != std::string::npos;
  if (marked) std::erase(text, '*');
  // A blank format or a text that is not a number leaves the builder's text as it is.
  if (!modCommon::NormalizeBlanks(format).empty() && VB::IsNumeric(text)) text = VB::Format(VB::CDbl(text), format);
  if (marked) text += "*";
  return EscapeRTF(text);
}

// A grid of directions the size of the texts, for blocks without turned cells; the row writer
// turns a cell only where it finds 1.
Array2D<int32_t> NoTurns(const ReportArray& texts) { return Array2D<int32_t>(texts.RowUpper(), texts.ColumnUpper()); }

// Chooses the builder by table id. The builder fills A and the footnote, and its false means there
// are no data rows to write. An id without a case throws out_of_range, which AddDataToCurrTable
// answers with a message instead of an error.
bool Build(ReportState& state, int16_t id, int16_t columns, ReportArray& A, std::string& footnote) {
  InspectionStore& store = state.Store;
  switch (id) {
    case 1: return GetVertStraightnessTbl(store, columns, A, footnote);
    case 2: return GetTowerTwistTbl(store, columns, A, footnote);
    case 3: return GetMesGuyTensTbl(store, columns, A, footnote);
    case 4: return GetMesGuyTensAvgTbl(store, columns, A, footnote);
    case 5: return GetMesTurnGapTbl(store, state.ProjectUnits, columns, A, footnote);
    case 50: return GetTransitLocationTbl(store, columns, A, footnote);
    case 51: return GetTransitReadingsTbl(store, columns, A, footnote);
    case 52: return GetGuyAssembliesTbl(store, columns, A, footnote);
    case 53: case 54: case 55: case 56: return GetGuyTensionTbl(store, columns, A, footnote);
    default: throw std::out_of_range("no builder");
  }
}

}  // namespace

int16_t AddTblToRTFfile(ReportState& state, int16_t id) {
  try {
    float sameTemp = 0;
    // Only table 3 asks for its layout in a second form, used when its tensions share one
    // temperature, so this has to be known before the layout is read.
    const bool oneTemp = id == 3 && IsMesGuyTensSameTemp(state.Store, sameTemp);
    TableLayout layout;
    if (GetTableInfo(state.BrevantholeAppPath, state.ProjectUnits, id, layout, oneTemp ? 1 : 0, 4)) return 0;
    std::string title = layout.TableTitle;
    if (state.isBalanceedTensions && title.find("Tensions") != std::string::npos)
      title = Replaced(title, "Tensions", "Tensions (Balanced)");
    state.Store.ReadDesignTemp(state.DesignTemp);
    // The layout's headings hold "Y°" where the design temperature goes and "X°" where the
    // measured one goes; -40 is put in as "\_40°".
    ReplaceInAll(layout.Headings, "Y\xB0", HeadingTemperature(state.DesignTemp));
    if (id == 3 || id == 4) {
      // Asked again because the test above is skipped for table 4. Without a common temperature
      // the words "at X°C" are dropped. Their literal is split before the C, since a hex escape
      // would take the C in as another digit.
      if (IsMesGuyTensSameTemp(state.Store, sameTemp))
        ReplaceInAll(layout.Headings, "X\xB0", HeadingTemperature(sameTemp));
      else
        ReplaceInAll(layout.Headings, "at X\xB0" "C", "");
    }
    // Follows the replacements, so that the widths are fitted to the final words, and comes before
    // the first row, because heading, unit and data rows share these edges.
    FitHeadingWords(layout.RightEdges, layout.Headings, state.TableHeaderFont.Size);
    clsRTFParagraph caption;
    caption.KeepWithNextLine = true;
    caption.Align = 0;
    caption.FontSize = state.TableTitleFont.Size;
    caption.Style = state.Styles->Item("Head2").StyleN;
    // Ids below 50 are numbered: table 3 gets "Table 3", ten blanks and the title. From 50 on the
    // title stands alone.
    caption.InsertText(id < 50 ? "Table " + std::to_string(id) + std::string(10, ' ') + title : title);
    WriteStrToRTF(state, caption.GetRTF() + "\r\n");
    // Each heading row takes its own row of the edges, which lets a merged heading reach further
    // right; the unit and data rows both take the last row.
    AddRowsToCurrTable(state, layout.RightEdges, layout.Headings, layout.Alignments, NoTurns(layout.Headings),
                       {.style = "TableHeading"});
    AddRowsToCurrTable(state, layout.RightEdges, layout.UnitTexts, layout.Alignments, NoTurns(layout.UnitTexts),
                       {.style = "TableHeading", .useLastEdgesRow = true});
    // Reports its own errors and returns 0 whatever happens, so a failure in the data still leaves
    // the caption and headings, followed by the breaks.
    AddDataToCurrTable(state, layout.RightEdges, layout.Alignments, layout.Formats, id);
    AddParBreaks(state, 2);
    return 0;
  } catch (const std::exception& e) {
    modCommon::ShowError(e, "AddTblToRTFfile", CodeUnit::Module, "modRTF");
    return -1;
  }
}

int16_t AddDataToCurrTable(ReportState& state, const Array2D<int32_t>& rightEdges, const std::vector<int32_t>& alignments,
                           const std::vector<std::string>& formats, int16_t id) {
  try {
    ReportArray A;
    std::string footnote;
    bool rows = false;
    try {
      // The layout decides the number of columns, and the builder is told it.
      rows = Build(state, id, int16_t(rightEdges.ColumnUpper()), A, footnote);
    } catch (const std::out_of_range&) {
      modCommon::ShowMessage("Table #" + std::to_string(id) + "can't be found.");
      return 0;
    }
    if (!rows) return 0;
    // Entry 0 of the formats is never used. A column past their end gets an empty format, so its
    // text is only escaped.
    for (int32_t r = 1; r <= A.RowUpper(); ++r)
      for (int32_t c = 1; c <= A.ColumnUpper(); ++c)
        A(r, c) = DataText(A(r, c), std::size_t(c) < formats.size() ? formats[std::size_t(c)] : std::string());
    AddRowsToCurrTable(state, rightEdges, A, alignments, NoTurns(A),
                       {.style = "TableData", .freeText = footnote, .useLastEdgesRow = true});
  } catch (const std::exception& e) {
    modCommon::ShowError(e, "AddDataToCurrTable", CodeUnit::Module, "modRTF");
  }
  return 0;
}

// Turns each text into a paragraph in a cell. The edges need a row for every text row unless
// useLastEdgesRow is set, and the directions need the size of the texts.
void AddRowsToCurrTable(ReportState& state, const Array2D<int32_t>& rightEdges, const ReportArray& texts,
                        const std::vector<int32_t>& alignments, const Array2D<int32_t>& directions, const RowBlock& block) {
  const int32_t R = texts.RowUpper(), C = texts.ColumnUpper();
  if (R < 1 || C < 1) return;
  // Any style but "TableData" makes a heading block: centred, in the header font, marked as a
  // heading row, and without the outline or the row height of the block.
  const bool data = block.style == "TableData";
  const int32_t style = state.Styles->Item(block.style).StyleN;
  Array2D<clsRTFTblCell> cells(R, C);
  for (int32_t i = 1; i <= R; ++i)
    for (int32_t j = 1; j <= C; ++j) {
      clsRTFParagraph paragraph;
      paragraph.Align = j < C && texts(i, j + 1) == kMergeAcross ? 2 : 0;
      paragraph.Style = style;
      if (data) {
        paragraph.Align = std::size_t(j) < alignments.size() ? alignments[std::size_t(j)] : 0;
        paragraph.FontSize = state.TableDataFont.Size;
      } else {
        paragraph.FontSize = state.TableHeaderFont.Size;
        paragraph.Align = 2;
      }
      // Asks every row to stay with the next one, so a heading is not left at the foot of a page
      // without its data.
      paragraph.KeepWithNextLine = true;
      paragraph.InsertText(texts(i, j));
      paragraph.IsTableParagraph = true;
      paragraph.FontN = 1;
      clsRTFTblCell& cell = cells(i, j);
      cell.InsertParagraph(&paragraph);
      if (block.noBorders) cell.Border.SetAllVisible(false);
      // Data cells show only the outer frame of the block: in 3 rows by 2 columns, cell (1, 1) has
      // just its top and left sides. This runs after noBorders has hidden everything, so a data
      // block without any lines needs noOutline too.
      if (data && !block.noOutline) {
        // The outline of the block: a single row is both its first and its last, and closes it.
        cell.Border.TopVisible = i == 1;
        cell.Border.BottomVisible = i == R;
        cell.Border.LeftVisible = j == 1;
        cell.Border.RightVisible = j == C;
      }
      // Despite its name, Width holds the position of the cell's right edge, which is what \cellx
      // takes.
      cell.Width = rightEdges(block.useLastEdgesRow ? rightEdges.RowUpper() : i, j);
      cell.Align = block.cellAlign;
      cell.TextDirection = directions(i, j);
    }
  WriteRTFTableRows(state, cells, !data, data ? block.rowHeight : 0);
  if (!block.freeText.empty()) {
    AddParBreaks(state, 1);
    AddParagraphToRTFfile(state, block.freeText, "FreeText", 0, state.FreeTextFont.Size);
    AddParBreaks(state, 1);
  }
}

// RTF wants all cell definitions of a row first, then the contents, then \row. Readers pair
// definitions and contents by order, so both loops must skip the same cells.
bool WriteRTFTableRows(ReportState& state, const Array2D<clsRTFTblCell>& cells, bool heading, int32_t rowHeight) {
  const int32_t R = cells.RowUpper(), C = cells.ColumnUpper();
  if (R < 1 || C < 1) return false;
  // \trhdr makes the row repeat at the top of each page the table runs on to. A height of 0 lets
  // the text decide, and a positive one is the least height.
  const std::string prefix = std::string("\\trowd\\trgaph0") + (heading ? "\\trhdr" : "") + "\\trrh" +
                             std::to_string(rowHeight) + "\\trleft0\\trpaddl" + std::to_string(kCellPadding) +
                             "\\trpaddfl3\\trpaddr" + std::to_string(kCellPadding) + "\\trpaddfr3";
  // The row's side padding again on each cell, in the words Word and LibreOffice read: to them
  // \clpadt is the left padding and \clpadl the top.
  const std::string padding = "\\clpadft3\\clpadt" + std::to_string(kCellPadding) + "\\clpadfr3\\clpadr" +
                              std::to_string(kCellPadding);
  auto border = [](bool visible, const char* side, int32_t width) {
    return visible ? std::string("\\clbrdr") + side + "\\brdrs\\brdrw" + std::to_string(width) + " "
                   : std::string("\\clbrdr") + side + "\\brdrnone";
  };
  for (int32_t i = 1; i <= R; ++i) {
    WriteStrToRTF(state, prefix + "\r\n");
    for (int32_t j = 1; j <= C; ++j) {
      const clsRTFTblCell& cell = cells(i, j);
      // The cell on the left covers this place only if its own edge reaches far enough: "A",
      // "/mh", "B" with edges 2000, 2000, 3000 writes \cellx2000 and \cellx3000.
      if (cell.CellRTF() == kMergeAcross) continue;
      std::string definition = cell.Align == 2 ? "\\clvertalc" : cell.Align == 4 ? "\\clvertalb" : "\\clvertalt";
      definition += cell.Border.TopVisible ? border(true, "t", cell.Border.TopWidth) : "\\clvertalc\\clbrdrt\\brdrnone";
      definition += border(cell.Border.BottomVisible, "b", cell.Border.BottomWidth);
      definition += border(cell.Border.LeftVisible, "l", cell.Border.LeftWidth);
      definition += border(cell.Border.RightVisible, "r", cell.Border.RightWidth);
      if (cell.BackColorIndex != state.WhiteColorIndex) definition += "\\clcbpat" + std::to_string(cell.BackColorIndex);
      definition += cell.TextDirection == 1 ? "\\cltxbtlr" : "\\cltxlrtb";
      // With "A" above "/mv", the upper cell gets \clvmgf, which starts the vertical merge, and
      // the lower one \clvmrg, which continues it.
      if (i < R && cells(i + 1, j).CellRTF() == kMergeDown) definition += "\\clvmgf";
      if (cell.CellRTF() == kMergeDown) definition += "\\clvmrg";
      // \cellx ends the definition of a cell, so every other property has to stand before it.
      WriteStrToRTF(state, definition + padding + "\\cellx" + std::to_string(cell.Width) + "\r\n");
    }
    for (int32_t j = 1; j <= C; ++j) {
      const std::string& text = cells(i, j).CellRTF();
      if (text == kMergeAcross) continue;
      // A cell merged downwards has no text of its own but still needs its \cell, and \keepn holds
      // its row to the next like the others.
      WriteStrToRTF(state, "\\pard\\plain\\intbl " + (text == kMergeDown ? std::string("\\keepn ") : text) + "\\cell\r\n");
    }
    WriteStrToRTF(state, "\\row\r\n");
  }
  // Resets the paragraph, so that what is written next does not count as part of the table.
  WriteStrToRTF(state, "\\pard\r\n");
  return true;
}

int16_t AddPrjTitleToRTFfile(ReportState& state) {
  try {
    ReportArray texts(9, 2);
    Array2D<int32_t> edges(9, 2);
    for (int32_t r = 1; r <= 9; ++r) {
      edges(r, 1) = 2500;
      edges(r, 2) = 9000;
    }
    // Entry 0 is unused: the labels of column 1 take 1 and the values of column 2 take 0.
    const std::vector<int32_t> alignments = {0, 1, 0};
    AddParagraphToRTFfile(state, "\\b" " Project Information " "\\b0", "FreeText", 0, 30);
    ProjectTitleRecord title{};
    GetProjectTitle(state.Store, title);
    g_structures::MetaData meta{};
    GetMetaData(state.Store, meta);
    // The stored fields have a fixed size and may fill it without a NUL, so the length is bounded
    // by the size. The text is cut to the characters kept before it is cleaned and escaped, so
    // escapes are never cut in half.
    auto field = [](const char* text, std::size_t size, std::size_t keep) {
      std::string value(text, strnlen(text, size));
      value = value.substr(0, keep);
      modCommon::NormalizeBlanks(value);
      return EscapeRTF(value);
    };
    const std::pair<const char*, std::string> rows[] = {
        {"Project Title:", field(title.title, sizeof title.title, 78)},
        {"Tower Date Built:", field(meta.date_built, sizeof meta.date_built, 12)},
        {"Tower Date Last Modified:", field(meta.date_mod, sizeof meta.date_mod, 12)},
        {"Client:", field(meta.client, sizeof meta.client, 81)},
        {"Tower Owner:", field(meta.owner, sizeof meta.owner, 81)},
        {"Site Location:", field(meta.location, sizeof meta.location, 81)},
        {"Tower Manufacturer:", field(meta.fabricator, sizeof meta.fabricator, 81)},
        {"Tower Installer:", field(meta.installer, sizeof meta.installer, 81)},
        {"Inspector Comment:", field(meta.comment, sizeof meta.comment, 2001)},
    };
    for (int32_t r = 1; r <= 9; ++r) {
      texts(r, 1) = rows[r - 1].first;
      texts(r, 2) = rows[r - 1].second;
    }
    // The edges are taken row by row here, which is why all nine rows of them were filled.
    AddRowsToCurrTable(state, edges, texts, alignments, NoTurns(texts), {.style = "TableData"});
    AddParBreaks(state, 2);
    return 0;
  } catch (const std::exception& e) {
    modCommon::ShowError(e, "AddPrjTitleToRTFfile", CodeUnit::Module, "modRTF");
    return -1;
  }
}

}  // namespace modRTF
