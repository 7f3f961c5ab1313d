// The commands that make loading conditions in bulk in the active project window: the standard
// wind and wind-and-ice combinations replacing every condition, their turned copies, and
// repeating one condition with a growing wind azimuth.
#pragma once

#include <cstdint>
#include <functional>

class dlgRepLoad;
class frmLoadComb;
class frmPelmora;
class Prompter;
class dlgWait;

// The commands' two dialogs, shown modal over the main window; the program shows their Qt views.
class LoadingConditionDialogs {
public:
  virtual ~LoadingConditionDialogs() = default;
  // "Wind and Ice", just loaded; returns once "Done" hid it or its close box unloaded it.
  virtual void ShowLoadComb(frmLoadComb& form) = 0;
  // "Repeat Loading Case" after its Form_Load; returns once it is hidden or closed.
  virtual void ShowRepLoad(dlgRepLoad& dlg) = 0;
};

struct LoadingConditionContext {
  frmPelmora& Win;
  // frmMain.AddLoadCase on the window: load case PrjNOfLC + 1 with its workbook and tree nodes.
  std::function<void()> AddLoadCase;
  LoadingConditionDialogs& Dialogs;
  Prompter& Prompt;
  dlgWait& Wait;
};

namespace General {

// "Add Standard Combination...": after the user confirms and fills "Wind and Ice", every loading
// condition goes and the standard groups take their place, each a new condition at azimuth 0 and
// 11 copies turned by 30 to 330 degrees. A box that holds no number ends it, with its message,
// before anything is deleted; an error later keeps what was made until then.
void AddStandardCombinations(LoadingConditionContext& ctx);

// count copies of condition n appended, copy k with its wind turned by k times the increment and
// its default title. An error stops the copying with the standard message.
void RotateLoading(LoadingConditionContext& ctx, std::int16_t n, std::int16_t count, float increment);

// "&Repeat": the condition chosen in "Repeat Loading Case" copied the given number of times,
// copy k with its wind (and, when asked, its extra loadings) turned by k times the increment, the
// load factors applied to its extra loadings and its default title when asked. Cancelling adds
// nothing; an error keeps the copies made and shows its description.
void RepeatLoadCase(LoadingConditionContext& ctx);

}  // namespace General
