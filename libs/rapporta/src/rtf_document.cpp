/*
 * Streams a report as RTF text while the project's data store is open, both kept in the shared
 * ReportState. OpenRTFfile must come first, as it opens the output file and the store;
 * AddRTFDocProp then writes the head and fills the style collection from which paragraphs take
 * their style numbers. Body text goes through WriteStrToRTF, and CloseRTFfile ends the document
 * and releases the store. Exceptions caught on the way become a shown message and -1, so callers
 * go by return codes.
 */
#include "rtf_document.h"

#include "file_test.h"
#include "ladrixc/ladrixc.h"
#include "project_data.h"
#include "report_messages.h"
#include "report_text.h"
#include "rtf_elements.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace modRTF {

namespace {

constexpr std::string_view kCantContinue = "Report generator can't continue.";

struct StyleRow {
  const char* name;
  int32_t number, font;
};
// The last number of each row is an entry of the font table AddRTFDocProp writes: 0 Arial, 1 table
// header, 2 table title, 3 table data, 4 free text. Renumbering either side alone would give
// styles the wrong font.
constexpr StyleRow kStyles[] = {{"MyNormal", 0, 0},  {"Head2", 1, 2},    {"TableData", 2, 3}, {"TableHeading", 3, 1},
                                {"FreeText", 4, 4},  {"MyFooter", 5, 0}, {"MyHeader", 6, 0}};

// A field of the project file as the page shows it: its first 78 characters, cleaned, escaped.
std::string FieldText(const char* field, std::size_t size) {
  // strnlen stops at the array's end, so a field that fills its array without a closing zero is
  // still read within bounds.
  std::string text(field, strnlen(field, size));
  // Cut before escaping, so the limit counts the field's own characters and never splits an escape
  // pair.
  text = text.substr(0, 78);
  modCommon::NormalizeBlanks(text);
  return EscapeRTF(text);
}

// Error 91 when no styles exist yet: AddRTFDocStyles has to run before a footer, a header or a
// paragraph is written.
int32_t StyleNumber(const ReportState& state, std::string_view name) {
  if (!state.Styles) throw VB::Error(91);
  return state.Styles->Item(name).StyleN;
}

// A row of two cells across the page, ruled above (footer) or below (header).
std::string PageRow(bool ruleAbove) {
  const std::string rule = ruleAbove ? "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrb\\brdrs\\brdrnone "
                                     : "\\clbrdrt\\brdrs\\brdrnone \\clbrdrb\\brdrs\\brdrw10 ";
  const std::string sides = "\\clbrdrl\\brdrs\\brdrnone \\clbrdrr\\brdrs\\brdrnone ";
  // \cellx gives right edges in twips from the table's left, so the cells are 8000 and 2656 wide.
  return "\\trowd\\trgaph0\\trhdr\\trrh0\\trleft0\\trpaddl110\\trpaddfl3\\trpaddr110\\trpaddfr3" + rule + sides +
         "\\cellx8000" + rule + sides + "\\cellx10656";
}

int16_t Failed(const std::exception& e, std::string_view procedure) {
  modCommon::ShowError(e, procedure, CodeUnit::Module, "modRTF");
  return -1;
}

// Closes the stream before removing its file, as some systems refuse to delete an open one. The
// error code overload keeps a file that is already gone from raising an exception.
void DropPartial(ReportState& state) {
  if (state.File.is_open()) state.File.close();
  std::error_code ec;
  if (!state.PartialPath.empty()) fs::remove(platform::ToPath(state.PartialPath), ec);
}

}  // namespace

std::string InFolder(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // Either kind of separator at the end is kept, and an empty folder gives the name alone. An
  // empty name gives the folder with its separator: "work" and "" make "work/".
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
  return path + std::string(name);
}

std::string EscapeRTF(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // For example, a{b} becomes a\{b\}; unescaped, the braces would open and close RTF groups.
    if (c == '\\' || c == '{' || c == '}') out += '\\';
    out += c;
  }
  return out;
}

