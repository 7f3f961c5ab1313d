/*
 * Builds single style entries and compares their whole RTF text, then drives one collection
 * through adding, lookup, failure and removal. The collection steps share one object, so each
 * expected count and position rests on the steps before it.
 */
#include "style_sheet.h"
#include "style_words.h"

#include <gtest/gtest.h>

namespace {

std::string entryOf(int32_t n, const char* name, int32_t alignment, int32_t font) {
  clsStyle s;
  s.StyleN = n;
  s.StyleName = name;
  s.Alignment = alignment;
  s.FontN = font;
  return s.GetStyleRTF();
}

}  // namespace

TEST(StyleSheet, Entries) {
  EXPECT_EQ(entryOf(1, "Head2", 0, 2), "{\\s1\\ql" + kCommon + "\\f2 Head2;}");
  EXPECT_EQ(entryOf(0, "Normal", 2, 0), "{\\s0\\qc" + kCommon + "\\f0 Normal;}");
  EXPECT_EQ(entryOf(4, "MyFooter", 1, 3), "{\\s4\\qr" + kCommon + "\\brdrt\\brdrs\\brdrw10" + kTabs + "\\f3 MyFooter;}");
  // Alignment 7 adds no alignment word, while 0, 1 and 2 give \ql, \qr and \qc.
  EXPECT_EQ(entryOf(5, "MyHeader", 7, 3), "{\\s5" + kCommon + "\\brdrb\\brdrs\\brdrw10" + kTabs + "\\f3 MyHeader;}");
  // The name is matched with its case: this one gets neither the border nor the tab stops of
  // MyFooter.
  EXPECT_EQ(entryOf(6, "myfooter", 0, 3), "{\\s6\\ql" + kCommon + "\\f3 myfooter;}");
}

TEST(StyleSheet, CollectionByKeyAndPosition) {
  clsStyleCollection styles;
  // The reference is compared after two more adds, so growth must not move the stored styles.
  clsStyle& head = styles.Add(1, "Head2", 0, 2, "Head2");
  styles.Add(2, "TableData", 1, 3, "");
  styles.Add(3, "FreeText", 0, 4, "FreeText");
  EXPECT_EQ(&styles.Item("HEAD2"), &head);
  EXPECT_EQ(styles.Item(2).StyleName, "TableData");
  EXPECT_EQ(styles.Count(), 3);

  try {
    styles.Add(9, "head2", 0, 0, "head2");
    FAIL() << "a second Head2 was added";
  } catch (const CollectionError& e) {
    EXPECT_EQ(e.kind(), CollectionError::Kind::DuplicateKey);
    EXPECT_EQ(e.number(), 457);
  }
  EXPECT_EQ(styles.Count(), 3);
  styles.Add(10, "Other", 0, 0, "");  // no key: always added

  struct Bad {
    const char* name;
    void (*call)(clsStyleCollection&);
    CollectionError::Kind kind;
  };
  // Four styles are held here, so position 5 is the first past the end; TableData is a style's
  // name but not a key.
  const Bad bad[] = {
      {"absent key", [](clsStyleCollection& s) { s.Item("TableData"); }, CollectionError::Kind::AbsentKey},
      {"position 0", [](clsStyleCollection& s) { s.Item(0); }, CollectionError::Kind::OutOfRange},
      {"past the end", [](clsStyleCollection& s) { s.Remove(5); }, CollectionError::Kind::OutOfRange},
      {"remove absent", [](clsStyleCollection& s) { s.Remove("nothing"); }, CollectionError::Kind::AbsentKey},
  };
  for (const auto& b : bad) {
    try {
      b.call(styles);
      ADD_FAILURE() << b.name;
    } catch (const CollectionError& e) {
      EXPECT_EQ(e.kind(), b.kind) << b.name;
    }
  }

  // Keys match without regard to case; Head2 is still at position 1 for the next removal.
  styles.Remove("freetext");
  styles.Remove(1);
  std::vector<std::string> names;
  for (clsStyle& s : styles.NewEnum()) names.push_back(s.StyleName);
  EXPECT_EQ(names, (std::vector<std::string>{"TableData", "Other"}));
  styles.Add(11, "Head2", 0, 2, "Head2");  // the key is free again
  EXPECT_EQ(styles.Item("Head2").StyleN, 11);
}
