#include "attachment_description.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace AttachmentDescription;

namespace {

// n values, each followed by a backslash; the first `on` of them -1.
std::string Values(int n, int on = 0) {
  std::string text;
  for (int i = 0; i < n; ++i) text += (i < on ? "-1" : "0") + std::string("\\");
  return text;
}

std::array<std::int16_t, kValueCount> Ticked(std::initializer_list<int> slots) {
  std::array<std::int16_t, kValueCount> values{};
  for (int s : slots) values[s] = -1;
  return values;
}

// A record read with so many slots.
struct Record {
  std::string source, description;
  std::vector<std::int16_t> slots;
  Fault fault;
  Record(std::string text, std::size_t slotCount) : slots(slotCount, 7) {
    fault = Read(text, source, description, slots);
  }
  // The slots read: those no longer 7.
  std::size_t read() const { return std::size_t(std::count_if(slots.begin(), slots.end(), [](auto v) { return v != 7; })); }
};

}  // namespace

TEST(AttachmentDescription, WritesTheDocumentedLayout) {
  EXPECT_EQ(Write("/site/anchor.bmp", "North anchor", Ticked({0, 9})),
            "/site/anchor.bmp;North anchor;-1\\0\\0\\0\\0\\0\\0\\0\\0\\-1\\0\\0\\0\\0\\0\\");
  EXPECT_EQ(Write(" ", " ", {}), " ; ;" + Values(15));
}

TEST(AttachmentDescription, SeparatorsInsideAFieldAreWrittenAsLookalikes) {
  const std::string text = Write("C:\\a;b.png", "left; right\\up", Ticked({3}));
  EXPECT_EQ(text, "C:/a,b.png;left, right/up;0\\0\\0\\-1\\" + Values(11));
  const Record back(text, kValueCount);
  ASSERT_EQ(back.fault, Fault::None);
  EXPECT_EQ(back.source, "C:/a,b.png");
  EXPECT_EQ(back.description, "left, right/up");
  EXPECT_EQ(back.read(), 14u);
  EXPECT_EQ(back.slots[3], -1);  // the categories survive the description
}

TEST(AttachmentDescription, ReadsWhatItWritesAndDropsTheLastValue) {
  const auto values = Ticked({0, 5, 13, 14});
  const Record back(Write("/p/x.png", "two\r\nlines", values), kValueCount);
  ASSERT_EQ(back.fault, Fault::None);
  EXPECT_EQ(back.source, "/p/x.png");
  EXPECT_EQ(back.description, "two\r\nlines");
  EXPECT_EQ(std::vector<std::int16_t>(values.begin(), values.end() - 1),
            std::vector<std::int16_t>(back.slots.begin(), back.slots.end() - 1));
  EXPECT_EQ(back.slots.back(), 7);  // the fifteenth value is never read
}

TEST(AttachmentDescription, ValueCountsAndEmptyStrings) {
  struct Case {
    std::string text;
    std::size_t values;  // read
    std::string source, description;
  } const cases[] = {
      {"", 0, " ", " "},                             // read as " ; ; "
      {"s;d", 0, "s", "d"},                          // no category field
      {"s;d;" + Values(14, 14), 13, "s", "d"},       // fourteen values give thirteen flags
      {"s;d;" + Values(15, 15), 14, "s", "d"},
      {" s ; d ;" + Values(1, 1), 0, " s ", " d "},  // blanks kept
  };
  for (auto c : cases) {
    const Record r(c.text, kValueCount);
    EXPECT_EQ(r.fault, Fault::None) << c.text;
    EXPECT_EQ(r.read(), c.values) << c.text;
    for (std::size_t i = 0; i < c.values; ++i) EXPECT_EQ(r.slots[i], -1) << c.text;
    EXPECT_EQ(r.source, c.source);
    EXPECT_EQ(r.description, c.description);
  }
  std::string empty, source, description;
  std::array<std::int16_t, 14> slots{};
  Read(empty, source, description, slots);
  EXPECT_EQ(empty, " ; ; ");
}

TEST(AttachmentDescription, FaultsKeepWhatWasReadBeforeThem) {
  struct Case {
    std::string text;
    std::size_t slots;
    Fault fault;
    int error;
    std::size_t read;
  } const cases[] = {
      {"only a source", 15, Fault::NoDescription, 9, 0},
      {"s;d;-1\\x\\0\\", 15, Fault::NotANumber, 13, 1},
      {"s;d;-1\\99999\\0\\", 15, Fault::OutOfRange, 6, 1},
      {"s;d;" + Values(17, 17), 15, Fault::TooManyValues, 9, 15},
      {"s;d;" + Values(16, 16), 15, Fault::None, 0, 15},
      {"s;d;" + Values(16, 16), 14, Fault::TooManyValues, 9, 14},  // the report's fourteen slots
      {"s;d;" + std::string(40000, '\\'), 15, Fault::OutOfRange, 6, 0},
  };
  for (auto c : cases) {
    const Record r(c.text, c.slots);
    EXPECT_EQ(r.fault, c.fault) << c.text.substr(0, 40);
    EXPECT_EQ(ErrorNumber(c.fault), c.error) << c.text.substr(0, 40);
    EXPECT_EQ(r.read(), c.read) << c.text.substr(0, 40);
    EXPECT_EQ(r.source, c.text.substr(0, c.text.find(';')));
  }
}
