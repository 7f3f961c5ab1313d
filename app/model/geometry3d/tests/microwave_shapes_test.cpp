#include "microwave_shapes.h"
#include "file_test.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// A program folder with its microwaves.txt and a user folder with a horn entry.
class MicrowaveFiles : public ::testing::Test {
protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("microwaves_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "program");
    fs::create_directories(root_ / "user" / "AntennasDB" / "Conical Horn");
  }
  void TearDown() override { fs::remove_all(root_); }

  void writeDescriptions(const std::string& text) {
    std::ofstream(root_ / "program" / "microwaves.txt") << text;
  }
  MicrowaveSources sources(AntennaEntryReader* reader = nullptr) {
    return {prompter_, root_ / "program", root_ / "user", reader};
  }

  fs::path root_;
  ScriptedPrompter prompter_;
};

class FixedEntry : public AntennaEntryReader {
public:
  std::vector<Line3D> readAntennaFileToArrays(const fs::path& entry,
                                              const std::string& units) override {
    read.push_back(platform::FromPath(entry.filename()) + " " + units);
    return {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}};
  }
  std::vector<std::string> read;
};

constexpr const char* kDescriptions =
    "! title,type,size,shapes...\n"
    "Standard 6 ft,STD,6,DISK,72,0,0,CYLINDER,72,12,0,parabola,72,24,12\n"
    "   ! a blank before the mark does not make a comment,XX,1,DISK,1,0,0\n"
    "\n"
    "Shrouded 6 ft,SHR,6,PIPE,72,24,0\n"
    "Shroud cap,SHR,6,INV_PARABOLA,72,12,24\n"
    "Grid 8 ft,GRID,8,CONE,96,0,0,DISK,96,0,0\n";

TEST_F(MicrowaveFiles, MatchesTypeInAnyCaseAndSizeWithinATenth) {
  writeDescriptions(kDescriptions);
  for (float size : {6.0f, 5.95f, 6.05f}) {
    MicrowaveRecord record;
    EXPECT_EQ(modConstructMicrrowave::readMicrowavefromFile(sources(), "I", " std ", size, record), 0);
    ASSERT_EQ(record.shapes.size(), 3u) << size;
    EXPECT_EQ(record.title, "Standard 6 ft");
    EXPECT_EQ(record.shapes[2].kind, "PARABOLA");
    EXPECT_FLOAT_EQ(record.shapes[2].b, 2);  // inches to feet
  }
  MicrowaveRecord none;
  modConstructMicrrowave::readMicrowavefromFile(sources(), "I", "STD", 6.2f, none);
  EXPECT_TRUE(none.shapes.empty());
  MicrowaveRecord metric;
  modConstructMicrrowave::readMicrowavefromFile(sources(), "M", "STD", 1.8288f, metric);
  ASSERT_EQ(metric.shapes.size(), 3u);
  EXPECT_FLOAT_EQ(metric.shapes[0].a, 72 * 0.0254f);
  MicrowaveRecord both;
  modConstructMicrrowave::readMicrowavefromFile(sources(), "I", "SHR", 6, both);
  ASSERT_EQ(both.shapes.size(), 2u);  // two matching lines, in file order
  EXPECT_EQ(both.title, "Shroud cap");
  EXPECT_TRUE(prompter_.prompts().empty());
}

TEST_F(MicrowaveFiles, DishIsAssembledAlongItsAxis) {
  writeDescriptions(kDescriptions);
  std::vector<Face3D> faces;
  modConstructMicrrowave::getMicrovaweCoor(sources(), "STD", 6, "I", faces);
  ASSERT_EQ(faces.size(), 1u + 30u + 496u);  // disk, cylinder, then parabola
  EXPECT_EQ(faces[0].edges.size(), 30u);
  // The common axis is +z after the final turn: the disk lies in the plane z = 0, the parabola's
  // vertex sits at its offset of one foot.
  for (const auto& e : faces[0].edges) EXPECT_NEAR(e.p1.z, 0, 1e-6);
  EXPECT_NEAR(faces[31 + 8].edges[0].p1.z, 1, 1e-5);
  EXPECT_NEAR(faces[1].edges[0].p2.z, 1, 1e-5);  // the cylinder reaches a foot along the axis
}

TEST_F(MicrowaveFiles, InvertedParabolaHasItsRimAtItsOffset) {
  writeDescriptions("Cap,CAP,2,INV_PARABOLA,24,12,24\n");
  std::vector<Face3D> faces;
  modConstructMicrrowave::getMicrovaweCoor(sources(), "CAP", 2, "I", faces);
  ASSERT_EQ(faces.size(), 496u);
  EXPECT_NEAR(faces[16].edges[0].p1.z, 2, 1e-5);  // rim, one foot across, at the offset
  EXPECT_NEAR(faces[8].edges[0].p1.z, 3, 1e-5);   // vertex one depth beyond
}

TEST_F(MicrowaveFiles, UnknownShapesAreReportedAndSkipped) {
  writeDescriptions(kDescriptions);
  std::vector<Face3D> faces;
  modConstructMicrrowave::getMicrovaweCoor(sources(), "GRID", 8, "I", faces);
  EXPECT_EQ(faces.size(), 1u);
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{
                                   "Shape from the Microwave description file is not supported.\n"
                                   "Shape = CONE"});
}

TEST_F(MicrowaveFiles, BadFilesFailWithTheStandardMessage) {
  MicrowaveRecord record;
  EXPECT_EQ(modConstructMicrrowave::readMicrowavefromFile(sources(), "I", "STD", 6, record), -1);
  writeDescriptions("Bad,STD,6,DISK,seventy,0,0\n");
  EXPECT_EQ(modConstructMicrrowave::readMicrowavefromFile(sources(), "I", "STD", 6, record), -1);
  writeDescriptions("Short,STD,6,DISK,72\n");
  EXPECT_EQ(modConstructMicrrowave::readMicrowavefromFile(sources(), "I", "STD", 6, record), -1);
  ASSERT_EQ(prompter_.texts().size(), 3u);
  EXPECT_EQ(prompter_.texts()[1],
            "Error 13 (Type mismatch) in procedure readMicrowavefromFile of Module "
            "modConstructMicrrowave");
  writeDescriptions("");
  EXPECT_EQ(modConstructMicrrowave::readMicrowavefromFile(sources(), "I", "STD", 6, record), 0);
}

TEST_F(MicrowaveFiles, HornsComeFromTheAntennaDatabase) {
  std::ofstream(root_ / "user" / "AntennasDB" / "Conical Horn" / "CH4.txt") << "entry\n";
  FixedEntry reader;
  std::vector<Face3D> faces;
  modConstructMicrrowave::getMicrovaweCoor(sources(&reader), " CH ", 5, "M", faces);
  ASSERT_EQ(faces.size(), 2u);  // one line face per member line
  EXPECT_EQ(faces[1].edges.size(), 1u);
  EXPECT_EQ(reader.read, std::vector<std::string>{"CH4.txt M"});  // size 5 falls back to 4
  modConstructMicrrowave::getMicrovaweCoor(sources(&reader), "KS", 3, "I", faces);
  EXPECT_TRUE(faces.empty());
  EXPECT_EQ(prompter_.texts(),
            std::vector<std::string>{
                "KS antenna with the specified size doesn't exist in the antenna DB file."});
  // A lower-case ch is looked up among the dishes.
  writeDescriptions("Lower,ch,5,DISK,12,0,0\n");
  modConstructMicrrowave::getMicrovaweCoor(sources(&reader), "ch", 5, "I", faces);
  EXPECT_EQ(faces.size(), 1u);
}

}  // namespace
