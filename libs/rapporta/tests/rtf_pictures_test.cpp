// The report's pictures: the picture group of a file byte for byte, photos placed and turned in
// their photo tables, the scale of a photo in its box, and the ordered graph and drawing lists.

#include "recorded_messages.h"
#include "report_files.h"
#include "rtf_pictures.h"
#include "file_test.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ReportPictures : public RecordedMessages {
protected:
  void SetUp() override {
    RecordedMessages::SetUp();
    folder = fs::temp_directory_path() /
             ("rapporta_pictures_" + std::to_string(::getpid()) + "_" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder / "tmp");
    // Turned photos are copied into the temporary folder: one of the test's own, so that what another
    // program running at the same time leaves there is not counted.
    const char* old = std::getenv("TMPDIR");
    oldTmp = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("TMPDIR", (folder / "tmp").c_str(), 1);
  }
  void TearDown() override {
    if (oldTmp) ::setenv("TMPDIR", oldTmp->c_str(), 1);
    else ::unsetenv("TMPDIR");
    fs::remove_all(folder);
    RecordedMessages::TearDown();
  }
  // A grey picture of that size and resolution, with a comment when given.
  std::string picture(const char* name, int width, int height, FREE_IMAGE_FORMAT format, int dpi = 300,
                      const char* comment = nullptr) {
    FIBITMAP* dib = FreeImage_Allocate(width, height, 24);
    FreeImage_SetDotsPerMeterX(dib, unsigned(dpi / 0.0254 + 0.5));
    FreeImage_SetDotsPerMeterY(dib, unsigned(dpi / 0.0254 + 0.5));
    if (comment) FreeImage_SetMetadataKeyValue(FIMD_COMMENTS, dib, "Comment", comment);
    EXPECT_TRUE(FreeImage_Save(format, dib, (folder / name).c_str(), 0));
    FreeImage_Unload(dib);
    return platform::FromPath(folder / name);
  }
  std::size_t tempPhotos() const {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
      if (e.path().filename().string().starts_with("rapporta_photo_")) ++n;
    return n;
  }
  fs::path folder;
  std::optional<std::string> oldTmp;
};

const std::string kPictPrefix =
    "{{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pibFlags}{\\sv 0}}"
    "{\\sp{\\sn fLayoutInCell}{\\sv 1}}}\\picscalex";

// The pixel size of the JPEG a cell embeds, read back from its hexadecimal text.
std::pair<int, int> EmbeddedSize(const std::string& cell) {
  const std::string kind = "\\jpegblip ";
  const std::size_t from = cell.find(kind) + kind.size(), to = cell.find('}', from);
  std::vector<BYTE> bytes;
  for (std::size_t i = from; i + 1 < to; i += 2) bytes.push_back(BYTE(std::stoi(cell.substr(i, 2), nullptr, 16)));
  FIMEMORY* memory = FreeImage_OpenMemory(bytes.data(), DWORD(bytes.size()));
  FIBITMAP* dib = FreeImage_LoadFromMemory(FIF_JPEG, memory, 0);
  const std::pair<int, int> size{dib ? int(FreeImage_GetWidth(dib)) : 0, dib ? int(FreeImage_GetHeight(dib)) : 0};
  if (dib) FreeImage_Unload(dib);
  FreeImage_CloseMemory(memory);
  return size;
}

}  // namespace

TEST_F(ReportPictures, APictureGroupHoldsTheFilesBytes) {
  const std::string png = picture("g.png", 4, 3, FIF_PNG), jpg = picture("p.jpg", 4, 3, FIF_JPEG);
  const std::string bmp = picture("b.bmp", 4, 3, FIF_BMP);
  EXPECT_EQ(modRTF::GetPictureRTF(png, 85), kPictPrefix + "85\\picscaley85\\pngblip " + modCommon::FileToHex(png) + "}}}");
  EXPECT_EQ(modRTF::GetPictureRTF(jpg, 43), kPictPrefix + "43\\picscaley43\\jpegblip " + modCommon::FileToHex(jpg) + "}}}");
  EXPECT_EQ(modRTF::GetPictureRTF(bmp, 85), "");
  // The hexadecimal text of the first bytes of a PNG file: its signature.
  EXPECT_NE(modRTF::GetPictureRTF(png, 85).find("\\pngblip 89504E470D0A1A0A"), std::string::npos);
}

