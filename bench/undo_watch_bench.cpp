// What a user waits for in the program's own main window (offscreen): a guyed mast of 15 and of
// 150 load cases (24 rows a table) opened through the project manager (from its OK), Check Data from its menu, a
// paste of 5,000 cells with Ctrl+V and typed edits in its first EXTRA LOADINGS, with 0 and 4 other
// projects of the same size open, each in its window with its undo watch. Beside each, in the same
// run, the same work without the window: the loader and the open's data check on a window-less
// project ("alone"), the check's passes on it, and the paste and the edit with the window's undo
// watch unlinked ("nowatch"). Counters: cpu_ms of a run; vs_alone, vs_nowatch; vs_no_others (the
// same variant with no other project open); exponent (the growth from 15 to 150 load cases).
// scripts/bench-instructions counts the same stretches by instructions.
#include "main_window_bench.h"

#include "data_check.h"
#include "main_window.h"
#include "program_check_services.h"
#include "scripted_table_host.h"
#include "workbook_view.h"

#include <QClipboard>
#include <QGuiApplication>

#include <optional>

namespace {

constexpr std::int32_t kRowsPerTable = 24;
constexpr std::int32_t kPastedRows = 500, kPastedCols = 10;
constexpr int kTypedEdits = 10;
const round_trip::ProjectKind kMast{.edition = 0, .standard = "G", .towerType = 1, .units = "I"};

enum Path : std::int64_t { OpenAlone, OpenWindow, CheckAlone, CheckWindow, PasteNoWatch, PasteWatched, TypedNoWatch, TypedWatched };

struct PathName {
  const char* path;
  const char* variant;
};
constexpr PathName kNames[] = {{"open", "alone"},         {"open", "window"},         {"check", "alone"},
                               {"check", "window"},       {"paste", "nowatch"},       {"paste", "watched"},
                               {"typed_edit", "nowatch"}, {"typed_edit", "watched"}};

std::string Measured(std::int64_t size) { return "Measured " + std::to_string(size); }

constexpr std::int64_t kSizes[] = {15, 150};
constexpr std::int64_t kMostOthers = 4;

std::string Other(std::int64_t size, std::int64_t k) { return "Other " + std::to_string(size) + " " + std::to_string(k); }

std::vector<bench::BenchProject> Projects() {
  std::vector<bench::BenchProject> projects;
  for (const std::int64_t size : kSizes) {
    const auto lc = static_cast<std::int32_t>(size);
    projects.push_back({Measured(size), kMast, lc, kRowsPerTable, {}});
    for (std::int64_t k = 1; k <= kMostOthers; ++k) projects.push_back({Other(size, k), kMast, lc, kRowsPerTable, {}});
  }
  return projects;
}

// The program, the projects of the size open beside the measured one, and the measured window.
struct Session {
  bench::MainWindowBench program{"TORVALEER", Projects()};
  bench::Ratios ratios;
  std::int64_t size = 0, others = -1;
  frmPelmora* measured = nullptr;
  QString pasted;  // the measured table's first row, as many times as a paste writes it

