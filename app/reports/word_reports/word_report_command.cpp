/*
 * Writes the Word report of a project from the table trees and workbooks of the main window.
 * GenerateTORVALEERWordReport checks the selection and the layout file, creates the document, adds
 * the opening matter and lets ReportBuild write the loads or the analysis, or both, as the view
 * buttons say. ReportBuild walks the loading conditions and passes each branch to
 * AddAllTablestoWordUnderParrent, which picks the tables. The condition number in a node's tag
 * ties the trees, the titles and the workbooks together: condition n uses workbook n - 1.
 */
#include "word_report_command.h"

#include "error_report.h"
#include "file_test.h"
#include "find_tables.h"
#include "hand_over_files.h"
#include "out_table_layout.h"
#include "pelmora.h"
#include "project_blocks.h"
#include "prompter.h"
#include "report_document.h"
#include "table_tree.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "wait_dialog.h"
#include "word_report.h"

#include <array>
#include <exception>
#include <string>
#include <string_view>

namespace {

// Word colour values (red + 256 green + 65536 blue).
constexpr std::int32_t kSectionBlue = 51 + 153 * 256 + 255 * 65536;
constexpr std::int32_t kGroupGrey = 192 + 192 * 256 + 192 * 65536;
constexpr std::int32_t kWhite = 0xFFFFFF, kBlack = 0;
// Loading conditions between the saves of a long report.
constexpr int kConditionsPerSave = 11;
// Compared with <=, so 30 iterations still print the tables and 31 bring the warning instead.
constexpr std::int32_t kMaxConvergedIterations = 30;
constexpr std::array<std::string_view, 3> kLoadingGroups{"TVQ MAST LOADINGS", "TORVALE LOADING", "MAST LOADING"};

// The whole text has to match, capitals included.
bool isLoadingGroup(std::string_view text) {
  for (std::string_view g : kLoadingGroups)
    if (g == text) return true;
  return false;
}

void section(modWordAutomation::WordReport& doc, std::string_view text) {
  doc.AddSectionHeading(text, 1, 1, true, kSectionBlue, kWhite, true);
}
// Callers pass properCase as false for loading conditions, so that their names appear as they
// stand in the tree.
void group(modWordAutomation::WordReport& doc, std::string_view text, bool properCase) {
  doc.AddSectionHeading(text, 2, 0, true, kGroupGrey, kBlack, properCase);
}

std::int16_t tagNumber(const TreeNode& node) {
  float elevation = 0;
  return General::ParseNodeTag(node.Tag, elevation);
}

// The loading conditions of a tree, none when a run left it without them.
TreeNode* firstCondition(const TableTree& tree) {
  const TreeNode* conditions = tree.Find("LOADING CONDITIONS");
  return conditions ? conditions->Child() : nullptr;
}

// Val reads a leading number, so a tag without one counts as 0 and the view as not shown.
bool viewShown(const frmPelmora& win, std::size_t button) { return VB::Val(win.btnSelTblView[button].Tag) == 1; }

// The index counts from 0. A condition number of 0 arrives here as -1 and gives error 9, as does
// one past the last workbook.
Workbook& entry(std::vector<Workbook>& books, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= books.size()) throw VB::Error(9);
  return books[static_cast<std::size_t>(index)];
}

// Writes the body of the report through the command's document and wait dialog. It holds
// references only, so the window and the command must outlive it. Exceptions that its methods do
// not catch, such as one from SaveDoc, end the whole report in the caller.
class ReportBuild {
public:
  ReportBuild(frmPelmora& win, WordReportCommand& command)
      : win_(win), command_(command), doc_(command.Tables.Doc), wait_(command.Wait) {}

