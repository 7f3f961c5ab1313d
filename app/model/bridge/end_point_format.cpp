/*
 * Rewrites discrete appurtenance rows between centre-point and end-point positions.
 * cmbOMtable_Click asks the user and calls DiscAppTrunsf, which recognises the active sheet by its
 * title and passes each non-empty row to PolarRow or OffsetRow. Both end in ConvertedPosition; an
 * offset row first goes through ConvertedPlacement, which changes it to polar form and back. The
 * NumberRC and SetNumberRC calls name no sheet, so the right one has to be active whenever a row
 * is read or written.
 */
#include "end_point_format.h"

#include "bridge_tables.h"
#include "error_report.h"
#include "face_position.h"
#include "find_tables.h"
#include "pelmora.h"
#include "plane_position.h"
#include "row_commands.h"
#include "table_queries.h"
#include "table_rows.h"
#include "vb_rules.h"

#include <cmath>

DiscreteApp::Position ConvertedPosition(const DiscreteApp::Position& p, double length,
                                        int16_t format) {
  return format == 1 ? DiscreteApp::CenterToEndPosition(p, length)
                     : DiscreteApp::EndToCenterPosition(p, length);
}

OffsetPlacement ConvertedPlacement(frmPelmora& win, const OffsetPlacement& p, double length,
                                   int16_t format) {
  const bool pole = Bridge::IsPole(win);
  const int16_t type = Bridge::RuleTowerType(win);
  int16_t legs = 0;
  float width = 0;
  if (pole) {
    // On a pole only the width is looked up and legs stays 0; other towers need the leg count and
    // the face width at this elevation.
    GetODByElev(win, p.elevation, width, nullptr, "");
  } else {
    GetNumLegByElev(win, p.elevation, legs, nullptr);
    GetFWByElev(win, p.elevation, width, nullptr, false);
  }
  DiscreteApp::Position polar;
  // The face azimuth goes in without its sign, which is put on the resulting polar azimuth below.
  // For -30 the conversion gets 30, and the azimuth it returns is negated.
  CommonFunctions::ConvFaceOffsetToPolar(win.PrjTrueAzim, type, std::fabs(p.faceAzim), p.faceOffset,
                                         pole ? 0 : p.legAzim, pole ? 0 : p.legOffset, legs, width,
                                         polar.radius, polar.azimuth);
  if (p.faceAzim < 0) polar.azimuth = -polar.azimuth;
  polar.elevation = p.elevation;
  polar.planOrientation = p.plan;
  polar.tilt = p.tilt;
  const DiscreteApp::Position n = ConvertedPosition(polar, length, format);
  OffsetPlacement out = p;
  // The way back uses the same type, legs and width as the way in, so that both conversions refer
  // to one geometry even when the element's elevation changes.
  CommonFunctions::ConvPolarToFaceOffset(win.PrjTrueAzim, type, n.radius, n.azimuth, legs, width,
                                         out.faceAzim, out.faceOffset, out.legAzim, out.legOffset);
  out.elevation = n.elevation;
  out.plan = n.planOrientation;
  out.tilt = n.tilt;
  return out;
}

