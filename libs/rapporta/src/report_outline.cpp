/*
 * Writes the report from top to bottom into the file that OpenRTFfile opens, with all parts
 * working on the same ReportState, so the order of the calls is the order of the pages. Graphs,
 * photos and drawings are optional and are looked up by name in their folders. An exception that
 * reaches CreateRTFfile ends the whole report and removes the partial file; otherwise CloseRTFfile
 * finishes it and decides the result.
 */
#include "report_outline.h"

#include "attachment_meta.h"
#include "file_test.h"
#include "ladrixc/ladrixc.h"
#include "report_files.h"
#include "report_messages.h"
#include "report_text.h"
#include "rtf_document.h"
#include "rtf_pictures.h"
#include "rtf_tables.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace modRTF {

namespace {

// The text has to begin with a blank: it ends the RTF control word \b, which would otherwise run
// into the first letters and be read as another word.
void Heading(ReportState& state, const char* text, int16_t size, int32_t align) {
  AddParagraphToRTFfile(state, std::string("\\b") + text + "\\b0", "FreeText", align, size);
}

// A graph page (8.33 x 10.42 inches at its 96 dots an inch) at 80 percent: with its caption and
// its note it fits the text height a reader leaves between the header and the footer.
constexpr int16_t kFigurePercent = 80;

// A figure on a page of its own: its caption, the graph and the note under it.
void Figure(ReportState& state, const std::string& caption, const std::string& path, const char* note) {
  AddPageBreak(state);
  AddParagraphToRTFfile(state, caption, "FreeText", 2, 24);
  AddParBreaks(state, 1);
  AddPictureToRTFfile(state, path, kFigurePercent);
  AddParBreaks(state, 2);
  AddParagraphToRTFfile(state, note, "FreeText", 2, 20);
}

constexpr const char* kTwistNote =
    "See Table 1, \"Verticality and Straightness\", and Table 2, \"Tower Twist\" for the numeric values.";
constexpr const char* kTensionNote = "See Table 3, \"Measured Guy Tensions\" for the numeric values.";

// Sorts the photos into 14 categories by the metadata in each picture's comment, then prints the
// categories in index order. A photo without a comment is left out; one marked for several
// categories is printed in each, with a new number each time.
void TowerPictures(ReportState& state, const std::string& folder) {
  std::array<std::vector<std::string>, 14> categories;
  for (const std::string& name : ListedFiles(folder, {}, {}, ".jpg")) {
    auto comment = PictureComment(InFolder(folder, name), true);
    if (!comment) continue;
    const AttachmentMeta meta = convertStrToMataStruct(*comment);
    for (std::size_t c = 0; c < categories.size(); ++c)
      if (meta.Categories[c] == -1) categories[c].push_back(name);
  }
  AddPageBreak(state);
  Heading(state, " Tower Pictures ", 96, 2);
  AddPageBreak(state);
  int32_t number = 0;
  for (const auto& photos : categories) {
    if (photos.empty()) continue;
    // One photo gets a table for one and two a table for two; three or more go into tables of
    // four. With 5 photos the loop makes two tables, for indexes 0 to 3 and for 4 alone, the rest
    // of the second staying without pictures.
    const int16_t perTable = photos.size() == 1 ? 1 : photos.size() == 2 ? 2 : 4;
    for (std::size_t first = 0; first < photos.size(); first += std::size_t(perTable)) {
      AddPageBreak(state);
      Array2D<int32_t> edges;
      ReportArray texts;
      setPicColumnWidth(perTable, edges, texts);
      for (std::size_t k = first; k < photos.size() && k < first + std::size_t(perTable); ++k)
        setPicToCell(perTable, int16_t(k - first + 1), texts, InFolder(folder, photos[k]), ++number);
      // Every cell left to right: a turned photo has its pixels turned.
      const Array2D<int32_t> leftToRight(texts.RowUpper(), texts.ColumnUpper());
      AddRowsToCurrTable(state, edges, texts, {0, 2, 2}, leftToRight,
                         {.style = "TableData", .freeText = {}, .useLastEdgesRow = false, .noOutline = true,
                          .rowHeight = PhotoRowHeight(perTable), .cellAlign = 2, .noBorders = true});
      AddParBreaks(state, 2);
    }
  }
}

void TowerDrawings(ReportState& state, const std::string& folder) {
  Heading(state, " Tower Drawings ", 96, 2);
  std::ifstream in(platform::ToPath(InFolder(folder, "ReportFilesList.txt")), std::ios::binary);
  std::string line;
  std::getline(in, line);
  // Binary mode keeps the carriage return of a Windows line end, which would otherwise stay on the
  // last name and keep it from matching.
  if (line.ends_with('\r')) line.pop_back();
  std::vector<std::string> selected;
  SplitText(line, ";", selected);
  auto drawing = [&](const std::string& name) {
    // The folder listings set the order of the drawings, profiles first; the list only decides
    // which of them are printed.
    if (!isStrInList(selected, name)) return;
    AddPageBreak(state);
    AddPictureToRTFfile(state, InFolder(folder, name), 43);
  };
  for (const std::string& name : ListedFiles(folder, {}, "profile", ".png")) drawing(name);
  std::vector<std::string> plans;
  if (sortOrlistanImages(plans, folder))
    for (const std::string& name : plans) drawing(name);
}

}  // namespace

