/*
 * Drives the analysis from start to end and moves data between the project's sheets and the shared
 * state. QuarventAnalyze saves the entered nodes, solves, stores the unstressed lengths, derives
 * the moved geometry, writes it into the sheet, solves again and puts the entered nodes back
 * before the support actions and the displacement runs. The steps hand their arrays on through
 * State(), so their order matters. Sheet rows and solver items are matched by position alone,
 * through pairedRows. Most steps report their own error and return a negative number, on which the
 * driver stops.
 */
#include "quarvent_analysis.h"

#include "analysis_shared.h"

#include "error_report.h"
#include "find_tables.h"
#include "hand_over_files.h"
#include "network_table_writers.h"
#include "pelmora.h"
#include "file_replacement.h"
#include "file_system.h"
#include "file_test.h"
#include "result_readers.h"
#include "row_marks.h"
#include "table_rows.h"
#include "vb_rules.h"
#include "workbook.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string_view>

namespace modQuarventAnalysis {

namespace {

using cable_network::Array2;
using cable_network::NodePos;

constexpr std::string_view kModule = "modQuarventAnalysis";

// The rows of a project-wide table that pair with the solver's items; none without the table.
struct TableRows {
  // A reference into the window's own workbook, so writes through it change the project's tables
  // and it must not outlive the window.
  Workbook& book;
  std::int32_t sheet;
  std::vector<std::int32_t> rows;
};

// Entry k - 1 of the rows belongs to solver item k, which is why the callers count k from 1 with
// ++k while they go through the list.
TableRows pairedRows(frmPelmora& win, std::string_view title) {
  Workbook& book = win.bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, title);
  if (sheet <= 0) return {book, sheet, {}};
  book.SetSheet(sheet);
  // The run's input is written without comment rows.
  return {book, sheet, cable_network::HandedOnRows(book, sheet, false)};
}

// A step of the module that traps its errors: the standard message, then -1.
template <class Work> std::int32_t trapped(frmPelmora& win, std::string_view procedure, Work work) {
  // Nothing is rolled back: cells written before the error keep their new values, so a caller that
  // needs the old ones must write them again.
  try {
    work();
    return 0;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, procedure, CodeUnit::Module, kModule);
    return -1;
  }
}

// The analysis folder: the project's own name in its workspace, never a path that leaves it.
std::string analysisFolder(const frmPelmora& win) {
  const std::filesystem::path dir = platform::ToPath(ProjectRunFile(win, ""));
  const std::string name = platform::FromPath(dir.filename());
  // The folder must lie directly in the workspace: with workspace W, W/a passes and W/a/b raises
  // error 76. An empty or dot name would stand for the workspace itself or its parent.
  if (name.empty() || name == "." || name == ".." || dir.parent_path() != platform::ToPath(win.PrjWorkspace))
    throw VB::Error(76);
  return platform::FromPath(dir);
}

}  // namespace

// The folder is read from the state at construction, so analysisDir must be set before any
// analysis file is created.
AnalysisFile::AnalysisFile(std::string_view name) : path_(platform::ToPath(State().analysisDir) / platform::ToPath(name)) {}

// The collected text reaches the disk here in one replacement. A file system failure becomes error
// 75 with the path and the reason, which the calling step then shows like its other errors.
void AnalysisFile::Close() {
  try {
    platform::ReplaceFileText(path_, text_.view());
  } catch (const std::filesystem::filesystem_error& e) {
    throw VB::Error(75, platform::FromPath(path_) + " could not be written: "
 + platform::WriteFailureText(e.code().value()));
  }
}

// Pairs each node number (column 1) with its anchor group (column 5), in sheet order. Without the
// table the list is empty and addImposedDisp moves nothing.
std::vector<MastNode> NodesOnMast(frmPelmora& win) {
  std::vector<MastNode> nodes;
  Workbook& book = win.bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, "NODES ON MAST");
  if (sheet < 1) return nodes;
  book.SetSheet(sheet);
  const std::int32_t last = book.MaxRow();
  for (std::int32_t row = book.FixedRows() + 1; row <= last; ++row) {
    if (EmptyLineBV(book, sheet, row) || mWorkspace::IsCommentedRow(book, sheet, row, false)) continue;
    nodes.push_back({VB::CInt(book.NumberSRC(sheet, row, 1)), VB::CInt(book.NumberSRC(sheet, row, 5))});
  }
  book.SetSheet(sheet);
  return nodes;
}

