// dlgRepSettings, "Report Settings": which inspection tables go into the inspection report and in
// which order, over the program's report settings and the print flags of one project window. The
// order and the formats are program-wide; the flags belong to the window. The "Format" tab is
// hidden when the dialog loads: its boxes carry the format settings through unchanged.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct EnvSettings;
class Prompter;
class frmPelmora;

// One row of the "Format" tab: the font-name box (its text, and the font it is shown in) and the
// size box.
struct ReportFontBox {
  std::string Text;
  std::string FontName;
  double FontSize = 0;
  bool Bold = false;
  bool Italic = false;
  std::string SizeText;
};

struct ReportTableItem {
  std::string Text;
  bool Checked = false;
};

class dlgRepSettings {
public:
  // The font family that the system shows for a family asked for; the same one by default.
  using FontResolver = std::function<std::string(const std::string&)>;

  dlgRepSettings(EnvSettings& settings, Prompter& prompter, frmPelmora& CurrForm, FontResolver appliedFont = {});

  // Load: the "Format" tab hidden, the tag "0", the controls filled.
  void Form_Load();
  void FillUpForm();
  void FillUpRepTblsList();

  // The list's item-check event: a guy table of a project that is not a guyed mast is unchecked
  // again with the refusal.
  void lstRepTbls_ItemCheck(int index, bool checked);
  void SelectItem(int index);
  // The current item one place up or down with its check state, still current; nothing at the end
  // of the list or without a current item.
  void MoveListItemUp();
  void MoveListItemDown();

  void cmdOK_Click();
  // A row of the "Format" tab takes the font chosen.
  void ChangeFont(ReportFontBox& box, const std::string& name, double size, bool bold, bool italic);

  // After OK: the controls into the program's report settings and the window's print flags.
  void BringSettingsFrom();

  frmPelmora& CurrForm;
  std::string Tag = "0";
  bool FormatTabVisible = true;
  int SelectedTab = 0;
  ReportFontBox txtTitleFont, txtHeaderFont, txtDataFont;
  std::string txtBorderWidth;
  bool chkHorGridLines = false;
  std::vector<ReportTableItem> lstRepTbls;
  int ListIndex = -1;

private:
  void fillFontBox(ReportFontBox& box, const std::string& name, std::int32_t size, bool bold, bool italic);
  void move(int by);
  bool refused(const std::string& title) const;

  EnvSettings& settings_;
  Prompter& prompter_;
  FontResolver appliedFont_;
  std::int16_t flag5_ = 0;  // the sixth print flag, passed through
};

// frmPelmora.InspectionRepSettings: the dialog on the window, shown modally by show; after OK its
// choices are taken over; Cancel and Esc change nothing.
void InspectionRepSettings(frmPelmora& win, EnvSettings& settings, Prompter& prompter,
                           const std::function<void(dlgRepSettings&)>& show,
                           dlgRepSettings::FontResolver appliedFont = {});
