#include "project_properties.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <span>
#include <variant>

#include "risk_coefficient.h"
#include "site_value_helpers.h"
#include "standard_names.h"
#include "text_helpers.h"
#include "vb_rules.h"

namespace {

// Which projects a row applies to, by standard and tower type.
enum class When { Always, NotH, H, SupportGH, SupportAus, SupportSuppon, A1170 };

bool Applies(When when, const std::string& standard, int towerType) {
  switch (when) {
    case When::Always: return true;
    case When::NotH: return standard != "H";
    case When::H: return standard == "H";
    case When::SupportGH: return standard == "G" || standard == "H";
    case When::SupportAus:
    case When::A1170: return standard == "A1170";
    case When::SupportSuppon: return (standard == "U" && towerType == 3) || standard == "C12" || standard == "C18";
  }
  return false;
}

using Field = std::variant<float frmPelmora::*, std::int16_t frmPelmora::*, std::int32_t frmPelmora::*,
                           bool frmPelmora::*, std::string frmPelmora::*>;

double GetNumber(const frmPelmora& win, const Field& field) {
  return std::visit(
      [&](auto member) -> double {
        using T = std::remove_cvref_t<decltype(win.*member)>;
        if constexpr (std::is_same_v<T, std::string>) return VB::Val(win.*member);
        else if constexpr (std::is_same_v<T, bool>) return (win.*member) ? -1 : 0;
        else return double(win.*member);
      },
      field);
}

// A value as its text box shows it: written as CStr writes its own type, so a Single's 0.85 reads
// "0.85" and not the digits of its double.
std::string NumberText(const frmPelmora& win, const Field& field) {
  return std::visit(
      [&](auto member) -> std::string {
        using T = std::remove_cvref_t<decltype(win.*member)>;
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) return VB::CStr(GetNumber(win, member));
        else return VB::CStr(win.*member);
      },
      field);
}

void SetNumber(frmPelmora& win, const Field& field, double value) {
  std::visit(
      [&](auto member) {
        using T = std::remove_cvref_t<decltype(win.*member)>;
        if constexpr (std::is_same_v<T, std::string>) win.*member = VB::CStr(value);
        else if constexpr (std::is_same_v<T, bool>) win.*member = value != 0;
        else if constexpr (std::is_same_v<T, float>) win.*member = float(value);
        else win.*member = T(VB::Round(value));
      },
      field);
}

// How a text box's text becomes the window's value.
enum class TextRule { Number, Rounded, Iterations, Strict, Plain };

using TextBoxOf = ControlState& (*)(dlgOpenNewPrj&);
using ListOf = DropDownList& (*)(dlgOpenNewPrj&);
using CheckOf = CheckBoxState& (*)(dlgOpenNewPrj&);
using OptionsOf = std::span<OptionState> (*)(dlgOpenNewPrj&);

struct TextBinding { TextBoxOf box; TextRule rule; };
struct ListBinding { ListOf list; int offset; };     // the value is the list position + offset
struct CheckBinding { CheckOf box; int on; };        // the value written when checked
struct OptionBinding { OptionsOf options; int first; };  // the value of the first option

struct TransferRow {
  Field field;
  std::variant<TextBinding, ListBinding, CheckBinding, OptionBinding> control;
  When fill = When::Always;
  When write = When::Always;
};

#define BOX(name) [](dlgOpenNewPrj& d) -> ControlState& { return d.name; }
#define LIST(name) [](dlgOpenNewPrj& d) -> DropDownList& { return d.name; }
#define CHECK(name) [](dlgOpenNewPrj& d) -> CheckBoxState& { return d.name; }
#define OPTIONS(name) [](dlgOpenNewPrj& d) { return std::span<OptionState>(d.name); }