  void loads() {
    doc_.AddPageBreak();
    section(doc_, "Data Input");
    wait_.setMin(1);
    wait_.setMax(30);
    wait_.setValue(1);
    // The guys of a mast are input as much as its structure: their group follows where the tree has it.
    for (const char* key : {"TOWER STRUCTURE", "APPURTENANCES", "GUY INFORMATION"}) {
      const TreeNode* node = win_.tvTables.Find(key);
      if (!node) continue;
      wait_.setValue(1);
      message("Writing " + std::string(key) + "...");
      group(doc_, key, true);
      // Input tables go in whether ticked or not, since allTables is true.
      AddAllTablestoWordUnderParrent(win_, command_, win_.tvTables, node->Index(), win_.bvGenTbls, true, true, 3);
    }
    doc_.SaveDoc();
    doc_.AddPageBreak();
    section(doc_, "Calculated Loads");
    int visited = 0;
    for (TreeNode* lc = firstCondition(win_.tvLoadsRep); lc; lc = lc->Next()) {
      group(doc_, "Loading Condition " + lc->Text, false);
      // Without a positive number in its tag, a condition gets its heading and nothing more.
      if (const std::int16_t n = tagNumber(*lc); n > 0) {
        message("Writing Loading Condition " + lc->Text);
        title(n);
        // Finds the same condition in the input tree by number, not by position, and writes all
        // its tables before the ticked ones of the results tree.
        for (TreeNode* input = firstCondition(win_.tvTables); input; input = input->Next())
          if (tagNumber(*input) == n)
            AddAllTablestoWordUnderParrent(win_, command_, win_.tvTables, input->Index(), entry(win_.bvLCTbls, n - 1),
                                           true, true, 3);
        AddAllTablestoWordUnderParrent(win_, command_, win_.tvLoadsRep, lc->Index(), entry(win_.bvLCRepTbls, n - 1),
                                       false, false, 3);
      }
      // Saves after the 11th condition, the 22nd and so on, which keeps the finished part on disk
      // during a long run.
      if (++visited % kConditionsPerSave == 0) doc_.SaveDoc();
    }
  }

  void analysis() {
    TableTree& tree = win_.tvLoadsRep;
    const TreeNode* inputNode = tree.Find("DATA INPUT");
    const std::int32_t input = inputNode ? inputNode->Index() : 0;
    // The section and its page break appear only when a table directly under the node is ticked.
    if (inputNode && isAnyTableCheckedUnderparent(win_, tree, input)) {
      doc_.AddPageBreak();
      section(doc_, "DATA INPUT");
      wait_.setValue(1);
      message("Writing DATA INPUT...");
      AddAllTablestoWordUnderParrent(win_, command_, tree, input, win_.bvRepTbls, false, false, 3);
    }
    doc_.AddPageBreak();
    section(doc_, "Results of Analysis");
    int visited = 0;
    // Keeps the last condition's number beyond the loop, where it picks the workbook of the
    // maximum results.
    std::int16_t m = 0;
    for (TreeNode* lc = firstCondition(tree); lc; lc = lc->Next()) {
      const std::int16_t n = tagNumber(*lc);
      m = n;
      if (n > 0) {
        message("Writing Loading Condition " + lc->Text);
        // Tower types other than 1 count as 0 iterations, so their tables pass the limit below.
        // The count is read at n, whereas titles and workbooks are read at n - 1.
        const std::int32_t iterations =
            win_.PrjTowerType == 1 ? win_.RepLCNOfItrs.at(static_cast<std::size_t>(n)) : 0;
        std::string heading = "Loading Condition " + lc->Text;
        if (win_.PrjTowerType == 1) heading += std::string(28, ' ') + std::to_string(iterations) + " Iterations";
        group(doc_, heading, false);
        title(n);
        if (iterations <= kMaxConvergedIterations)
          AddAllTablestoWordUnderParrent(win_, command_, tree, lc->Index(), entry(win_.bvLCRepTbls, n - 1), false,
                                         false, 3);
        else
          doc_.AddTorvaleErrorMsg();
      }
      // Condition 3 looks for the key "3TORSION RESISTORS" and reads workbook 2.
      torsionResistors(std::to_string(n) + "TORSION RESISTORS", n - 1);
      if (++visited % kConditionsPerSave == 0) doc_.SaveDoc();
    }
    TreeNode* maxima = tree.Find("MAXIMUM RESULTS");
    if (maxima && isAnyTableCheckedUnderparent(win_, tree, maxima->Index())) {
      doc_.AddPageBreak();
      message("Writing Maximum Results... ");
      section(doc_, "Maximum Results");
      // The maxima follow the conditions: when the last is number 4, the conditions use workbooks
      // 0 to 3 and the maxima workbook 4.
      AddAllTablestoWordUnderParrent(win_, command_, tree, maxima->Index(), entry(win_.bvLCRepTbls, m), false, false, 3);
    }
    // The maxima's own resistors carry the next number: after condition 4 the key starts with 5
    // and the workbook is again 4.
    torsionResistors(std::to_string(m + 1) + "TORSION RESISTORS", m);
  }

private:
  void message(const std::string& text) {
    wait_.setMessage(text);
    wait_.refresh();
  }
  void title(std::int16_t n) {
    // at() throws for a number without a title, which ends the report through the caller's catch.
    doc_.AddParagraph(FileFunctions::CleanString(win_.RepLCTitles.at(static_cast<std::size_t>(n - 1)), true));
  }
  // The torsion resistors of the group of that key, from the report workbook of that entry.
  void torsionResistors(const std::string& key, std::int32_t bookEntry) {
    TreeNode* resistors = win_.tvLoadsRep.Find(key);
    // Leaves before the workbook is asked for, so a missing group is no error even when its entry
    // would be out of range.
    if (!resistors) return;
    Workbook& book = entry(win_.bvLCRepTbls, bookEntry);
    for (TreeNode* r = resistors->Child(); r; r = r->Next()) {
      if (!isAnyTableCheckedUnderparent(win_, win_.tvLoadsRep, r->Index())) continue;
      message("Writing Torsion Resistor : " + r->Text);
      // Level 3 here and title level 4 for the tables below place them under their resistor.
      doc_.AddSectionHeading("Torsion Resistor " + r->Text + " Elevation", 3, 1, false, kSectionBlue, kBlack, true);
      AddAllTablestoWordUnderParrent(win_, command_, win_.tvLoadsRep, r->Index(), book, false, false, 4);
    }
  }

