// The attachment folder of a project: files brought into it (pictures as described 800-pixel
// JPEG files), the description strings in the pictures' comments, the descriptions index
// pictures.XML and the drawing selection file of the inspection report. These are the storage
// procedures of the attachments window; they trap their errors and show the standard message
// naming the window.
#pragma once

#include "prompter.h"
#include "xml_document.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parsed description string: where the picture came from, the user's description, and one
// value a report category (-1 listed); slot 14 belongs to no category.
struct AttachmentMeta {
  std::string SourcePath;
  std::string Description;
  std::array<std::int16_t, 15> Categories{};
};

// The report categories, in the order of the category list and of the slots.
inline constexpr std::size_t kReportCategoryCount = 14;
using CategoryTicks = std::array<bool, kReportCategoryCount>;

inline constexpr std::string_view kReportFilesList = "ReportFilesList.txt";

class AttachmentStore {
public:
  AttachmentStore(Prompter& prompter, std::filesystem::path programFolder);

  // The attachment folder: the picture path when given, else workspace / escaped project name +
  // "_pic"; without a trailing separator. Nothing when neither is given, or when the folder would
  // lie outside the workspace.
  static std::optional<std::string> AttachmentFolder(std::string_view picPath, std::string_view workspace,
                                                     std::string_view projectName);

  // The folder the procedures work in (AttachmentFolder).
  std::string PicFolder;

  // The text split at every delimiter, empty pieces included; with folderFirst the first of
  // several pieces is the folder of the others; with keepExisting only the elements whose base
  // name has a file in PicFolder stay. An error gives an empty list.
  std::vector<std::string> StripItem(std::string_view text, std::string_view delimiter, bool keepExisting,
                                     bool folderFirst);

  // Brings each file into PicFolder and puts its new path in the list: a picture as an 800-pixel
  // wide JPEG under the next free base name, with its origin in its description; another file as
  // it is, under the next free name when its own is taken. Progress (index, last index) is
  // reported for a list of several, and (-1, -1) at the end. A failing file operation is
  // reported and leaves the rest of the list as it was.
  using Progress = std::function<void(int index, int last)>;
  void CopytoLocal(std::vector<std::string>& list, const Progress& progress = {});

  // The description string read; an empty string becomes " ; ; " in the caller's variable too. A
  // string of one field is its source with an empty description.
  AttachmentMeta convertStrToMataStruct(std::string& text);
  std::string convertMetaStructToStr(const AttachmentMeta& meta);
  // Field 0 or 1 of the string set to the value (an empty string is " ; " first).
  void SetMetaBlock(std::string& text, std::int16_t field, std::string_view value);

  // Rewrites the comment of a JPEG attachment with the category ticks (slot 14 kept) and, when
  // given, the description; a file that is not a JPEG is left alone. Throws on failure.
  void SaveMetaToPicture(std::string_view path, const std::string* description, const CategoryTicks& ticks);

  // The descriptions index of PicFolder, opened from the program folder's template when it has
  // none, and written back by CloseIndex; one that does not open is never written.
  void OpenIndex();
  void CloseIndex();
  std::string XmlFile;
  // The index element of an attachment: its file name with blanks compacted and made "_"; a name
  // that is no XML name is encoded (each character that may not stand as _xHHHH_).
  static std::string IndexElementName(std::string_view path);
  void AddToXML(std::string_view path, std::string_view description);
  std::string ReadFromXML(std::string_view path);
  void RemoveFromXML(std::string_view path);

  // The ticked file names in the drawing selection file of the folder, one line of name + ";"; the
  // first line read back split at ";" (the empty piece after the last ";" included). The file is
  // written beside the old one and renamed over it; a failure throws VB::Error naming the file and
  // the cause, the old file as it was.
  static void WriteReportFilesList(std::string_view folder, const std::vector<std::string>& names);
  static std::vector<std::string> ReadReportFilesList(std::string_view folder);

  // The standard message of one of the window's procedures.
  void ReportError(const std::exception& error, std::string_view procedure);

private:
  // base, or base + "_" + n for the first n that no file of the folder has as its base name.
  std::string freeBaseName(const std::string& base) const;
  std::string copyPicture(const std::string& path);

  Prompter& prompter_;
  clsXML XmlDoc;
};
