/*
 * Writes enciphered entry files and checks what the readers make of them: the marker and type of
 * the first line, members as appurtenances in the tower model, or members as parallel arrays of
 * lines and sections. Entry files hold inches; the readers give feet for "I" and metres for "M",
 * with section sizes in inches or millimetres. Failures are seen as texts in the scripted
 * prompter, so tests of good input also check that it stayed silent. The last test feeds the model
 * from editor arrays instead of a file.
 */
#include "antenna_fixture.h"
#include "antenna_readers.h"
#include "entry_lookups.h"
#include "file_test.h"
#include "refused_files.h"
#include "tower_model.h"

#include <chrono>
#include <cmath>
#include <fstream>

namespace {

// Three members: a panel face, a pipe and one of no length.
const std::string kPanel =
    "User,Panel Antenna\n"
    "1,pl,48,12,1,0,490,120,24,30,90,0,96\n"
    "2,PIPE,2.375,2.375,0.154,0,490,0,12,0,0,90,48\n"
    "3,PIPE,2.375,2.375,0.154,0,490,0,12,0,0,90,0\n";

// The marker, type and unit weight start at values no entry here holds, so a test can tell a value
// that was read or cleared from one left alone.
struct Readers : AntennaFolder {
  TowerModel model{prompter};
  std::string marker = "before", entryType = "before";
  float unitWeight = -1;