int16_t OpenRTFfile(ReportState& state, int16_t mode) {
  try {
    if (state.WorkspaceDirectory.empty() || state.BRVProjectFilePath.empty()) {
      modCommon::ShowMessage("Location of the data file is not specified.\r\n" + std::string(kCantContinue));
      return -1;
    }
    if (state.ReportFileName.empty()) state.ReportFileName = "InspectionReport";
    // The name is a file of the workspace: it never names another folder.
    if (state.ReportFileName.find_first_of("/\\") != std::string::npos ||
        state.ReportFileName.find("..") != std::string::npos) {
      modCommon::ShowMessage("The report file name " + state.ReportFileName + " is not a file name of the workspace.\r\n" +
                             std::string(kCantContinue));
      return -1;
    }
    state.FilePath = InFolder(state.WorkspaceDirectory, state.ReportFileName + ".rtf");
    // In the same folder as the report, so that the rename at the close stays within one file
    // system.
    state.PartialPath = state.FilePath + ".part";
    const fs::path report = platform::ToPath(state.FilePath);
    std::error_code ec;
    // Opening for append tests write access without emptying the earlier report. Existence is
    // asked first because append would create a missing file.
    const bool locked = fs::exists(report, ec) && !std::ofstream(report, std::ios::binary | std::ios::app);
    if (mode == 1 && !locked) state.File.open(platform::ToPath(state.PartialPath), std::ios::binary | std::ios::trunc);
    if (locked || (!state.File.is_open() && errno == EACCES)) {
      modCommon::ShowMessage("The file " + state.FilePath + " could not be opened.\r\nIt may be locked by another process");
      return -1;
    }
    if (!state.File.is_open()) throw VB::Error(75);
    // Opens the document's outer group, which stays open until CloseRTFfile writes its brace.
    state.File << "{\\rtf1\r\n";
    // The store must be the process's only one and hold the whole project.
    // Both folders end in a separator: the store appends the file names to them.
    // The store opens them: they are named as the file system spells them.
    const std::string folder = platform::SystemText(InFolder(state.BrevantholeAppPath, ""));
    const std::string project = platform::SystemText(state.BRVProjectFilePath);
    const int32_t code = createCLadrix(project.c_str(), folder.c_str(), folder.c_str(), "I", 1, 0, 0, 0, "I", 0);
    // ReadPlm runs only when the store was created with code 0.
    const bool read = code == 0 && ReadPlm() == 0;
    if (!read) {
      if (code != 1) DeleteObj();
      DropPartial(state);
      modCommon::ShowMessage("The project file " + state.BRVProjectFilePath + " could not be read.\r\n" +
                             std::string(kCantContinue));
      return -1;
    }
    // Set only after the project was read, so CloseRTFfile deletes a store only if this procedure
    // left one open.
    state.StoreOpen = true;
    return 0;
  } catch (const std::exception& e) {
    DropPartial(state);
    return Failed(e, "OpenRTFfile");
  }
}

int16_t CloseRTFfile(ReportState& state) {
  try {
    WriteStrToRTF(state, "}");
    state.File.close();
    std::error_code ec;
    // Replaces an earlier report of the same name. The stream is closed first, so the buffered
    // text is in the file by then.
    fs::rename(platform::ToPath(state.PartialPath), platform::ToPath(state.FilePath), ec);
    if (state.StoreOpen) DeleteObj();
    state.StoreOpen = false;
    // Raised only now, so the store is released even when the rename failed.
    if (ec) throw VB::Error(75);
    if (state.OpenReport) state.OpenReport(state.FilePath);
    return 0;
  } catch (const std::exception& e) {
    DropPartial(state);
    return Failed(e, "CloseRTFfile");
  }
}

int16_t AddRTFDocProp(ReportState& state) {
  try {
    if (WriteStrToRTF(state, "\\ansi\\ansicpg1252\\deff0\\deflang1033\\deflangfe1033\\margl900\\margr700\\margb550"
                             "\\margt700\\footery300\\headery250") != 0)
      return -1;
    auto font = [](int n, const ReportFont& f) {
      return "{\\f" + std::to_string(n) + "\\fprq2\\fcharset0 " + f.Name + ";}";
    };
    WriteStrToRTF(state, "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}" + font(1, state.TableHeaderFont) +
                             font(2, state.TableTitleFont) + font(3, state.TableDataFont) +
                             font(4, state.FreeTextFont) + "}");
    // The order matters: styles refer to the fonts declared above, and the footer and header look
    // up their styles by name.
    AddRTFDocStyles(state);
    AddRTFDocFooter(state);
    AddRTFDocHeader(state);
    WriteStrToRTF(state, "\\viewkind1\\uc1");
    return 0;
  } catch (const std::exception& e) {
    return Failed(e, "AddRTFDocProp");
  }
}