  frmPelmora& win_;
  WordReportCommand& command_;
  modWordAutomation::WordReport& doc_;
  dlgWait& wait_;
};

}  // namespace

// Tries each node as a parent, counting from 1 to Count, so a tick at any depth below a top node
// is found. After an exception, which is told, the answer is false.
bool isAnyTableSelected(frmPelmora& win, TableTree& tree) {
  try {
    for (std::int32_t k = 1; k <= tree.Count(); ++k)
      if (isAnyTableCheckedUnderparent(win, tree, k)) return true;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "isAnyTableSelected", CodeUnit::Form, "frmPelmora");
  }
  return false;
}

// Looks at direct children only; a ticked grandchild does not count. Index 0 stands for no node
// and gives false.
bool isAnyTableCheckedUnderparent(frmPelmora& win, TableTree& tree, std::int32_t index) {
  try {
    if (index == 0) return false;
    for (const TreeNode* c = tree.Item(index).Child(); c; c = c->Next())
      if (c->Checked) return true;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "isAnyTableCheckedUnderparent", CodeUnit::Form, "frmPelmora");
  }
  return false;
}

namespace {

// The node's text names the table, and its tag supplies both the loading condition and the
// elevation.
void addTable(frmPelmora& win, WordReportCommand& command, const TreeNode& node, Workbook& book, bool inputTables,
              std::int16_t titleLevel) {
  float elevation = 0;
  const std::int16_t lc = General::ParseNodeTag(node.Tag, elevation);
  AddTabletoWordReport(win, command.Tables, node.Text, book, lc, elevation, inputTables, titleLevel);
}

// The input tree nests tables under headings and under other tables (the panels under the mast
// geometry, the connections under the materials): every table of the branch goes in. A heading is
// a table too when its sheet is in the book.
void addInputBranch(frmPelmora& win, WordReportCommand& command, const TreeNode& node, Workbook& book,
                    std::int16_t titleLevel) {
  // An empty key marks a table, which goes in without a lookup; a node with a key has to be found
  // in the workbook first. The parent's table comes before those of its children.
  if (node.Key().empty() || FindTblInWBook(book, node.Text) > 0) addTable(win, command, node, book, true, titleLevel);
  for (const TreeNode* c = node.Child(); c; c = c->Next()) addInputBranch(win, command, *c, book, titleLevel);
}

}  // namespace

