/*
 * Writes a save's load cases to the library one by one: title, keep flag, then the case's tables
 * through the steps object. The kind of save decides the set-up before the loop: an inspection
 * project writes one fixed case and leaves the loop nothing to do, a project save borrows the
 * project-wide workbook as one more case, and a loading file has its empty tables filled after
 * copies are taken. Both temporary changes are undone by destructors, so an exception undoes them
 * too.
 */
#include "load_case_section.h"

#include "ladrixc/ladrixc.h"
#include "load_case_workbooks.h"
#include "pelmora.h"
#include "refresh_data.h"
#include "text_helpers.h"
#include "true_azimuth.h"
#include "vb_rules.h"

#include <array>

namespace save {

namespace {

// The static load case for the time of the write: appended, and removed again on every way out.
class StaticLoadCase {
public:
  // Workbook and title are added as a pair and removed as a pair, because the write loop reads
  // both lists with the same index.
  explicit StaticLoadCase(frmPelmora& win) : win_(win) {
    win_.bvLCTbls.emplace_back().Attach(win_.bvGenTbls.Handle());
    win_.LCTitles.emplace_back(kStaticLoadCase);
  }
  ~StaticLoadCase() {
    win_.bvLCTbls.pop_back();
    win_.LCTitles.pop_back();
  }

private:
  frmPelmora& win_;
};

// The load-case workbooks and exposure choices as they were before a loading file's write.
class KeptLoadCases {
public:
  explicit KeptLoadCases(frmPelmora& win) : win_(win), value_(win.LCExpValue), formula_(win.LCExpFormulaType) {
    copies_.resize(win.bvLCTbls.size());
    for (std::size_t i = 0; i < copies_.size(); ++i) copies_[i].CopyAll(win.bvLCTbls[i].Handle());
  }
  ~KeptLoadCases() {
    // This can run while a failed save unwinds, where an exception leaving a destructor would end
    // the program, so none gets out.
    try {
      for (std::size_t i = 0; i < copies_.size() && i < win_.bvLCTbls.size(); ++i)
        win_.bvLCTbls[i].CopyAll(copies_[i].Handle());
      win_.LCExpValue = value_;
      win_.LCExpFormulaType = formula_;
      RefreshData(win_);
    } catch (...) {
    }
  }

private:
  frmPelmora& win_;
  std::vector<Workbook> copies_;
  std::array<std::int16_t, kMaxLoadCaseSlot + 1> value_, formula_;
};

// An answer other than 0 ends the save; for load case 3 the error names the place as LOAD_C3.
void check(std::int32_t rc, std::int32_t n, std::string_view what) {
  if (rc != 0)
    throw WriterError(5, "LOAD_C" + std::to_string(n),
                      std::string(what) + " of load case " + std::to_string(n) + " could not be written (code " +
                          std::to_string(rc) + ").");
}

}  // namespace

void KeepNoTitle(frmPelmora& win, std::int32_t n) {
  win.LCTitles.at(static_cast<std::size_t>(n - 1)) = kNoTitle;
  if (ShownLoadCase(win.bkLCTbls) == n) win.txtLoadTitle.Text = kNoTitle;
  if (ShownLoadCase(win.bkLCSplit) == n) win.txtLoadTitle_sp.Text = kNoTitle;
}

void WriteLoadCases(const SaveRun& run, SaveState& state, SaveSteps& steps) {
  frmPelmora& win = run.win;
  std::int32_t count = win.PrjNOfLC;
  std::optional<StaticLoadCase> appended;
  std::optional<KeptLoadCases> kept;
  if (win.PrjType != 0) {
    WriteLoadingTitle(kDefaultInspectionLoadCase);
    WriteWindLoading(AdjusttoPelmoraAzim(win, 0, run.WriteComm), 0, 0, 0, 0, 1, 1, 1, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                     1.0f, win.PrjDesignTemp, 0.01f, 1, 0, 1, 1, 0, 0);
    count = 0;
  } else if (run.WriteComm) {
    // The count is cut to the workbooks that exist before the static one is added: with 3 cases
    // and 3 workbooks it becomes 4, and case 4 is the static one.
    count = std::min<std::int32_t>(count, static_cast<std::int32_t>(win.bvLCTbls.size()));
    appended.emplace(win);
    ++count;
  } else {
    count = std::min<std::int32_t>(count, static_cast<std::int32_t>(win.bvLCTbls.size()));
    // The copies must come before the fill, or the filled tables would be put back as the
    // project's own.
    kept.emplace(win);
    steps.FillEmptyLCTblsFromGen(win);
  }
  if (static_cast<std::int32_t>(win.LCTitles.size()) < count) win.LCTitles.resize(static_cast<std::size_t>(count));
  // WriteLoadCaseTables compares n with this value to recognise the static case, so it is set
  // before the loop.
  state.lastLoadCase = count;

  for (std::int32_t n = 1; n <= count; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    // This is a reference, so a title that KeepNoTitle replaces in the project is also the one
    // written below.
    std::string& title = win.LCTitles[i];
    // Control characters clean to blanks: a title of nothing else is no title.
    if (VB::Trim(FileFunctions::CleanString(title, true)).empty()) KeepNoTitle(win, n);
    check(WriteLoadingTitle(title.c_str()), n, "The title");
    const bool isStatic = appended && n == count;
    const std::int32_t keep = !isStatic && i < win.LCOverrideLoads.size() ? win.LCOverrideLoads[i] : 0;
    check(WriteKeepELFlag(keep), n, "The keep flag");
    steps.LoadCaseTables(run, state, n, win.bvLCTbls[i]);
  }
  appended.reset();
  kept.reset();
  run.Step();
}

}  // namespace save
