/*
 * Turns records into the bytes of an output file, has the bound library load that file, and reads
 * the filled sheets back as rows a test can compare. A test adds records to the shared writer w,
 * open() writes and loads them, window() sets up the workbooks, and rows() shows what a reader put
 * there. The order matters: records added to w after open() are not in the file the library has
 * read. ReportOpening serves the longer route, where the report code opens the output itself.
 */
#include "guyed_report_fixture.h"

#include "file_test.h"
#include "output_libraries.h"
#include "pelmora.h"
#include "project_names.h"
#include "table_definitions.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace guyed_test {

// File bytes that no move covers stay 0, and record bytes that no move covers are lost. With {32,
// 28, 12}, record bytes 32 to 43 go to file bytes 28 to 39. A copy ends early where the record is
// shorter than the move.
std::string Placed(const Bytes& record, std::initializer_list<Move> moves) {
  std::string data(torvix_test::TvqWriter::kRecordSize, '\0');
  const std::string& bytes = record.str();
  for (const Move& m : moves)
    for (int k = 0; k < m.length && m.to + k < static_cast<int>(bytes.size()); ++k)
      data[static_cast<std::size_t>(m.from + k)] = bytes[static_cast<std::size_t>(m.to + k)];
  return data;
}

const std::initializer_list<Move> kLegLoadsInFile{{0, 0, 28}, {32, 28, 12}};
const std::initializer_list<Move> kGuyForcesInFile{{0, 0, 16}, {16, 72, 4}, {20, 16, 28}};
const std::initializer_list<Move> kAnchorLoadsInFile{{0, 0, 52}};
const std::initializer_list<Move> kDeformationsInFile{{0, 0, 20}, {20, 36, 4}, {24, 20, 12}, {36, 40, 4}, {40, 32, 4}};
const std::initializer_list<Move> kAntennaInFile{{0, 0, 36}, {36, 36, 18}};
// This layout and the four after it begin at record byte 4, so the leading tag of a maxima record
// is not kept in the file.
const std::initializer_list<Move> kMaxDeformationsInFile{{4, 0, 16},  {24, 16, 12}, {40, 28, 4},
                                                         {20, 32, 4}, {36, 36, 4},  {44, 44, 9}};
const std::initializer_list<Move> kMaxInternalForcesInFile{{4, 0, 32}, {36, 33, 6}};
const std::initializer_list<Move> kMaxLegLoadsInFile{{4, 0, 40}, {44, 41, 8}};
const std::initializer_list<Move> kMaxGuyForcesMastInFile{{4, 0, 12}, {20, 12, 28}, {48, 66, 7}};
const std::initializer_list<Move> kMaxAnchorLoadsInFile{{4, 0, 44}, {52, 47, 7}};
const std::initializer_list<Move> kMaxResistRatioInFile{{0, 0, 4}, {4, 8, 4}, {8, 4, 4}, {12, 12, 36}};

// Real k sits at byte 12 + 4k: Flagged(0, 90, 20, 9) puts 24 at byte 28.
Bytes Flagged(std::int32_t flag, float elevation, float from, int reals) {
  Bytes b;
  b.i32(0).i32(flag).f32(elevation);
  for (int k = 0; k < reals; ++k) b.f32(from + static_cast<float>(k));
  return b;
}

std::ostream& operator<<(std::ostream& os, const Row& row) {
  for (const std::string& c : row.cells) os << '[' << c << ']';
  return os << ' ' << row.fill;
}

Row row(std::vector<std::string> cells, std::string fill) { return {std::move(cells), std::move(fill)}; }

void GuyedReport::TearDown() {
  if (auto* destroy = OutputLibraries::TorvixC().Function<std::int32_t()>("DeleteObj")) destroy();
  LoadsReport::TearDown();
}

void GuyedReport::open(bool pole) {
  const std::string path = dir.file("Tower 1.TVQ");
  w.writeTo(path);
  auto* create = OutputLibraries::TorvixC().Function<std::int32_t(const char*, const char*, const char*, std::int32_t,
                                                                  std::int32_t, const char*, std::int32_t)>(
      "createCTorvix");
  ASSERT_NE(create, nullptr) << OutputLibraries::TorvixC().Error();
  // The last argument is -1 for a pole and 0 for a guyed mast. A failed assertion leaves only
  // open(); the test itself goes on.
  ASSERT_EQ(create(path.c_str(), dir.text().c_str(), dir.text().c_str(), -1, 1, "I", pole ? -1 : 0), 0);
  ASSERT_EQ(OutputLibraries::TorvixC().Function<std::int32_t()>("ReadTorvaleReportTbls")(), 0);
}

frmPelmora& GuyedReport::window(std::int16_t towerType, std::int32_t books) {
  return Window("U", towerType, books, 1);
}

std::vector<Row> GuyedReport::rows(std::int32_t lc, std::string_view title, int cells) {
  const loads_test::ReportSheet sheet = Sheet(lc, title);
  std::vector<Row> rows;
  // The strict bound leaves out the last row, so a sheet whose rows() is 1 gives an empty list.
  for (std::int32_t r = 1; r < sheet.rows(); ++r) {
    Row row;
    for (int c = 1; c <= cells; ++c) {
      const CellValue v = sheet.cell(r, c);
      if (const auto* d = std::get_if<double>(&v)) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", *d);
        row.cells.emplace_back(text);
      } else if (const auto* s = std::get_if<std::string>(&v)) {
        row.cells.push_back(*s);
      } else {
        row.cells.emplace_back("-");
      }
    }
    const std::int32_t fill = sheet.book.FormatRC(sheet.book.FixedRows() + r, 1).Fill.Foreground;
    // The fixed colours are tried first, so a guy or sum colour equal to white or grey would be
    // named white or grey.
    row.fill = fill == 0xFFFFFF   ? "white"
               : fill == 0xE0E0E0 ? "grey"
               : fill == win->GuyRowColor ? "guy"
               : fill == win->SumRowColor ? "sum"
                                          : std::to_string(fill);
    rows.push_back(std::move(row));
  }
  return rows;
}

frmPelmora& ReportOpening::Project(const std::string& units, std::int16_t towerType) {
  Window("U", towerType, 0);
  win->prjName = "Tower 1";
  win->prjUnits = units;
  win->PrjWorkspace = platform::FromPath(dir.path());
  GetTblInfoLst(*win, "U", towerType, units);
  return *win;
}

std::string ReportOpening::OutputName() const { return MRegistry::EscapePrjName("Tower 1") + ".TVQ"; }

void ReportOpening::writeOutput() { w.writeTo(dir.file(OutputName())); }

std::vector<std::string> ReportOpening::WaitTexts() const {
  std::vector<std::string> texts;
  // Only a repeat straight after the same text is dropped; a text that comes back later is listed
  // again.
  for (const auto& s : wait.repaints())
    if (texts.empty() || texts.back() != s.message) texts.push_back(s.message);
  return texts;
}

void ReportOpening::ExpectClosedAfter(int openings) {
  EXPECT_EQ(wait.openings(), openings);
  EXPECT_EQ(wait.closings(), openings);
  EXPECT_FALSE(wait.isOpen());
  // The same call gives 0 in open() while an object is there, so a negative result stands for no
  // object left.
  EXPECT_LT(OutputLibraries::TorvixC().Function<std::int32_t()>("ReadTorvaleReportTbls")(), 0);
}

}  // namespace guyed_test
