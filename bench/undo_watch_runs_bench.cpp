// The two runs that write whole tables, in the program's own main window (offscreen), as a user
// starts them: the cable-network analysis from the network toolbar's "+Analyze Network" (the
// tests' stand-in solver), which writes each cable's unstressed length and moves the nodes and
// back, on a chain of 30 and of 300 cables; and Populate Data > Replace Data in the inspection
// edition, which fills the guy formula tables from 10 and from 100 rows of GUY GEOMETRY. Each with
// 0 and 4 other projects of the same size open, each in its window with its undo watch, and
// beside it the same run with the measured window's watch unlinked ("nowatch"). Counters: cpu_ms
// of a run; vs_nowatch; vs_no_others (the same variant with no other project open); exponent (the
// growth between the two sizes). scripts/bench-instructions counts the same stretches.
#include "main_window_bench.h"

#include "cable_network.h"
#include "find_tables.h"

#include "build_paths.h"

#include <QCoreApplication>

#include <variant>

namespace {

using Cell = std::variant<double, std::string>;

// `count` rows written below the table's heading rows, a blank row kept below them as a new
// table has.
void WriteRows(Workbook& book, std::string_view title, std::int32_t count,
               const std::function<std::vector<Cell>(std::int32_t)>& row) {
  book.SetSheet(FindTblInWBook(book, title));
  const std::int32_t first = book.FixedRows() + 1;
  book.SetMaxRow(first + count);
  for (std::int32_t k = 1; k <= count; ++k) {
    const std::vector<Cell> cells = row(k);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const std::int32_t r = first + k - 1, col = static_cast<std::int32_t>(c) + 1;
      if (const double* number = std::get_if<double>(&cells[c])) book.SetNumberRC(r, col, *number);
      else book.SetTextRC(r, col, std::get<std::string>(cells[c]));
    }
  }
}

// A chain of cables: node k at (3k, 4k, 10 + k), cable k from node k to node k + 1, its length
// and initial tension 0 for the analysis to find.
void CableChain(frmPelmora& win, std::int32_t cables) {
  WriteRows(win.bvGenTbls, "NETWORK NODES", cables + 1, [](std::int32_t k) -> std::vector<Cell> {
    return {double(k), 3.0 * k, 4.0 * k, 10.0 + k};
  });
  WriteRows(win.bvGenTbls, "CABLE ELEMENTS", cables, [](std::int32_t k) -> std::vector<Cell> {
    return {double(k), double(k), double(k + 1), std::string("SP"), 0.5, 0.0, 0.0};
  });
}

// Guys of one type at elevations 10 apart around the mast, each 60 out and 80 up to its anchor.
void GuyRows(frmPelmora& win, std::int32_t guys) {
  WriteRows(win.bvGenTbls, "GUY GEOMETRY", guys, [](std::int32_t k) -> std::vector<Cell> {
    return {10.0 * k, double(k % 3 * 120), std::string("EHS"), 0.5, 60.0, 80.0, 1.0, 0.0, 5.0};
  });
}

// A program edition and the run measured in it.
struct Edition {
  const char* title;
  std::vector<std::string> programs;
  round_trip::ProjectKind kind;
  void (*tables)(frmPelmora&, std::int32_t);
  std::int64_t sizes[2];
  const char* path;
  // The run, as the user starts it.
  void (*run)(Journey&);
  // A table the run writes and its column the run fills in every row.
  const char* written;
  std::int32_t writtenColumn;
  // The tables the user has looked at before the run, so that each has its undo buffer and the
  // watch keeps the state a run's first write changes.
  bool (*looked)(const QString& table);
};

const Edition kEditions[] = {
    {"QUARVENTILOS", {"Tensavilo"}, {.edition = 2, .standard = "G", .towerType = 1, .units = "I"}, CableChain,
     {30, 300}, "network_run",
     [](Journey& j) { Journey::ClickToolbarButton(j.view(), "+Analyze Network"); }, "CABLE ELEMENTS", 6,
     [](const QString& table) { return table == "NETWORK NODES" || table == "CABLE ELEMENTS"; }},
    {"BREVANTHOLE 3", {}, {.edition = 1, .standard = "G", .towerType = 1, .units = "I"}, GuyRows, {10, 100},
     "populate", [](Journey& j) { j.RunMenu("mnuPopulateReplace"); },
     "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", 3,
     [](const QString& table) { return table.startsWith("[5_"); }},
};

constexpr std::int64_t kMostOthers = 4;

std::string Measured(std::int64_t size) { return "Measured " + std::to_string(size); }
std::string Other(std::int64_t size, std::int64_t k) { return "Other " + std::to_string(size) + " " + std::to_string(k); }

