// The project host's commands beyond opening, saving and checking: the project set-up dialogs, the
// tower type conversion, the load-case menu, the drawing programs and reports, print and mail, the
// table list and the project manager's transfers. Each runs the real procedure of its subsystem.
#include "project_host.h"
#include "position_form_switch.h"
#include "program_export_host.h"

#include "cable_network_run.h"
#include "country_flags.h"
#include "dat_reader.h"
#include "dat_services.h"
#include "database_lookups.h"
#include "editions.h"
#include "error_display.h"
#include "export_commands.h"
#include "file_test.h"
#include "grid_edit_commands.h"
#include "guy_db_view.h"
#include "load_dif_prj_type_view.h"
#include "load_plm_file.h"
#include "loading_condition_commands.h"
#include "loading_condition_dialogs_view.h"
#include "main_window_projects.h"
#include "method_switches.h"
#include "new_project_dialog_view.h"
#include "otn_editor_view.h"
#include "pelmora_view.h"
#include "print_out.h"
#include "program_version.h"
#include "project_list.h"
#include "project_mail.h"
#include "project_manager.h"
#include "project_names.h"
#include "project_open_call.h"
#include "project_transfer.h"
#include "qt_clipboard.h"
#include "qt_text.h"
#include "report_settings_view.h"
#include "results_tree_events.h"
#include "risa_import.h"
#include "row_commands.h"
#include "run_reports.h"
#include "sort_and_repeat.h"
#include "standard_dialog_view.h"
#include "text_editor_view.h"
#include "tstower_export.h"
#include "tstower_import.h"
#include "word_report.h"
#include "word_report_command.h"
#include "panel_antennas_view.h"
#include "text_helpers.h"
#include "tower_model.h"
#include "tx_line_db_view.h"
#include "material_db_editor_view.h"
#include "unit_conversion.h"
#include "units_converter_view.h"
#include "values_across_load_cases.h"
#include "vb_rules.h"
#include "wind_load_rep_view.h"
#include "wait_dialog_view.h"
#include "workspace_commands.h"

#include <QIcon>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace {

// What the .DAT reader asks of the program: the window's own load cases, the program's checks, the
// shapes database and the error list.
class ProgramDatServices : public DatLoadServices {
public:
  // The folders are taken by value and moved in, while host and prompter stay references. An
  // instance must therefore not outlive them; LoadDATFile keeps one on its stack for a single
  // read.
  ProgramDatServices(ProjectHost& host, DatabaseFolders folders, Prompter& prompter)
      : host_(host), folders_(std::move(folders)), prompter_(prompter) {}

  void AddLoadCaseToPrj(frmPelmora& win, std::int16_t n, std::string_view standard, std::int16_t towerType,
                        std::string_view units) override {
    // The new load case goes straight to the window being filled, without the refresh that the
    // menu command for adding one performs.
    win.AddLoadCaseToPrj(n, standard, towerType, units);
  }
  bool CheckAllTbls(frmPelmora& win, bool writeLogs, bool showMessages, bool tableCheck, bool calcCheck) override {
    return host_.CheckAllTbls(win, writeLogs, showMessages, tableCheck, calcCheck);
  }
  std::int16_t GetMaterialShapeCode(std::string_view name) override { return General::GetMaterialShapeCode(folders_, name); }
  // The reader's lines name the file's line numbers that could not be placed.
  void ShowErrorList(const std::vector<std::string>& lines) override {
    // The separator goes in front of a line once there is text before it, so the message neither
    // starts nor ends with a line break: "a" and "b" give "a\r\nb". With no lines the text stays
    // empty and no message appears.
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    if (!text.empty()) prompter_.tell(text, {}, PromptIcon::Exclamation);
  }

private:
  ProjectHost& host_;
  DatabaseFolders folders_;
  Prompter& prompter_;
};

// A command whose error reaches the user as the standard message of its procedure, not the event loop.
std::function<void(frmPelmora&)> Guarded(Prompter& prompter, std::string procedure,
                                         std::function<void(frmPelmora&)> command) {
  // The returned function outlives this call, so the procedure name and the command are moved into
  // it. The prompter is held by reference and must live as long as the command tables do.
  return [&prompter, procedure = std::move(procedure), command = std::move(command)](frmPelmora& win) {
    try {
      command(win);
    } catch (const std::exception& e) {
      // Only exceptions derived from std::exception end here; anything else thrown still passes to
      // the caller. Whatever the command had changed before the throw stays changed.
      prompter.tell(ProcedureErrorText(procedure, e));
    }
  };
}