bool CreateRTFfile(ReportState& state) {
  state.WhiteColorIndex = modCommon::ColorIndexOf(0xFFFFFF);
  if (OpenRTFfile(state, 1) != 0) return false;
  try {
    AddRTFDocProp(state);
    AddPrjTitleToRTFfile(state);
    AddPageBreak(state);
    Heading(state, " Data Input ", 30, 0);
    AddParBreaks(state, 1);
    for (int16_t id : {50, 51, 52}) AddTblToRTFfile(state, id);
    // Stays -1 when the store sets nothing, and then no table is added; kinds 0 to 3 select tables
    // 53 to 56, so kind 2 gives table 55.
    int16_t kind = -1;
    state.Store.ReadGuyTensBRVflag(kind);
    if (kind >= 0 && kind <= 3) AddTblToRTFfile(state, int16_t(53 + kind));
    AddPageBreak(state);
    Heading(state, " Calculated Values ", 30, 0);
    AddParBreaks(state, 1);
    for (int16_t id : state.ReportTableIds)
      if (id > 0) {
        AddTblToRTFfile(state, id);
        AddParBreaks(state, 2);
      }
    const std::string& ws = state.WorkspaceDirectory;
    const std::string figure1 = InFolder(ws, state.ReportFileName + "_verttwistdiag.png");
    if (General::FileExists(figure1)) Figure(state, "Figure 1       Verticality and Twist Graph", figure1, kTwistNote);
    const std::string figure2 = InFolder(ws, state.ReportFileName + "_stragttwistdiag.png");
    if (General::FileExists(figure2)) Figure(state, "Figure 2       Straightness and Twist Graph", figure2, kTwistNote);
    // Figures 1 and 2 keep their numbers even when their graphs are missing, so the guy tension
    // graphs start at Figure 3; both loops below share the count.
    int32_t counter = 2;
    std::vector<std::string> graphs;
    if (sortGuyTenDiag(state, graphs, ws))
      for (const std::string& name : graphs)
        Figure(state, "Figure " + std::to_string(++counter) + "       Guy Tension Graph", InFolder(ws, name), kTensionNote);
    for (const std::string& name : ListedFiles(ws, state.ReportFileName + "_guytensionprofdiag_", {}, ".png"))
      Figure(state, "Figure " + std::to_string(++counter) + "       Guy Tension Graph", InFolder(ws, name), kTensionNote);
    const std::string photos = InFolder(ws, state.ReportFileName + "_pic");
    if (modCommon::FolderExists(photos)) TowerPictures(state, photos);
    const std::string& drawings = state.OrlistanImageFolderPath;
    if (!drawings.empty() && modCommon::FolderExists(drawings) &&
        General::FileExists(InFolder(drawings, "ReportFilesList.txt")))
      TowerDrawings(state, drawings);
  } catch (const std::exception& e) {
    // The report ends unfinished: nothing half-written takes the report's place.
    modCommon::ShowError(e, "CreateRTFfile", CodeUnit::Module, "modRTF");
    // Closed before the removal, since Windows does not normally delete a file that is still open;
    // the error_code form of remove keeps a failed removal from throwing out of the handler.
    state.File.close();
    std::error_code ec;
    fs::remove(platform::ToPath(state.PartialPath), ec);
    if (state.StoreOpen) DeleteObj();
    state.StoreOpen = false;
    return false;
  }
  return CloseRTFfile(state) == 0;
}

}  // namespace modRTF