  // The projects of that size made; that many others open, then the measured one on top.
  bool Arrange(std::int64_t loadCases, std::int64_t otherCount) {
    std::vector<std::string> names;
    for (std::int64_t k = 1; k <= otherCount; ++k) names.push_back(Other(loadCases, k));
    if (loadCases != size || otherCount != others) {
      program.KeepOpen(names);
      size = loadCases;
      others = otherCount;
      measured = nullptr;
      pasted.clear();
    }
    if (!measured) measured = program.Open(Measured(loadCases));
    return measured != nullptr;
  }
};

std::unique_ptr<Session> running;

Session& session() {
  if (!running) running = std::make_unique<Session>();
  return *running;
}

// The loader and the open's data check on a project no window shows, with the program's lookups.
struct WindowLess {
  explicit WindowLess(const std::filesystem::path& file)
      : project(kMast, file.parent_path(), session().program.journey().main().ProgramDir) {
    opened = project.Reopen(file);
    if (!opened) return;
    Journey& j = session().program.journey();
    commentGrid = &project.win().bvGenTbls;
    host.emplace(commentGrid);
    services.emplace(project.win(), project.prompter(), DatabaseFolders{j.main().UserAppDir, j.main().ProgramDir},
                     [&j] {
                       return AntennaDatabaseFolders{j.main().UserAppDir, j.main().env.UserAntennaDBDir,
                                                     j.main().env.UserAntMountDBDir};
                     });
  }
  bool Check(bool reporting) {
    Journey& j = session().program.journey();
    DataCheckContext context{*host, *services, {j.main().env.UserAntennaDBDir, j.main().UserAppDir + "/AntennasDB"},
                             j.main().edition.EditionDir};
    return CheckAllTbls(project.win(), context, true, reporting, true, false);
  }
  round_trip::RoundTripProject project;
  bool opened = false;
  Workbook* commentGrid = nullptr;
  std::optional<ScriptedTableHost> host;
  std::optional<ProgramCheckServices> services;
};

// The measured window's grid of its first EXTRA LOADINGS (ten columns, any number of rows), shown
// with a click on its node.
WorkbookView* WrittenGrid(frmPelmora& win) {
  Journey& j = session().program.journey();
  j.PickNode(win, "EXTRA LOADINGS");
  return j.ShownGrid(win);
}

// The first column a user can write in.
int FirstDataCol(const WorkbookView& grid) { return grid.Book().FixedCols() + 1; }

// The table's own first data row repeated, or (blank) rows of empty cells, as a copy of the grid
// leaves them on the clipboard.
QString PastedText(const WorkbookView& grid, bool blank) {
  const int first = Journey::FirstDataRow(grid), col = FirstDataCol(grid);
  QString row;
  for (int c = col; c < col + kPastedCols; ++c)
    row += (blank ? QString() : Journey::CellText(grid, first, c)) + (c + 1 < col + kPastedCols ? "\t" : "\r\n");
  return row.repeated(kPastedRows);
}

// Arguments: load cases, other projects open, the path.
void BM_UndoWatch(benchmark::State& state) {
  Session& s = session();
  const std::int64_t size = state.range(0), others = state.range(1);
  const auto path = static_cast<Path>(state.range(2));
  const bench::Ratios::Key key{kNames[path].path, size, others, kNames[path].variant};
  state.SetLabel(kNames[path].path + std::string(" ") + kNames[path].variant);
  if (!s.Arrange(size, others)) return state.SkipWithError("the measured project did not open");
  Journey& j = s.program.journey();
  const std::filesystem::path file = s.program.workspace() / (Measured(size) + ".KRX");
  double cpu = 0;
  int shift = 0;
  for (auto _ : state) {
    switch (path) {
      case OpenAlone:
        cpu += bench::Measured(key, [&] {
          WindowLess alone(file);
          if (alone.opened) alone.Check(false);
        });
        break;
      case OpenWindow: {
        s.program.CloseActive();
        s.measured = s.program.Open(Measured(size), &cpu, bench::StretchName(key));
        if (!s.measured) return state.SkipWithError("the project did not open");
        break;
      }
      case CheckAlone: {
        WindowLess alone(file);
        if (!alone.opened) return state.SkipWithError("the project did not open");
        cpu += bench::Measured(key, [&] { alone.Check(true); });
        break;
      }
      case CheckWindow:
        cpu += bench::Measured(key, [&] { j.RunMenu("mnuCheckData"); });
        break;
      case PasteNoWatch:
      case PasteWatched: {
        WorkbookView* grid = WrittenGrid(*s.measured);
        if (!grid) return state.SkipWithError("no EXTRA LOADINGS");
        const int first = Journey::FirstDataRow(*grid), col = FirstDataCol(*grid);
        if (s.pasted.isEmpty()) s.pasted = PastedText(*grid, false);
        const auto paste = [&] { Journey::Press(Qt::Key_V, Qt::ControlModifier); };
        // Each run writes every cell: the rows emptied by a paste of blanks first, unmeasured.
        QGuiApplication::clipboard()->setText(PastedText(*grid, true));
        Journey::ClickCell(*grid, first, col);
        paste();
        QGuiApplication::clipboard()->setText(s.pasted);
        Journey::ClickCell(*grid, first, col);
        cpu += bench::Measured(key, [&] {
          if (path == PasteWatched) paste();
          else bench::WithoutWatch(*s.measured, paste);
        });
        const int last = first + kPastedRows - 1;
        if (grid->Book().MaxRow() < last || Journey::CellText(*grid, last, col).isEmpty() ||
            Journey::CellText(*grid, last, col) != Journey::CellText(*grid, first, col))
          return state.SkipWithError("the paste did not write its rows");
        break;
      }
      case TypedNoWatch:
      case TypedWatched: {
        WorkbookView* grid = WrittenGrid(*s.measured);
        if (!grid) return state.SkipWithError("no EXTRA LOADINGS");
        const int row = Journey::FirstDataRow(*grid), col = FirstDataCol(*grid) + 1;
        int typed = 0;
        const auto type = [&] {
          for (int k = 0; k < kTypedEdits; ++k) Journey::TypeIntoCell(*grid, row, col, QString::number(typed = 100 + (++shift % 50)));
        };
        cpu += bench::Measured(key, [&] {
          if (path == TypedWatched) type();
          else bench::WithoutWatch(*s.measured, type);
        });
        if (Journey::CellText(*grid, row, col).toDouble() != typed) return state.SkipWithError("the typed value was not entered");
        break;
      }
    }
  }
  const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  s.ratios.Record(state, key, cpu / runs, {"alone", "nowatch"});
}

void Paths(benchmark::internal::Benchmark* b) {
  for (const std::int64_t size : kSizes)
    for (const std::int64_t others : {std::int64_t{0}, kMostOthers})
      for (std::int64_t path = OpenAlone; path <= TypedWatched; ++path) b->Args({size, others, path});
  b->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(BM_UndoWatch)->Apply(Paths);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithApplication(argc, argv, [] { running.reset(); });
}
