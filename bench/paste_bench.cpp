// Edit > Paste (Ctrl+V) as a user waits for it in the program's own main window (offscreen unless a
// platform is named): a block of 10 columns, 50 and 500 rows (500 and 5,000 cells), pasted into
// GUY GEOMETRY of a guyed mast of 15 load cases, with 0 and 4 other projects open in their windows.
// Beside it, in the same run, the same text written and checked without a window: the paste
// command on a window-less copy of the project, its cells checked by the program's own value
// checks ("alone"). Counters: cpu_ms of a paste; vs_alone;
// vs_no_others (the same variant with no other project open); exponent (from 500 to 5,000 cells).
// scripts/bench-instructions counts the same stretches by instructions.
#include "main_window_bench.h"

#include "check_cell_value.h"
#include "clipboard.h"
#include "database_lookups.h"
#include "end_of_edit.h"
#include "find_tables.h"
#include "grid_edit_commands.h"
#include "grid_fixture.h"
#include "program_check_services.h"
#include "scripted_table_host.h"
#include "workbook_view.h"

#include <QClipboard>
#include <QGuiApplication>

#include <optional>

namespace {

constexpr std::int32_t kRowsPerTable = 24, kCols = 10;
constexpr std::int64_t kLoadCases = 15, kMostOthers = 4;
constexpr std::int64_t kRows[] = {50, 500};
const round_trip::ProjectKind kMast{.edition = 0, .standard = "G", .towerType = 1, .units = "I"};
constexpr const char* kTable = "GUY GEOMETRY";

const std::string kMeasured = "Measured";
std::string Other(std::int64_t k) { return "Other " + std::to_string(k); }

std::vector<bench::BenchProject> Projects() {
  std::vector<bench::BenchProject> projects{{kMeasured, kMast, kLoadCases, kRowsPerTable, {}}};
  for (std::int64_t k = 1; k <= kMostOthers; ++k) projects.push_back({Other(k), kMast, kLoadCases, kRowsPerTable, {}});
  return projects;
}

// The rows of the table's first data row, or of empty cells, as a copy leaves them on the
// clipboard: cells apart by tabs, each row ended by CR LF.
std::string PastedText(const Workbook& table, std::int32_t first, std::int32_t col, std::int64_t rows, bool blank) {
  std::string row;
  for (std::int32_t c = col; c < col + kCols; ++c)
    row += (blank ? std::string() : table.FormattedTextRC(first, c)) + (c + 1 < col + kCols ? "\t" : "\r\n");
  std::string text;
  for (std::int64_t r = 0; r < rows; ++r) text += row;
  return text;
}

class TextClipboard : public Clipboard {
public:
  std::string Text() const override { return text; }
  void SetText(std::string_view t) override { text = t; }
  std::string text;
};

// What the grid editing asks of the program, without a window: the program's own value checks of
// the project; the rest is the tests' scripted host, which a paste asks nothing of.
class CheckingGridHost final : public ScriptedGridHost {
public:
  CheckingGridHost(frmPelmora& win, const DatabaseFolders& folders)
      : win_(win),
        services_(win, win.prompter(), folders, [folders] { return AntennaDatabaseFolders{folders.UserAppDir, {}, {}}; }) {}
  bool CheckCellValue(const CellValue& value, std::string_view title, const TblInfo& info, Workbook& book,
                      std::int16_t sheet, std::int32_t row, std::int16_t col, std::string& msg) override {
    CheckRun run(win_, services_);
    return ::CheckCellValue(run, value, title, info, book, sheet, row, col, msg);
  }
  CellCheck TableCheck(std::string_view title, const TblInfo& info, Workbook& book, std::int16_t sheet) override {
    return TableChecks(win_, services_, title, info, book, sheet);
  }

private:
  frmPelmora& win_;
  ProgramCheckServices services_;
};

// The table commands' host of the window-less project: a paste's cells are checked as the program
// checks them.
class CheckingTableHost final : public ScriptedTableHost {
public:
  CheckingTableHost(Workbook* commentGrid, frmPelmora& win, const DatabaseFolders& folders)
      : ScriptedTableHost(commentGrid), win_(win), folders_(folders), grid_(win, folders) {}
  void CheckPastedEntries(Workbook& grid, std::vector<PastedEntry>& entries) override {
    // As the program's: the guy and line lookups share one open of the databases.
    const DatabaseLookups databases(folders_, win_.prjUnits);
    ::CheckPastedEntries(win_, grid_, grid, entries);
  }

private:
  frmPelmora& win_;
  DatabaseFolders folders_;
  CheckingGridHost grid_;
};

// The measured project as no window shows it, its GUY GEOMETRY current in its grid.
struct WindowLess {
  explicit WindowLess(bench::MainWindowBench& program)
      : project(kMast, program.workspace(), program.journey().main().ProgramDir) {
    if (!project.Reopen(program.workspace() / (kMeasured + ".KRX"))) return;
    frmPelmora& win = project.win();
    commentGrid = &win.bkGenTbls;
    const frmMain& main = program.journey().main();
    host.emplace(commentGrid, win, DatabaseFolders{main.UserAppDir, main.ProgramDir});
    win.LastClicked = 1;
    win.tclMain.Tab = 0;
    const std::int32_t sheet = FindTblInWBook(win.bkGenTbls, kTable);
    if (sheet < 1) return;
    win.bkGenTbls.SetSheet(sheet);
    opened = true;
  }
  void Paste(const std::string& text, std::int32_t row, std::int32_t col) {
    clipboard.text = text;
    project.win().bkGenTbls.SetSelection(row, col, row, col);
    commands.ActiveFormEditPaste(project.win(), *host);
  }
  round_trip::RoundTripProject project;
  Workbook* commentGrid = nullptr;
  std::optional<CheckingTableHost> host;
  TextClipboard clipboard;
  GridEditCommands commands{clipboard};
  bool opened = false;
};

struct Session {
  bench::MainWindowBench program{"TORVALEER", Projects()};
  bench::Ratios ratios;
  std::int64_t others = -1;
  frmPelmora* measured = nullptr;
  std::optional<WindowLess> alone;