AnalysisState& State() {
  // Created on the first call and kept until the program ends; it is one object for all callers,
  // whichever window they pass.
  static AnalysisState state;
  return state;
}

std::int32_t readNodes(frmPelmora& win, Array2<NodePos>& nodes) {
  return trapped(win, "readNodes", [&] {
    // One row for the single set of coordinates and only the unused entry 0, so an absent or empty
    // table leaves UBound2 at 0.
    nodes.ReDim(1, 0);
    const TableRows t = pairedRows(win, "NETWORK NODES");
    std::int32_t k = 0;
    for (const std::int32_t row : t.rows) {
      // The array grows before the reference is taken, because growing replaces the storage and
      // would leave an earlier reference dangling.
      nodes.ReDimPreserve(++k);
      NodePos& n = nodes(1, k);
      n.node = VB::CInt(t.book.NumberSRC(t.sheet, row, 1));
      n.X = static_cast<float>(t.book.NumberSRC(t.sheet, row, 2));
      n.Y = static_cast<float>(t.book.NumberSRC(t.sheet, row, 3));
      n.Z = static_cast<float>(t.book.NumberSRC(t.sheet, row, 4));
    }
  });
}

std::int32_t setNodes(frmPelmora& win, const Array2<NodePos>& nodes) {
  return trapped(win, "setNodes", [&] {
    const TableRows t = pairedRows(win, "NETWORK NODES");
    std::int32_t k = 0;
    for (const std::int32_t row : t.rows) {
      // Entries are taken from row 1 of the array, so with modNodes it is loading condition 1 that
      // goes into the sheet. Too few entries raise error 9 part of the way through, after the
      // earlier rows have been overwritten; surplus entries are ignored.
      const NodePos& n = nodes(1, ++k);
      t.book.SetNumberSRC(t.sheet, row, 1, n.node);
      t.book.SetNumberSRC(t.sheet, row, 2, n.X);
      t.book.SetNumberSRC(t.sheet, row, 3, n.Y);
      t.book.SetNumberSRC(t.sheet, row, 4, n.Z);
    }
  });
}

std::int32_t setUnstressLen(frmPelmora& win, const Array2<cable_network::ElementForce>& forces) {
  return trapped(win, "setUnstressLen", [&] {
    const TableRows t = pairedRows(win, "CABLE ELEMENTS");
    std::int32_t k = 0;
    for (const std::int32_t row : t.rows) {
      // Only the forces of loading condition 1 are used. A length of 12.34567 is stored as 12.346.
      const cable_network::ElementForce& f = forces(1, ++k);
      t.book.SetNumberSRC(t.sheet, row, 6, VB::Round(f.unstressedLength, 3));
      t.book.SetNumberSRC(t.sheet, row, 7, 0);
    }
  });
}

void loadNodesFinalPos(frmPelmora& win) { modDataToColeection::collectNetworkNodesFinalLC(win, State().nodesFinalPos); }

namespace {

// The stiffness runs write their probes' results into the run's file: the analysis's own results
// are kept aside meanwhile and put back after them, so the readers and the drawing show the analysis.
class KeptResults {
public:
  explicit KeptResults(const std::string& file) : file_(platform::ToPath(file)), kept_(platform::ToPath(file + ".analysis")) {
    std::error_code ec;
    // If the copy fails, for instance because there is no results file, kept stays false and the
    // destructor leaves the file alone.
    kept = std::filesystem::copy_file(file_, kept_, std::filesystem::copy_options::overwrite_existing, ec);
  }
  ~KeptResults() {
    std::error_code ec;
    // The rename puts the kept copy over what the later runs wrote. The error code form is used
    // because an exception must not leave a destructor.
    if (kept) std::filesystem::rename(kept_, file_, ec);
  }
  // A second owner of the same kept file would try to move it back twice.
  KeptResults(const KeptResults&) = delete;
  KeptResults& operator=(const KeptResults&) = delete;

private:
  std::filesystem::path file_, kept_;
  bool kept = false;

};

}  // namespace

