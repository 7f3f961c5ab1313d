// The project XML of a project save: the index of the project's pictures folder, rebuilt by every
// successful project save from the picture notes of the written rows. The document is built in
// memory and written over the index only at the end of a save that succeeded (Finish), so a
// failed save leaves the index as it was.
#pragma once

#include "xml_document.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class frmPelmora;
class Workbook;

namespace save {

class SaveXml {
public:
  SaveXml(Prompter& prompter, std::filesystem::path programFolder);

  // Makes the document when the project's pictures folder exists: a copy of the template with
  // "ProjectImages" holding the attachments button's Tag. Ready only when all of it worked.
  bool Prepare(const frmPelmora& win);
  bool ready() const { return ready_; }

  // One written row: at the table's first written row its element; then the row's element
  // "row" + keyRow holding the row's picture note (the note of the cell before the comment
  // column of sheetRow; one blank when none). keyRow is the row the loader puts the record back
  // on (heading rows + the row's place among the written rows), which an empty row before it
  // does not shift. One failure ends the upkeep for the rest of the save.
  bool ManageXMLData(Workbook& book, std::string_view title, std::int32_t sheetRow, std::int32_t keyRow,
                     bool firstWritten);

  // Writes the document over the project's index when still ready; true when written. A write that
  // fails is told to the user: the project file is saved by then, its picture notes are not.
  bool Finish();
  const std::optional<std::filesystem::path>& path() const { return path_; }
  // The document with every row given so far.
  const clsXML& document();

private:
  bool WriteXMLTableNode(const std::string& element);
  bool WriteXMLSubChild(Workbook& book, const std::string& element, std::int32_t sheetRow, std::int32_t keyRow);
  bool flush();  // the rows waiting into their table's element

  Prompter& prompter_;
  std::filesystem::path programFolder_;
  clsXML doc_;
  bool ready_ = false;
  std::optional<std::filesystem::path> path_;
  // The element of the table being written, made once from its title.
  std::string elementTitle_, element_;
  std::string pendingElement_;
  std::vector<std::pair<std::string, std::string>> pendingRows_;  // of pendingElement_: names, notes
};

}  // namespace save
