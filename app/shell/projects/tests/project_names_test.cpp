#include "project_names.h"

#include <gtest/gtest.h>

namespace {

TEST(EscapePrjName, Cases) {
  struct Case {
    const char* name;
    const char* want;
  };
  const Case cases[] = {
      {"Tower 12", "Tower 12"},
      {"Site A/B: north", "Site A~SLB~CL north"},
      {"a~b", "a~TLb"},
      {"x~BS", "x~TLBS"},  // a name spelling a code keeps it apart from a real backslash
      {"a\\b", "a~BSb"},
      {"*?\"<>|", "~ST~QM~QQ~LT~GT~PP"},
      {"tower.v2", "tower.v2"},
      {"..", ".."},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(MRegistry::EscapePrjName(c.name), c.want) << c.name;
}

TEST(ReplaceAll, IgnoresCaseAndNeverRescans) {
  EXPECT_EQ(MRegistry::ReplaceAll("aXbxc", "x", "-"), "a-b-c");
  EXPECT_EQ(MRegistry::ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(MRegistry::ReplaceAll("~tl", "~TL", "~"), "~");
}

}  // namespace
