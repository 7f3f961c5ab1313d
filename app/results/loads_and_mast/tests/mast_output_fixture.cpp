/*
 * Builds a mast output file in memory, writes it to the test's folder and has SelrixC read it,
 * then supplies the window whose workbooks the readers fill. A test sets mst, the maxima and the
 * ratios before OpenMast, which takes the bytes as they stand at that call. The output object is
 * held by the library, so TearDown has to release it.
 */
#include "mast_output_fixture.h"

#include "find_tables.h"
#include "report_sheets.h"
#include "table_definitions.h"

#include <algorithm>

namespace loads_test {

NodeRowBytes ForceNode(float elev, std::array<std::int8_t, 4> codes, const std::vector<float>& values) {
  NodeRowBytes row;
  row.values[0] = elev;
  row.codes = codes;
  // The copy does not check its length: values may hold no more than the row has from index 8 on.
  std::copy(values.begin(), values.end(), row.values.begin() + 8);
  return row;
}

std::string MaxMemberRecord(float from, const std::vector<char>& marks) {
  std::array<float, 15> values{};
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = from + static_cast<float>(k);
  std::array<char, 14> markers{};
  // At most 14 marks fit; places without one stay 0.
  std::copy(marks.begin(), marks.end(), markers.begin());
  return MastOutputBuilder::maxMemberRecord(values, markers);
}

void MastOutput::TearDown() {
  // Released before the base is torn down; tests also call this between the cases of a loop.
  if (auto* drop = OutputLibraries::SelrixC().Function<std::int32_t()>("DeleteObj")) drop();
  LoadsReport::TearDown();
}

std::string MastOutput::Bytes() {
  // A copy takes the maxima and ratios, so mst keeps only what the test put in it.
  MastOutputBuilder b = mst;
  b.setMaxMembers(maxMembers);
  b.setMaxAntennas(maxAntennas);
  b.setMaxFoundation(maxFoundation);
  for (int kind = 1; kind <= 4; ++kind)
    if (!ratios[static_cast<std::size_t>(kind - 1)].empty())
      b.setRatioBlock(kind, ratios[static_cast<std::size_t>(kind - 1)]);
  return b.file().bytes();
}

void MastOutput::OpenMast() {
  const std::string path = dir.write("Tower 1.MST", Bytes());
  auto* create = OutputLibraries::SelrixC().Function<std::int32_t(const char*, const char*, const char*, std::int32_t,
                                                                   std::int32_t, const char*, std::int32_t)>(
      "createCSelrix");
  ASSERT_NE(create, nullptr) << OutputLibraries::SelrixC().Error();
  ASSERT_EQ(create(path.c_str(), dir.text().c_str(), dir.text().c_str(), -1, 0, "I", 0), 0);
  ASSERT_EQ(OutputLibraries::SelrixC().Function<std::int32_t()>("ReadMastReportTbls")(), 0);
}

frmPelmora& MastOutput::MastWindow(std::int32_t loadCases, std::int16_t legs) {
  Window("G", 2, loadCases, 2);
  AddInputTblsToLoadsRep(*win, 2, "G", 2, "I", false);
  Legs(legs);
  return *win;
}

void MastOutput::Legs(std::int16_t legs) {
  Workbook& book = win->bvGenTbls;
  std::int32_t sheet = FindTblInWBook(book, "LATTICE PANEL GEOMETRY");
  // A result below 2 counts as not found; a workbook with no sheets gets sheet 2.
  if (sheet < 2) {
    sheet = std::max(book.NumSheets(), 1) + 1;
    book.SetNumSheets(sheet);
    book.SetSheetName(sheet, "LATTICE PANEL GEOMETRY");
  }
  book.SetSheet(sheet);
  book.SetFixedRows(1);
  book.SetMaxRow(2);
  book.SetNumberRC(2, 2, legs);
}

ReportSheet MastOutput::ProjectSheet(std::string_view title) {
  const std::int32_t s = FindTblInWBook(win->bvRepTbls, title);
  EXPECT_GT(s, 0) << title;
  // A missing title fails the test but still yields sheet 1, so the remaining checks can run.
  return {win->bvRepTbls, s > 0 ? s : 1};
}

}  // namespace loads_test
