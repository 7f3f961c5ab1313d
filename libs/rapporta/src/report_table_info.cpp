#include "report_table_info.h"

#include "file_test.h"
#include "report_messages.h"
#include "report_text.h"
#include "vb_rules.h"

#include <fstream>

namespace {

constexpr std::string_view kLayoutFile = "/reporttbl.txt";

class LayoutLines {
public:
  explicit LayoutLines(const std::string& path) : in_(platform::ToPath(path), std::ios::binary) {}

  // The next line without its line end; past the end is error 62.
  std::string next() {
    std::string line;
    if (!std::getline(in_, line)) throw VB::Error(62);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

  // The next line cleaned and split at its commas; fewer than count items is error 9.
  std::vector<std::string> items(int32_t count) {
    std::vector<std::string> pieces;
    SplitText(next(), ",", pieces, true);
    if (int32_t(pieces.size()) < count) throw VB::Error(9);
    return pieces;
  }

private:
  std::ifstream in_;
};

// An id line is "ID#" at the very start and the id as a whole number, blanks around it allowed.
bool isBlockOf(const std::string& line, int16_t id) {
  if (line.rfind("ID#", 0) != 0) return false;
  return VB::CInt(std::string_view(line).substr(3)) == id;
}

// text{edge}: the text before the first "{" and the number up to the next "}".
void readHeading(const std::string& item, std::string& text, int32_t& edge) {
  const size_t open = item.find('{');
  const size_t close = open == std::string::npos ? open : item.find('}', open + 1);
  if (close == std::string::npos) throw VB::Error(5);
  text = item.substr(0, open);
  edge = VB::CLng(std::string_view(item).substr(open + 1, close - open - 1));
}

// imperial;metric when the semicolon stands after the first character, else the item whole.
std::string unitText(const std::string& item, std::string_view projectUnits) {
  if (item.find(';') == std::string::npos || item.front() == ';') return item;
  std::vector<std::string> variants;
  SplitText(item, ";", variants, true);
  const size_t chosen = projectUnits == "I" ? 0 : 1;
  if (chosen >= variants.size()) throw VB::Error(9);
  return variants[chosen];
}

int32_t alignmentCode(const std::string& item) {
  if (item == "\\qr") return 1;
  if (item == "\\qc") return 2;
  return 0;
}

void readBlock(LayoutLines& lines, std::string_view projectUnits, TableLayout& t) {
  const auto counts = lines.items(3);
  t.HeaderRowCount = VB::CInt(counts[0]);
  t.ColumnCount = VB::CInt(counts[1]);
  const int16_t unitRows = VB::CInt(counts[2]);
  t.TableTitle = lines.next();
  const int32_t C = t.ColumnCount;
  t.Headings = ReportArray(t.HeaderRowCount, C);
  t.RightEdges = Array2D<int32_t>(t.HeaderRowCount, C);
  t.UnitTexts = ReportArray(unitRows, C);
  t.Alignments.assign(size_t(C) + 1, 0);
  t.Formats.assign(size_t(C) + 1, std::string());
  for (int32_t r = 1; r <= t.HeaderRowCount; ++r) {
    const auto items = lines.items(C);
    for (int32_t k = 1; k <= C; ++k) readHeading(items[k - 1], t.Headings(r, k), t.RightEdges(r, k));
  }
  for (int32_t r = 1; r <= unitRows; ++r) {
    const auto items = lines.items(C);
    for (int32_t k = 1; k <= C; ++k) t.UnitTexts(r, k) = unitText(items[k - 1], projectUnits);
  }
  const auto alignments = lines.items(C);
  for (int32_t k = 1; k <= C; ++k) t.Alignments[k] = alignmentCode(alignments[k - 1]);
  const auto formats = lines.items(C);
  for (int32_t k = 1; k <= C; ++k) t.Formats[k] = formats[k - 1];
}

void dropColumn(TableLayout& t, int16_t column) {
  modCommon::ArrayRemoveItem(t.Headings, column);
  AdjustColumnsWidth(t.RightEdges, column);
  modCommon::ArrayRemoveItem(t.RightEdges, column);
  modCommon::ArrayRemoveItem(t.UnitTexts, column);
  modCommon::ArrayRemoveItem(t.Alignments, column);
  modCommon::ArrayRemoveItem(t.Formats, column);
}

}  // namespace

bool GetTableInfo(std::string_view BrevantholeAppPath, std::string_view ProjectUnits,
                  int16_t TableId, TableLayout& layout, int16_t DropFlag, int16_t DropColumn) {
  const std::string path = std::string(BrevantholeAppPath) + std::string(kLayoutFile);
  if (!General::FileExists(path)) {
    modCommon::ShowMessage("File " + path + " " + "not found");
    return true;
  }
  try {
    LayoutLines lines(path);
    while (!isBlockOf(lines.next(), TableId)) {
    }
    // Read into a fresh layout: a block that breaks off must not reach the table writer.
    TableLayout read;
    readBlock(lines, ProjectUnits, read);
    if (DropFlag != 0) dropColumn(read, DropColumn);
    layout = std::move(read);
    return false;
  } catch (const std::exception& e) {
    modCommon::ShowError(e, "GetTableInfo", CodeUnit::Module, "modReportTableInfo");
    return true;
  }
}

void AdjustColumnsWidth(Array2D<int32_t>& RightEdges, int16_t c) {
  try {
    const int32_t n = RightEdges.ColumnUpper();
    const int32_t removed = RightEdges(1, c) - RightEdges(1, c - 1);  // column 0 holds 0
    if (n - 2 == 0) throw VB::Error(11);
    const auto share = static_cast<int32_t>(VB::Round(double(removed) / (n - 2)));
    Array2D<int32_t> edges = RightEdges;
    for (int32_t r = 1; r <= edges.RowUpper(); ++r) {
      for (int32_t j = 1; j <= n; ++j) {
        if (j == c) continue;
        const int32_t k = j < c ? j : j - 1;  // the column's place once c is gone
        edges(r, j) = k == n - 1 ? RightEdges(r, n)
                                 : RightEdges(r, j) - (j > c ? removed : 0) + k * share;
      }
    }
    RightEdges = std::move(edges);
  } catch (const std::exception& e) {
    modCommon::ShowError(e, "AdjustColumnsWidth", CodeUnit::Module, "modCommon");
  }
}
