// The load-case header strips of the two panes, the gust and face-width options and the
// attachments button: what each control writes into the window's values and which run-state
// flags it clears.
#include "pelmora.h"

#include "find_tables.h"
#include "load_case_azimuths.h"
#include "load_case_workbooks.h"
#include "project_window_host.h"
#include "vb_rules.h"

#include <string>

namespace {

// Each handler turns a control's event into a write for one load case, whose entry in the per-case
// vectors sits at its number less one. The title and override handlers of both panes pass their
// own box and the other pane's to a shared routine, which copies the value across when both panes
// show the same case. Setters that call a change handler themselves first compare values, so an
// equal value ends the chain.
template <typename T>
bool hasEntry(const std::vector<T>& values, std::int16_t n) {
  // With two entries, 1 and 2 pass and 3 fails; 0 would pass the size test alone and then index
  // before the start.
  return n >= 1 && static_cast<std::size_t>(n) <= values.size();
}

}  // namespace

std::int16_t frmPelmora::MainPaneLoadCase() const { return ShownLoadCase(bkLCTbls); }
std::int16_t frmPelmora::SplitPaneLoadCase() const { return ShownLoadCase(bkLCSplit); }

void frmPelmora::MarkProjectChanged() {
  ++DataChanges;
  Flags.WasSaved = false;
  Flags.HadLoadCalc = false;
  Flags.HadAnalysisRun = false;
}

void frmPelmora::RecordTitle(const TextBox& box, std::int16_t n, bool stripVisible, TextBox& other,
                             std::int16_t otherN) {
  // Tag "0" marks a box without focus, so text the program puts in leaves the run flags alone.
  if (box.Tag == "0") return;
  MarkProjectChanged();
  if (!stripVisible || !hasEntry(LCTitles, n)) return;
  LCTitles[n - 1] = box.Text;
  // The other box is not focused, so its own change records nothing.
  if (otherN == n) other.Text = box.Text;
}

void frmPelmora::txtLoadTitle_Change() {
  RecordTitle(txtLoadTitle, MainPaneLoadCase(), frLCComps, txtLoadTitle_sp, SplitPaneLoadCase());
}
void frmPelmora::txtPrjTitle_Change() { MarkProjectChanged(); }

void frmPelmora::txtLoadTitle_sp_Change() {
  RecordTitle(txtLoadTitle_sp, SplitPaneLoadCase(), frLCComps_sp, txtLoadTitle, MainPaneLoadCase());
}

void frmPelmora::ShowDefaultTitle(TextBox& own, TextBox& other, std::int16_t otherN) {
  SetDefaultLCTitle(*this, PrjCurLoadC);
  if (!hasEntry(LCTitles, PrjCurLoadC)) return;
  own.Text = LCTitles[PrjCurLoadC - 1];
  if (otherN == PrjCurLoadC) other.Text = own.Text;
  // A new default title is a change of the project, which the close must ask about.
  MarkProjectChanged();
}

void frmPelmora::cmdTitleDefault_Click() { ShowDefaultTitle(txtLoadTitle, txtLoadTitle_sp, SplitPaneLoadCase()); }
void frmPelmora::Command3_Click() { ShowDefaultTitle(txtLoadTitle_sp, txtLoadTitle, MainPaneLoadCase()); }

void frmPelmora::RecordOverride(const CheckBox& box, std::int16_t n, bool stripVisible, CheckBox& other,
                                std::int16_t otherN) {
  MarkProjectChanged();
  if (!stripVisible || !hasEntry(LCOverrideLoads, n)) return;
  LCOverrideLoads[n - 1] = box.Value;
  // With both panes on case 2, a tick stores 1 and sets the other box, whose own click stores 1
  // again and calls back here with an equal value, which stops it.
  if (otherN == n) SetOverrideLoads(other, box.Value);
}