// Handles the direct children of the parent in tree order. allTables ignores the ticks, and
// inputTables follows each chosen child down its whole branch instead of adding just that one
// table.
void AddAllTablestoWordUnderParrent(frmPelmora& win, WordReportCommand& command, TableTree& tree, std::int32_t parent,
                                    Workbook& book, bool allTables, bool inputTables, std::int16_t titleLevel) {
  try {
    const TreeNode& node = tree.Item(parent);
    if (node.Children() == 0) return;
    command.Wait.setMax(node.Children());
    std::int32_t i = 0;
    for (const TreeNode* c = node.Child(); c; c = c->Next()) {
      // Counted before any child is skipped, so the progress reaches its maximum at the last
      // child.
      command.Wait.setValue(++i);
      // A loading group's ticked tables go in, ticked with it or alone.
      if (isLoadingGroup(c->Text)) {
        for (const TreeNode* t = c->Child(); t; t = t->Next())
          if ((allTables || t->Checked) && t->Key().empty()) addTable(win, command, *t, book, inputTables, titleLevel);
        continue;
      }
      if (!allTables && !c->Checked) continue;
      if (inputTables) {
        addInputBranch(win, command, *c, book, titleLevel);
        continue;
      }
      // The results tree's groups are written by their own steps, or not at all.
      if (!c->Key().empty()) continue;
      addTable(win, command, *c, book, false, titleLevel);
    }
  } catch (const std::exception& e) {
    // An exception ends this branch only: it is told here, and the caller goes on with the rest of
    // the report.
    ShowStandardError(win.prompter(), e, "AddAllTablestoWordUnderParrent", CodeUnit::Form, "frmPelmora");
  }
}

void GenerateTORVALEERWordReport(frmPelmora& win, WordReportCommand& command) {
  Prompter& prompter = win.prompter();
  modWordAutomation::WordReport& doc = command.Tables.Doc;
  dlgWait& wait = command.Wait;
  // Serves failures before and after the dialog is shown, hence the check that it is open.
  const auto abort = [&] {
    if (wait.isOpen()) wait.unload();
    doc.CleanMemory();
  };
  try {
    // The question looks only at ticks in the results tree. No leaves at once, with no document or
    // dialog to clean up yet.
    if (!isAnyTableSelected(win, win.tvLoadsRep) &&
        prompter.ask("No Tables Selected. Use the check box beside a table name to include it in the final "
                     "report.\r\n\r\nWould you like to continue?",
                     PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::No)
      return;
    if (!General::FileExists(command.Tables.ProgramDir + "/" + std::string(modReportTables::kLayoutFile))) {
      prompter.tell("Report can't be generated due to missing configuration file.");
      abort();
      return;
    }
    const bool loadsView = viewShown(win, 1);
    // The escaped project name keeps the document inside the workspace, as the runs that delete it.
    // Every press writes the document from the project as it is now.
    const std::string path = ProjectRunFile(win, loadsView ? kLoadsWordReport : kAnalysisWordReport);
    // The builder has told the user the reason already, so nothing is added here.
    if (doc.CreateWordDoc(path) < 0) {
      abort();
      return;
    }
    // The answers of these steps are not checked: a header or footer that fails is told about, and
    // the report goes on without it.
    doc.SetHeader(VB::Trim(win.txtPrjTitle));
    doc.SetFooter(win.prjName);
    doc.AddTableOfContents();
    wait.setMessage("Generating Report. Please wait...");
    wait.show();
    wait.refresh();
    doc.AddPageBreak();
    section(doc, "Project Information");
    AddprojectInformation(win, doc);
    ReportBuild build(win, command);
    if (loadsView) build.loads();
    if (viewShown(win, 2)) build.analysis();
    wait.setMessage("Finalizing and Saving the Generated Report. ");
    wait.setValue(wait.max());
    wait.refresh();
    // This also drops the document, so the normal path needs no CleanMemory.
    const bool saved = doc.SaveCleanDoc(path) == 0;
    wait.unload();
    // A document that was not saved whole has been told about by the builder.
    if (saved) HandOverReport(prompter, command.Open, path, true);
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "GenerateTORVALEERWordReport", CodeUnit::Form, "frmPelmora");
    abort();
  }
}
