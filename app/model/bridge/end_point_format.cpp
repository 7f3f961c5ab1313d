#include "end_point_format.h"

#include "bridge_tables.h"
#include "error_report.h"
#include "face_position.h"
#include "find_tables.h"
#include "pelmora.h"
#include "plane_position.h"
#include "table_queries.h"
#include "table_rows.h"
#include "vb_rules.h"

#include <cmath>

namespace {

DiscreteApp::Position Converted(const DiscreteApp::Position& p, double length, int16_t format) {
  return format == 1 ? DiscreteApp::CenterToEndPosition(p, length)
                     : DiscreteApp::EndToCenterPosition(p, length);
}

void PolarRow(Workbook& book, int32_t r, int16_t format) {
  DiscreteApp::Position p;
  p.radius = float(book.NumberRC(r, 4));
  p.elevation = float(book.NumberRC(r, 1));
  p.azimuth = float(book.NumberRC(r, 5));
  p.planOrientation = float(book.NumberRC(r, 6));
  p.tilt = float(book.NumberRC(r, 7));
  const DiscreteApp::Position n = Converted(p, book.NumberRC(r, 3), format);
  book.SetNumberRC(r, 1, n.elevation);
  book.SetNumberRC(r, 4, n.radius);
  book.SetNumberRC(r, 5, n.azimuth);
  book.SetNumberRC(r, 6, n.planOrientation);
  book.SetNumberRC(r, 7, n.tilt);
}

// Through the polar form at the row's elevation and back, with the geometry of the elevation the
// row had before.
void OffsetRow(frmPelmora& win, Workbook& book, int32_t sheet, int32_t r, int16_t format) {
  const bool pole = Bridge::IsPole(win);
  const int16_t type = Bridge::RuleTowerType(win);
  const float elevation = float(book.NumberRC(r, 1));
  int16_t legs = 0;
  float width = 0;
  if (pole) {
    GetODByElev(win, elevation, width, nullptr, "");
  } else {
    GetNumLegByElev(win, elevation, legs, nullptr);
    GetFWByElev(win, elevation, width, nullptr, false);
  }
  book.SetSheet(sheet);
  const float fa = float(book.NumberRC(r, 4)), fo = float(book.NumberRC(r, 5));
  const float la = pole ? 0 : float(book.NumberRC(r, 6)), lo = pole ? 0 : float(book.NumberRC(r, 7));
  const int32_t planCol = pole ? 6 : 8;
  DiscreteApp::Position p;
  CommonFunctions::ConvFaceOffsetToPolar(win.PrjTrueAzim, type, std::fabs(fa), fo, la, lo, legs,
                                         width, p.radius, p.azimuth);
  if (fa < 0) p.azimuth = -p.azimuth;
  p.elevation = elevation;
  p.planOrientation = float(book.NumberRC(r, planCol));
  p.tilt = float(book.NumberRC(r, planCol + 1));
  const DiscreteApp::Position n = Converted(p, book.NumberRC(r, 3), format);
  float faceAzim = 0, faceOffset = 0, legAzim = 0, legOffset = 0;
  CommonFunctions::ConvPolarToFaceOffset(win.PrjTrueAzim, type, n.radius, n.azimuth, legs, width,
                                         faceAzim, faceOffset, legAzim, legOffset);
  book.SetNumberRC(r, 4, faceAzim);
  book.SetNumberRC(r, 5, faceOffset);
  if (!pole) {
    book.SetNumberRC(r, 6, legAzim);
    book.SetNumberRC(r, 7, legOffset);
  }
  book.SetNumberRC(r, 1, n.elevation);
  book.SetNumberRC(r, planCol, n.planOrientation);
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
  if (selectedIndex == win.PrjOMFormat) return selectedIndex;
  try {
    const std::string text = std::string("The data in the Discrete Appurtenances table will be ") +
                             "converted to position the elements by the " +
                             (selectedIndex == 0 ? "centre point." : "end point.") + "\r\n" +
                             "Do you want to continue?";
    if (win.prompter().ask(text, PromptButtons::YesNo, PromptIcon::Question, "Confirmation") !=
        PromptAnswer::Yes)
      return win.PrjOMFormat;
    DiscAppTrunsf(win, selectedIndex);
    win.PrjOMFormat = selectedIndex;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "cmbOMtable_Click", CodeUnit::Form, "frmPelmora");
  }
  return win.PrjOMFormat;
}