// Quick Replace and Apply To: the dialog opened for the current load case's table, shown modal;
// once confirmed, what was typed in its find grids kept in that table and its answers carried into
// the checked load cases.
void QuickReplace(QWidget* owner, Prompter& prompter, frmPelmora& win, TableCommandHost& host,
                  const std::string& title, bool applyTo) {
  // The dialog's state lives in dlg and the window on screen is only a view of it. The view has
  // its own block so that it is gone before the state is read, while dlg stays alive to the end of
  // the function.
  dlgWindLoadRep dlg(prompter);
  if (!dlg.OpenFor(win, title, applyTo)) return;
  {
    dlgWindLoadRepView view(dlg, owner);
    view.exec();
  }
  // The find grids are written back to the table before the replacement runs, so
  // QuickReplaceLCValue works on a table that already holds what was typed.
  dlg.CommitFindGrids(win, host);
  QuickReplaceAnswers answers;
  // The plain answers are copied out of the dialog one by one; the grids further down are handed
  // over by address instead.
  answers.Tag = dlg.Tag;
  answers.txtOrigTitle = dlg.txtOrigTitle;
  answers.txtReptitle = dlg.txtReptitle;
  answers.chkSetDefault = dlg.chkSetDefault;
  answers.chkMatchCase = dlg.chkMatchCase;
  answers.chkAlignWind = dlg.chkAlignWind;
  // The root first, then one node per load case in order.
  for (std::int32_t i = 2; i <= dlg.tvLoadingCon.Count(); ++i) answers.Checked.push_back(dlg.tvLoadingCon.Item(i).Checked);
  // These are pointers into dlg, not copies. They are valid only until this function returns, so
  // nothing may keep the answers after the call below.
  answers.bkWindL = &dlg.bkWindL;
  answers.bkLodFac = &dlg.bkLodFac;
  answers.bkRepTo = &dlg.bkRepTo;
  answers.bkChangeBy = &dlg.bkChangeBy;
  answers.bkrepLodFac = &dlg.bkrepLodFac;
  QuickReplaceLCValue(win, host, title, answers, applyTo);
}

}  // namespace

// The workspace now open in the main window takes precedence; the project's own workspace is used
// only when none is current. The exports, the OTN form and the TSTower command all take their
// folder from here.
std::string ProjectHost::exportFolder(const frmPelmora& win) const {
  return main_.CurWorkSpace.empty() ? win.PrjWorkspace : main_.CurWorkSpace;
}

// ---- ProjectSetupHost ----

bool ProjectHost::runSetupDialog(bool newProject, frmPelmora*& win) {
  // The stored setting is a number, while the dialog works on a bool. This local is passed in
  // through settings and compared with the stored value afterwards to see whether the user changed
  // it.
  bool considerKa = main_.env.ConsiderKa08 != 0;
  ProjectSetupSettings settings{main_.env.LastPrjStandard, main_.env.LastPrjUnits, considerKa, main_.CurWorkSpace,
                                main_.ProgramDir, main_.edition.EditionMode, main_.HelpPanelOn};
  try {
    const bool done = ::RunPrjSetupDialog(newProject, win, *this, settings, prompter_, notesWindow_);
    // The number is rewritten only when its truth value changed, so a stored -1 with the option
    // left on stays -1 instead of becoming 1. This happens whatever the dialog returned, a
    // cancelled one included.
    if (considerKa != (main_.env.ConsiderKa08 != 0)) main_.env.ConsiderKa08 = considerKa ? 1 : 0;
    // A failed import leaves a window that is no project.
    if (!done && newProject && win) {
      // The caller's pointer is cleared together with the window, because win is a reference to
      // that pointer and would otherwise refer to a discarded project. An existing project, with
      // newProject false, is never discarded here.
      DiscardProjectWindow(*win);
      win = nullptr;
    }
    return done;
  } catch (const std::exception& e) {
    // A new window that the failed set-up made does not stay behind hidden.
    if (newProject && win) {
      DiscardProjectWindow(*win);
      win = nullptr;
    }
    while (busy_ > 0) EndBusy();
    // The message comes after the loop that ends every busy state the interrupted set-up left
    // open. Otherwise the program would still count as busy while the user reads it, and
    // afterwards.
    prompter_.tell(ProcedureErrorText("RunPrjSetupDialog", e));
    return false;
  }
}

// A runner set in runStandardDialog_ takes the place of the dialog on screen; without one the
// dialog opens over the main window.
void ProjectHost::ShowStandardDialog(dlgStandard& dlg) {
  if (runStandardDialog_) runStandardDialog_(dlg);
  else RunStandardDialog(&view_, dlg);
}

