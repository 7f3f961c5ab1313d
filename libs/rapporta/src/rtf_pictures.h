// The report's pictures: a PNG or JPEG file embedded at a scale, tower photos laid out in photo
// tables with their captions, and the ordered lists of guy tension graphs and tower drawings.
#pragma once

#include "report_array.h"
#include "report_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modRTF {

// The folder's files whose names begin, hold and end so, letters of either case, in name order.
std::vector<std::string> ListedFiles(std::string_view folder, std::string_view begins, std::string_view holds,
                                     std::string_view ends);

// The picture group of the file's bytes; empty when the file is neither JPEG nor PNG.
std::string GetPictureRTF(std::string_view path, int16_t percent);
int16_t AddPictureToRTFfile(ReportState& state, std::string_view path, int16_t percent);

// The "Comment" of a picture the library loads (as a JPEG only when asked); nothing when it does
// not load.
std::optional<std::string> PictureComment(std::string_view path, bool jpegOnly);

// The empty photo table of 1, 2 or 4 photos; any other count changes nothing.
bool setPicColumnWidth(int16_t perTable, Array2D<int32_t>& rightEdges, ReportArray& texts);
// The photo in its cell (position 1 to 4), with its caption from its comment; a photo that fills
// its box better turned is embedded from a turned copy of its pixels.
void setPicToCell(int16_t perTable, int16_t position, ReportArray& texts, std::string_view path,
                  int32_t photoNumber);
// The scale that fills the box in the limiting direction, less two points; 0 after an error.
int32_t getImageToWordPercent(double width, double height, double boxWidth, double boxHeight);
// The row height of a photo table's layout.
int32_t PhotoRowHeight(int16_t perTable);

bool isStrInList(const std::vector<std::string>& list, std::string_view text);
// The guy tension graphs of the report in the folder, highest azimuth first, their names rebuilt
// from the azimuths; false, the list untouched, when there is none.
bool sortGuyTenDiag(const ReportState& state, std::vector<std::string>& list, std::string_view folder);
// The tower plan drawings of the folder by plan number, each as its ".png".
bool sortOrlistanImages(std::vector<std::string>& list, std::string_view folder);

}  // namespace modRTF
