#pragma once
// The program as a user runs it, for benches: started through its own main window (the journeys'
// fixture, offscreen), its projects made once by the program's new-project path and saved into a
// workspace of the bench's, opened with File > Open through the project manager and closed with
// Window > Close. Beside each measured window the bench can keep other projects open, each with
// its own window and the listeners the program gives it.

#include "instruction_count.h"
#include "journey.h"
#include "round_trip_project.h"
#include "time_ratio.h"

#include "main_view.h"
#include "main_window.h"
#include "pelmora.h"
#include "project_names.h"
#include "project_manager_view.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace bench {

// A project the bench opens: made by the program's new-project path with that many load cases,
// each table filled with rows, or its tables written by `tables` where a path needs data of its
// own, and saved by the program's save.
struct BenchProject {
  std::string name;
  round_trip::ProjectKind kind;
  std::int32_t loadCases = 1;
  std::int32_t rows = 2;
  std::function<void(frmPelmora&)> tables;
};

class MainWindowBench {
public:
  // The program of that title (its edition), the projects saved into a workspace of the bench's,
  // which is made in the manager of the first activation; the first project is opened there and
  // closed again. A question the program asks is answered No (a save on closing). With outside
  // programs named, the program folder is the bench's own with the tests' stand-ins under them.
  MainWindowBench(const std::string& title, const std::vector<BenchProject>& projects,
                  const std::vector<std::string>& programs = {})
      : journey_(title, programs) {
    journey_.prompter.onPrompt = [this](const ScriptedPrompter::Prompt& p) {
      if (p.kind == ScriptedPrompter::Kind::Ask) journey_.prompter.answerQuestion(PromptAnswer::No);
    };
    std::filesystem::create_directories(workspace());
    for (const BenchProject& p : projects) {
      round_trip::RoundTripProject made(p.kind, workspace(), journey_.main().ProgramDir);
      made.MakeNew(p.loadCases);
      if (p.tables) p.tables(made.win());
      else made.Fill(p.rows, false);
      files_[p.name] = workspace() / (p.name + std::string(MRegistry::PrjFileExt(p.kind.edition).value_or(".KRX")));
      made.Save(files_[p.name]);
    }
    if (projects.empty()) return;
    const QString first = QString::fromStdString(projects.front().name);
    journey_.WhenModal<dlgProjectManagerView>(
        [this, first](dlgProjectManagerView& manager) {
          journey_.AddWorkspace(manager, "Bench", workspace());
          Journey::ShowWorkspace(manager, QString::fromStdString(workspace().filename().string()));
          Journey::ClickItem(*manager.list(), first);
          QTest::mouseClick(manager.button("OKButton"), Qt::LeftButton);
        },
        "the project manager: the bench's workspace made");
    journey_.StepsDone(120000);
    Journey::WaitUntil([this] { return journey_.Active() != nullptr; }, 120000);
    CloseActive();
  }

  Journey& journey() { return journey_; }
  std::filesystem::path workspace() const { return journey_.root() / "Bench"; }

  // The project opened from the manager (File > Open): its window, or none. With `cpu`, the
  // processor seconds from the press on the manager's OK to the window up are added to it and
  // counted as the stretch of that name: the open itself, not the manager's listing before it.
  frmPelmora* Open(const std::string& name, double* cpu = nullptr, const std::string& stretch = {}) {
    if (const auto file = files_.find(name); file == files_.end() || !std::filesystem::exists(file->second))
      return nullptr;
    std::optional<CountedStretch> counted;
    double start = 0;
    journey_.WhenModal<dlgProjectManagerView>(
        [&](dlgProjectManagerView& manager) {
          Journey::ClickItem(*manager.list(), QString::fromStdString(name));
          // What a user sees before the press, painted first: the manager with the project picked,
          // and the main window behind it as the last close left it.
          Settle();
          if (cpu) {
            start = processCpuSeconds();
            counted.emplace(stretch);
          }
          QTest::mouseClick(manager.button("OKButton"), Qt::LeftButton);
        },
        "the project manager: " + name + " opened");
    journey_.RunMenu("mnuFileOpen");
    journey_.StepsDone();
    Journey::WaitUntil([&] { return journey_.Active() && journey_.Active()->prjName == name; });
    if (cpu) {
      counted.reset();
      *cpu += processCpuSeconds() - start;
    }
    frmPelmora* win = journey_.Active();
    return win && win->prjName == name ? win : nullptr;
  }

  // The window in front closed (Window > Close), a save it asks for refused.
  void CloseActive() {
    frmPelmora* before = journey_.Active();
    if (!before) return;
    journey_.RunMenu("mnuWindowClose");
    Journey::WaitUntil([&] { return journey_.Active() != before; });
    Settle();
  }

  // Exactly the named projects open beside the measured one: the others closed, the missing opened.
  void KeepOpen(const std::vector<std::string>& names) {
    while (journey_.Active()) CloseActive();
    for (const std::string& name : names) Open(name);
  }

  // The events that are due run, the paints they post with them.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

private:

  Journey journey_;
  std::map<std::string, std::filesystem::path> files_;  // each project's file, by its name
};

// Each measured path's processor seconds a run, by (path, size, others, variant), for the ratios
// its counters show: vs_<variant> beside another variant of the same size and others,
// vs_no_others beside the same variant with no other project open, and exponent beside the same
// variant at the smaller size.
class Ratios {
public:
  using Key = std::tuple<std::string, std::int64_t, std::int64_t, std::string>;
  void Record(benchmark::State& state, const Key& key, double cpuPerRun, const std::vector<std::string>& against) {
    times_[key] = cpuPerRun;
    const auto& [path, size, others, variant] = key;
    state.counters["cpu_ms"] = cpuPerRun * 1e3;
    for (const std::string& other : against)
      if (const auto it = times_.find({path, size, others, other}); it != times_.end() && it->second > 0)
        state.counters["vs_" + other] = cpuPerRun / it->second;
    if (const auto it = times_.find({path, size, 0, variant}); others > 0 && it != times_.end() && it->second > 0)
      state.counters["vs_no_others"] = cpuPerRun / it->second;
    for (const auto& [k, t] : times_) {
      const auto& [p, s, o, v] = k;
      if (p == path && o == others && v == variant && s < size && t > 0) {
        state.counters["exponent"] = std::log(cpuPerRun / t) / std::log(static_cast<double>(size) / static_cast<double>(s));
      }
    }
  }

private:
  std::map<Key, double> times_;
};

// The name a counted stretch is dumped under: "PATH SIZE OTHERS VARIANT".
inline std::string StretchName(const Ratios::Key& key) {
  const auto& [path, size, others, variant] = key;
  return path + " " + std::to_string(size) + " " + std::to_string(others) + " " + variant;
}

// The window's undo watch unlinked while the work runs, for the variants without it.
template <typename Work>
void WithoutWatch(frmPelmora& win, Work&& work) {
  WorkbookChangeListener* watch = win.TableListener();
  win.SetTableListener(nullptr);
  work();
  win.SetTableListener(watch);
}

// Processor seconds of one stretch, counted by callgrind under scripts/bench-instructions.
template <typename Work>
double Measured(const Ratios::Key& key, Work&& work) {
  const double start = processCpuSeconds();
  {
    CountedStretch counted(StretchName(key));
    work();
  }
  return processCpuSeconds() - start;
}

// A bench's main: the application offscreen (unless a platform is named), then the benchmarks,
// then `done` (what the runs left open goes before the application).
inline int RunWithApplication(int argc, char** argv, const std::function<void()>& done) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  done();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
