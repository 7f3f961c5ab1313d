/*
 * Checks that project names survive the trip to a file name and back, and which extension or
 * edition belongs to which input. A scripted prompter stands in for the user, so that the tests
 * can also tell when a call stayed silent.
 */
#include "project_names.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

// Covers each escaped character, names that must pass unchanged, and the empty name. Dots are not
// escaped, not even in "..".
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
  // The replacement holds the search text; searching the result again would never end.
  EXPECT_EQ(MRegistry::ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(MRegistry::ReplaceAll("~tl", "~TL", "~"), "~");
}

// None of these names ends with one of the three extensions, so each file name gets one appended,
// and cutting at the last dot removes just that. "tower.v2" becomes "tower.v2.KRX" and comes back
// whole.
TEST(PrjFileName, RoundTripsEveryNameThroughItsFileName) {
  ScriptedPrompter prompter;
  const char* names[] = {"Tower 12",  "Site A/B: north", "a~b",     "x~BS", "~TL~",
                         "\\server", "q?*\"<>|",        "tower.v2", "~bs",  "Mast.1.2", "a.KRXb"};
  for (const char* name : names)
    for (int kind = 0; kind <= 2; ++kind)
      EXPECT_EQ(MRegistry::FileNameToPrjName(MRegistry::PrjFileName(prompter, name, kind)), name)
          << name << " kind " << kind;
  // Kinds 0 to 2 are all known, so nothing may be shown.
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST(PrjFileName, AppendsTheKindsExtensionUnlessTheNameHoldsIt) {
  ScriptedPrompter prompter;
  struct Case {
    const char* name;
    int kind;
    const char* want;
  };
  // The extension is compared in upper case but the name keeps its own letters, so "tower.krx"
  // stays as it is. Another kind's extension counts as part of the name: "Tower.BRV" of kind 0
  // gets ".KRX" as well.
  const Case cases[] = {
      {"Tower", 0, "Tower.KRX"},       {"Tower", 1, "Tower.BRV"},
      {"Tower", 2, "Tower.QRV"},       {"tower.krx", 0, "tower.krx"},
      {"my.KRXsite", 0, "my.KRXsite.KRX"},  // held inside the name, not at its end
      {"Tower.BRV", 0, "Tower.BRV.KRX"}, {"a/b", 1, "a~SLb.BRV"},
  };
  for (const auto& c : cases) EXPECT_EQ(MRegistry::PrjFileName(prompter, c.name, c.kind), c.want) << c.name;
  EXPECT_EQ(MRegistry::FileNameToPrjName("tower.krx"), "tower");
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST(PrjFileName, UnknownKindIsToldAndKeepsTheEscapedName) {
  ScriptedPrompter prompter;
  // Kind 3 has no extension, so the escaped name comes back bare.
  EXPECT_EQ(MRegistry::PrjFileName(prompter, "a:b", 3), "a~CLb");
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Unknown project type!"});
}

TEST(FileNameToPrjName, CutsAtTheLastDotOnly) {
  EXPECT_EQ(MRegistry::FileNameToPrjName("Tower.v2.KRX"), "Tower.v2");
  EXPECT_EQ(MRegistry::FileNameToPrjName("NoDot"), "NoDot");
  // With the tilde's code undone first, "~TLBS" would turn into "~BS" and then into a backslash.
  EXPECT_EQ(MRegistry::FileNameToPrjName("~TLBS.KRX"), "~BS");
  EXPECT_EQ(MRegistry::FileNameToPrjName("~BS~SL~CL.QRV"), "\\/:");
}

TEST(EditionModeFromTitle, Titles) {
  EXPECT_EQ(MRegistry::EditionModeFromTitle("TORVALEER"), 0);
  EXPECT_EQ(MRegistry::EditionModeFromTitle("Brevanthole 3"), 1);
  EXPECT_EQ(MRegistry::EditionModeFromTitle("quarventilos"), 2);
  // The whole title has to match; without its " 3" it names no edition.
  EXPECT_EQ(MRegistry::EditionModeFromTitle("BREVANTHOLE"), -1);
  EXPECT_EQ(MRegistry::EditionModeFromTitle(""), -1);
}

}  // namespace