namespace {

// The first run's unstressed lengths replace the typed initial tensions for good: asked first
// while a typed tension would be lost.
bool AgreesToReplaceTensions(frmPelmora& win) {
  const TableRows t = pairedRows(win, "CABLE ELEMENTS");
  // After a completed replacement column 7 holds only zeros, so the next analysis asks nothing
  // until a tension is typed again. An absent table has no rows and also counts as agreed.
  const bool typed = std::any_of(t.rows.begin(), t.rows.end(),
                                 [&t](std::int32_t row) { return t.book.NumberSRC(t.sheet, row, 7) != 0; });
  return !typed ||
         win.prompter().ask("Analyze Network writes the unstressed length of each cable into CABLE ELEMENTS and sets "
                            "its initial tension to 0, so that later runs start from the lengths found.\rGo on?",
                            PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes;
}

}  // namespace

void QuarventAnalyze(frmPelmora& win, const SolverRun& solve) {
  AnalysisState& s = State();
  Prompter& prompter = win.prompter();
  // Asked before anything is changed, so a refusal leaves the tables and the results of the last
  // analysis as they were.
  if (!AgreesToReplaceTensions(win)) return;
  bool moved = false;  // "NETWORK NODES" holds the moved geometry
  auto fail = [&](std::string_view message) { prompter.tell(message, {}, PromptIcon::Critical); };
  // The flag is cleared only when the write succeeded, so a later call can try again; while
  // nothing has been moved it does nothing.
  auto restore = [&] {
    if (moved && setNodes(win, s.netNodes) == 0) moved = false;
  };
  try {
    // Emptied first, so that a run that fails early does not leave the positions of an earlier
    // analysis behind.
    s.nodesFinalPos.ReDim(0, 0);
    s.modNodes.ReDim(0, 0);
    if (readNodes(win, s.netNodes) < 0) return fail("Error in readNodes!!!");
    s.analysisDir = analysisFolder(win);
    std::error_code ec;
    // Made before the first solver run, since calcRQ and the steps after it write their files
    // here.
    if (!platform::MakePrivateFolders(platform::ToPath(s.analysisDir), ec))  // the user's alone
      throw std::filesystem::filesystem_error("the analysis folder cannot be made", platform::ToPath(s.analysisDir), ec);

    if (!solve(win)) return fail("Error in Quarventilos module!!!");
    Array2<cable_network::ElementForce> forces;
    modDataToColeection::collectElementForcesLC(win, forces);
    // The second run starts from these lengths. They are not taken back when a later step fails;
    // only the coordinates are restored.
    if (setUnstressLen(win, forces) < 0) return fail("Process is interrupted due to error in setUnstressLen!");
    if (calcRQ(win) < 0) return fail("Process is interrupted due to error in calcRQ!");
    if (addImposedDisp(win) < 0) return fail("Process is interrupted due to error in addImposedDisp!");

    // From here on every way out puts the entered coordinates back.
    moved = true;
    if (setNodes(win, s.modNodes) < 0) {
      restore();
      return fail("Process is interrupted due to error in setNodes!");
    }
    if (!solve(win)) {
      restore();
      return fail("Error in Quarventilos module!!!");
    }
    if (setNodes(win, s.netNodes) < 0) return fail("Process is interrupted due to error in setNodes!");
    moved = false;
    if (supportActions(win, "origTotActionPerGroup.txt", s.origTotAction) < 0)
      return fail("Process is interrupted due to error in supportActions!");
    // Taken after the second run, so the copy holds the results of the moved network. As a local
    // object it puts them back when the block is left, whether applyNodeDisplacement succeeds,
    // fails or throws.
    const KeptResults analysis(ProjectRunFile(win, ".BCA"));
    // It puts the entered coordinates back itself, on every way out.
    if (applyNodeDisplacement(win, solve) < 0)
      return fail("Process is interrupted due to error in applyNodeDisplacement!");
  } catch (const std::exception& e) {
    // Covers exceptions thrown while the sheet holds the moved nodes, for example by the solver
    // call.
    restore();
    const VB::Error error = ErrorOf(e);
    prompter.tell("Error " + std::to_string(error.number()) + " (" + error.description() +
                  ") in procedure QuarventAnalyze of Module modQuarventAnalysis");
  }
}

}  // namespace modQuarventAnalysis