// The help document is asked for at each opening, since helpDocument_ is a function that may be
// unset; the dialog then gets a null pointer.
void ProjectHost::ShowProjectDialog(dlgOpenNewPrj& dlg) {
  RunProjectDialog(&view_, dlg, helpDocument_ ? helpDocument_() : nullptr);
}

void ProjectHost::SetStandardFlag(frmPelmora& win) {
  // A cable network has no design standard, so no country's flag.
  if (main_.edition.EditionMode == kCableNetworkEdition) return;
  // Both lookups come before any drawing: without an MDI sub-window, or for a standard that yields
  // no flag, the icon stays as it was.
  QMdiSubWindow* sub = SubWindow(win);
  const auto flag = ShowStandardFlag(win.prjStandard);
  if (!sub || !flag) return;
  constexpr FlagCountry kCountries[] = {FlagCountry::UnitedStates, FlagCountry::Canada, FlagCountry::Australia,
                                        FlagCountry::India};
  QPixmap picture(30, 18);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  // Index counts from 1 and the array from 0: Index 1 draws the United States flag and Index 4
  // that of India. Index has to stay within 1 to 4, and a new country needs its entry at the
  // matching place in kCountries.
  DrawCountryFlag(painter, picture.rect(), kCountries[flag->Index - 1]);
  // The painter has to let go of the pixmap before the icon is made from it.
  painter.end();
  sub->setWindowIcon(QIcon(picture));
}

// The window keeps these flags as 16-bit numbers, so each bool becomes 1 or 0 at the same
// position. The order of the six must match on both sides.
void ProjectHost::SetInspectrepTbls(frmPelmora& win, const std::array<bool, 6>& flags) {
  std::array<std::int16_t, 6> values{};
  for (std::size_t k = 0; k < flags.size(); ++k) values[k] = flags[k] ? 1 : 0;
  win.SetInspectrepTbls(values);
}

bool ProjectHost::LoadDATFile(frmPelmora& win, const std::string& path, std::string& title,
                              const std::string& standard, const std::string& units) {
  // The services object, with its own copy of the two folders, lasts for this one read.
  ProgramDatServices services(*this, DatabaseFolders{main_.UserAppDir, main_.ProgramDir}, prompter_);
  // The reader reports through this out parameter. It starts as false, so a reader that returns
  // early without setting it counts as failed.
  bool result = false;
  ::LoadDATFile(win, services, Wait(), path, title, standard, units, 0, result);
  return result;
}

// Reads the file into a tower model that lives only for this call. What the caller gets is the
// path of the table file belonging to the import, not the model; on failure tableFile is left
// untouched.
bool ProjectHost::ReadRisaFile(const std::string& path, std::string& tableFile) {
  TowerModel model(prompter_);
  model.userAppDir = platform::ToPath(main_.UserAppDir);
  modReadRisaInput::RisaImportState state;
  // The steel grade file is a stored user setting, looked up at each import, so a changed setting
  // takes effect at the next one.
  state.steelGradeFile = platform::ToPath(registry_.GetSetting(main_.AppTitle, modReadRisaInput::kSteelGradeSection,
                                                               modReadRisaInput::kSteelGradeKey));
  std::string importErrors;
  if (!modReadRisaInput::ReadRisaFile(prompter_, model, state, main_.CurWorkSpace, path, importErrors)) return false;
  // The name is worked out from the same workspace and path that the import was given, and
  // dereferenced without a test. It therefore has to stay behind the success check.
  tableFile = platform::FromPath(*modReadRisaInput::RisaTableFile(main_.CurWorkSpace, path));
  return true;
}

// Follows the same pattern as ReadRisaFile, but needs no steel grade file or import state. A false
// return leaves tableFile as the caller had it.
bool ProjectHost::ReadTsTowerFile(const std::string& path, std::string& tableFile) {
  TowerModel model(prompter_);
  model.userAppDir = platform::ToPath(main_.UserAppDir);
  std::string importErrors;
  if (!modImportTsTowerFile::ReadTSTOWERFile(model, main_.CurWorkSpace, path, importErrors)) return false;
  tableFile = platform::FromPath(*modImportTsTowerFile::TsTowerTableFile(main_.CurWorkSpace, path));
  return true;
}

// The leading :: selects the free function; the bare name would find this member instead. The same
// holds for ChangeUnits below.
void ProjectHost::LoadNewEmptyPrj(frmPelmora& win) { ::LoadNewEmptyPrj(win, *this); }

void ProjectHost::ChangeUnits(frmPelmora& win, const std::string& units) {
  // The conversion works through the window's table commands; for a window that has none, the
  // units stay as they are.
  if (TableCommandHost* tables = TableCommands(win)) ::ChangeUnits(win, *tables, units);
}

