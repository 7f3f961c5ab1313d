/*
 * Opens spell checkers by folder and language and tries one word spelt right and wrong;
 * OpenSpeller gives null where it finds no dictionary, and the second test is then skipped, not
 * failed.
 */
#include "spelling.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Spelling, NoDictionaryGivesNoSpeller) {
  EXPECT_EQ(platform::OpenSpeller({"/nonexistent/dictionaries"}), nullptr);
  EXPECT_EQ(platform::OpenSpeller(platform::DictionaryFolders(), "xx_NOPE"), nullptr);
}

TEST(Spelling, InstalledDictionaryChecksAndSuggests) {
  auto speller = platform::OpenSpeller();
  if (!speller) GTEST_SKIP() << "no en_US dictionary installed";
  EXPECT_TRUE(speller->Spell("antenna"));
  EXPECT_FALSE(speller->Spell("antena"));
  const auto s = speller->Suggest("antena");
  EXPECT_NE(std::find(s.begin(), s.end(), "antenna"), s.end());
}

}  // namespace