using W = frmPelmora;
// In the order of the write-back: a later row for the same variable replaces an earlier one.
const TransferRow kTransfer[] = {
    {&W::PrjTrueAzim, TextBinding{BOX(Orientation.txtRot), TextRule::Number}},
    {&W::PrjNumofLegs, TextBinding{BOX(Orientation.txtFaces), TextRule::Rounded}},
    {&W::PrjKdStr, TextBinding{BOX(txtKdStr), TextRule::Number}},
    {&W::PrjKdAprt, TextBinding{BOX(txtKdAp), TextRule::Number}},
    {&W::PrjKaMax, TextBinding{BOX(txtKaMax), TextRule::Number}},
    {&W::PrjKaMaxLocked, CheckBinding{CHECK(chkkaLock), 1}},
    {&W::PrjImpFac, TextBinding{BOX(txtImporFact), TextRule::Number}},
    {&W::PrjStructureClass, ListBinding{LIST(Site.cbStrClass), 1}},
    {&W::PrjTopogCateg, ListBinding{LIST(Site.cbTopoCateg), 1}, When::NotH},
    {&W::PrjH, TextBinding{BOX(Site.txtH), TextRule::Number}, When::NotH},
    {&W::PrjTopogCateg, ListBinding{LIST(Site.cmbtopoCat222H), 1}, When::H, When::H},
    {&W::PrjTopoMethod, OptionBinding{OPTIONS(Site.optTopoMethod), 1}, When::H, When::H},
    {&W::PrjTopoL, TextBinding{BOX(Site.txtTopoL), TextRule::Strict}, When::H, When::H},
    {&W::PrjTopoX, TextBinding{BOX(Site.txtTopoX), TextRule::Strict}, When::H, When::H},
    {&W::PrjH, TextBinding{BOX(Site.txtTopoH), TextRule::Strict}, When::H, When::H},
    {&W::prjTopoWindDir, OptionBinding{OPTIONS(Site.optWindDirect), 0}, When::H, When::H},
    {&W::PrjZs, TextBinding{BOX(Site.txtZs), TextRule::Strict}, When::H, When::H},
    {&W::PrjSupportAt, ListBinding{LIST(cbSupport), 0}, When::SupportGH, When::SupportGH},
    {&W::PrjElevAtBase, TextBinding{BOX(txtElBase), TextRule::Number}, When::SupportGH, When::SupportGH},
    {&W::PrjSupportAt, ListBinding{LIST(cbAusSupportOn), 0}, When::SupportAus, When::SupportAus},
    {&W::PrjElevAtBase, TextBinding{BOX(txtAusElBase), TextRule::Number}, When::SupportAus, When::SupportAus},
    {&W::PrjSupportAt, ListBinding{LIST(cbSuppon), 0}, When::SupportSuppon, When::SupportSuppon},
    {&W::PrjElevAtBase, TextBinding{BOX(txtElevBase), TextRule::Number}, When::SupportSuppon, When::SupportSuppon},
    {&W::PrjLocation, TextBinding{BOX(txtLocation), TextRule::Plain}},
    {&W::PrjLocationId, TextBinding{BOX(txtLocationID), TextRule::Plain}},
    {&W::PrjOwner, TextBinding{BOX(txtOwner), TextRule::Plain}},
    {&W::PrjFabricator, TextBinding{BOX(txtFabricator), TextRule::Plain}},
    {&W::PrjInstaller, TextBinding{BOX(txtInstaller), TextRule::Plain}},
    {&W::PrjClient, TextBinding{BOX(txtClient), TextRule::Plain}},
    {&W::PrjWindZ, ListBinding{LIST(cbWindZ), 0}},
    {&W::PrjCyclon, CheckBinding{CHECK(chkCyclon), 1}},
    {&W::PrjReliability, ListBinding{LIST(cbRelibility), 0}},
    {&W::PrjTerrain, ListBinding{LIST(cbTerrain), 0}},
    {&W::PrjComment, TextBinding{BOX(rtxtComm), TextRule::Plain}},
    {&W::PrjDoLargeDisp, CheckBinding{CHECK(chbLargeDsp), -1}},
    {&W::PrjNOfItrs, TextBinding{BOX(txtNumOfIts), TextRule::Iterations}},
    {&W::PrjDesignTemp, TextBinding{BOX(txtDesignTemp), TextRule::Strict}},
    {&W::PrjWindonAppFlag, OptionBinding{OPTIONS(optwindflag), 0}},
    {&W::PrjConsiderKa, CheckBinding{CHECK(chkKa), 1}},
    {&W::PrjAusMlee, TextBinding{BOX(txtAusMlee), TextRule::Strict}, When::Always, When::A1170},
    {&W::PrjZs, TextBinding{BOX(txtAusE), TextRule::Strict}, When::Always, When::A1170},
    {&W::PrjAusRegion, ListBinding{LIST(cmbAusRegion), 1}, When::Always, When::A1170},
    {&W::PrjAusTerrain, ListBinding{LIST(cmbAusTerrain), 1}, When::Always, When::A1170},
    {&W::PrjTopogCateg, ListBinding{LIST(cmbAusTopoCat), 1}, When::Always, When::A1170},
};

