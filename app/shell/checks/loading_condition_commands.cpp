/*
 * Makes loading conditions in bulk by appending one at a time and then editing the newest, whose
 * number is PrjNOfLC. The standard command collects its input first, deletes the old conditions,
 * then adds one condition per group and has RotateLoading append the turned copies. The repeat
 * command runs a similar loop with the choices from its dialog. The edits rely on the new
 * condition being the last, so nothing else may be appended between the two steps.
 */
#include "loading_condition_commands.h"

#include "error_report.h"
#include "load_case_azimuths.h"
#include "load_case_nodes.h"
#include "load_combination.h"
#include "loading_conditions.h"
#include "pelmora.h"
#include "prompter.h"
#include "rep_load.h"
#include "values_across_load_cases.h"
#include "vb_rules.h"
#include "wait_dialog.h"

#include <exception>
#include <string>
#include <vector>

namespace {

constexpr std::string_view kReplaceQuestion =
    "All current loading conditions will be deleted and replaced by the Standard Load combination.\r\n"
    "Would you like to continue?";

// A box read as a single-precision number; a text that is none is error 13.
float single(const std::string& text) { return VB::CSng(VB::CDbl(text)); }

// The values fill WindAndIce by position, so their order must follow its fields: strength before
// service, and wind, pressure, ice within each.
WindAndIce valuesOf(const frmLoadComb& form) {
  return {single(form.text[frmLoadComb::txtStrnWind]),  single(form.text[frmLoadComb::txtStrnVelPress]),
          single(form.text[frmLoadComb::txtStrnIce]),   single(form.text[frmLoadComb::txtServWind]),
          single(form.text[frmLoadComb::txtServVelPress]), single(form.text[frmLoadComb::txtServIce])};
}

// The table's rows become the one row of values; ChangeLoadRec reports its own failures.
void replaceRows(frmPelmora& win, std::int16_t n, std::string_view title, const std::vector<double>& values) {
  // Seven values give two rows of eight cells: the values fill the first row, while its last cell
  // and the whole second row stay empty.
  LoadRecRows rows(2, std::vector<std::string>(values.size() + 1));
  // Going through float first gives the cell text single-precision digits.
  for (std::size_t c = 0; c < values.size(); ++c) rows[0][c] = VB::CStr(static_cast<float>(values[c]));
  ChangeLoadRec(win, n, title, rows, {}, true, false);
}

void showStage(dlgWait& wait, std::string_view stage) {
  wait.setSecondRow(stage);
  wait.refresh();
}

}  // namespace

namespace General {

void AddStandardCombinations(LoadingConditionContext& ctx) {
  frmPelmora& win = ctx.Win;
  try {
    const std::string_view suppression = SuppressionTable(win.PrjTowerType);
    if (ctx.Prompt.ask(kReplaceQuestion, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) return;
    // The groups are worked out in full before anything is deleted, so a box that fails to convert
    // throws while the old conditions still exist.
    std::vector<CombinationGroup> groups;
    {
      frmLoadComb form;
      ctx.Dialogs.ShowLoadComb(form);
      if (!form.isGenerate) return;
      groups = StandardCombinationGroups(valuesOf(form), win.prjStandard, win.prjUnits);
    }

    ctx.Wait.show();
    ctx.Wait.setBarVisible(false);
    ctx.Wait.setSecondRowVisible(true);
    ctx.Wait.setMessage("Generating Loading Conditions. Please wait...");
    showStage(ctx.Wait, "Deleting existing loading conditions...");
    // CheckNodes has to come first, as DelSelectedLCs takes no list and works on what is selected.
    // Without a heading there is nothing to delete.
    if (TreeNode* heading = LoadCaseHeading(win.tvTables)) {
      win.CheckNodes(*heading, true);
      win.DelSelectedLCs();
    }
    for (const CombinationGroup& group : groups) {
      showStage(ctx.Wait, group.Stage);
      const std::int16_t before = win.PrjNOfLC;
      ctx.AddLoadCase();
      // An append that added nothing would have the rows written into another group's condition.
      if (win.PrjNOfLC != before + 1) break;
      const std::int16_t n = win.PrjNOfLC;
      replaceRows(win, n, "WIND LOADING", group.WindLoading);
      if (group.LoadFactors) replaceRows(win, n, "LOAD FACTORS", *group.LoadFactors);
      if (group.Suppression) replaceRows(win, n, suppression, *group.Suppression);
      // RotateLoading shows its own errors and returns nothing, so the next group is tried even
      // when copies were cut short; the count test above ends the loop if that append adds
      // nothing.
      RotateLoading(ctx, n, 11, 30);
    }
    ctx.Wait.unload();
  } catch (const std::exception& e) {
    // The wait dialog goes before the message is shown. This is also reached by errors raised
    // before the dialog was opened.
    ctx.Wait.unload();
    ctx.Prompt.tell(ErrorOf(e).description(), {}, PromptIcon::Critical);
  }
}

void RotateLoading(LoadingConditionContext& ctx, std::int16_t n, std::int16_t count, float increment) {
  frmPelmora& win = ctx.Win;
  try {
    // The angle grows although the source stays the same: with an increment of 30, copy 3 is
    // condition n turned by 90.
    float turn = increment;
    for (std::int16_t k = 1; k <= count; ++k) {
      // Every copy is made from n itself; an 801st condition is refused with its message.
      if (!win.DuplicateLoadCase(n, ctx.AddLoadCase)) return;
      ChangeWindAzi(win, win.PrjNOfLC, turn);
      SetDefaultLCTitle(win, win.PrjNOfLC);
      turn += increment;
    }
  } catch (const std::exception& e) {
    ShowStandardError(ctx.Prompt, e, "RotateLoading", CodeUnit::Module, "General");
  }
}

void RepeatLoadCase(LoadingConditionContext& ctx) {
  frmPelmora& win = ctx.Win;
  try {
    // These defaults stand when the dialog is cancelled: times stays 0 and the loop below does not
    // run.
    std::int16_t times = 0, chosen = 0;
    float step = 0;
    bool rotate = false, factors = false, defaultTitle = false;
    {
      dlgRepLoad dlg(ctx.Prompt);
      dlg.NumOfLCs = win.PrjNOfLC;
      dlg.CurLC = win.PrjCurLoadC;
      dlg.Form_Load();
      ctx.Dialogs.ShowRepLoad(dlg);
      // The choices are copied out because the dialog is destroyed at the end of this block.
      if (dlg.Confirmed()) {
        times = dlg.Copies();
        step = dlg.Increment();
        chosen = dlg.LoadCase();
        rotate = dlg.chkExtLodInc;
        factors = dlg.chkApplyLodFac;
        defaultTitle = dlg.cbDefTitle;
      }
    }
    float turn = step;
    for (std::int16_t k = 1; k <= times; ++k) {
      if (!win.DuplicateLoadCase(chosen, ctx.AddLoadCase)) return;
      const std::int16_t n = win.PrjNOfLC;
      ChangeWindAzi(win, n, turn);
      // Turning and factoring are separate choices. With factors alone the extra loads are passed
      // a turn of 0, so they are factored but keep their direction; with neither they stay as
      // duplicated.
      if (rotate)
        ChangeExtraLoadAzi(win, n, turn, factors);
      else if (factors)
        ChangeExtraLoadAzi(win, n, 0, true);
      if (defaultTitle) SetDefaultLCTitle(win, n);
      turn += step;
    }
  } catch (const std::exception& e) {
    ctx.Prompt.tell(ErrorOf(e).description(), {}, PromptIcon::Critical);
  }
}

}  // namespace General
