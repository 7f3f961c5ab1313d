// The whole inspection report as a word processor lays it out: figures and photos inside the text
// area, each on the page of its caption, every picture there, the headings of every table unbroken,
// every table closed at its last row and every chosen table's title in the text.

#include "rapporta/rapporta.h"
#include "build_paths.h"
#include "report_project.h"
#include "report_table_info.h"
#include "rendered_test/rendered_pages.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using rendered_test::RenderedPages;

namespace {

// The program's graphs: a page of 800 x 1000 pixels at 96 dots an inch.
constexpr int kGraphWidth = 800, kGraphHeight = 1000, kGraphDpi = 96;

// A category list of the fourteen report categories with one ticked.
std::string InCategory(int category, const std::string& info) {
  std::string flags;
  for (int c = 0; c < 15; ++c) flags += (c == category ? "-1" : "0") + std::string("\\");
  return "/s/" + info + ".png;" + info + ";" + flags;
}

class RenderedInspectionReport : public ReportFile {
protected:
  void SetUp() override {
    if (!rendered_test::ToolsInstalled()) GTEST_SKIP() << "LibreOffice or poppler-utils is not installed";
    ReportFile::SetUp();
    writeSite(15, {10});
    ws = fs::path(refs.text());
    fs::copy_file(fs::path(PROGRAM_DATA_SOURCE) / "reporttbl.txt", ws / "reporttbl.txt");
    rapporta.WorkspaceDirectory(folderText);
    rapporta.BRVProjectFilePath(projectText);
    rapporta.BrevantholeAppPath(folderText);
    rapporta.ReportFileName("Site 7");
    rapporta.SetOpener([](const std::string&) {});
    clsRapporta::SetMessageSink([this](const std::string& text, bool) { told.push_back(text); });
  }
  // The site's records, its guys G1, G2, ... read at these temperatures.
  void writeSite(float designTemp, std::vector<float> readingTemps) {
    writeProject("Mast 12", "Client", [=] {
      int32_t code = WriteDesignTemp(designTemp) | WriteGuyTensBRVflag(3);
      code |= WriteGuyTension("G1", 120.5f, 0, 0, 0, 0, 0, 0, 1234.5f, 10, 3, "L");
      code |= WriteGuyAssembl("G1", 0.125f, 120, "L", 3.5f, "1x7", 0.375f, 1, 2.5f, 36, 1.5f);
      code |= WriteTransitRead("T1", 1.005f, 2, 3, 4, 5) | WriteTransitLocation("T1", 10, 20, 30, 40, 0);
      code |= WriteTowerVertStrnes(120, 1, 1, 2.01f, 2, 0.5f, 1) | WriteTowerTwist(120, -1.2f, 1, 0.5f, 1);
      for (std::size_t i = 0; i < readingTemps.size(); ++i)
        code |= WriteMesGuyTens(("G" + std::to_string(i + 1)).c_str(), 120 - 20 * float(i), "1/2 EHS", readingTemps[i],
                                50, 45, 44, 40, 60, "L");
      code |= WriteMesTurnGap("G1", 120, 0.5f, 1.375f, 4, 0.375f, 5.5f, 12.5f, 0.25f);
      return code;
    });
  }
  void TearDown() override {
    clsRapporta::SetMessageSink({});
    ReportFile::TearDown();
  }
  // A picture of one colour, so that no two pictures of the report are the same.
  void picture(const fs::path& path, FREE_IMAGE_FORMAT format, int width, int height, int dpi, int shade,
               const std::string& comment = {}) {
    FIBITMAP* dib = FreeImage_Allocate(width, height, 24);
    RGBQUAD colour{BYTE(shade), BYTE(255 - shade), BYTE(shade / 2), 0};
    FreeImage_FillBackground(dib, &colour, 0);
    FreeImage_SetDotsPerMeterX(dib, unsigned(dpi / 0.0254 + 0.5));
    FreeImage_SetDotsPerMeterY(dib, unsigned(dpi / 0.0254 + 0.5));
    if (!comment.empty()) FreeImage_SetMetadataKeyValue(FIMD_COMMENTS, dib, "Comment", comment.c_str());
    ASSERT_TRUE(FreeImage_Save(format, dib, path.string().c_str(), 0));
    FreeImage_Unload(dib);
  }
  // Every word of a table's headings as the layout file gives them, marks and temperatures left out.
  std::set<std::string> headingWords(int16_t id) {
    TableLayout layout;
    EXPECT_FALSE(GetTableInfo(folderText, "I", id, layout, 0, 0)) << id;
    std::set<std::string> words;
    for (int32_t r = 1; r <= layout.Headings.RowUpper(); ++r)
      for (int32_t c = 1; c <= layout.Headings.ColumnUpper(); ++c) {
        std::istringstream in(layout.Headings(r, c));
        for (std::string w; in >> w;)
          if (w != "/mv" && w != "/mh" && std::all_of(w.begin(), w.end(), [](unsigned char ch) { return ch < 128; }))
            words.insert(w);
      }
    return words;
  }