#undef BOX
#undef LIST
#undef CHECK
#undef OPTIONS

// The one routine over the table: window to dialog when toWindow is false.
void Transfer(dlgOpenNewPrj& dlg, frmPelmora& win, bool toWindow) {
  const std::string& standard = win.prjStandard;
  for (const TransferRow& row : kTransfer) {
    if (!Applies(toWindow ? row.write : row.fill, standard, win.PrjTowerType)) continue;
    std::visit(
        [&](const auto& binding) {
          using B = std::decay_t<decltype(binding)>;
          if constexpr (std::is_same_v<B, TextBinding>) {
            ControlState& box = binding.box(dlg);
            auto* text = std::get_if<std::string frmPelmora::*>(&row.field);
            if (!toWindow) {
              box.Text = text ? win.**text : NumberText(win, row.field);
              return;
            }
            switch (binding.rule) {
              case TextRule::Plain: win.**text = box.Text; break;
              case TextRule::Number:
              case TextRule::Rounded: SetNumber(win, row.field, VB::Val(box.Text)); break;
              case TextRule::Iterations: {
                const double n = VB::Round(VB::Val(box.Text));
                SetNumber(win, row.field, n < 1 ? 30 : n);
                break;
              }
              case TextRule::Strict: SetNumber(win, row.field, VB::CDbl(box.Text)); break;
            }
          } else if constexpr (std::is_same_v<B, ListBinding>) {
            DropDownList& list = binding.list(dlg);
            if (toWindow) {
              SetNumber(win, row.field, list.ListIndex + binding.offset);
              return;
            }
            const int index = int(VB::Round(GetNumber(win, row.field))) - binding.offset;
            if (index >= -1 && index < int(list.Items.size())) list.Select(index);
          } else if constexpr (std::is_same_v<B, CheckBinding>) {
            CheckBoxState& box = binding.box(dlg);
            if (toWindow) SetNumber(win, row.field, box.Value ? binding.on : 0);
            else box.SetValue(GetNumber(win, row.field) != 0);
          } else {
            std::span<OptionState> options = binding.options(dlg);
            if (toWindow) {
              size_t chosen = options.size() - 1;  // the last option when none before it is selected
              for (size_t i = 0; i + 1 < options.size(); ++i)
                if (options[i].Value) { chosen = i; break; }
              SetNumber(win, row.field, double(chosen) + binding.first);
              return;
            }
            const int index = int(GetNumber(win, row.field)) - binding.first;
            if (index < 0 || index >= int(options.size())) return;
            for (size_t i = 0; i < options.size(); ++i) options[i].Value = int(i) == index;
          }
        },
        row.control);
  }
}

bool IsDate(const std::string& text, std::string& iso) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
  const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(unsigned(m)), std::chrono::day(unsigned(d))};
  if (!date.ok()) return false;
  iso = text;
  return true;
}

