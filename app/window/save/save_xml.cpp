/*
 * Collects the picture notes of the written rows into an XML document in memory and puts it over
 * the project's index at the end. Prepare must succeed first, since ready_ gates the calls that
 * follow and, once cleared by a failed step, stays clear until the next Prepare. Rows wait in
 * pendingRows_ until another table starts, document() is asked for or Finish runs; each of these
 * flushes them under the element they were collected for.
 */
#include "save_xml.h"

#include "file_test.h"
#include "pelmora.h"
#include "file_replacement.h"
#include "ladrix/file_calls.h"
#include "project_images_index.h"
#include "prompter.h"
#include "workbook.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace save {

// programFolder is copied before it is moved because programFolder_ is declared ahead of doc_;
// swapping the two members would copy from a moved-from path.
SaveXml::SaveXml(Prompter& prompter, std::filesystem::path programFolder)
    : prompter_(prompter), programFolder_(programFolder), doc_(prompter, std::move(programFolder)) {}

bool SaveXml::Prepare(const frmPelmora& win) {
  ready_ = doc_.Initialize(99) != 0;
  path_ = ProjectImages::IndexPath(win.PrjWorkspace, win.prjName);
  std::error_code ec;
  if (!ready_ || !path_ || !std::filesystem::is_directory(path_->parent_path(), ec)) return ready_ = false;
  // The template is read as text: opening the index for writing would replace it at once.
  std::ifstream in(programFolder_ / std::string(kXmlTemplateName), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  ready_ = in && doc_.OpenFromString(text.str(), false);
  if (ready_)
    ready_ = doc_.InsertNode("/structure", ProjectImages::kProjectImagesNode, win.cmdPrjAttach.Tag, "",
                             std::nullopt, 1);
  return ready_;
}

bool SaveXml::WriteXMLTableNode(const std::string& element) {
  return flush() && doc_.InsertNode("/structure", element, std::nullopt, "", std::nullopt, 1);
}

// A row's element waits with the other rows of its table, to be added with them in one go: the
// table's element is looked for once, not once a row.
bool SaveXml::WriteXMLSubChild(Workbook& book, const std::string& element, std::int32_t sheetRow,
                               std::int32_t keyRow) {
  // The flush comes before the new name is stored, as flush() files the waiting rows under
  // pendingElement_.
  if (element != pendingElement_ && !flush()) return false;
  pendingElement_ = element;
  const CellValidation* note = book.ValidationRC(sheetRow, book.MaxCol() - 1);
  pendingRows_.emplace_back(ProjectImages::RowElementName(keyRow), note && !note->Text.empty() ? note->Text : " ");
  return true;
}

bool SaveXml::flush() {
  if (pendingRows_.empty()) return true;
  const bool added = doc_.InsertNodes("/structure/" + pendingElement_, pendingRows_);
  // The rows are dropped even when the insert fails; the callers then clear ready_, so nothing is
  // saved from the incomplete document.
  pendingRows_.clear();
  return added;
}

bool SaveXml::ManageXMLData(Workbook& book, std::string_view title, std::int32_t sheetRow, std::int32_t keyRow,
                            bool firstWritten) {
  if (!ready_) return false;
  if (title != elementTitle_) {
    elementTitle_ = title;
    element_ = ProjectImages::TableElementName(title);
  }
  bool ok = !firstWritten || WriteXMLTableNode(element_);
  if (ok) ok = WriteXMLSubChild(book, element_, sheetRow, keyRow);
  return ready_ = ok;
}

bool SaveXml::Finish() {
  if (ready_) ready_ = flush();
  if (!ready_ || !path_) return false;
  // Takes away an error left by an earlier call, so the code read after a failed Save belongs to
  // that Save; 0 then gives the general wording.
  ladrix::file_calls::TakeLastError();
  if (doc_.Save(platform::FromPath(*path_))) return true;
  const int error = ladrix::file_calls::TakeLastError();
  prompter_.tell("The project was saved, but the index of its pictures was NOT saved: " +
                     (error ? platform::WriteFailureText(error) : std::string("it cannot be replaced")) + ".\r\n" +
                     platform::FromPath(*path_) + "\r\n\r\nThe picture notes of this save are not kept. Save the project again.",
                 {}, PromptIcon::Critical);
  return false;
}

const clsXML& SaveXml::document() {
  if (ready_) ready_ = flush();
  return doc_;
}

}  // namespace save