// ---- MainWindowOrder ----

void ProjectHost::SetMainWindowTopmost(bool topmost) {
  view_.setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
  // Qt hides a window when its flags change, so it has to be shown again or the main window would
  // disappear.
  view_.show();
}

// ---- commands ----

bool ProjectHost::addLoadCase(frmPelmora& win) {
  return AddLoadCaseOfMainWindow(prompter_, *catalogue_, main_.open, *this, main_.edition.EditionMode,
                                 main_.CurWorkSpace, win);
}

// The common last step of most commands: tree and view are rebuilt, the caption is taken from the
// project name again, and the menus are set to the new state. A window without a view or
// sub-window skips that part, but the menus are still updated.
void ProjectHost::refreshWindow(frmPelmora& win) {
  if (frmPelmoraView* v = View(win)) {
    v->ShowTree();
    v->Refresh();
  }
  if (QMdiSubWindow* sub = SubWindow(win)) sub->setWindowTitle(ToQString(win.prjName));
  main_.EnableMenus();
}

void ProjectHost::addPopupCommands(MainWindowServices& services) {
  // The grid pop-up menu's own items; those it shares with the Edit menu are the main window's.
  auto& commands = services.ProjectCommands;
  // Copying the rows raises the request that the grid takes once its menu has closed.
  for (const auto& [item, request] : {std::pair{"mnuGridConvToAnt", &frmMain::isAddDatoAntDB},
                                      std::pair{"mnuGridConvToAntMnt", &frmMain::isAddDatoAntMntDB}})
    commands[item] = [this, request = request](frmPelmora&) {
      // The copy has to come first: the request raised afterwards refers to the rows then on the
      // clipboard. The request is a pointer to a member of frmMain, so one body serves both items,
      // each raising its own flag.
      main_.Perform("mnuEditCopy");
      main_.*request = true;
    };
  // Six items share one body. The function pointer is copied into each closure, because the loop's
  // own variables are gone by the time a menu item is clicked.
  for (const auto& [item, get] : {std::pair{"mnuGridVmin", &GetVminClick}, std::pair{"mnuGridVmax", &GetVmaxClick},
                                  std::pair{"mnuGridVimin", &GetViminClick}, std::pair{"mnuGridVimax", &GetVimaxClick},
                                  std::pair{"mnuGridTimin", &GetTiminClick}, std::pair{"mnuGridTimax", &GetTimaxClick}})
    commands[item] = [this, get = get](frmPelmora& win) {
      get(win);
      refreshWindow(win);
    };
  commands["mnuGridRepGuy"] = [this](frmPelmora& win) {
    RepGuyMenuClick(win, *TableCommands(win), *this);
    refreshWindow(win);
  };
  // The inspection guy tension method: from the one in use to the item's.
  for (const auto& [item, method] : {std::pair{"mnuSwing", 0}, std::pair{"mnuPulse", 1},
                                     std::pair{"mnuIntercept", 2}, std::pair{"mnuDirRead", 3}})
    commands[item] = [this, method = method](frmPelmora& win) {
      // The window still holds the old method when this is called, so both ends of the change are
      // passed: with method 0 in use, "mnuIntercept" asks for the change from 0 to 2.
      ChangeGuyTenCalcType(win, win.PrjGuyTensTblFl, static_cast<std::int16_t>(method));
      refreshWindow(win);
    };
  // The results tree's pop-up: the marks of the selected load case or table go to every one.
  commands["mnuApplyToEveryLC"] = [this](frmPelmora& win) {
    applyReportSelection(win, 1);
    if (frmPelmoraView* v = View(win)) v->Refresh();
  };
}