// The date written as yyyy-mm-dd; "unknown" or anything that is not a date shows today, unknown.
void FillDate(const std::string& stored, std::string& picker, std::array<OptionState, 2>& options) {
  const std::string clean = FileFunctions::CleanString(stored, false);
  std::string iso;
  const bool known = !clean.empty() && VB::InStr(clean, "unknown", VB::Compare::Text) == 0 && IsDate(clean, iso);
  if (known) picker = iso;
  options[0].Value = known;
  options[1].Value = !known;
}

std::string WriteDate(const std::string& picker, const std::array<OptionState, 2>& options) {
  return options[0].Value ? picker : "unknown";
}

float* CountyValue(frmPelmora& win, int i) {
  float* values[] = {&win.PrjV_min,  &win.PrjV_max,  &win.PrjVi_min, &win.PrjVi_max, &win.PrjTi_min,
                     &win.PrjTi_max, &win.PrjDepth, &win.PrjSS_min, &win.PrjSS_max};
  return values[i];
}

}  // namespace

void FillPrjPropertiesDialog(frmPelmora& win, dlgOpenNewPrj& dlg, Prompter& prompter) {
  dlg.Caption = "Project Properties";
  dlg.txtPrjName.Text = win.prjName;
  dlg.txtPrjName_Change();
  dlg.SetPrjFlags(win);
  dlg.frOldPrj.Visible = true;
  dlg.txtPrjTitle.Text = win.txtPrjTitle;

  dlg.cbExpCateg.Select(0);
  win.PrjExpCateg = VB::Left(win.PrjExpCateg, 1);
  dlg.cbExpCateg.SetText(win.PrjExpCateg);
  if (dlg.cbExpCateg.ListIndex < 0) dlg.cbExpCateg.Select(0);  // no such letter: the first stays

  dlg.cbUnits.Select(VB::UCase(VB::Left(win.prjUnits, 1)) == "M" ? 1 : 0);
  // Chosen as a click chooses it, so that OK is offered for the open project; the coefficients
  // that the click sets are the project's own again below.
  if (win.PrjTowerType >= 1 && win.PrjTowerType <= 3) dlg.opTowerType_Click(win.PrjTowerType);
  dlg.txtTwrType.Text = General::GetTowerTypeName(win.PrjTowerType);
  dlg.txtStandard.Text = General::GetStandardName(win.prjStandard);

  // The county inputs: the lists fill the boxes; outside the USA the project's own values.
  if (win.PrjCountyInd < 0 || win.PrjStateInd < 0) {
    dlg.Site.chbOutsideUSA.SetValue(true);
    for (int i = 0; i < 9; ++i)
      if (*CountyValue(win, i) > -1) dlg.Site.SiteValueBoxes[i].Text = VB::CStr(*CountyValue(win, i));
  } else {
    if (win.PrjStateInd < int(dlg.Site.cbState.Items.size())) dlg.Site.cbState.Select(win.PrjStateInd);
    if (win.PrjCountyInd < int(dlg.Site.cbCounty.Items.size())) dlg.Site.cbCounty.Select(win.PrjCountyInd);
  }

  if (win.prjStandard == "H") {
    const int method = win.PrjTopoMethod;
    if (method >= 1 && method <= 3)
      for (int i = 0; i < 3; ++i) dlg.Site.optTopoMethod[i].Value = i + 1 == method;
    dlg.Site.LoadTopoCateg(std::int16_t(method));
  }
  Transfer(dlg, win, false);
  // An open project's tables are not imported again.
  dlg.frFromDat.Visible = false;

  win.PrjPrevTerrain = win.PrjTerrain;
  win.prjPrevISRiskCoeff = float(General::CalcISRiskCoeeff(win.PrjWindZ, win.PrjReliability, prompter));
  FillDate(win.PrjDateBuilt, dlg.dtpDateBuilt, dlg.rbtnDateBuilt);
  FillDate(win.PrjDateMod, dlg.dtpDateModif, dlg.rbtnDateLastMod);
  const int country = [&] {
    for (size_t i = 0; i < dlg.Site.cbCountry.Items.size(); ++i)
      if (dlg.Site.cbCountry.Items[i] == win.PrjCountry) return int(i);
    return -1;
  }();
  if (country >= 0) dlg.Site.cbCountry.Select(country);
  const std::string& s = win.prjStandard;
  dlg.chkKa.Visible = s == "G" || s == "H" || s == "C12" || s == "C18";
}