TEST_F(ReportPictures, PhotosAreTurnedWhereTheyFillTheirCellBetter) {
  struct Case {
    int16_t perTable, position;
    int width, height;
    bool turned;
    int32_t row, column;
  } const cases[] = {
      {1, 1, 300, 200, true, 1, 1},   // landscape alone
      {2, 2, 300, 200, false, 2, 1},  // landscape two to a table
      {2, 1, 200, 300, true, 1, 1},   // portrait two to a table
      {4, 3, 300, 200, true, 2, 1},
      {4, 2, 200, 200, false, 1, 2},  // square: never
  };
  for (const auto& c : cases) {
    const std::string path = picture("photo.jpg", c.width, c.height, FIF_JPEG, 300, "/src/a.png;North {face};0\\");
    const std::string before = modCommon::FileToHex(path);
    Array2D<int32_t> edges;
    ReportArray texts;
    ASSERT_TRUE(modRTF::setPicColumnWidth(c.perTable, edges, texts));
    modRTF::setPicToCell(c.perTable, c.position, texts, path, 7);
    const std::string& cell = texts(c.row, c.column);
    EXPECT_TRUE(cell.starts_with(kPictPrefix)) << c.perTable;
    EXPECT_TRUE(cell.ends_with("}}}\\line \\b Photo 7 \\b0    North \\{face\\}"))
        << cell.substr(cell.size() - 60);
    // An unturned photo is embedded as it is; a turned one from a copy of its pixels turned, gone again.
    EXPECT_EQ(cell.find(before) != std::string::npos, !c.turned);
    const auto [width, height] = EmbeddedSize(cell);
    EXPECT_EQ(width, c.turned ? c.height : c.width) << c.perTable << " " << c.width;
    EXPECT_EQ(height, c.turned ? c.width : c.height) << c.perTable << " " << c.width;
    EXPECT_EQ(modCommon::FileToHex(path), before);
  }
  EXPECT_EQ(tempPhotos(), 0u);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ReportPictures, FourPhotosToATableScaleTheTurnedPhotoToItsBox) {
  // 3000 × 2000 at 300 dpi, turned: 6.667 × 10 inches. Its box is its cell inside the paddings and
  // above the caption's line: (5328 - 220) / 1440 = 3.547 by (6400 - 360) / 1440 = 4.194 inches;
  // 4.194 / 10 < 3.547 / 6.667, the height limits: 41.94 - 2 = 39.94, rounded 40.
  const std::string path = picture("photo.jpg", 3000, 2000, FIF_JPEG);
  Array2D<int32_t> edges;
  ReportArray texts;
  modRTF::setPicColumnWidth(4, edges, texts);
  EXPECT_EQ(edges(1, 1), 5328);
  EXPECT_EQ(edges(2, 2), 10656);
  modRTF::setPicToCell(4, 1, texts, path, 1);
  EXPECT_NE(texts(1, 1).find("\\picscalex40\\picscaley40\\jpegblip "), std::string::npos);
  EXPECT_EQ(modRTF::getImageToWordPercent(10.0 * 2000 / 3000, 10, 10656 / 1440.0, 7000 / 1440.0), 47);
  EXPECT_EQ(modRTF::getImageToWordPercent(1, 1, 2.125, 10), 210);  // 212.5 - 2, the half to even
  EXPECT_EQ(modRTF::getImageToWordPercent(0, 1, 1, 1), 0);
  EXPECT_EQ(messages.size(), 1u);
  // A file that is no JPEG leaves its cell empty.
  ReportArray one;
  modRTF::setPicColumnWidth(1, edges, one);
  modRTF::setPicToCell(1, 1, one, picture("p.png", 30, 20, FIF_PNG), 2);
  EXPECT_EQ(one(1, 1), "");
}

