#include "workspace_list.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

struct Read {
  std::int32_t count;
  std::vector<std::string> list;
  std::int32_t selected;
};

Read readList(const TempFolder& edition, const std::string* bytes) {
  if (bytes) WriteBytes(edition.path() / "WorkSPLst.txt", *bytes);
  Read r{0, {"stale"}, 7};
  r.count = MRegistry::LoadWorkSpaceList(edition.str(), r.list, r.selected);
  return r;
}

TEST(LoadWorkSpaceList, ReadsEntriesAndTheLastFlaggedOne) {
  TempFolder edition;
  const std::string file =
      "\"/home/u/ws one\",0\r\n\"/home/u/ws,two\",2\r\n  /home/u/three , 0\n\"/home/u/four\",4\r\n";
  const Read r = readList(edition, &file);
  EXPECT_EQ(r.count, 4);
  EXPECT_EQ(r.list, (std::vector<std::string>{"/home/u/ws one", "/home/u/ws,two", "/home/u/three",
                                              "/home/u/four"}));
  EXPECT_EQ(r.selected, 3);
}

TEST(LoadWorkSpaceList, EmptyMissingAndBrokenFiles) {
  struct Case {
    const char* name;
    std::optional<std::string> bytes;
    std::int32_t count;
    std::vector<std::string> list;
    std::int32_t selected;
  };
  const Case cases[] = {
      {"missing", std::nullopt, 0, {"stale"}, -1},
      {"empty", "", 0, {}, -1},
      {"flag on the first", "\"a\",1\r\n\"b\",0\r\n", 2, {"a", "b"}, 0},
      {"flag not a number", "\"a\",1\r\n\"b\",x\r\n", 0, {"a"}, 0},
      {"folder without its flag", "\"a\",0\r\n\"b\"\r\n", 0, {"a"}, -1},
  };
  for (const auto& c : cases) {
    TempFolder edition;
    const Read r = readList(edition, c.bytes ? &*c.bytes : nullptr);
    EXPECT_EQ(r.count, c.count) << c.name;
    EXPECT_EQ(r.list, c.list) << c.name;
    EXPECT_EQ(r.selected, c.selected) << c.name;
  }
}

}  // namespace