void frmPelmora::chkOverrideLoads_Click() {
  RecordOverride(chkOverrideLoads, MainPaneLoadCase(), frLCComps, chkOverrideLoads_sp, SplitPaneLoadCase());
}
void frmPelmora::chkOverrideLoads_sp_Click() {
  RecordOverride(chkOverrideLoads_sp, SplitPaneLoadCase(), frLCComps_sp, chkOverrideLoads, MainPaneLoadCase());
}

void frmPelmora::SetOverrideLoads(CheckBox& box, std::int16_t value) {
  // An unchanged value raises no click, which ends the mirror between the two boxes.
  if (box.Value == value) return;
  box.Value = value;
  if (&box == &chkOverrideLoads) chkOverrideLoads_Click();
  else if (&box == &chkOverrideLoads_sp) chkOverrideLoads_sp_Click();
}

void frmPelmora::txtGh_Change() {
  const std::int16_t n = MainPaneLoadCase();
  if (frLCComps && hasEntry(LCGustOption, n)) {
    // The text is reduced to a whole option number, so "1.2" is stored as 1.
    const std::int16_t option = VB::CInt(VB::Round(VB::Val(txtGh)));
    // A sheet shown with its own load case's option changes nothing.
    if (LCGustOption[n - 1] == option) return;
    LCGustOption[n - 1] = option;
  }
  MarkProjectChanged();
}

void frmPelmora::SetGustText(std::string_view text) {
  if (txtGh == text) return;
  txtGh = text;
  txtGh_Change();
}

void frmPelmora::chkBlnseTensn_Click() {
  PrjIsBalanceGuyTension = chkBlnseTensn.Value == 1 ? 1 : 0;
  // The value above is stored even for a silent change; a non-empty Tag only suppresses the
  // question.
  if (!chkBlnseTensn.Tag.empty()) return;
  const PromptAnswer answer = prompter().ask(
      "Inspections results don't match the selection. Do you want to run Inspection Results now?",
      PromptButtons::YesNo, PromptIcon::Question);
  if (answer == PromptAnswer::Yes) {
    host().CalcInspectionOutResults(false);
    return;
  }
  // Any answer but Yes puts the box back: a tick to 1 returns to 0, and the nested click stores
  // that 0 without asking again.
  SetBalanceGuyTensionsSilently(chkBlnseTensn.Value == 1 ? 0 : 1);
}

void frmPelmora::SetBalanceGuyTensionsSilently(std::int16_t value) {
  chkBlnseTensn.Tag = "NoClick";
  if (chkBlnseTensn.Value != value) {
    chkBlnseTensn.Value = value;
    chkBlnseTensn_Click();
  }
  chkBlnseTensn.Tag.clear();
}

void frmPelmora::optFW_Click(std::int16_t index) {
  // Choosing the current option again keeps the calculated results valid.
  if (PrjFWMeasure == index) return;
  PrjFWMeasure = index;
  MarkProjectChanged();
}

void frmPelmora::optGhDef_Click(std::int16_t index) {
  optGhDef = index;
  SetGustText(std::to_string(index));
  if (index != 0 || !hasEntry(bvLCTbls, PrjCurLoadC)) return;
  Workbook& book = bvLCTbls[PrjCurLoadC - 1];
  const std::int32_t sheet = FindTblInWBook(book, "LOAD FACTORS");
  if (sheet <= 0) return;
  // SetNumberRC takes no sheet, so the sheet must be selected first; it stays selected afterwards.
  book.SetSheet(sheet);
  // Column 7 of the first row below the headings: with 3 fixed rows, row 4.
  book.SetNumberRC(book.FixedRows() + 1, 7, 0);
}

void frmPelmora::cmdPrjAttach_Click() {
  cmdPrjAttach.Tag = host().ShowPicView(prjName, PrjWorkspace, cmdPrjAttach.Tag);
  SetAttachButtonPicture();
  // Attachments clear the saved flag alone, so load and analysis results stay valid.
  Flags.WasSaved = false;
}
