// The photos of a report: any file placed in a photo table of 1, 2 or 4 photos, with its caption
// read from its comment, and any file embedded as a picture group. Nothing throws; a cell holds a
// picture group or nothing, and a picture group holds the file's own bytes.

#include "report_files.h"
#include "report_messages.h"
#include "rtf_pictures.h"

#include "fuzz_input.h"

#include <FreeImage.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void Discard(FREE_IMAGE_FORMAT, const char*) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FreeImage_SetOutputMessage(Discard);
  modCommon::SetMessageSink([](const ReportMessage&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::bytesOf(data, size);
  const uint8_t choice = fuzz::takeByte(input);
  const int16_t perTable = int16_t(1 << (choice % 3));
  const int16_t position = int16_t(1 + (choice / 3) % perTable);
  const std::string path = (fuzz::folder().path() / "photo.jpg").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(input.data(), std::streamsize(input.size()));

  Array2D<int32_t> edges;
  ReportArray texts;
  if (!modRTF::setPicColumnWidth(perTable, edges, texts)) std::abort();
  modRTF::setPicToCell(perTable, position, texts, path, 1);
  const int32_t row = perTable == 4 ? (position + 1) / 2 : position;
  const int32_t column = perTable == 4 ? 2 - position % 2 : 1;
  const std::string& cell = texts(row, column);
  if (!cell.empty() && !cell.starts_with("{{\\*\\shppict{\\pict")) std::abort();

  const std::string group = modRTF::GetPictureRTF(path, 50);
  if (!group.empty() && !group.ends_with(modCommon::FileToHex(path) + "}}}")) std::abort();
  (void)modRTF::PictureComment(path, false);
  return 0;
}
