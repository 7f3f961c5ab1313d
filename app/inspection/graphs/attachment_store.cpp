/*
 * Brings files into a project's attachment folder and maintains the descriptions and lists that go
 * with them. PicFolder must be set before the methods that look into the folder are used.
 * CopytoLocal sends pictures through copyPicture, which scales, describes and saves them, and
 * copies other files byte for byte. Work on the index is bracketed: OpenIndex, then the add, read
 * and remove calls, then CloseIndex, which saves. The trapping methods report through ReportError
 * and go on with a fallback, while SaveMetaToPicture and WriteReportFilesList throw to their
 * caller.
 */
#include "attachment_store.h"

#include "attachment_description.h"
#include "attachment_pictures.h"
#include "file_replacement.h"
#include "file_system.h"
#include "path_helpers.h"
#include "project_images_index.h"
#include "project_names.h"
#include "standard_error.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "workspace_paths.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStructure = "/structure";
constexpr int kStoredWidth = 800;

// The file name without the text from its last "." on; codes of escaped names are kept, so the
// name never gains a separator.
std::string BaseNameOf(std::string_view path) {
  const std::string name = mWorkspace::GetFileNamePart(path);
  const auto dot = name.rfind('.');
  // A dot in first place starts the name rather than an extension, so ".profile" stays whole.
  // ExtensionOf makes the same test, which lets the two results add up to the full name: "plan.v2"
  // and ".dwg".
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string ExtensionOf(std::string_view path) {
  const std::string name = mWorkspace::GetFileNamePart(path);
  const auto dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
}

std::string Join(std::string_view folder, std::string_view name) {
  return std::string(folder) + "/" + std::string(name);
}

}  // namespace

AttachmentStore::AttachmentStore(Prompter& prompter, fs::path programFolder)
    : prompter_(prompter), XmlDoc(prompter, std::move(programFolder)) {}

std::optional<std::string> AttachmentStore::AttachmentFolder(std::string_view picPath, std::string_view workspace,
                                                             std::string_view projectName) {
  if (!picPath.empty()) {
    std::string folder(picPath);
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
  }
  if (workspace.empty() || projectName.empty()) return std::nullopt;
  const std::string folder = Join(workspace, MRegistry::EscapePrjName(projectName) + "_pic");
  if (!ProjectImages::InsideFolder(platform::ToPath(workspace), platform::ToPath(folder))) return std::nullopt;
  return folder;
}

void AttachmentStore::ReportError(const std::exception& error, std::string_view procedure) {
  prompter_.tell(StandardErrorText(ErrorOf(error), procedure, CodeUnit::Form, "frmPicView"));
}

// With folderFirst, "C:/pics|a.jpg|b.jpg" split at "|" gives "C:/pics/a.jpg" and "C:/pics/b.jpg";
// a single piece has no folder before it and is kept as it stands.
std::vector<std::string> AttachmentStore::StripItem(std::string_view text, std::string_view delimiter,
                                                    bool keepExisting, bool folderFirst) {
  try {
    std::vector<std::string> pieces;
    for (std::size_t from = 0;;) {
      const auto at = text.find(delimiter, from);
      pieces.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
      // An empty delimiter is found at every position, so without this test from would never
      // advance and the loop would not end.
      if (at == std::string_view::npos || delimiter.empty()) break;
      from = at + delimiter.size();
    }
    std::vector<std::string> list;
    if (pieces.size() > 1 && folderFirst) {
      std::string folder = pieces[0];
      if (!folder.ends_with('/') && !folder.ends_with('\\')) folder += "/";
      for (std::size_t i = 1; i < pieces.size(); ++i) list.push_back(folder + pieces[i]);
    } else {
      list = std::move(pieces);
    }
    if (keepExisting)
      std::erase_if(list, [&](const std::string& item) {
        const std::string base = BaseNameOf(item);
        // A piece without a base name, such as the empty one after a closing delimiter, is dropped
        // without asking the folder.
        return base.empty() || !General::AnyFileWithBaseName(base, PicFolder);
      });
    return list;
  } catch (const std::exception& e) {
    ReportError(e, "StripItem");
    return {};
  }
}

// The extension plays no part: with plan.jpg in the folder, plan.dwg is stored as plan_1.dwg, and
// the next "plan" becomes plan_2.
std::string AttachmentStore::freeBaseName(const std::string& base) const {
  std::string candidate = base;
  for (int n = 1; General::AnyFileWithBaseName(candidate, PicFolder); ++n) candidate = base + "_" + std::to_string(n);
  return candidate;
}

