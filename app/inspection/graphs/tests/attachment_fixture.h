// Attachment folders in a fresh temporary folder, with small pictures made through FreeImage.
#pragma once

#include "build_paths.h"
#include "file_test.h"
#include "scripted_prompter.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

// A picture of one colour (0x00RRGGBB) saved in the format, with a comment when given.
inline void MakePicture(const fs::path& path, int width, int height, FREE_IMAGE_FORMAT format,
                        unsigned colour = 0x000000, const char* comment = nullptr) {
  FIBITMAP* dib = FreeImage_Allocate(width, height, 24);
  RGBQUAD c{BYTE(colour & 0xFF), BYTE((colour >> 8) & 0xFF), BYTE((colour >> 16) & 0xFF), 0};
  FreeImage_FillBackground(dib, &c, 0);
  if (comment) FreeImage_SetMetadataKeyValue(FIMD_COMMENTS, dib, "Comment", comment);
  ASSERT_TRUE(FreeImage_Save(format, dib, path.string().c_str(), 0)) << path;
  FreeImage_Unload(dib);
}

struct PictureFacts {
  FREE_IMAGE_FORMAT type = FIF_UNKNOWN;
  int width = 0, height = 0;
  std::string comment;
};

inline PictureFacts FactsOf(const fs::path& path) {
  PictureFacts facts;
  facts.type = FreeImage_GetFileType(path.string().c_str(), 0);
  if (facts.type == FIF_UNKNOWN) return facts;
  FIBITMAP* dib = FreeImage_Load(facts.type, path.string().c_str(), 0);
  if (!dib) return facts;
  facts.width = int(FreeImage_GetWidth(dib));
  facts.height = int(FreeImage_GetHeight(dib));
  FITAG* tag = nullptr;
  if (FreeImage_GetMetadata(FIMD_COMMENTS, dib, "Comment", &tag) && tag)
    facts.comment = static_cast<const char*>(FreeImage_GetTagValue(tag));
  FreeImage_Unload(dib);
  return facts;
}

inline std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// n values of a description string, the first `on` of them -1, each followed by a backslash.
inline std::string DescriptionValues(int n, int on = 0) {
  std::string text;
  for (int i = 0; i < n; ++i) text += (i < on ? "-1" : "0") + std::string("\\");
  return text;
}

class AttachmentFolder : public ::testing::Test {
protected:
  void SetUp() override {
    fs::remove_all(root);
    fs::create_directories(root / "source");
    fs::create_directories(program);
    fs::copy_file(fs::path(XML_TEMPLATE_DIR) / "XMLTampl.xml", program / "XMLTampl.xml");
  }
  void TearDown() override { fs::remove_all(root); }
  // A source picture as the program names it, and as the file system does.
  std::string source(const std::string& name) const { return platform::FromPath(sourceFile(name)); }
  fs::path sourceFile(const std::string& name) const { return root / "source" / name; }

  // The folders are named before the fixture's members are made, which take the program folder.
  fs::path root = fs::temp_directory_path() /
                  ("attachments_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  fs::path program = root / "program";
  ScriptedPrompter prompter;
};