  // The report with the chosen tables, written and rendered into pages.
  void renderTables(std::initializer_list<int16_t> ids) {
    for (int16_t id : ids) rapporta.AddTableIDtoReport(id);
    ASSERT_EQ(rapporta.RunRapporta(), 0);
    EXPECT_TRUE(told.empty()) << told.front();
    std::string why;
    pages = RenderedPages::Render(ws / "Site 7.rtf", ws, why);
    ASSERT_TRUE(pages) << why;
  }

  fs::path ws;
  clsRapporta rapporta;
  std::vector<std::string> told;
  std::optional<RenderedPages> pages;
};

}  // namespace

TEST_F(RenderedInspectionReport, FiguresAndPhotosStayOnTheirCaptionsPagesInsideTheTextArea) {
  for (const char* graph : {"Site 7_verttwistdiag.png", "Site 7_stragttwistdiag.png", "Site 7_guytensiondiag_90.png"})
    picture(ws / graph, FIF_PNG, kGraphWidth, kGraphHeight, kGraphDpi, 40);
  // Category 0 one landscape photo (alone in its table), 1 a landscape and a portrait one (two to a
  // table), 2 two of each (four to a table).
  const fs::path photos = ws / "Site 7_pic";
  fs::create_directories(photos);
  struct Photo {
    const char* name;
    int category, width, height;
  } const kPhotos[] = {{"a.jpg", 0, 1200, 800}, {"b.jpg", 1, 1200, 800}, {"c.jpg", 1, 800, 1200},
                       {"d.jpg", 2, 1200, 800}, {"e.jpg", 2, 800, 1200}, {"f.jpg", 2, 1200, 800},
                       {"g.jpg", 2, 800, 1200}};
  int shade = 60;
  for (const Photo& p : kPhotos)
    picture(photos / p.name, FIF_JPEG, p.width, p.height, 72, shade += 25, InCategory(p.category, p.name));
  for (int16_t id : {1, 2, 3, 4, 5}) rapporta.AddTableIDtoReport(id);
  ASSERT_EQ(rapporta.RunRapporta(), 0);
  EXPECT_TRUE(told.empty()) << told.front();

  std::string why;
  const auto pages = RenderedPages::Render(ws / "Site 7.rtf", ws, why);
  ASSERT_TRUE(pages) << why;
  // Three figures and seven photos, each drawn.
  EXPECT_EQ(pages->ListedImages(), 10);
  ASSERT_EQ(pages->Pictures().size(), 10u);
  const rendered_test::Margins margins = rendered_test::RtfMargins(ws / "Site 7.rtf");
  for (const auto& picture : pages->Pictures())
    EXPECT_TRUE(pages->InsideTextArea(picture, margins))
        << "page " << picture.page << ": " << picture.box.left << "," << picture.box.top << " - " << picture.box.right
        << "," << picture.box.bottom;
  // Each page holds as many pictures as captions: a figure or photo never leaves its caption.
  const std::regex caption("(Figure|Photo) [0-9]+");
  for (int page = 1; page <= pages->PageCount(); ++page) {
    const std::string text = pages->PageText(page);
    const auto captions = std::distance(std::sregex_iterator(text.begin(), text.end(), caption), std::sregex_iterator());
    const auto drawn = std::count_if(pages->Pictures().begin(), pages->Pictures().end(),
                                     [page](const auto& p) { return p.page == page; });
    EXPECT_EQ(drawn, captions) << "page " << page << ": " << text;
  }
  for (const char* phrase : {"Figure 1 Verticality and Twist Graph", "Figure 3 Guy Tension Graph"}) {
    const int page = pages->PageOf(phrase);
    EXPECT_GT(page, 0) << phrase;
    EXPECT_EQ(pages->PageOf("Figure 3 Guy Tension Graph") - page, phrase[7] == '3' ? 0 : 2) << phrase;
  }
  // A photo table stays on one page: the two of it, or all four.
  EXPECT_EQ(pages->PageOf("Photo 2"), pages->PageOf("Photo 3"));
  EXPECT_EQ(pages->PageOf("Photo 4"), pages->PageOf("Photo 7"));
  EXPECT_EQ(pages->PageOf("Photo 1") + 1, pages->PageOf("Photo 2")) << "no empty page after a full one";
  // The note under a figure stays with it.
  EXPECT_EQ(pages->PageOf("See Table 3, \"Measured Guy Tensions\""), pages->PageOf("Figure 3 Guy Tension Graph"));
}