// Returns the new path, or the original one when loading, scaling, tagging or saving fails. Such a
// failure is not thrown, so CopytoLocal goes on with the next item.
std::string AttachmentStore::copyPicture(const std::string& path) {
  using namespace AttachmentPictures;
  Bitmap stored;
  {
    // Lives only in this block, so the full-size bitmap is unloaded before the JPEG is encoded.
    const Bitmap loaded = Load(path);
    // Smaller pictures are enlarged to the same width: 400 × 300 becomes 800 × 600.
    if (loaded) stored = Rescale(loaded, kStoredWidth, HeightFor(loaded, kStoredWidth));
  }
  if (!stored) return path;
  std::string comment = Comment(stored);
  // Only field 0, the origin, is replaced; a description the picture already carried stays.
  // Without a comment the result is the path followed by "; ".
  SetMetaBlock(comment, 0, path);
  if (!SetComment(stored, comment)) return path;
  std::string name = freeBaseName(BaseNameOf(path));
  General::AddFileExtension(name, ".jpg");
  const std::string target = Join(PicFolder, name);
  return SaveJpeg(stored, target, kJpegGoodQuality) ? target : path;
}

void AttachmentStore::CopytoLocal(std::vector<std::string>& list, const Progress& progress) {
  AttachmentPictures::SilenceLibraryErrors();
  try {
    const int last = int(list.size()) - 1;
    for (int i = 0; i <= last; ++i) {
      if (last > 0 && progress) progress(i, last);
      // A reference into the caller's list: it is assigned only after its copy succeeded, so a
      // failure leaves this item and the later ones with their old paths and the earlier ones with
      // their new paths.
      std::string& item = list[std::size_t(i)];
      if (AttachmentPictures::IsPicture(item)) {
        item = copyPicture(item);
        continue;
      }
      // Another file keeps its name unless the folder has one of that base name already.
      const std::string target = Join(PicFolder, freeBaseName(BaseNameOf(item)) + ExtensionOf(item));
      if (!platform::CopyFileBytes(platform::ToPath(item), platform::ToPath(target))) throw VB::Error(75);
      item = target;
    }
  } catch (const std::exception& e) {
    ReportError(e, "CopytoLocal");
  }
  // Outside the try block, so the closing call also comes after a failure.
  if (progress) progress(-1, -1);
}

AttachmentMeta AttachmentStore::convertStrToMataStruct(std::string& text) {
  AttachmentMeta meta;
  const auto fault = AttachmentDescription::Read(text, meta.SourcePath, meta.Description, meta.Categories);
  // A string holding only a source is accepted silently. Other faults are reported, and meta is
  // still returned with whatever Read has put into it.
  if (fault != AttachmentDescription::Fault::None && fault != AttachmentDescription::Fault::NoDescription)
    ReportError(VB::Error(AttachmentDescription::ErrorNumber(fault)), "convertStrToMataStruct");
  return meta;
}

std::string AttachmentStore::convertMetaStructToStr(const AttachmentMeta& meta) {
  return AttachmentDescription::Write(meta.SourcePath, meta.Description, meta.Categories);
}

// Replaces one field and joins the rest unchanged: "a;b;1;0" with field 1 set to "x" becomes
// "a;x;1;0". The joined string is assigned last, so an error leaves a non-empty text as it was.
void AttachmentStore::SetMetaBlock(std::string& text, std::int16_t field, std::string_view value) {
  try {
    if (text.empty()) text = " ; ";
    std::vector<std::string> fields;
    General::SplitString(text, ";", fields);
    // A string of one field has no place for a description yet: "a.jpg" with field 1 set to "x"
    // becomes "a.jpg;x".
    if (field == 1 && fields.size() == 1) fields.emplace_back();
    // Has to come before the indexing below, which does no range check of its own.
    if (field != 0 && field != 1) throw VB::Error(9);
    fields[std::size_t(field)] = value;
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) joined += (i ? ";" : "") + fields[i];
    text = joined;
  } catch (const std::exception& e) {
    ReportError(e, "SetMetaBlock");
  }
}

void AttachmentStore::SaveMetaToPicture(std::string_view path, const std::string* description,
                                        const CategoryTicks& ticks) {
  using namespace AttachmentPictures;
  Bitmap picture = LoadJpeg(path);
  if (!picture) return;
  // The old comment is read first because the new one is built from it: the source, the last
  // category slot and, when no description is given, the old description are carried over.
  std::string comment = Comment(picture);
  AttachmentMeta meta = convertStrToMataStruct(comment);
  if (description) meta.Description = *description;
  for (std::size_t i = 0; i < ticks.size(); ++i) meta.Categories[i] = ticks[i] ? -1 : 0;
  // The picture is saved from its loaded bitmap, so changing a tick encodes the pixels again as
  // well.
  if (!SetComment(picture, convertMetaStructToStr(meta)) || !SaveJpeg(picture, path, kJpegNoSubsampling))
    throw VB::Error(75);
}