std::vector<bench::BenchProject> Projects(const Edition& e) {
  std::vector<bench::BenchProject> projects;
  for (const std::int64_t size : e.sizes) {
    const auto tables = [&e, n = static_cast<std::int32_t>(size)](frmPelmora& win) { e.tables(win, n); };
    projects.push_back({Measured(size), e.kind, 1, 0, tables});
    for (std::int64_t k = 1; k <= kMostOthers; ++k) projects.push_back({Other(size, k), e.kind, 1, 0, tables});
  }
  return projects;
}

// The program of one edition, the projects of the size open beside the measured one, and the
// measured window.
struct Session {
  explicit Session(const Edition& e) : edition(e), program(e.title, Projects(e), e.programs) {
    if (!e.programs.empty()) UseSolver(program.journey(), STAND_IN_SOLVER);
  }
  const Edition& edition;
  bench::MainWindowBench program;
  std::int64_t size = 0, others = -1;
  frmPelmora* measured = nullptr;

  // That many others open, then the measured project of that size on top.
  bool Arrange(std::int64_t projectSize, std::int64_t otherCount) {
    if (projectSize != size || otherCount != others) {
      std::vector<std::string> names;
      for (std::int64_t k = 1; k <= otherCount; ++k) names.push_back(Other(projectSize, k));
      program.KeepOpen(names);
      size = projectSize;
      others = otherCount;
      measured = program.Open(Measured(projectSize));
      if (!measured) return false;
      Journey& j = program.journey();
      for (const QString& table : j.TreeTexts(*measured))
        if (edition.looked(table)) j.PickNode(*measured, table);
      // Run once unmeasured, so that every measured run starts from the tables a run leaves.
      edition.run(j);
    }
    return measured != nullptr;
  }

  // Whether the run filled its column down to the row of the last cable or guy.
  bool Wrote() const {
    const Workbook& book = measured->bvGenTbls;
    const std::int32_t sheet = FindTblInWBook(book, edition.written);
    const std::int32_t last = book.FixedRowsOf(sheet) + static_cast<std::int32_t>(size);
    return sheet > 0 && book.NumberSRC(sheet, last, edition.writtenColumn) > 0;
  }
};

std::unique_ptr<Session> running;
bench::Ratios ratios;

// The session of the edition: one program at a time, the other edition's ended first.
Session& session(const Edition& e) {
  if (!running || &running->edition != &e) {
    running.reset();
    running = std::make_unique<Session>(e);
  }
  return *running;
}

// Arguments: the edition, its size (0 or 1), other projects open, whether the watch is linked.
void BM_UndoWatchRuns(benchmark::State& state) {
  const Edition& e = kEditions[state.range(0)];
  const std::int64_t size = e.sizes[state.range(1)], others = state.range(2);
  const bool watched = state.range(3) != 0;
  const char* variant = watched ? "watched" : "nowatch";
  const bench::Ratios::Key key{e.path, size, others, variant};
  state.SetLabel(std::string(e.path) + " " + variant);
  Session& s = session(e);
  if (!s.Arrange(size, others)) return state.SkipWithError("the measured project did not open");
  Journey& j = s.program.journey();
  double cpu = 0;
  for (auto _ : state) {
    const std::size_t told = j.Mark();
    const auto run = [&] { e.run(j); };
    // What is left of the work before is done first; what the run leaves to the event loop (the
    // watch's posted check, the window's repaints) is the run's: the user waits for both.
    QCoreApplication::processEvents();
    cpu += bench::Measured(key, [&] {
      if (watched) run();
      else bench::WithoutWatch(*s.measured, run);
      QCoreApplication::processEvents();
    });
    if (const auto messages = j.ToldSince(told); !messages.empty()) return state.SkipWithError(messages.front().c_str());
  }
  if (!s.Wrote()) return state.SkipWithError("the run wrote nothing");
  const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  ratios.Record(state, key, cpu / runs, {"nowatch"});
}

void Runs(benchmark::internal::Benchmark* b) {
  for (std::int64_t edition = 0; edition < std::ssize(kEditions); ++edition)
    for (std::int64_t size = 0; size < 2; ++size)
      for (const std::int64_t others : {std::int64_t{0}, kMostOthers})
        for (std::int64_t watched = 0; watched < 2; ++watched) b->Args({edition, size, others, watched});
  b->Unit(benchmark::kMillisecond)->Iterations(5);
}

BENCHMARK(BM_UndoWatchRuns)->Apply(Runs);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithApplication(argc, argv, [] { running.reset(); });
}