  bool Arrange(std::int64_t otherCount) {
    if (otherCount != others) {
      std::vector<std::string> names;
      for (std::int64_t k = 1; k <= otherCount; ++k) names.push_back(Other(k));
      program.KeepOpen(names);
      others = otherCount;
      // Both copies of the project start each group of cases as saved, whatever the cases before
      // left in their tables.
      measured = nullptr;
      alone.reset();
    }
    if (!measured) measured = program.Open(kMeasured);
    if (!alone) alone.emplace(program);
    return measured && alone->opened;
  }
};

std::unique_ptr<Session> running;
Session& session() {
  if (!running) running = std::make_unique<Session>();
  return *running;
}

enum Variant : std::int64_t { Alone, Window };
constexpr const char* kVariants[] = {"alone", "window"};

// Arguments: rows pasted, other projects open, the variant.
void BM_Paste(benchmark::State& state) {
  Session& s = session();
  const std::int64_t rows = state.range(0), others = state.range(1);
  const auto variant = static_cast<Variant>(state.range(2));
  const bench::Ratios::Key key{"paste", rows * kCols, others, kVariants[variant]};
  state.SetLabel(std::string("paste ") + kVariants[variant]);
  if (!s.Arrange(others)) return state.SkipWithError("the measured project did not open");
  Journey& j = s.program.journey();
  double cpu = 0;
  for (auto _ : state) {
    if (variant == Window) {
      j.PickNode(*s.measured, kTable);
      WorkbookView* grid = j.ShownGrid(*s.measured);
      if (!grid) return state.SkipWithError("no GUY GEOMETRY");
      const int first = Journey::FirstDataRow(*grid), col = grid->Book().FixedCols() + 1;
      const std::string text = PastedText(grid->Book(), first, col, rows, false);
      // Each run writes every cell: the rows emptied by a paste of blanks first, unmeasured.
      QGuiApplication::clipboard()->setText(QString::fromStdString(PastedText(grid->Book(), first, col, rows, true)));
      Journey::ClickCell(*grid, first, col);
      Journey::Press(Qt::Key_V, Qt::ControlModifier);
      QGuiApplication::clipboard()->setText(QString::fromStdString(text));
      Journey::ClickCell(*grid, first, col);
      bench::MainWindowBench::Settle();
      cpu += bench::Measured(key, [] { Journey::Press(Qt::Key_V, Qt::ControlModifier); });
      const int last = first + static_cast<int>(rows) - 1;
      if (grid->Book().MaxRow() < last || Journey::CellText(*grid, last, col) != Journey::CellText(*grid, first, col) ||
          Journey::CellText(*grid, last, col).isEmpty())
        return state.SkipWithError("the paste did not write its rows");
      if (grid->Book().GetSelection(1) != CellRange{first, col, first, col})
        return state.SkipWithError("the paste moved the cursor");
    } else {
      Workbook& table = s.alone->project.win().bkGenTbls;
      const std::int32_t first = table.FixedRows() + 1, col = table.FixedCols() + 1;
      const std::string text = PastedText(table, first, col, rows, false);
      s.alone->Paste(PastedText(table, first, col, rows, true), first, col);
      cpu += bench::Measured(key, [&] { s.alone->Paste(text, first, col); });
      const std::int32_t last = first + static_cast<std::int32_t>(rows) - 1;
      if (table.MaxRow() < last || table.TextRC(last, col) != table.TextRC(first, col) || table.TextRC(last, col).empty())
        return state.SkipWithError("the window-less paste did not write its rows");
    }
  }
  const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  s.ratios.Record(state, key, cpu / runs, {"alone"});
}

void Cases(benchmark::internal::Benchmark* b) {
  for (const std::int64_t others : {std::int64_t{0}, kMostOthers})
    for (const std::int64_t rows : kRows)
      for (std::int64_t v = Alone; v <= Window; ++v) b->Args({rows, others, v});
  b->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(BM_Paste)->Apply(Cases);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithApplication(argc, argv, [] { running.reset(); });
}