void AttachmentStore::OpenIndex() {
  XmlDoc.Initialize(99);
  std::error_code ec;
  if (!fs::is_directory(platform::ToPath(PicFolder), ec)) return;
  XmlFile = Join(PicFolder, "pictures");
  General::AddFileExtension(XmlFile, ".XML");
  // An index that does not open is never written over.
  if (!XmlDoc.OpenFromFile(XmlFile, false, fs::exists(platform::ToPath(XmlFile), ec))) XmlFile.clear();
}

// An empty XmlFile means that there is nothing to save. Clearing it afterwards makes a second call
// do nothing until OpenIndex sets it again.
void AttachmentStore::CloseIndex() {
  if (!XmlFile.empty()) XmlDoc.Save(XmlFile);
  XmlFile.clear();
}

// A name valid after the blanks are replaced is used directly: "Site plan.jpg" becomes
// "Site_plan.jpg". Otherwise it is encoded byte by byte: "1st.jpg" becomes "_x0031_st.jpg",
// because a digit cannot start an XML name. Adding, reading and removing all build their query
// with this method, so a change here loses the entries of existing index files.
std::string AttachmentStore::IndexElementName(std::string_view path) {
  std::string name = CommonFunctions::GetFileNameFromPath(path);
  General::CompactBlanks(name);
  std::replace(name.begin(), name.end(), ' ', '_');
  if (IsXmlName(name)) return name;
  // Each character that cannot stand where it is as its code; "_" and letters keep the name valid.
  std::string encoded;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const std::string one(1, name[i]);
    // Later characters are tested behind a "_", since digits, "-" and "." may stand inside a name
    // but not at its start.
    if (IsXmlName(i == 0 ? one : "_" + one)) {
      encoded += one;
    } else {
      // Exactly fits a code such as "_x0031_" and its NUL. The unsigned char cast below keeps
      // bytes from 0x80 up at four digits; sign-extended they would need eight.
      char code[8];
      std::snprintf(code, sizeof code, "_x%04X_", unsigned(static_cast<unsigned char>(name[i])));
      encoded += code;
    }
  }
  return encoded;
}

void AttachmentStore::AddToXML(std::string_view path, std::string_view description) {
  try {
    const std::string name = IndexElementName(path);
    const std::string query = std::string(kStructure) + "/" + name;
    // An attachment has one element: a second description for the same name overwrites the first
    // instead of adding a sibling.
    if (XmlDoc.NodeCount(query) <= 0)
      XmlDoc.InsertNode(kStructure, name, description, {}, std::nullopt, 1);
    else
      XmlDoc.WriteNode(query, description);
  } catch (const std::exception& e) {
    ReportError(e, "AddToXML");
  }
}

// A missing element and a failed read both come back as ""; only the failure shows a message.
std::string AttachmentStore::ReadFromXML(std::string_view path) {
  try {
    return XmlDoc.ReadNode(std::string(kStructure) + "/" + IndexElementName(path)).value_or("");
  } catch (const std::exception& e) {
    ReportError(e, "ReadFromXML");
    return {};
  }
}

void AttachmentStore::RemoveFromXML(std::string_view path) {
  try {
    const std::string query = std::string(kStructure) + "/" + IndexElementName(path);
    if (XmlDoc.NodeCount(query) > 0) XmlDoc.DeleteNode(query);
  } catch (const std::exception& e) {
    ReportError(e, "RemoveFromXML");
  }
}

void AttachmentStore::WriteReportFilesList(std::string_view folder, const std::vector<std::string>& names) {
  std::string line;
  // "a.dwg" and "b.dwg" give the line "a.dwg;b.dwg;", while an empty list gives a blank line.
  for (const std::string& name : names) line += CommonFunctions::GetFileNameFromPath(name) + ";";
  const fs::path file = platform::ToPath(Join(folder, kReportFilesList));
  try {
    platform::ReplaceFileBytesOrThrow(file, line + "\r\n");
  } catch (const platform::ReplaceError& e) {
    throw platform::NotSavedError("The list of the report's pictures", file, e);
  }
}

std::vector<std::string> AttachmentStore::ReadReportFilesList(std::string_view folder) {
  std::ifstream in(platform::ToPath(Join(folder, kReportFilesList)), std::ios::binary);
  std::string line;
  // A missing or empty file gives an empty list, whereas a blank line gives a list of one empty
  // name.
  if (!in || !std::getline(in, line)) return {};
  // The file is opened in binary mode, so the "\r" of the line end is still there and would
  // otherwise become part of the last piece.
  if (line.ends_with('\r')) line.pop_back();
  std::vector<std::string> names;
  for (std::size_t from = 0;;) {
    const auto at = line.find(';', from);
    names.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return names;
}