void WritePrjProperties(dlgOpenNewPrj& dlg, frmPelmora& win, Prompter& prompter) {
  win.PrjExpCateg = VB::Trim(dlg.cbExpCateg.Text());
  Transfer(dlg, win, true);
  win.PrjISRiskCoeff = float(General::CalcISRiskCoeeff(win.PrjWindZ, win.PrjReliability, prompter));
  win.PrjDateBuilt = WriteDate(dlg.dtpDateBuilt, dlg.rbtnDateBuilt);
  win.PrjDateMod = WriteDate(dlg.dtpDateModif, dlg.rbtnDateLastMod);
  win.PrjCountry = dlg.Site.cbCountry.Text();
  if (dlg.Site.chbOutsideUSA.Value) {
    win.PrjState = win.PrjCounty = " ";
    win.PrjStateInd = win.PrjCountyInd = -1;
  } else {
    win.PrjState = dlg.Site.cbState.Text();
    win.PrjCounty = dlg.Site.cbCounty.Text();
    win.PrjStateInd = std::int16_t(dlg.Site.cbState.ListIndex);
    win.PrjCountyInd = std::int16_t(dlg.Site.cbCounty.ListIndex);
  }
  for (int i = 0; i < 9; ++i) *CountyValue(win, i) = General::ParseSingleOrDefault(dlg.Site.SiteValueBoxes[i].Text, -1);
  win.PrjNotes = dlg.Site.txtNotes.Text;
}

std::vector<std::string> PrjDialogValues(dlgOpenNewPrj& dlg) {
  std::vector<std::string> values;
  const auto flag = [&](bool on) { values.push_back(on ? "1" : "0"); };
  for (const TransferRow& row : kTransfer)
    std::visit(
        [&](const auto& binding) {
          using B = std::decay_t<decltype(binding)>;
          if constexpr (std::is_same_v<B, TextBinding>) values.push_back(binding.box(dlg).Text);
          else if constexpr (std::is_same_v<B, ListBinding>) values.push_back(std::to_string(binding.list(dlg).ListIndex));
          else if constexpr (std::is_same_v<B, CheckBinding>) flag(binding.box(dlg).Value);
          else
            for (const OptionState& option : binding.options(dlg)) flag(option.Value);
        },
        row.control);
  for (const std::string* box : {&dlg.txtPrjName.Text, &dlg.txtPrjTitle.Text, &dlg.dtpDateBuilt, &dlg.dtpDateModif,
                                 &dlg.Site.txtNotes.Text})
    values.push_back(*box);
  for (const DropDownList* list : {&dlg.cbUnits, &dlg.cbExpCateg, &dlg.Site.cbCountry, &dlg.Site.cbState,
                                   &dlg.Site.cbCounty})
    values.push_back(list->Text() + '|' + std::to_string(list->ListIndex));
  for (const auto* options : {&dlg.rbtnDateBuilt, &dlg.rbtnDateLastMod}) flag((*options)[0].Value);
  flag(dlg.Site.chbOutsideUSA.Value);
  for (const ControlState& box : dlg.Site.SiteValueBoxes) values.push_back(box.Text);
  return values;
}

std::vector<ControlState*> StrictBoxesWithoutNumbers(dlgOpenNewPrj& dlg, const std::string& standard, int towerType) {
  std::vector<ControlState*> boxes;
  for (const TransferRow& row : kTransfer) {
    const auto* text = std::get_if<TextBinding>(&row.control);
    if (!text || text->rule != TextRule::Strict || !Applies(row.write, standard, towerType)) continue;
    ControlState& box = text->box(dlg);
    if (!VB::IsNumeric(box.Text)) boxes.push_back(&box);
  }
  return boxes;
}