TEST_F(RenderedInspectionReport, EveryChosenTableIsThereWithItsHeadingsUnbroken) {
  renderTables({1, 2, 3, 4, 5});
  if (HasFatalFailure()) return;
  for (const char* title : {"Table 1 Verticality and Straightness", "Table 2 Tower Twist",
                            "Table 3 Measured Guy Tensions", "Table 4 Measured Guy Tensions - Average by Guy Level",
                            "Table 5 Measured Turnbuckle Gap", "Guy Assemblies", "Transit Location",
                            "Transit Readings", "Guy Tension Readings (Direct"})
    EXPECT_GT(pages->PageOf(title), 0) << title;
  // Direct readings (kind 3) give table 56.
  for (int16_t id : {1, 2, 3, 4, 5, 50, 51, 52, 56})
    for (const std::string& word : headingWords(id)) EXPECT_TRUE(pages->HasWord(word)) << "table " << id << ": " << word;
}

// A cold site, its guys read at two temperatures: Table 3's narrow column heading gives the design
// temperature, "Tension at -5\xB0C", over three lines; the minus sign stays on the line of its number.
TEST_F(RenderedInspectionReport, ANegativeTemperatureInTheHeadingsKeepsItsMinusSignRealInput) {
  writeSite(-5, {-12, -20});
  renderTables({3});
  if (HasFatalFailure()) return;
  const int page = pages->PageOf("Table 3 Measured Guy Tensions");
  ASSERT_GT(page, 0);
  std::vector<std::string> temperatures;
  for (const rendered_test::Word& w : pages->Words())
    if (w.page == page && std::regex_search(w.text, std::regex("[0-9]\xC2\xB0" "C$"))) temperatures.push_back(w.text);
  // The minus forms a word processor keeps with what follows: the hyphen-minus itself, the
  // non-breaking hyphen and the minus sign, with or without a word joiner.
  const std::regex signed_("^(-|\xE2\x80\x91|\xE2\x88\x92)(\xE2\x81\xA0)?5\xC2\xB0" "C$");
  ASSERT_EQ(temperatures.size(), 1u) << ::testing::PrintToString(temperatures) << "\n" << pages->PageText(page);
  EXPECT_TRUE(std::regex_match(temperatures[0], signed_)) << temperatures[0] << "\n" << pages->PageText(page);
}

