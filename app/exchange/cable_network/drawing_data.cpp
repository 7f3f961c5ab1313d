#include "drawing_data.h"

#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "row_marks.h"
#include "table_rows.h"
#include "vb_rules.h"
#include "workbook.h"

#include <exception>
#include <limits>
#include <string_view>

namespace cable_network {

namespace {

// Counts and numbers of the drawing are 16-bit.
std::int16_t checked16(std::size_t value) {
  if (value > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) throw VB::Error(6);
  return static_cast<std::int16_t>(value);
}

}  // namespace

Point3D getNodebyID(const std::vector<NodePos>& nodes, std::int16_t id) {
  checked16(nodes.empty() ? 0 : nodes.size() - 1);
  for (std::size_t i = 1; i < nodes.size(); ++i)
    if (nodes[i].node == id) return {nodes[i].Y, nodes[i].X, nodes[i].Z};
  return {};
}

}  // namespace cable_network

namespace modDataToColeection {

namespace {

// The rows of a project-wide table that are neither blank nor ignored, each read into the next
// entry from 1; the array spans the sheet's last used row.
template <class Entry, class Read>
void collectRows(frmPelmora& win, std::string_view title, std::string_view procedure, std::vector<Entry>& out,
                 Read read) {
  try {
    Workbook& book = win.bvGenTbls;
    const std::int32_t sheet = FindTblInWBook(book, title);
    if (sheet <= 0) return;
    book.SetSheet(sheet);
    const std::int32_t last = book.MaxRow();
    out.assign(static_cast<std::size_t>(cable_network::checked16(static_cast<std::size_t>(last))) + 1, Entry{});
    std::size_t at = 1;
    for (std::int32_t row = book.FixedRows() + 1; row <= last; ++row) {
      if (EmptyLineBV(book, sheet, row) || mWorkspace::IsCommentedRow(book, sheet, row, false)) continue;
      read(book, sheet, row, out[at++]);
    }
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, procedure, CodeUnit::Form, "modDataToColeection");
  }
}

}  // namespace

void collectNetworkNodesData(frmPelmora& win, std::vector<cable_network::NodePos>& nodes) {
  collectRows(win, "NETWORK NODES", "collectNetworkNodesData", nodes,
              [](const Workbook& b, std::int32_t s, std::int32_t r, cable_network::NodePos& n) {
                n.node = VB::CInt(b.NumberSRC(s, r, 1));
                n.X = static_cast<float>(b.NumberSRC(s, r, 2));
                n.Y = static_cast<float>(b.NumberSRC(s, r, 3));
                n.Z = static_cast<float>(b.NumberSRC(s, r, 4));
              });
}

void collectCableElements(frmPelmora& win, std::vector<cable_network::DrawElement>& elements) {
  collectRows(win, "CABLE ELEMENTS", "collectCableElements", elements,
              [](const Workbook& b, std::int32_t s, std::int32_t r, cable_network::DrawElement& e) {
                e.id = VB::CInt(b.NumberSRC(s, r, 1));
                e.node1 = VB::CInt(b.NumberSRC(s, r, 2));
                e.node2 = VB::CInt(b.NumberSRC(s, r, 3));
              });
}

}  // namespace modDataToColeection
