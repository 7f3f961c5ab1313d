/*
 * Writes small entry files into the fixture's folders and asks two lookups about them: whether an
 * element id in a mount entry belongs to a mounting pipe, and which database file an entry name
 * leads to. When nothing matches, the answer is false or an empty path without a prompt; an id too
 * large for its type is the case that does prompt.
 */
#include "antenna_fixture.h"
#include "entry_lookups.h"

namespace {

// A mount entry: member lines of 15 fields, the element type and id last.
std::string Mount(const std::string& members) { return "User,Side Arm\n" + members; }
// The ids differ from the row numbers, so a lookup by row would be noticed. Two blanks inside the
// type still match (id 4), lower case does not (id 5), and the blank id of the last row is read as
// 0.
const std::string kMountMembers =
    "1,PIPE,2.375,2.375,0.154,0,490,0,12,0,0,90,48,Mounting Pipe,2\n"
    "2,PIPE,2.375,2.375,0.154,0,490,0,12,0,0,0,24,Supporting Pipe,1\n"
    "3,PIPE,2,2,0.1,0,490,0,24,0,0,90,48,Mounting  Pipe,4\n"
    "4,PIPE,2,2,0.1,0,490,0,36,0,0,90,48,mounting pipe,5\n"
    "5,PIPE,2,2,0.1,0,490,0,48,0,0,90,48,Mounting Pipe, \n";

TEST_F(AntennaFolder, MountingPipeByTypeAndId) {
  const std::string mount = entry("M/Arm.txt", Mount(kMountMembers));
  const std::string antenna = entry("A/Panel.txt", "User,Panel\n1,PL,48,12,1,0,490,0,0,0,0,90,96\n");
  // The mount's last member came without its id field: it counts as 0, the others are still read.
  const std::string shortLine = entry("M/Short.txt", Mount("1,PIPE,2,2,0.1,0,490,0,12,0,0,90,48,Mounting Pipe\n"
                                                           "2,PIPE,2,2,0.1,0,490,0,12,0,0,90,48,Mounting Pipe,7\n"));
  struct Case {
    std::string path;
    std::int16_t id;
    bool want;
  };
  const Case cases[] = {
      {antenna, 0, false},       {mount, 2, true},  {mount, 3, false},       {mount, 1, false},  // 1 supports
      {mount, 4, true},          {mount, 5, false}, {mount, 0, true},        {shortLine, 0, true},
      {shortLine, 7, true},      {platform::FromPath(dir / "M/None.txt"), 2, false},
  };
  for (const auto& c : cases) EXPECT_EQ(General::isMountingPipe(prompter, c.path, c.id), c.want) << c.path << " " << c.id;
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(AntennaFolder, MountingPipeIdBeyondSixteenBitsIsReported) {
  // 70000 is above 32767, the top of the 16 bit id, so the answer is false with one prompt,
  // although the id asked for is 0.
  const std::string mount = entry("M/Big.txt", Mount("1,PIPE,2,2,0.1,0,490,0,12,0,0,90,48,Mounting Pipe,70000\n"));
  EXPECT_FALSE(General::isMountingPipe(prompter, mount, 0));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Error 6 (Overflow) in procedure isMountingPipe of Module General");
}

TEST_F(AntennaFolder, EntryPathUserDatabaseFirstInDirectSubFolders) {
  const std::string user = entry("UserAntennaMountsDB/Arms/Side Arm.txt", "User,Arm\n");
  entry("AntennaMountsDB/Arms/Side Arm.txt", "Torvale,Arm\n");
  const std::string program = entry("AntennaMountsDB/Frames/T-Frame.TXT", "Torvale,Frame\n");
  entry("AntennaMountsDB/Loose.txt", "Torvale,Loose\n");
  entry("AntennaMountsDB/Frames/Deep/Inner.txt", "Torvale,Inner\n");
  const std::string antenna = entry("AntennasDB/Panels/P1.txt", "Torvale,Panel\n");
  using modCreatePlmFile::getPathToMountDB;
  EXPECT_EQ(getPathToMountDB(prompter, folders, 2, "Side Arm"), user);
  EXPECT_EQ(getPathToMountDB(prompter, folders, 2, "t-frame"), program);
  EXPECT_EQ(getPathToMountDB(prompter, folders, 1, "P1"), antenna) << "no user antenna database yet";
  // Loose lies directly in the database folder, Inner two folders deep and P1 in the antenna
  // database, so kind 2 finds none of them. The explicit length 10 keeps the zero byte and the x;
  // without it the string would end after Side Arm and be found.
  for (const std::string& name : std::vector<std::string>{"Loose", "Inner", "P1", "", "Frames/T-Frame", "../AntennaMountsDB/Frames/T-Frame", "..",
                           std::string("Side Arm\0x", 10), "Frames\\T-Frame"})
    EXPECT_EQ(getPathToMountDB(prompter, folders, 2, name), "") << name;
  EXPECT_EQ(getPathToMountDB(prompter, folders, 3, "Side Arm"), "");
  EXPECT_TRUE(prompter.prompts().empty());
}

}  // namespace
