/*
 * Sets up the window's table workbooks: it joins the project-wide workbook to its grid, fills it
 * from the catalogue and links the table workbooks to one change listener. linkedBooks_ remembers
 * the handles linked last, so that LinkTableBooks can find those that have since left the window.
 */
#include "pelmora.h"

#include "editions.h"
#include "table_lists.h"
#include "table_sheet.h"
#include "vb_rules.h"

#include <algorithm>
#include <exception>

namespace {

// The wind table's title may stand anywhere in the text, and both titles count in every edition.
bool isLoadCaseTable(const TblInfo& info) {
  return info.Title.find("ENVIRONMENTAL LOADS") != std::string::npos ||
         info.Title.find("WIND LOADING") != std::string::npos;
}

}  // namespace

frmPelmora::frmPelmora(Prompter& prompter, const CatalogueLists& catalogue)
    : prompter_(prompter), catalogue_(catalogue) {
  // Sheets added to the project-wide workbook appear in its grid.
  bvGenTbls.Attach(bkGenTbls.Handle());
}

void frmPelmora::SetTableListener(WorkbookChangeListener* listener) {
  if (listener == tableListener_) return;
  // Unlinking names the old listener, so it has to come before tableListener_ is replaced.
  for (const WorkbookHandle book : linkedBooks_) Workbook::UnlinkChangeListener(book, tableListener_);
  linkedBooks_.clear();
  tableListener_ = listener;
  LinkTableBooks();
}

void frmPelmora::LinkTableBooks() {
  if (!tableListener_) return;
  std::vector<WorkbookHandle> linked;
  linked.reserve(bvLCTbls.size() + 1);
  bvGenTbls.SetChangeListener(tableListener_);
  linked.push_back(bvGenTbls.Handle());
  for (Workbook& book : bvLCTbls) {
    book.SetChangeListener(tableListener_);
    linked.push_back(book.Handle());
  }
  // Sorted for the binary search below. After one of three load cases is deleted, four old handles
  // meet three new ones, and the one left over is unlinked.
  std::sort(linked.begin(), linked.end());
  for (const WorkbookHandle book : linkedBooks_)
    if (!std::binary_search(linked.begin(), linked.end(), book)) Workbook::UnlinkChangeListener(book, tableListener_);
  linkedBooks_ = std::move(linked);
}

void frmPelmora::SetTblNames(std::string_view standard, std::int16_t towerType, std::string_view units) {
  try {
    // Imperial by the units code: exactly "I" for A1170, in either letter case for the others.
    const bool imperial = standard == "A1170" ? units == "I" : VB::UCase(units) == "I";
    const std::string name = BaseTblInfoListName(catalogue_.EditionMode(), standard, towerType, imperial);
    if (name.empty()) return;
    const std::vector<TblInfo>& list = catalogue_.List(name);
    auto addSheet = [&](const TblInfo& info) {
      General::AddTblSheet(prompter_, bvGenTbls, info, 0, standard, 0, catalogue_.EditionMode());
    };
    std::size_t i = 0;
    for (; i < list.size() && !isLoadCaseTable(list[i]); ++i) addSheet(list[i]);
    // A list without a load-case table ends here, before the inspection tables and the change of
    // sheet.
    if (i == list.size()) return;
    if (catalogue_.EditionMode() == kInspectionEdition) {
      const auto inspection = std::min<std::size_t>(static_cast<std::size_t>(std::max(catalogue_.NumInspTbls(name), 0)), list.size());
      // With 20 tables and 3 inspection tables this adds indexes 17 to 19.
      for (std::size_t k = list.size() - inspection; k < list.size(); ++k) addSheet(list[k]);
    }
    bkGenTbls.SetSheet(2);
  } catch (const std::exception&) {
  }
}

ProjectWindowHost& frmPelmora::host() const {
  if (!host_) throw VB::Error(91);
  return *host_;
}

void frmPelmora::SetAttachButtonPicture() { cmdPrjAttach.Picture = cmdPrjAttach.Tag.empty() ? 101 : 103; }
