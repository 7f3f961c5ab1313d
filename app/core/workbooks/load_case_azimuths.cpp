#include "load_case_azimuths.h"

#include "load_case_tables.h"
#include "pelmora.h"
#include "table_rows.h"
#include "vb_rules.h"

#include <cmath>
#include <exception>
#include <string>

namespace {

// An azimuth brought back into -360..360 and then into 0..360; 360 itself stays.
float wrapAzimuth(float v) {
  if (std::fabs(v) > 360.0f) v = static_cast<float>(std::fmod(VB::Round(v), 360.0));
  if (v < 0) v = 360.0f - std::fabs(v);
  return v;
}

// The displayed text of a cell, or "0" when it shows nothing.
std::string orZero(std::string text) { return text.empty() ? "0" : text; }

// A displayed text passed through a number format, as the Basic Format does with a text: a
// number is formatted, anything else stays as it is.
std::string formatText(const std::string& text, std::string_view pattern) {
  return VB::IsNumeric(text) ? VB::Format(VB::CDbl(text), pattern) : text;
}

}  // namespace

void ChangeWindAzi(frmPelmora& win, std::int16_t n, float inc) {
  Workbook* book = LoadCaseBook(win, n);
  if (!book) return;
  ActivateLoadCaseTable(*book, n, WindTableTitle(win));
  const std::int32_t row = OneRowDataRow(*book);
  const float v = static_cast<float>(book->NumberRC(row, 1)) + inc;
  book->SetNumberRC(row, 1, wrapAzimuth(v));
}

void ChangeExtraLoadAzi(frmPelmora& win, std::int16_t n, float inc, bool isApplyLodFact) {
  Workbook* book = LoadCaseBook(win, n);
  if (!book) return;
  double f1 = 1, f2 = 1;
  if (isApplyLodFact) {
    const bool table = HasLoadFactorsTable(win.prjStandard);
    ActivateLoadCaseTable(*book, n, table ? "LOAD FACTORS" : "WIND LOADING");
    const std::int32_t row = OneRowDataRow(*book);
    f1 = book->NumberRC(row, table ? 1 : 9);
    f2 = book->NumberRC(row, table ? 2 : 10);
  }
  const std::int32_t sheet = ActivateLoadCaseTable(*book, n, "EXTRA LOADINGS");
  for (std::int32_t r = book->FixedRows() + 1; r <= book->MaxRow(); ++r) {
    if (EmptyLineBV(*book, sheet, r)) continue;
    book->SetNumberRC(r, 5, wrapAzimuth(static_cast<float>(book->NumberRC(r, 5)) + inc));
    book->SetNumberRC(r, 6, book->NumberRC(r, 6) * f1);
    book->SetNumberRC(r, 7, book->NumberRC(r, 7) * f2);
    book->SetNumberRC(r, 8, book->NumberRC(r, 8) * f2);
    book->SetNumberRC(r, 9, book->NumberRC(r, 9) * f1);
  }
}

void SetDefaultLCTitle(frmPelmora& win, std::int16_t n) {
  try {
    Workbook* book = LoadCaseBook(win, n);
    if (!book) return;
    ActivateLoadCaseTable(*book, n, WindTableTitle(win));
    const std::int32_t row = OneRowDataRow(*book);
    const bool imperial = win.prjUnits == "I";
    const std::string speedUnit = imperial ? " mph " : " m/s ";
    const std::string pressureUnit = imperial ? " psf " : " Pa ";
    const std::string thicknessUnit = imperial ? " in " : " mm ";

    const std::string pattern = book->NumberFormat();
    const std::string speed = orZero(book->FormattedTextRC(row, 2));
    const std::string pressure = orZero(formatText(book->FormattedTextRC(row, 3), pattern));
    const std::string ice = orZero(formatText(book->FormattedTextRC(row, 4), pattern));
    const std::string azimuth = orZero(formatText(book->FormattedTextRC(row, 1), "##0"));

    const std::string iceText = book->NumberRC(row, 4) == 0 ? "BARE " : "ICED " + ice + thicknessUnit;
    const double speedValue = VB::CDbl(speed);
    const double pressureValue = VB::CDbl(pressure);  // a pressure that is no number fails as well
    const bool byPressure = speedValue < 0 || (speedValue == 0 && pressureValue != 0);
    const std::string windText = byPressure ? pressure + pressureUnit : speed + speedUnit;
    win.LCTitles.at(static_cast<std::size_t>(n - 1)) = iceText + " - " + windText + " WIND FROM AZI " + azimuth;
  } catch (const std::exception&) {
  }
}