// The commands are put together from small wrappers: add gives error handling and the refresh,
// current supplies the load case number, and conditions and replace prepare the dialogs. A new
// load-case command should go through add, or its errors reach the event loop.
void ProjectHost::addLoadCaseCommands(MainWindowServices& services) {
  auto& commands = services.ProjectCommands;
  const auto add = [&](const char* name, const char* procedure, std::function<void(frmPelmora&)> body) {
    // The refresh is inside the guarded part and after the body. A body that throws therefore
    // skips it, and the user sees the message naming the procedure instead.
    commands[name] = Guarded(prompter_, procedure, [this, body](frmPelmora& win) {
      body(win);
      refreshWindow(win);
    });
  };
  // The commands on the current load case act only when there is one.
  const auto current = [](std::function<void(frmPelmora&, std::int16_t)> body) {
    // The current load case is read at each click, not when the command is registered. With 0 the
    // body is skipped, though the refresh that add appends still runs.
    return [body](frmPelmora& win) {
      if (const std::int16_t n = win.PrjCurLoadC; n > 0) body(win, n);
    };
  };
  add("mnuToolsAddLC", "AddLoadCase", [this](frmPelmora& win) { addLoadCase(win); });
  add("mnuToolsInsLC", "InsertLoadCase", current([](frmPelmora& win, std::int16_t n) { win.InsertLoadCase(n); }));
  // A deleted load case cannot be undone: the user confirms it first.
  add("mnuToolsDelLC", "DelLoadCaseFromPrj", current([this](frmPelmora& win, std::int16_t n) {
        const std::string question =
            "Loading condition " + VB::CStr(n) + " will be deleted.\r\nDo you want to continue?";
        // Any answer but Yes leaves the load case alone. The question shows the number, so for n =
        // 3 it begins "Loading condition 3 will be deleted."
        if (prompter_.ask(question, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes)
          win.DelLoadCaseFromPrj(n);
      }));
  // This one is not wrapped in current, because it works on the selected load cases and needs no
  // current one.
  add("mnuToolsDelSelLC", "DelSelectedLCs", [](frmPelmora& win) { win.DelSelectedLCs(); });
  add("mnuToolCopyLC", "DuplicateLoadCase", current([this](frmPelmora& win, std::int16_t n) {
        // Room for the copy is made by the callback, which runs the same addLoadCase as the menu.
        // It refers to win by reference, so it may be used only during this call.
        win.DuplicateLoadCase(n, [this, &win] { addLoadCase(win); });
      }));
  add("mnuToolsCopyInsLC", "CopyInsertLoadCase",
      current([](frmPelmora& win, std::int16_t n) { win.CopyInsertLoadCase(n); }));
  // Turns a function that works on a LoadingConditionContext into a window command. The context
  // and its dialogs are built anew at each click and end with it, so the function must not keep
  // them.
  const auto conditions = [this](void (*body)(LoadingConditionContext&)) {
    return [this, body](frmPelmora& win) {
      LoadingConditionDialogsView dialogs(&view_);
      LoadingConditionContext context{win, [this, &win] { addLoadCase(win); }, dialogs, prompter_, Wait()};
      body(context);
    };
  };
  // The title is a function, not a text, so that it is worked out at each click from the window as
  // it is then. QuickReplace uses it to find the table to open.
  const auto replace = [this](std::function<std::string(const frmPelmora&)> title, bool applyTo) {
    return [this, title, applyTo](frmPelmora& win) {
      if (TableCommandHost* tables = TableCommands(win)) QuickReplace(&view_, prompter_, win, *tables, title(win), applyTo);
    };
  };
  // Here the table is the one selected in the tree. With nothing selected the title is empty, and
  // it is left to OpenFor to accept or refuse it.
  add("mnuToolApplyTo", "QuickReplaceLCValue", replace([](const frmPelmora& win) {
        const TreeNode* node = win.tvTables.SelectedItem();
        return node ? node->Text : std::string();
      }, true));
  add("mnuToolRepWindL", "QuickReplaceLCValue", replace([](const frmPelmora&) { return std::string("WIND LOADING"); }, false));
  add("mnuToolRepSuppPrLoads", "QuickReplaceLCValue",
      replace([](const frmPelmora&) { return std::string("SUPPRESS PRINTING - LOADING CALCULATIONS"); }, false));
  add("mnuToolRepSuppPrResults", "QuickReplaceLCValue", replace([](const frmPelmora& win) {
        // The results table depends on the tower type at the moment of the click: type 2 opens the
        // self-supporting one. A type outside 1 to 3 falls back to the loading calculations table,
        // the same as the item above.
        switch (win.PrjTowerType) {
          case 1: return std::string("SUPPRESS PRINTING - GUYED");
          case 2: return std::string("SUPPRESS PRINTING - SELF SUPPORTING");
          case 3: return std::string("SUPPRESS PRINTING - ANALYSIS");
          default: return std::string("SUPPRESS PRINTING - LOADING CALCULATIONS");
        }
      }, false));
  add("mnuToolAutoStandLC", "AddStandardCombinations", conditions(&General::AddStandardCombinations));
  add("mnuToolRepLC", "RepeatLoadCase", conditions(&General::RepeatLoadCase));
}

// Adapts a body without a result to runFor, which expects a bool, by always returning true. The
// inner lambda holds body by reference, which works because it is used within the runFor call;
// commands that can fail call runFor themselves.
std::function<void(frmPelmora&)> ProjectHost::withRun(std::function<void(frmPelmora&, RunContext&)> body) {
  return [this, body](frmPelmora& win) {
    runFor(win, [&body](frmPelmora& w, RunContext& run) {
      body(w, run);
      return true;
    });
  };
}

// Two tables are filled. Entries in ProjectCommands receive the window they act on, while entries
// in Commands receive nothing and must look up the active project themselves, as they can run with
// no project open.
void ProjectHost::addRunCommands(MainWindowServices& services) {
  auto& commands = services.ProjectCommands;
  commands["mnuRunOrlistan"] = withRun([this](frmPelmora& win, RunContext& run) {
    DrawingContext drawing{run, *this};
    General::RunOrlistan(win, drawing, false);
  });
  commands["mnuRunPemberal"] = withRun([this](frmPelmora& win, RunContext& run) {
    DrawingContext drawing{run, *this};
    General::RunPemberal(win, drawing);
  });
  // The report of an extension, or the message when it is missing.
  const auto report = [this](frmPelmora& win, RunContext& run, std::string_view extension, std::string_view missing) {
    // The context bundles the run with a callback that can start the analysis itself. That
    // callback refers to run by reference, so the context must not outlive this command. The first
    // three print fields stay empty here, unlike for the table print.
    RunReportContext context{run, main_.env.TextEditorPath,
                          [&run](frmPelmora& w) { General::RunQuarventAnalysis(w, run, false, false); },
                          Print::PrintContext{{}, {}, {}, main_.AppTitle, kProgramVersion.Major,
                                              kProgramVersion.Minor, kProgramVersion.Revision}};
    General::ShowRunReport(win, context, extension, missing);
  };
  // The Word report of the report view on screen (the toolbar's "reportword").
  commands["GenerateTORVALEERWordReport"] = [this](frmPelmora& win) {
    // The document object is declared before the command that uses it and lives until the report
    // is generated. No RunContext is needed, so this command does not go through withRun.
    modWordAutomation::WordReport doc(prompter_, {.UserAppDir = main_.UserAppDir, .AppTitle = main_.AppTitle});
    WordReportCommand command{{doc, main_.ProgramDir}, Wait(), DocumentOpener};
    GenerateTORVALEERWordReport(win, command);
  };
  commands["mnuRunReport"] = withRun([report](frmPelmora& win, RunContext& run) {
    report(win, run, ".LOU", "No Results Found.Please Run 'Calculate Loads'.");
  });
  commands["mnuRunAnReport"] = withRun([this, report](frmPelmora& win, RunContext& run) {
    // The message names the command as the edition's menu shows it.
    if (main_.edition.EditionMode == 2)
      return report(win, run, ".COU", "No Results Found.Please Run 'Analyze Network'.");
    constexpr std::string_view missing = "No Results Found.Please Run 'Analyze Tower'.";
    // Three tests, each of the tower type as it is then; type 4 has no report.
    if (win.PrjTowerType == 2) report(win, run, ".MOU", missing);
    // Type 1 lands here, and so does any lower value such as 0.
    if (win.PrjTowerType < 2) report(win, run, ".GOU", missing);
    if (win.PrjTowerType == 3) report(win, run, ".POU", missing);
  });
  services.Commands["mnuEditor"] = [this] { RunEditorDialog(&view_, main_.env.TextEditorPath, prompter_); };
  for (const auto& [command, kind] : {std::pair{"mnuAntennaDB", 1}, std::pair{"mnuAntennaMountsDB", 2}})
    services.Commands[command] = [this, kind = kind] {
      // One dialog serves both databases and kind chooses between them. The folders and the active
      // project are read at each click, so changed settings apply the next time it opens.
      RunPanelAntennasDialog(&view_, prompter_,
                             {main_.UserAppDir, main_.env.UserAntennaDBDir, main_.env.UserAntMountDBDir},
                             {main_.UserAppDir, main_.ProgramDir}, main_.AppTitle, kind, view_.ActiveProject());
    };
  // The reference database editors: modal, on the sheet of the active project's units.
  using DatabaseEditor = void (*)(QWidget*, Prompter&, const std::string&, std::optional<std::string>,
                                  const CommonFunctions::AppIdentity&);
  // Makes a menu command from any editor with the DatabaseEditor signature; a further database
  // with that signature needs one more line below.
  const auto databaseEditor = [this](DatabaseEditor run) {
    return [this, run] {
      // The units stay unset when no project is active, which the editor can tell apart from any
      // real unit name.
      std::optional<std::string> units;
      if (frmPelmora* win = view_.ActiveProject()) units = win->prjUnits;
      run(&view_, prompter_, main_.UserAppDir, units,
          {kProgramVersion.Major, kProgramVersion.Minor, kProgramVersion.Revision, main_.AppTitle});
    };
  };
  services.Commands["mnuTXLineDB"] = databaseEditor(RunTxLineDbDialog);
  services.Commands["mnuGuyDB"] = databaseEditor(RunGuyDbDialog);
  services.Commands["mnuUnitConv"] = [this] { RunUnitsConverterDialog(&view_, prompter_, main_.UserAppDir); };
  // This editor also takes the shapes, so it does not fit the DatabaseEditor signature and repeats
  // the look-up of the units.
  services.Commands["mnuMatDB"] = [this] {
    std::optional<std::string> units;
    if (frmPelmora* win = view_.ActiveProject()) units = win->prjUnits;
    RunMaterialDBDialog(&view_, prompter_, main_.UserAppDir, main_.Shapes, units);
  };
}

void ProjectHost::addProjectCommands(MainWindowServices& services) {
  auto& commands = services.ProjectCommands;
  commands["mnuPrjChangeSet"] = [this](frmPelmora& win) {
    // runSetupDialog takes a reference to a pointer because it can clear it for a new project.
    // With newProject false it does not discard the window, so win can still be used in the lines
    // after it.
    frmPelmora* target = &win;
    // The flag is renewed only when the set-up was completed, while the refresh follows in either
    // case.
    if (runSetupDialog(false, target)) SetStandardFlag(win);
    refreshWindow(win);
  };
  // The tree's click shows the "APPURTENANCES" entry, which now names the other form's tables.
  commands["mnuFileAppOffset"] = [this](frmPelmora& win) {
    ConvertAppPolarOffset(win, [&win](TreeNode& node) { win.tvTables_NodeClick(node); });
    refreshWindow(win);
    main_.EnableMenus();
  };
  commands["mnuChangeTowerType"] = Guarded(prompter_, "ConvertTowerType", [this](frmPelmora& win) {
    // The conversion works with the program's project catalogue and its open projects, not just
    // this window, so it is given all of them together with this host.
    MainWindowProjects projects{prompter_, *catalogue_, main_.open, *this, main_.edition.EditionMode,
                                main_.CurWorkSpace};
    ConvertTowerTypeOfMainWindow(projects, win);
  });
  commands["mnuExpTsTower"] = Guarded(prompter_, "ExportDataToTsTower", [this](frmPelmora& win) {
    // The run carries what the export needs, including a callback by which it can open the folder
    // it wrote to. The callback returns the launcher's success to the export.
    modExportToTsTower::TsTowerExportRun run{exportFolder(win), prompter_, Wait(),
                                             [this](const std::string& folder) {
                                               return FolderLauncher.Launch(folder, true);
                                             },
                                             {main_.UserAppDir, main_.ProgramDir}};
    modExportToTsTower::ExportToTsTower(win, win.bvLCTbls, run);
  });
  const auto exportTo = [this](bool (*command)(frmPelmora&, const ExportRun&)) {
    return [this, command](frmPelmora& win) {
      // The host gets the error display as a callback, so the export can show check errors in the
      // main window's strip. It is local to the click, and the command must finish with it before
      // returning.
      ProgramExportHost host(*this, [this](frmPelmora& w) {
        ::DisplayErrors(w, kShowCheckErrors, *view_.errorStrip(), main_.UserAppDir, main_.edition.EditionDir);
      });
      command(win, {host, prompter_, exportFolder(win)});
    };
  };
  // A lambda stands here because ExportToPLM can take a third argument, and a function pointer
  // does not carry default arguments. ExportToDAT has exactly the expected signature and is passed
  // directly.
  commands["mnuExportPLM"] = exportTo([](frmPelmora& win, const ExportRun& run) { return ExportToPLM(win, run); });
  commands["mnuExportDAT"] = exportTo(&ExportToDAT);
  commands["mnuOTN"] = [this](frmPelmora& win) {
    QtClipboard clipboard;
    // CreateOTN prepares the form and calls back to have it shown. The view is modal, so the
    // form's state is final when the callback returns.
    CreateOTN(win, prompter_, clipboard, exportFolder(win), [this](frmOTN& form) {
      frmOTNView view(form, &view_);
      view.exec();
    });
  };
  commands["mnuFilePrint"] = Guarded(prompter_, "PrintTablesToEditor", [this](frmPelmora& win) {
    const Print::PrintContext context{main_.UserAppDir, win.txtPrjTitle, win.prjName, main_.AppTitle,
                                      kProgramVersion.Major, kProgramVersion.Minor, kProgramVersion.Revision};
    PrintTablesOfMainWindow(&view_, prompter_, main_.env.TextEditorPath, context, win);
  });
  const auto send = [this](std::string kind) {
    return [this, kind](frmPelmora& win) {
      // The open window is passed along with the kind of mail, in contrast to the project
      // manager's Send, which passes a null window and names the project by folder and name.
      CommonFunctions::SendPrjWindowByEmail(prompter_, *mail_, {main_.UserAppDir, main_.env.UserAntennaDBDir,
                                                                main_.env.UserAntMountDBDir},
                                            win, kind, main_.CurWorkSpace);
    };
  };
  commands["mnuInspRepSettings"] = [this](frmPelmora& win) { RunInspectionRepSettings(&view_, win, main_.env, prompter_); };
  commands["mnuFileSend"] = send("Project");
  commands["mnuHelpRepError"] = send("Help");
  commands["mnuViewTableList"] = [this](frmPelmora& win) {
    // The reference points into the main window's menu state, so flipping Checked changes it in
    // place. The window keeps its own copy in ViewTblList.
    MenuItemState& item = main_.menus.Item("mnuViewTableList");
    item.Checked = !item.Checked;
    win.ViewTblList = item.Checked;
    if (frmPelmoraView* v = View(win)) {
      // The tree and its splitter are shown or hidden together. SetSize has to follow, as the
      // layout depends on which of them is visible.
      v->SetControlVisible("tvTables", item.Checked);
      v->SetControlVisible("picSplit", item.Checked);
      v->SetSize();
      v->Refresh();
    }
    // The changed tick reaches the menu on screen only through this call, which also runs when the
    // window has no view.
    view_.ApplyMenuState(main_.menus);
  };
}

void ProjectHost::addManagerServices() {
  ProjectManagerServices& manager = main_.ManagerServices;
  manager.LoadDifPrjType = [this](const std::string& name, const std::string& folder, std::int32_t srcKind,
                                  std::int32_t newKind) {
    return mWorkspace::LoadDifPrjType(&view_, prompter_, name, folder, srcKind, newKind);
  };
  manager.Export = [](dlgProjectManager& d) {
    // With no project selected the command does nothing. The folder is the one whose list is on
    // screen, taken from the label's tag.
    if (const ProjectListItem* item = d.SelectedItem())
      ProjectTransfer::ExportPrj(d.prompter(), d.lblViewingWrkSpc.Tag, {item->Text, item->KindText()});
  };
  manager.Import = [this](dlgProjectManager& d) {
    const TreeNode* node = d.tvWorkSpaces.SelectedItem();
    // Group nodes in the tree are no folders, so an import needs a real workspace node selected.
    if (!node || ProjectTransfer::IsGroupTag(node->Tag)) return;
    const std::string folder = node->Tag;
    const std::int16_t edition = main_.edition.EditionMode;
    const MetaDataFolders folders{main_.UserAppDir, main_.ProgramDir};
    // Tells the import whether a file can be read as a project of this edition: edition 2 has its
    // own reader. A status of 0 or more is accepted and a negative one refused.
    const auto readable = [edition, folders](const std::string& file) {
      return (edition == 2 ? ReadQuarventMetaData(folders, file) : ReadPrjMetaData(folders, file)).Status >= 0;
    };
    const auto imported = ProjectTransfer::ImportPrj(d.prompter(), main_.AppTitle,
                                                     MRegistry::PrjFileExt(edition).value_or(".KRX"), folder, readable);
    // The list is reloaded only when the import went into the workspace on view; for another
    // folder it would show nothing new.
    if (!imported || folder != d.ViewingWrkSpc) return;
    // The list read again shows the imported project with its columns; it is selected.
    d.LoadPrjLst(d.ViewingWrkSpc);
    // This list counts from 0, unlike the tree items, which count from 1. It is searched by name
    // after the reload, because positions from before no longer apply.
    for (std::size_t k = 0; k < d.lstProjects.Items.size(); ++k)
      if (d.lstProjects.Items[k].Text == imported->PrjName) d.SelectItem(k);
  };
  manager.Send = [this](dlgProjectManager& d) {
    // The null window tells the mail function that the project is not taken from an open window,
    // so the workspace folder and project name identify it.
    if (const ProjectListItem* item = d.SelectedItem())
      CommonFunctions::SendProjectByEmail(d.prompter(), *mail_, {main_.UserAppDir, main_.env.UserAntennaDBDir,
                                                                 main_.env.UserAntMountDBDir},
                                          nullptr, "Project", d.lblViewingWrkSpc.Tag, item->Text);
  };
}