  void read(const std::string& path, const std::string& units, std::int16_t group) {
    modDataToColeection::readAntennaFileToDA(model, path, units, group, 0xFF0000, true, marker, entryType, unitWeight);
  }
  // Members read into a group are found through the model's groups, not in colDiscreteApp; the
  // result is empty when no group has the id.
  std::vector<std::shared_ptr<clsDiscreteApp>> group(std::int16_t id) const {
    std::vector<std::shared_ptr<clsDiscreteApp>> out;
    for (const auto& g : model.colGroupDiscApp)
      if (g->groupid == id)
        for (const auto& app : *g) out.push_back(app);
    return out;
  }
  // The section is dereferenced unchecked, so the member's MatId must already be in the model's
  // collection.
  const clsMaterialTypes& section(const clsDiscreteApp& app) const { return *model.colMaterialTypes.item(app.MatId); }
};

TEST_F(Readers, TypeLine) {
  struct Case {
    std::string plain, marker, type;
  };
  // The marker is trimmed, and runs of blanks inside the type shrink to one, so "  Dual   Band "
  // gives "Dual Band". Fields after the second are ignored, and a first line with a single field
  // gives neither value, not even the marker.
  const Case cases[] = {{"User,Panel Antenna\n1,PL", "User", "Panel Antenna"},
                        {" Torvale ,  Dual   Band ,x\n", "Torvale", "Dual Band"},
                        {"Torvale\n1,PL,1,1,1,0,490,0,0,0,0,0,1\n", "", ""},
                        {"", "", ""}};
  for (const auto& c : cases) {
    const std::string path = entry("G/e.txt", c.plain);
    // Starting from "x" makes an empty result prove that the reader cleared the value.
    std::string marker = "x", type = "x";
    modDataToColeection::readAntennaDBTypeDef(prompter, path, marker, type);
    EXPECT_EQ(marker, c.marker) << c.plain;
    EXPECT_EQ(type, c.type) << c.plain;
  }
  std::string marker = "x", type = "x";
  modDataToColeection::readAntennaDBTypeDef(prompter, platform::FromPath(dir / "none.txt"), marker, type);
  EXPECT_EQ(marker + type, "");
  EXPECT_TRUE(prompter.prompts().empty());
}

// A pipe, or a file far larger than any entry, is refused at once by every reader, with its name
// and why, and the model takes nothing of it.
TEST_F(Readers, WhatIsNoEntryIsRefusedAtOnce) {
  platform_test::UnwrittenPipe pipe(dir / "pipe.txt");
  // The file claims 2 GB, far above the 4 MB limit, but being sparse it takes next to no disk
  // space.
  platform_test::MakeSparseFile(dir / "huge.txt", std::uintmax_t{2} << 30);
  const struct {
    const char* file;
    const char* why;
  } cases[] = {{"pipe.txt", "The file pipe.txt is not a regular file"},
               {"huge.txt", "The file huge.txt is larger than any antenna entry file (4 MB)"}};
  for (const auto& c : cases) {
    const std::string path = platform::FromPath(dir / c.file);
    // The refusal reads the same for the three readers of this module except for the procedure's
    // name; isMountingPipe, checked below, names its own module.
    const auto told = [&](const char* procedure) {
      return "Error 53 (" + std::string(c.why) + ") in procedure " + procedure + " of Module modDataToColeection";
    };
    // One second has to cover all four calls on the file, so neither waiting on the pipe nor
    // reading through 2 GB would pass.
    const auto started = std::chrono::steady_clock::now();
    modDataToColeection::readAntennaDBTypeDef(prompter, path, marker, entryType);
    EXPECT_EQ(prompter.texts().back(), told("readAntennaDBTypeDef"));
    read(path, "I", 1);
    EXPECT_EQ(prompter.texts().back(), told("readAntennaFileToDA"));
    std::vector<Line3D> lines;
    std::vector<MemberSectionRec> sections;
    modDataToColeection::readAntennaFileToArrays(prompter, path, "I", lines, sections, marker, entryType);
    EXPECT_EQ(prompter.texts().back(), told("readAntennaFileToArrays"));
    EXPECT_FALSE(General::isMountingPipe(prompter, path, 1));
    EXPECT_EQ(prompter.texts().back(), "Error 53 (" + std::string(c.why) + ") in procedure isMountingPipe of Module General");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.file;
    EXPECT_EQ(model.colDiscreteApp.Count(), 0) << c.file;
    // The first reader cleared both values, and the later ones put nothing back.
    EXPECT_EQ(marker + entryType, "") << c.file;
  }
  EXPECT_FALSE(pipe.waitedOn());
}

TEST_F(Readers, ImperialMembersInFeetIntoTheirGroup) {
  read(entry("Panels/Panel 8ft.txt", kPanel), "I", 7);
  EXPECT_EQ(marker, "User");
  EXPECT_EQ(entryType, "Panel Antenna");
  EXPECT_FLOAT_EQ(unitWeight, 490);
  const auto apps = group(7);
  // The lengths in the file are 96, 48 and 0 inches, so two of the three members remain.
  ASSERT_EQ(apps.size(), 2u) << "the member of no length is dropped";
  EXPECT_EQ(model.colDiscreteApp.Count(), 0);
  const clsDiscreteApp& panel = *apps[0];
  // The position fields 120 and 24 are inches and become 10 and 2 feet; the angles 30 and 90 pass
  // unchanged.
  EXPECT_FLOAT_EQ(panel.elevation, 10);
  EXPECT_FLOAT_EQ(panel.distance, 2);
  EXPECT_FLOAT_EQ(panel.azimuth, 30);
  EXPECT_FLOAT_EQ(panel.hororient(), 90);
  EXPECT_FLOAT_EQ(panel.Length, 8);
  EXPECT_FALSE(panel.isCenter);
  // The comment is the file's name without folder or extension.
  EXPECT_EQ(panel.COMMENT, "Panel 8ft");
  EXPECT_EQ(panel.Color, 0xFF0000);
  // The file spells the shape "pl"; names read from a file are upper-cased.
  EXPECT_EQ(section(panel).materialname, "PL");
  // Section sizes stay in inches for imperial units, unlike the 96 inch length, which became 8
  // feet.
  EXPECT_FLOAT_EQ(section(panel).vertical, 48);
  EXPECT_FLOAT_EQ(section(*apps[1]).thickness, 0.154f);
}

TEST_F(Readers, MetricGivesMetresMillimetresAndKilograms) {
  const std::string path = entry("Panels/P.txt", kPanel);
  read(path, "M", 1);
  const auto apps = group(1);
  ASSERT_EQ(apps.size(), 2u);
  // 120 inches are 3.048 m, while the section's 48 inches become 1219.2 mm, so positions and
  // section sizes use different factors.
  EXPECT_NEAR(apps[0]->elevation, 120 * 0.0254, 1e-5);
  EXPECT_NEAR(apps[0]->Length, 96 * 0.0254, 1e-5);
  EXPECT_NEAR(section(*apps[0]).vertical, 48 * 25.4, 1e-3);
  EXPECT_NEAR(section(*apps[0]).density, 490 * 16.018463, 1e-2);
  EXPECT_FLOAT_EQ(unitWeight, 490) << "as the file holds it";
  // Lower-case units are imperial.
  read(path, "m", 2);
  EXPECT_FLOAT_EQ(group(2)[0]->elevation, 10);
}

TEST_F(Readers, EqualSectionsShareAnIdWhateverTheCase) {
  read(entry("G/e.txt", "User,Pipes\n1,pipe,2,2,0.1,0,490,0,0,0,0,0,12\n2,Pipe ,2,2,0.1,0,490,0,0,0,0,0,12\n"
                        "3,PIPE,3,3,0.1,0,490,0,0,0,0,0,12\n"),
       "I", 3);
  const auto apps = group(3);
  ASSERT_EQ(apps.size(), 3u);
  // "pipe" and "Pipe " become the same name once trimmed and upper-cased, and their sizes agree.
  // The third member has the same name but measures 3 instead of 2, so it needs a section of its
  // own.
  EXPECT_EQ(apps[0]->MatId, apps[1]->MatId);
  EXPECT_NE(apps[0]->MatId, apps[2]->MatId);
}

TEST_F(Readers, ShortMemberLinesReadTheirMissingFieldsAsZero) {
  // 10, 12 and 14 fields: each one is a member, and the lines after it are still read.
  read(entry("M/Arm.txt", "User,Arm\n"
                          "1,PIPE,2,2,0.1,0,490,12,0,0\n"
                          "2,PIPE,2,2,0.1,0,490,24,0,0,0,90\n"
                          "3,PIPE,2,2,0.1,0,490,36,0,0,0,90,48,Mounting Pipe\n"
                          "4,PIPE,2,2,0.1,0,490,48,0,0,0,90,48,Mounting Pipe,3\n"
                          "5,PIPE\n"),
       "I", 4);
  const auto apps = group(4);
  ASSERT_EQ(apps.size(), 2u) << "the lines without a length make no member";
  // The first member kept is the file's third: 36 inches give 3 feet. It has 14 fields, so its
  // element id is missing and reads as 0.
  EXPECT_FLOAT_EQ(apps[0]->elevation, 3);
  EXPECT_EQ(apps[0]->elementtype, "Mounting Pipe");
  EXPECT_EQ(apps[0]->elementid, 0);
  EXPECT_EQ(apps[1]->elementid, 3);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Readers, OneFieldTypeLineKeepsTheCallersValues) {
  // readAntennaDBTypeDef clears both values for such a first line; this reader leaves them as the
  // caller set them.
  read(entry("G/e.txt", "Torvale\n1,PL,1,1,1,0,490\n"), "I", 5);
  EXPECT_EQ(marker, "before");
  EXPECT_EQ(entryType, "before");
  EXPECT_FLOAT_EQ(unitWeight, -1) << "line 1 is no member";
  EXPECT_TRUE(group(5).empty());
  // A missing file adds nothing to the ungrouped members either, and raises no prompt.
  read(platform::FromPath(dir / "none.txt"), "I", 0);
  EXPECT_EQ(model.colDiscreteApp.Count(), 0);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Readers, CoordinateFormIntoLinesAndSections) {
  const std::string path = entry("Horns/KS12.txt", "Torvale,Horn\n"
                                                   "1,PLATE,1,2,0.5,9,490,12,24,36,48,60,72\n"
                                                   "2,Round,1,1,0,0,490,0,0,0,0,0,12\n"
                                                   "3, LINE ,5,5,5,0,490,0,0,0,12,0,0\n"
                                                   "4,line,5,5,5,0,490,0,0,0,12,0,0\n"
                                                   "5,bar,1,1,0,0,490,0,0,0,0,0,12\n");
  // Both arrays come in with three elements and go out with six: an element zero that holds no
  // member, then the five members. The old contents are replaced, since appending would give more.
  std::vector<Line3D> lines(3);
  std::vector<MemberSectionRec> sections(3);
  std::string m, t;
  modDataToColeection::readAntennaFileToArrays(prompter, path, "M", lines, sections, m, t);
  EXPECT_EQ(m + "|" + t, "Torvale|Horn");
  ASSERT_EQ(lines.size(), 6u);
  ASSERT_EQ(sections.size(), 6u);
  // East, up, north of each end.
  EXPECT_NEAR(lines[1].p1.x, 12 * 0.0254, 1e-6);
  // The file gives each end as east, north, height, while y is the height in Line3D. So the first
  // end 12,24,36 lands as x 12, y 36 and z 24, here in metres.
  EXPECT_NEAR(lines[1].p1.y, 36 * 0.0254, 1e-6);
  EXPECT_NEAR(lines[1].p1.z, 24 * 0.0254, 1e-6);
  EXPECT_NEAR(lines[1].p2.x, 48 * 0.0254, 1e-6);
  EXPECT_NEAR(lines[1].p2.y, 72 * 0.0254, 1e-6);
  EXPECT_NEAR(lines[1].p2.z, 60 * 0.0254, 1e-6);
  struct Want {
    const char* shape;
    float vertical, thickness;
  };
  // PLATE becomes PL, and Round and bar become SR with no thickness, whatever the file says. LINE
  // in capitals turns into a round of 0.06, a size that is not scaled, while "line" keeps its 5
  // inches as 127 mm and only has its name upper-cased.
  const Want want[] = {{"PL", 25.4f, 12.7f}, {"SR", 25.4f, 0}, {"SR", 0.06f, 0}, {"LINE", 127, 127}, {"SR", 25.4f, 0}};
  for (std::size_t k = 1; k < sections.size(); ++k) {
    // Shape names are records of fixed width, filled with blanks to 13 characters, so comparing
    // with a bare "PL" would fail.
    EXPECT_EQ(sections[k].shapeName, (want[k - 1].shape + std::string(13, ' ')).substr(0, 13)) << k;
    EXPECT_NEAR(sections[k].vertical, want[k - 1].vertical, 1e-3) << k;
    EXPECT_NEAR(sections[k].thickness, want[k - 1].thickness, 1e-3) << k;
    // The comment is the file's name without extension, filled with blanks to its fixed length.
    EXPECT_EQ(sections[k].comment.substr(0, 5), "KS12 ");
    EXPECT_EQ(sections[k].comment.size(), MemberSectionRec::kCommentLength);
  }
  EXPECT_FLOAT_EQ(sections[3].horizontal, 0.06f);
  // The horn builder's reader hands out the members alone, in feet for imperial units.
  AntennaFileReader reader(prompter);
  const auto members = reader.readAntennaFileToArrays(platform::ToPath(path), "I");
  // This list has no empty element zero, so the first member is at 0 and its 12 inches east give 1
  // foot.
  ASSERT_EQ(members.size(), 5u);
  EXPECT_FLOAT_EQ(members[0].p1.x, 1);
}

TEST_F(Readers, ValueBeyondRangeStopsTheReadWithArraysOfOneLength) {
  // 1e39 is above the largest float, about 3.4e38. The bad value sits in the second of three
  // members, so the test sees both what was kept before it and that nothing after it was read.
  const std::string path = entry("G/e.txt", "User,x\n1,PL,1,1,1,0,490,0,0,0,0,0,12\n2,PL,1e39,1,1,0,490,0,0,0,0,0,12\n"
                                            "3,PL,1,1,1,0,490,0,0,0,0,0,12\n");
  std::vector<Line3D> lines;
  std::vector<MemberSectionRec> sections;
  modDataToColeection::readAntennaFileToArrays(prompter, path, "I", lines, sections, marker, entryType);
  // The two elements are the empty element zero and the first member.
  EXPECT_EQ(lines.size(), 2u) << "the member before the error stays";
  EXPECT_EQ(sections.size(), lines.size());
  read(path, "I", 6);
  EXPECT_EQ(group(6).size(), 1u);
  // Each read reports once and then stops, so there are exactly two texts.
  EXPECT_EQ(prompter.texts(),
            (std::vector<std::string>{"Error 6 (Overflow) in procedure readAntennaFileToArrays of Module modDataToColeection",
                                      "Error 6 (Overflow) in procedure readAntennaFileToDA of Module modDataToColeection"}));
}

TEST_F(Readers, MarkerSwitchTouchesTheMarkerAlone) {
  // User and Torvale also appear later in the text, as part of a field, as a shape and as a last
  // field. A replacement that went beyond the first field would change one of them.
  const std::string body = "User Band,x\n1,User,1,1,0,0,490,0,0,0,0,0,12,Torvale\n";
  const std::string path = entry("G/e.txt", "User," + body);
  std::string m, t;
  modDataToColeection::changeAntennaDefinedType(prompter, path);
  EXPECT_EQ(AntennaDBFile::ReadPlainText(platform::ToPath(path)), "Torvale," + body);
  // The switch goes both ways, so a second call restores the first text.
  modDataToColeection::changeAntennaDefinedType(prompter, path);
  EXPECT_EQ(AntennaDBFile::ReadPlainText(platform::ToPath(path)), "User," + body);
  // The entry itself is the one file in the folder, so the rewrite leaves no temporary file
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "G"), {}), 1) << "nothing left beside it";
  modDataToColeection::changeAntennaDefinedType(prompter, platform::FromPath(dir / "G/none.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "G/none.txt"));
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Readers, EditorMembersIntoAppurtenances) {
  MemberSectionRec rec;
  rec.SetShapeName("pipe");
  rec.vertical = rec.horizontal = 2.375f;
  rec.thickness = 0.154f;
  rec.unitWeight = 490;
  rec.SetComment("Arm");
  // Lines and records are paired by index and element zero is skipped. The third line starts and
  // ends at the same point, so only the middle one can become a member; group 0 leaves it among
  // the ungrouped ones.
  modDataToColeection::AntennaToDA(model, {Line3D{}, Line3D{{0, 0, 0}, {0, 10, 0}}, Line3D{{1, 1, 1}, {1, 1, 1}}},
                                   {rec, rec, rec}, "I", 255, true, 0, true);
  ASSERT_EQ(model.colDiscreteApp.Count(), 1) << "a line of no length is dropped";
  const clsDiscreteApp& line = *model.colDiscreteApp.item(1);
  // The line rises along y from 0 to 10, so its middle is at 5 and its distance from the axis is
  // 0.
  EXPECT_FLOAT_EQ(line.elevation, 5);
  EXPECT_FLOAT_EQ(line.distance, 0);
  EXPECT_FLOAT_EQ(line.Length, 10);
  EXPECT_TRUE(line.isCenter);
  EXPECT_TRUE(line.Selected);
  // The record's comment is taken with its padding blanks, unlike a member read from a file, whose
  // comment is the bare name.
  EXPECT_EQ(line.COMMENT, rec.comment);
  EXPECT_EQ(section(line).materialname, "pipe") << "the record's name is not upper-cased";

  auto placed = std::make_shared<clsDiscreteApp>();
  placed->Length = 4;
  placed->elevation = 2;
  // Here the members already have a position and length, and the call gives them their section and
  // group. Element zero may be null because it is skipped.
  modDataToColeection::AntennaAsDA(model, {nullptr, placed}, {rec, rec}, "I", false, 9, false);
  ASSERT_EQ(group(9).size(), 1u);
  EXPECT_FALSE(placed->isCenter);
  // The object passed in is updated itself, and an equal section already in the model is reused
  // even for another group.
  EXPECT_EQ(placed->MatId, line.MatId) << "the same section";
}

}  // namespace
