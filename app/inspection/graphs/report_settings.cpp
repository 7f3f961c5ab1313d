#include "report_settings.h"

#include "pelmora.h"
#include "prompter.h"
#include "env_settings.h"
#include "vb_rules.h"

#include <array>
#include <exception>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 3> kGuyTables{"MEASURED GUY TENSIONS", "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL",
                                                     "MEASURED TURNBUCKLE GAP"};
constexpr std::string_view kRefusal = "This table can't be reported for the self-support tower project.";
constexpr std::size_t kReportTables = 5;
constexpr std::string_view kLoadedTag = "0", kOkTag = "1";

// Each step on its own: a failing one is passed over.
template <class Step> void step(Step&& s) {
  try {
    s();
  } catch (const std::exception&) {
  }
}

// A font size as a whole number, halves to the even one.
std::int32_t wholeSize(double size) { return static_cast<std::int32_t>(VB::Round(size)); }

}  // namespace

dlgRepSettings::dlgRepSettings(EnvSettings& settings, Prompter& prompter, frmPelmora& win, FontResolver appliedFont)
    : CurrForm(win), settings_(settings), prompter_(prompter), appliedFont_(std::move(appliedFont)) {
  if (!appliedFont_) appliedFont_ = [](const std::string& name) { return name; };
}

void dlgRepSettings::Form_Load() {
  FormatTabVisible = false;
  Tag = std::string(kLoadedTag);
  FillUpForm();
}

void dlgRepSettings::fillFontBox(ReportFontBox& box, const std::string& name, std::int32_t size, bool bold,
                                 bool italic) {
  box.Text = name;
  box.FontName = appliedFont_(name);
  box.FontSize = size;
  box.Bold = bold;
  box.Italic = italic;
  box.SizeText = VB::CStr(size);
}

void dlgRepSettings::FillUpForm() {
  const EnvSettings& s = settings_;
  step([&] { fillFontBox(txtHeaderFont, s.RepHeaderFontName, s.RepHeaderFontSize, s.RepHeaderFontBold, s.RepHeaderFontItalic); });
  step([&] { fillFontBox(txtDataFont, s.RepDataFontName, s.RepDataFontSize, s.RepDataFontBold, s.RepDataFontItalic); });
  step([&] {
    txtBorderWidth = VB::CStr(s.RepBorderWidth);
    chkHorGridLines = s.RepHorGridLines == 1;
  });
  FillUpRepTblsList();
  SelectedTab = 0;
}

bool dlgRepSettings::refused(const std::string& title) const {
  if (CurrForm.PrjTowerType <= 1) return false;
  for (const auto t : kGuyTables)
    if (title == t) return true;
  return false;
}

void dlgRepSettings::FillUpRepTblsList() {
  lstRepTbls.clear();
  std::array<std::int16_t, 6> flags{};
  step([&] { CurrForm.GetInspectrepTbls(flags); });
  flag5_ = flags[5];
  for (std::size_t k = 0; k < kReportTables; ++k) {
    const std::string& title = settings_.InspRepTblTitles[k];
    lstRepTbls.push_back({title, !refused(title) && flags[k] != 0});
  }
  ListIndex = 0;
}

void dlgRepSettings::lstRepTbls_ItemCheck(int index, bool checked) {
  if (index < 0 || index >= static_cast<int>(lstRepTbls.size())) return;
  ReportTableItem& item = lstRepTbls[static_cast<std::size_t>(index)];
  item.Checked = checked;
  if (checked && refused(item.Text)) {
    item.Checked = false;
    prompter_.tell(kRefusal);
  }
}

void dlgRepSettings::SelectItem(int index) {
  if (index >= -1 && index < static_cast<int>(lstRepTbls.size())) ListIndex = index;
}

void dlgRepSettings::move(int by) {
  const int to = ListIndex + by;
  if (ListIndex < 0 || to < 0 || to >= static_cast<int>(lstRepTbls.size())) return;
  const ReportTableItem item = lstRepTbls[static_cast<std::size_t>(ListIndex)];
  lstRepTbls.erase(lstRepTbls.begin() + ListIndex);
  lstRepTbls.insert(lstRepTbls.begin() + to, item);
  ListIndex = to;
}

void dlgRepSettings::MoveListItemUp() { move(-1); }
void dlgRepSettings::MoveListItemDown() { move(1); }

void dlgRepSettings::cmdOK_Click() { Tag = std::string(kOkTag); }

void dlgRepSettings::ChangeFont(ReportFontBox& box, const std::string& name, double size, bool bold, bool italic) {
  fillFontBox(box, name, wholeSize(size), bold, italic);
}

void dlgRepSettings::BringSettingsFrom() {
  EnvSettings& s = settings_;
  step([&] {
    s.RepHeaderFontName = txtHeaderFont.Text;
    s.RepHeaderFontBold = txtHeaderFont.Bold;
    s.RepHeaderFontItalic = txtHeaderFont.Italic;
    s.RepHeaderFontSize = wholeSize(txtHeaderFont.FontSize);
  });
  // The data font as the box shows it: the system's replacement for a font it does not have.
  step([&] {
    s.RepDataFontName = txtDataFont.FontName;
    s.RepDataFontBold = txtDataFont.Bold;
    s.RepDataFontItalic = txtDataFont.Italic;
    s.RepDataFontSize = wholeSize(txtDataFont.FontSize);
  });
  step([&] {
    if (VB::IsNumeric(txtBorderWidth)) s.RepBorderWidth = VB::CSng(VB::CDbl(txtBorderWidth));
  });
  s.RepHorGridLines = chkHorGridLines ? 1 : 0;
  std::array<std::int16_t, 6> flags{};
  for (std::size_t k = 0; k < kReportTables && k < lstRepTbls.size(); ++k) {
    s.InspRepTblTitles[k] = lstRepTbls[k].Text;
    flags[k] = lstRepTbls[k].Checked ? 1 : 0;
  }
  flags[5] = flag5_;
  step([&] { CurrForm.SetInspectrepTbls(flags); });
}

void InspectionRepSettings(frmPelmora& win, EnvSettings& settings, Prompter& prompter,
                           const std::function<void(dlgRepSettings&)>& show, dlgRepSettings::FontResolver appliedFont) {
  dlgRepSettings dlg(settings, prompter, win, std::move(appliedFont));
  dlg.Form_Load();
  show(dlg);
  if (VB::Val(dlg.Tag) == 1) dlg.BringSettingsFrom();
}