namespace {

// The cell definitions of the body's table rows (the page header and footer left out), grouped by
// table: rows with no paragraph of text between them are one table.
std::vector<std::vector<std::vector<std::string>>> TableRows(const fs::path& rtf) {
  std::ifstream in(rtf, std::ios::binary);
  const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string body = all.substr(all.find("\\viewkind1"));
  const std::regex paragraphMark("\\\\par(?![a-z])");
  std::vector<std::vector<std::vector<std::string>>> tables;
  std::size_t end = 0;
  for (std::size_t at = body.find("\\trowd"); at != std::string::npos; at = body.find("\\trowd", end)) {
    if (tables.empty() || std::regex_search(body.substr(end, at - end), paragraphMark)) tables.emplace_back();
    end = body.find("\\row", at + 1);
    const std::string row = body.substr(at, end - at);
    std::vector<std::string> cells;
    for (std::size_t from = 0, x; (x = row.find("\\cellx", from)) != std::string::npos; from = x + 1)
      cells.push_back(row.substr(from, x - from));
    tables.back().push_back(cells);
  }
  return tables;
}

// Whether the cell definition draws the side ("t", "b", "l" or "r").
bool Drawn(const std::string& cell, const std::string& side) {
  const std::size_t at = cell.find("\\clbrdr" + side);
  if (at == std::string::npos) return false;
  const std::size_t next = cell.find("\\clbrdr", at + 1);
  const std::string words = cell.substr(at, next == std::string::npos ? std::string::npos : next - at);
  return words.find("\\brdrnone") == std::string::npos && words.find("\\brdrw") != std::string::npos;
}

}  // namespace

// Each input table's heading words stand whole between its title and its first data row, and every
// outlined table is closed at its last row.
TEST_F(RenderedInspectionReport, InputTablesKeepTheirHeadingWordsWholeAndEveryTableIsClosed) {
  renderTables({1, 3});
  if (HasFatalFailure()) return;
  const struct {
    int16_t id;
    const char* title;
    const char* firstData;  // the first word of the fixture's data row
  } kInputTables[] = {{50, "Transit Location", "T1"}, {51, "Transit Readings", "T1"},
                      {52, "Guy Assemblies", "G1"}, {56, "Guy Tension Readings (Direct Reading)", "G1"}};
  for (const auto& t : kInputTables) {
    const int page = pages->PageOf(t.title);
    ASSERT_GT(page, 0) << t.title;
    const std::vector<std::string> lines = pages->Lines(page);
    const auto title = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.find(t.title) != std::string::npos; });
    std::set<std::string> words;
    auto line = title + 1;
    for (; line != lines.end() && line->rfind(t.firstData, 0) != 0; ++line) {
      std::istringstream in(*line);
      for (std::string w; in >> w;) words.insert(w);
    }
    ASSERT_NE(line, lines.end()) << t.title << ": no data row\n" << pages->PageText(page);
    for (const std::string& word : headingWords(t.id))
      EXPECT_TRUE(words.count(word)) << t.title << ": \"" << word << "\" broken\n" << pages->PageText(page);
  }

  const auto tables = TableRows(ws / "Site 7.rtf");
  // The project's table, the two chosen ones and the input tables, each outlined.
  ASSERT_EQ(tables.size(), 3 + std::size(kInputTables));
  std::size_t outlined = 0;
  for (std::size_t k = 0; k < tables.size(); ++k) {
    const auto& first = tables[k].front();
    if (!std::all_of(first.begin(), first.end(), [](const std::string& c) { return Drawn(c, "t"); })) continue;
    ++outlined;
    for (const std::string& cell : tables[k].back()) EXPECT_TRUE(Drawn(cell, "b")) << "table " << k + 1 << ": " << cell;
  }
  EXPECT_EQ(outlined, tables.size());
}

