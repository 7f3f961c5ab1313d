/*
 * Builds the inputs the report tests share and wires the fixture's report to them. A bitmap is
 * drawn and encoded in memory, its first bytes can then be shifted as stored logos are, and the
 * report gets a fixed clock and the test's own folder. The folder can be searched afterwards for
 * leftover logo copies.
 */
#include "report_fixture.h"

#include "file_test.h"

#include <FreeImage.h>
#include <memory>

namespace report_test {

std::string Bitmap(unsigned width, unsigned height, unsigned dpi) {
  std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> bitmap(FreeImage_Allocate(width, height, 24),
                                                                 &FreeImage_Unload);
  RGBQUAD colour{199, 172, 90, 0};
  FreeImage_FillBackground(bitmap.get(), &colour);
  // BMP keeps its resolution in dots per metre, so 96 dpi becomes 96 / 0.0254 + 0.5 = 3780.03, cut
  // to 3780.
  const unsigned dotsPerMetre = static_cast<unsigned>(dpi / 0.0254 + 0.5);
  FreeImage_SetDotsPerMeterX(bitmap.get(), dotsPerMetre);
  FreeImage_SetDotsPerMeterY(bitmap.get(), dotsPerMetre);
  std::unique_ptr<FIMEMORY, decltype(&FreeImage_CloseMemory)> memory(FreeImage_OpenMemory(nullptr, 0),
                                                                     &FreeImage_CloseMemory);
  FreeImage_SaveToMemory(FIF_BMP, bitmap.get(), memory.get(), BMP_DEFAULT);
  BYTE* bytes = nullptr;
  DWORD size = 0;
  FreeImage_AcquireMemory(memory.get(), &bytes, &size);
  // The string copies the bytes, because the acquired buffer belongs to the memory stream, which
  // closes on return.
  return std::string(reinterpret_cast<const char*>(bytes), size);
}

std::string Scrambled(std::string bytes, int scramble) {
  for (size_t i = 0; i < 3 && i < bytes.size(); ++i)
    bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) + scramble);
  return bytes;
}

std::tm ReportMoment() {
  std::tm when{};
  // tm_year counts from 1900 and tm_mon from 0, so 11 is December.
  when.tm_year = 2026 - 1900;
  when.tm_mon = 11;
  when.tm_mday = 14;
  when.tm_hour = 9;
  when.tm_min = 5;
  when.tm_sec = 7;
  return when;
}

ReportTest::ReportTest()
    : report(prompter, {.UserAppDir = platform::FromPath(folder.path()),
                        .AppTitle = "TORVALEER",
                        .version = {2, 10, 4},
                        .logoScramble = 7,
                        .clock = ReportMoment}) {}

std::vector<std::string> ReportTest::logoCopies() const {
  std::vector<std::string> copies;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = platform::FromPath(entry.path().filename());
    if (name.rfind("logo_temp", 0) == 0) copies.push_back(name);
  }
  return copies;
}

}  // namespace report_test
