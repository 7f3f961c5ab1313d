#include "rtf_pictures.h"

#include "array_sort.h"
#include "file_test.h"
#include "report_files.h"
#include "report_messages.h"
#include "report_text.h"
#include "rtf_document.h"
#include "rtf_elements.h"
#include "vb_rules.h"

#include <FreeImage.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <cstdlib>
#include <unistd.h>

namespace fs = std::filesystem;

namespace modRTF {

namespace {

constexpr int32_t kPageWidth = 10656;
// Two rows and the breaks after the table fit the text height a reader leaves between the header
// and the footer, so that a table never spills a row, or its breaks, onto a page of its own.
constexpr int32_t kRowHeight = 6400;
// The cell's two side paddings and a line for the caption under the photo.
constexpr int32_t kCellPaddings = 2 * kCellPadding, kCaptionRoom = 360;
constexpr double kMaxPhotoPixels = 64e6;

struct Unload {
  void operator()(FIBITMAP* dib) const { FreeImage_Unload(dib); }
};
using Bitmap = std::unique_ptr<FIBITMAP, Unload>;

void DiscardLibraryMessage(FREE_IMAGE_FORMAT, const char*) {}

std::string Native(std::string_view path) { return platform::ToPath(path).string(); }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The number of a name between its marks, "," read as the decimal mark.
double NumberBetween(const std::string& name, std::size_t from, std::size_t to) {
  if (from == std::string::npos || to == std::string::npos || to <= from) return 0;
  std::string text = name.substr(from, to - from);
  std::replace(text.begin(), text.end(), ',', '.');
  return VB::Val(text);
}

std::string Caption(std::string comment, int32_t photoNumber) {
  std::vector<std::string> fields;
  SplitText(comment, ";", fields);
  const std::string info = fields.size() > 1 ? EscapeRTF(fields[1]) : std::string();
  return " \\b Photo " + std::to_string(photoNumber) + " \\b0    " + info;
}

// A unique file for the turned photo, removed with its owner.
struct TurnedCopy {
  fs::path path;
  TurnedCopy() {
    std::string pattern = (fs::temp_directory_path() / "rapporta_photo_XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw VB::Error(75);
    ::close(fd);
    path = pattern;
  }
  ~TurnedCopy() {
    std::error_code ec;
    fs::remove(path, ec);
  }
};

}  // namespace

std::vector<std::string> ListedFiles(std::string_view folder, std::string_view begins, std::string_view holds,
                                     std::string_view ends) {
  const std::string b = Lower(std::string(begins)), h = Lower(std::string(holds)), e = Lower(std::string(ends));
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(platform::ToPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
    // Compared and given back as the program's text; a name it cannot spell is left out.
    const std::optional<std::string> spelt = platform::ExactFromPath(it->path().filename());
    if (!spelt) continue;
    const std::string& name = *spelt;
    const std::string lower = Lower(name);
    if (lower.size() < b.size() + e.size() || !lower.starts_with(b) || !lower.ends_with(e)) continue;
    if (!h.empty() && lower.substr(b.size(), lower.size() - b.size() - e.size()).find(h) == std::string::npos) continue;
    if (it->is_regular_file(ec)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> PictureComment(std::string_view path, bool jpegOnly) {
  const std::string file = Native(path);
  const FREE_IMAGE_FORMAT type = file.empty() ? FIF_UNKNOWN : FreeImage_GetFileType(file.c_str(), 0);
  if (type == FIF_UNKNOWN || (jpegOnly && type != FIF_JPEG)) return std::nullopt;
  const Bitmap picture(FreeImage_Load(type, file.c_str(), FIF_LOAD_NOPIXELS));
  if (!picture) return std::nullopt;
  FITAG* tag = nullptr;
  if (!FreeImage_GetMetadata(FIMD_COMMENTS, picture.get(), "Comment", &tag) || !tag || !FreeImage_GetTagValue(tag))
    return std::string();
  return std::string(static_cast<const char*>(FreeImage_GetTagValue(tag)));
}

std::string GetPictureRTF(std::string_view path, int16_t percent) {
  // The file's text is written straight behind the group's opening: a photo's text runs to megabytes.
  const FREE_IMAGE_FORMAT type = path.empty() ? FIF_UNKNOWN : FreeImage_GetFileType(Native(path).c_str(), 0);
  const char* kind = type == FIF_JPEG ? "\\jpegblip " : type == FIF_PNG ? "\\pngblip " : nullptr;
  const std::string scale = std::to_string(percent);
  std::string group = "{{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pibFlags}{\\sv 0}}"
                      "{\\sp{\\sn fLayoutInCell}{\\sv 1}}}\\picscalex" +
                      scale + "\\picscaley" + scale + (kind ? kind : "");
  modCommon::AppendFileHex(path, group);  // shows why a file is not read, of any kind
  if (!kind) return {};
  group += "}}}";
  return group;
}

int16_t AddPictureToRTFfile(ReportState& state, std::string_view path, int16_t percent) {
  return WriteStrToRTF(state, GetPictureRTF(path, percent));
}

int32_t PhotoRowHeight(int16_t perTable) { return perTable == 1 ? 2 * kRowHeight : kRowHeight; }

bool setPicColumnWidth(int16_t perTable, Array2D<int32_t>& rightEdges, ReportArray& texts) {
  try {
    const int32_t rows = perTable == 1 ? 1 : 2, columns = perTable == 4 ? 2 : 1;
    if (perTable != 1 && perTable != 2 && perTable != 4) return true;
    rightEdges = Array2D<int32_t>(rows, columns);
    texts = ReportArray(rows, columns);
    for (int32_t r = 1; r <= rows; ++r) {
      if (columns == 2) rightEdges(r, 1) = VB::CLng(kPageWidth / 2.0);
      rightEdges(r, columns) = kPageWidth;
    }
    return true;
  } catch (const std::exception& e) {
    modCommon::ShowError(e, "setPicColumnWidth", CodeUnit::Module, "modRTF");
    return false;
  }
}

void setPicToCell(int16_t perTable, int16_t position, ReportArray& texts, std::string_view path,
                  int32_t photoNumber) {
  try {
    if (perTable != 1 && perTable != 2 && perTable != 4) return;
    // The box is what the photo's cell leaves inside its paddings and above its caption.
    const double cellWidth = perTable == 4 ? kPageWidth / 2.0 : kPageWidth;
    const double boxWidth = (cellWidth - kCellPaddings) / 1440.0,
                 boxHeight = (PhotoRowHeight(perTable) - kCaptionRoom) / 1440.0;
    FreeImage_SetOutputMessage(DiscardLibraryMessage);
    const std::string file = Native(path);
    const auto comment = PictureComment(path, false);
    const std::string caption = comment ? Caption(*comment, photoNumber) : std::string();
    if (FreeImage_GetFileType(file.c_str(), 0) != FIF_JPEG) return;
    {
      // A file that claims more pixels than a photograph has is not loaded.
      const Bitmap header(FreeImage_Load(FIF_JPEG, file.c_str(), FIF_LOAD_NOPIXELS));
      if (!header || double(FreeImage_GetWidth(header.get())) * FreeImage_GetHeight(header.get()) > kMaxPhotoPixels)
        return;
    }
    Bitmap photo(FreeImage_Load(FIF_JPEG, file.c_str(), 0));
    if (!photo) return;
    // A picture that records no resolution is taken at the screen's 96 dots an inch.
    auto dpi = [](unsigned perMetre) {
      const int32_t d = int32_t(perMetre * 0.0254 + 0.5);
      return d > 0 ? double(d) : 96.0;
    };
    double width = FreeImage_GetWidth(photo.get()) / dpi(FreeImage_GetDotsPerMeterX(photo.get()));
    double height = FreeImage_GetHeight(photo.get()) / dpi(FreeImage_GetDotsPerMeterY(photo.get()));
    const bool turn = perTable == 2 ? height > width : width > height;
    // The picture's text names the file in the program's text, as every path it is given.
    std::string shown(path);
    std::unique_ptr<TurnedCopy> copy;
    // The pixels are turned, not the cell: word processors draw no picture in a bottom-to-top cell.
    if (turn) {
      Bitmap turned(FreeImage_Rotate(photo.get(), 90, nullptr));
      copy = std::make_unique<TurnedCopy>();
      if (!turned || !FreeImage_Save(FIF_JPEG, turned.get(), copy->path.c_str(), JPEG_QUALITYGOOD)) throw VB::Error(75);
      std::swap(width, height);
      shown = platform::FromPath(copy->path);
    }
    photo.reset();
    const int32_t percent = getImageToWordPercent(width, height, boxWidth, boxHeight);
    // The caption on a line of its own under the photo, whatever room the photo leaves beside it.
    const std::string text = GetPictureRTF(shown, int16_t(percent)) + "\\line" + caption;
    const int32_t row = perTable == 1 ? 1 : perTable == 2 ? position : (position <= 2 ? 1 : 2);
    const int32_t column = perTable == 4 ? (position <= 2 ? position : position - 2) : 1;
    texts(row, column) = text;
  } catch (const std::exception& e) {
    modCommon::ShowError(e, "setPicToCell", CodeUnit::Module, "modRTF");
  }
}

int32_t getImageToWordPercent(double width, double height, double boxWidth, double boxHeight) {
  try {
    if (width <= 0 || height <= 0) throw VB::Error(11);
    const double p = boxHeight / height < boxWidth / width ? boxHeight * 100 / height : boxWidth * 100 / width;
    return VB::CLng(p - 2);
  } catch (const std::exception& e) {
    modCommon::ShowError(e, "getImageToWordPercent", CodeUnit::Module, "modRTF");
    return 0;
  }
}

bool isStrInList(const std::vector<std::string>& list, std::string_view text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

bool sortGuyTenDiag(const ReportState& state, std::vector<std::string>& list, std::string_view folder) {
  try {
    const std::string prefix = state.ReportFileName + "_guytensiondiag_";
    std::vector<float> azimuths;
    for (const std::string& name : ListedFiles(folder, prefix, {}, ".png"))
      azimuths.push_back(float(NumberBetween(name, name.rfind('_') + 1, name.rfind('.'))));
    if (azimuths.empty()) return false;
    CommonFunctions::QuickSortArray(azimuths, true);
    list.clear();
    for (float azimuth : azimuths) {
      std::string text = VB::CStr(azimuth);
      std::replace(text.begin(), text.end(), '.', ',');
      list.push_back(prefix + text + ".png");
    }
    return true;
  } catch (const std::exception& e) {
    modCommon::ShowError(e, "sortGuyTenDiag", CodeUnit::Module, "modRTF");
    return false;
  }
}

bool sortOrlistanImages(std::vector<std::string>& list, std::string_view folder) {
  try {
    std::vector<int16_t> numbers;
    for (const std::string& name : ListedFiles(folder, "picture_plan", {}, {}))
      numbers.push_back(VB::CInt(NumberBetween(name, name.find('n') + 1, name.rfind('.'))));
    if (numbers.empty()) return false;
    CommonFunctions::QuickSortArray(numbers, false);
    list.clear();
    for (int16_t n : numbers) list.push_back("picture_plan" + std::to_string(n) + ".png");
    return true;
  } catch (const std::exception& e) {
    modCommon::ShowError(e, "sortOrlistanImages", CodeUnit::Module, "modRTF");
    return false;
  }
}

}  // namespace modRTF