namespace {

using rendered_test::Rule;
using rendered_test::Word;

// The first word of the text on the page below the given height.
const Word* FirstBelow(const RenderedPages& pages, int page, std::string_view text, double below) {
  const Word* found = nullptr;
  for (const Word& w : pages.Words())
    if (w.page == page && w.text == text && w.box.top > below && (!found || w.box.top < found->box.top)) found = &w;
  return found;
}

// The nearest rule before `at` (above, or to the left) that spans `along`; nothing when none does.
std::optional<Rule> Before(const std::vector<Rule>& rules, double at, double along) {
  std::optional<Rule> nearest;
  for (const Rule& r : rules)
    if (r.at < at && r.Spans(along) && (!nearest || r.at > nearest->at)) nearest = r;
  return nearest;
}
std::optional<Rule> After(const std::vector<Rule>& rules, double at, double along) {
  std::optional<Rule> nearest;
  for (const Rule& r : rules)
    if (r.at > at && r.Spans(along) && (!nearest || r.at < nearest->at)) nearest = r;
  return nearest;
}

}  // namespace

// On the rendered pages the text of a cell stands the cell's padding (110 twips, 5.5 points) in from
// its left border and starts at its top border, and a row is no taller than its line of text and
// its border (1 point): a line of the 10-point font holds its 13-point text box and a point or so
// below it, also in a row with an empty cell.
TEST_F(RenderedInspectionReport, CellTextIsPaddedFromTheLeftBorderAndRowsAreNoTallerThanTheirText) {
  renderTables({1, 3});
  if (HasFatalFailure()) return;
  constexpr double kPadding = 110 / 20.0, kBorder = 1, kBelowText = 1.5;

  // Transit Location: its heading row and its data row, each ruled above and below.
  const int page = pages->PageOf("Transit Location");
  ASSERT_GT(page, 0);
  std::string why;
  const auto rules = pages->RuledLines(page, 10, why);
  ASSERT_TRUE(rules) << why;
  const Word* title = FirstBelow(*pages, page, "Location", 0);
  ASSERT_NE(title, nullptr);
  const Word* heading = FirstBelow(*pages, page, "Transit", title->box.bottom);
  ASSERT_NE(heading, nullptr);
  // The units row leaves its first cell empty: an empty cell's line takes the cell's font too.
  const Word* units = FirstBelow(*pages, page, "ft", heading->box.bottom);
  ASSERT_NE(units, nullptr);
  const Word* data = FirstBelow(*pages, page, "T1", units->box.bottom);
  ASSERT_NE(data, nullptr);
  std::vector<double> heights;
  for (const Word* w : {heading, units, data}) {
    const double across = (w->box.left + w->box.right) / 2, middle = (w->box.top + w->box.bottom) / 2;
    const auto above = Before(rules->horizontal, middle, across);
    const auto below = After(rules->horizontal, middle, across);
    ASSERT_TRUE(above && below) << w->text << "\n" << pages->PageText(page);
    const double text = w->box.bottom - w->box.top;
    heights.push_back(below->at - above->at);
    EXPECT_LE(w->box.top - above->at, kBorder) << w->text << " starts below the top of its cell";
    EXPECT_LE(heights.back(), text + kBelowText + kBorder)
        << w->text << ": a row of " << heights.back() << " points for a line of " << text;
  }
  EXPECT_NEAR(heights[1], heights[0], kBorder) << "the units row against the heading row";
  EXPECT_NEAR(heights[1], heights[2], kBorder) << "the units row against the data row";
  // The data text is left aligned: it stands the padding in from the table's left border.
  const auto left = Before(rules->vertical, data->box.left, (data->box.top + data->box.bottom) / 2);
  ASSERT_TRUE(left);
  EXPECT_NEAR(data->box.left - left->at, kPadding, kBorder) << "the border at " << left->at;

  // Project Information: its data rows, unruled between them, follow one another a line apart.
  const int first = pages->PageOf("Project Information");
  ASSERT_GT(first, 0);
  const Word* built = FirstBelow(*pages, first, "2001-05-03", 0);
  const Word* modified = FirstBelow(*pages, first, "2020-02-02", 0);
  ASSERT_TRUE(built && modified) << pages->PageText(first);
  EXPECT_LE(modified->box.top - built->box.top, built->box.bottom - built->box.top + kBelowText);
}