TEST_F(ReportPictures, APhotoClaimingMorePixelsThanAPhotographIsLeftOut) {
  // A small JPEG whose frame header is changed to claim 10000 × 10000 pixels.
  const std::string path = picture("big.jpg", 16, 16, FIF_JPEG);
  const fs::path file = folder / "big.jpg";
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::size_t frame = bytes.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  bytes.replace(frame + 5, 4, "\x27\x10\x27\x10");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  ASSERT_EQ(FreeImage_GetFileType(file.c_str(), 0), FIF_JPEG);
  Array2D<int32_t> edges;
  ReportArray texts;
  modRTF::setPicColumnWidth(1, edges, texts);
  modRTF::setPicToCell(1, 1, texts, path, 3);
  EXPECT_EQ(texts(1, 1), "");
  EXPECT_EQ(tempPhotos(), 0u);
}

TEST_F(ReportPictures, GraphAndDrawingLists) {
  ReportState state;
  state.ReportFileName = "Site 7";
  for (const char* name : {"Site 7_guytensiondiag_90.png", "Site 7_guytensiondiag_247,5.png",
                           "site 7_GUYTENSIONDIAG_12.PNG", "Site 7_guytensionprofdiag_90.png", "Other_guytensiondiag_5.png"})
    std::ofstream(folder / name) << "x";
  std::vector<std::string> list{"kept"};
  ASSERT_TRUE(modRTF::sortGuyTenDiag(state, list, platform::FromPath(folder)));
  EXPECT_EQ(list, (std::vector<std::string>{"Site 7_guytensiondiag_247,5.png", "Site 7_guytensiondiag_90.png",
                                            "Site 7_guytensiondiag_12.png"}));
  state.ReportFileName = "None";
  EXPECT_FALSE(modRTF::sortGuyTenDiag(state, list, platform::FromPath(folder)));
  EXPECT_EQ(list.size(), 3u);

  for (const char* name : {"picture_plan3.jpg", "picture_plan10.png", "picture_plan1.png"}) std::ofstream(folder / name) << "x";
  ASSERT_TRUE(modRTF::sortOrlistanImages(list, platform::FromPath(folder)));
  EXPECT_EQ(list, (std::vector<std::string>{"picture_plan1.png", "picture_plan3.png", "picture_plan10.png"}));
  EXPECT_TRUE(modRTF::isStrInList(list, "picture_plan3.png"));
  EXPECT_FALSE(modRTF::isStrInList(list, "Picture_plan3.png"));
  EXPECT_FALSE(modRTF::sortOrlistanImages(list, platform::FromPath(folder / "none")));
}

// A project named beyond ASCII: its graphs are named in UTF-8 on disk ("\xC3\xA4" for "\xE4"), and
// they are found under the program's name of the project. A name the program cannot spell (one
// written in the code page, not UTF-8) is left out, never taken for another.
TEST_F(ReportPictures, GraphsOfAProjectNamedBeyondAsciiAreListedByTheirName) {
  for (const char* name : {"M\xC3\xA4st \xC3\xA5lpha Kopie_guytensionprofdiag_90.png",
                           "M\xC3\xA4st \xC3\xA5lpha Kopie_guytensiondiag_45.png",
                           "M\xE4st \xE5lpha Kopie_guytensionprofdiag_12.png"})
    std::ofstream(folder / name) << "x";
  const std::string project = "M\xE4st \xE5lpha Kopie";
  EXPECT_EQ(modRTF::ListedFiles(platform::FromPath(folder), project + "_guytensionprofdiag_", {}, ".png"),
            (std::vector<std::string>{project + "_guytensionprofdiag_90.png"}));
  ReportState state;
  state.ReportFileName = project;
  std::vector<std::string> list;
  ASSERT_TRUE(modRTF::sortGuyTenDiag(state, list, platform::FromPath(folder)));
  EXPECT_EQ(list, (std::vector<std::string>{project + "_guytensiondiag_45.png"}));
}