namespace {

void PolarRow(Workbook& book, int32_t r, int16_t format) {
  // All values are read before any is written, because each new value can depend on several old
  // ones. Column 3 holds the length, which the conversion uses but leaves as it is.
  DiscreteApp::Position p;
  p.radius = float(book.NumberRC(r, 4));
  p.elevation = float(book.NumberRC(r, 1));
  p.azimuth = float(book.NumberRC(r, 5));
  p.planOrientation = float(book.NumberRC(r, 6));
  p.tilt = float(book.NumberRC(r, 7));
  const DiscreteApp::Position n = ConvertedPosition(p, book.NumberRC(r, 3), format);
  book.SetNumberRC(r, 1, n.elevation);
  book.SetNumberRC(r, 4, n.radius);
  book.SetNumberRC(r, 5, n.azimuth);
  book.SetNumberRC(r, 6, n.planOrientation);
  book.SetNumberRC(r, 7, n.tilt);
}

void OffsetRow(frmPelmora& win, Workbook& book, int32_t sheet, int32_t r, int16_t format) {
  const bool pole = Bridge::IsPole(win);
  // A pole's table has no leg columns, so plan and tilt stand in columns 6 and 7 instead of 8 and
  // 9.
  const int32_t planCol = pole ? 6 : 8;
  OffsetPlacement p;
  p.elevation = float(book.NumberRC(r, 1));
  p.faceAzim = float(book.NumberRC(r, 4));
  p.faceOffset = float(book.NumberRC(r, 5));
  if (!pole) {
    // On a pole these two fields keep their 0, since columns 6 and 7 hold plan and tilt there.
    p.legAzim = float(book.NumberRC(r, 6));
    p.legOffset = float(book.NumberRC(r, 7));
  }
  p.plan = float(book.NumberRC(r, planCol));
  p.tilt = float(book.NumberRC(r, planCol + 1));
  const double length = book.NumberRC(r, 3);
  const OffsetPlacement n = ConvertedPlacement(win, p, length, format);
  // The geometry lookups in the conversion work through the same window and may leave another
  // sheet active; without this the results could land in the wrong table.
  book.SetSheet(sheet);
  book.SetNumberRC(r, 4, n.faceAzim);
  book.SetNumberRC(r, 5, n.faceOffset);
  if (!pole) {
    book.SetNumberRC(r, 6, n.legAzim);
    book.SetNumberRC(r, 7, n.legOffset);
  }
  book.SetNumberRC(r, 1, n.elevation);
  book.SetNumberRC(r, planCol, n.plan);
  book.SetNumberRC(r, planCol + 1, n.tilt);
}

}  // namespace

void DiscAppTrunsf(frmPelmora& win, int16_t newFormat) {
  Workbook& book = win.bvGenTbls;
  const std::string title = book.SheetName(book.Sheet());
  const int32_t sheet = FindTblInWBook(book, title);
  if (sheet == 0 || EmptyTbl(book, sheet)) return;
  const bool polar = VB::TextEquals(title, "DISCRETE APPURTENANCES");
  const bool offset = VB::TextEquals(title, "DISCRETE APPURTENANCES OFFSET");
  // Any other table is left untouched, without a message.
  if (!polar && !offset) return;
  for (int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
    book.SetSheet(sheet);
    if (EmptyLineBV(book, sheet, r)) continue;
    if (polar)
      PolarRow(book, r, newFormat);
    else
      OffsetRow(win, book, sheet, r, newFormat);
  }
}

int16_t cmbOMtable_Click(frmPelmora& win, int16_t selectedIndex) {
  // The list index is also the format number, so picking the current item needs no conversion and
  // no question.
  if (selectedIndex == win.PrjOMFormat) return selectedIndex;
  try {
    // Appended rather than a chain of +, which GCC 12 wrongly reports under -Warray-bounds.
    std::string text = "The data in the Discrete Appurtenances table will be converted to position the "
                       "elements by the ";
    text += selectedIndex == 0 ? "centre point." : "end point.";
    text += "\r\nDo you want to continue?";
    if (win.prompter().ask(text, PromptButtons::YesNo, PromptIcon::Question, "Confirmation") !=
        PromptAnswer::Yes)
      return win.PrjOMFormat;
    // The window takes the new format only after the conversion has returned. If it throws,
    // PrjOMFormat keeps its old value, which is what the list then shows.
    DiscAppTrunsf(win, selectedIndex);
    win.PrjOMFormat = selectedIndex;
    ClearTableChangeFlags(win);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "cmbOMtable_Click", CodeUnit::Form, "frmPelmora");
  }
  return win.PrjOMFormat;
}