int16_t AddRTFDocStyles(ReportState& state) {
  try {
    WriteStrToRTF(state, "{\\stylesheet ");
    // A new collection replaces that of an earlier report.
    state.Styles = std::make_unique<clsStyleCollection>();
    for (const StyleRow& s : kStyles)
      WriteStrToRTF(state, state.Styles->Add(s.number, s.name, 0, s.font, s.name).GetStyleRTF());
    WriteStrToRTF(state, "}");
    return 0;
  } catch (const std::exception& e) {
    return Failed(e, "AddRTFDocStyles");
  }
}

int16_t AddRTFDocFooter(ReportState& state) {
  try {
    // Zeroed first, so a title that is not filled in shows as empty text.
    ProjectTitleRecord title{};
    GetProjectTitle(state.Store, title);
    const std::string style = "\\s" + std::to_string(StyleNumber(state, "MyFooter"));
    // PAGE and NUMPAGES are fields, which the word processor works out; no page is counted here.
    return WriteStrToRTF(state, "{\\footer" + PageRow(true) + "\\pard\\plain\\intbl {\\pard\\plain \\f1 " +
                                    FieldText(title.title, sizeof title.title) + "}\\ql" + style + "\\cell" +
                                    "\\pard\\plain\\intbl {\\pard\\plain \\f1 { Page }  {\\field{\\*\\fldinst { PAGE }}}"
                                    " of {\\field{\\*\\fldinst { NUMPAGES }}}}\\qr" +
                                    style + "\\cell\\row}");
  } catch (const std::exception& e) {
    return Failed(e, "AddRTFDocFooter");
  }
}

int16_t AddRTFDocHeader(ReportState& state) {
  try {
    g_structures::MetaData meta{};
    GetMetaData(state.Store, meta);
    const std::string style = "\\s" + std::to_string(StyleNumber(state, "MyHeader"));
    return WriteStrToRTF(state, "{\\header \\pard\\plain " + PageRow(false) + "\\pard\\plain\\intbl {\\pard\\plain \\f1 " +
                                    FieldText(meta.client, sizeof meta.client) + "}\\ql" + style + "\\cell" +
                                    "\\pard\\plain\\intbl {\\pard\\plain \\f1  {\\field{\\*\\fldinst {  DATE }}}}\\qr" +
                                    style + "\\cell\\row}");
  } catch (const std::exception& e) {
    return Failed(e, "AddRTFDocHeader");
  }
}

// The text goes in unescaped, so it may carry RTF; plain text with braces or backslashes needs
// EscapeRTF first.
int16_t AddParagraphToRTFfile(ReportState& state, std::string_view text, std::string_view style, int32_t alignment,
                              int16_t fontSize) {
  try {
    clsRTFParagraph paragraph;
    paragraph.Align = alignment;
    paragraph.FontSize = fontSize;
    paragraph.InsertText(text);
    paragraph.Style = StyleNumber(state, style);
    return WriteStrToRTF(state, paragraph.GetRTF());
  } catch (const std::exception& e) {
    return Failed(e, "AddParagraphToRTFfile");
  }
}

int16_t AddPageBreak(ReportState& state) {
  WriteStrToRTF(state, "\\page");
  return 0;
}

int16_t AddParBreaks(ReportState& state, int32_t count) {
  // A count of zero or less writes nothing and gives 0.
  for (int32_t i = 0; i < count; ++i)
    if (WriteStrToRTF(state, "\\par") != 0) return -1;
  return 0;
}

int16_t WriteStrToRTF(ReportState& state, std::string_view text) {
  try {
    if (!state.File.is_open()) throw VB::Error(52);  // bad file name or number
    state.File << text << "\r\n";
    // A failed stream stays failed until it is opened again, so later writes give -1 too.
    if (!state.File) throw VB::Error(61);  // disk full
    return 0;
  } catch (const std::exception& e) {
    return Failed(e, "WriteStrToRTF");
  }
}

}  // namespace modRTF
