/*
 * Checks the property grid without a window: first the free functions that decide on typed
 * characters, the opening choice and an angle's range and step, then the grid's own rows. The free
 * functions get a bare row and depend only on its kind, format, input mode, choices and value. The
 * grid tests start from the same two categories and four rows, and a handler records each change
 * the grid reports. Comparing that record with the stored values tells a user's commit from a
 * change made by the program.
 */
#include "property_grid.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

PropertyRow RowOf(PropertyKind kind, const std::string& format = "", int32_t inputMode = 0) {
  PropertyRow row;
  row.kind = kind;
  row.format = format;
  row.inputMode = inputMode;
  return row;
}

// What typing the characters one by one at the end leaves in the box.
std::string Typed(const PropertyRow& row, const std::string& keys, std::string text = "") {
  // Each character is judged against the text accepted so far, with the cursor at its end. A
  // refused one yields no value and leaves the text alone, so typing goes on after it.
  for (char c : keys)
    if (const auto taken = TypedCharacter(row, text, text.size(), c)) text += *taken;
  return text;
}

}  // namespace

TEST(PropertyGridEditing, EachKindLetsThroughOnlyItsCharacters) {
  const std::string eightyFive(85, 'x');
  // Each case is a row, the keys typed and the text left. In "-12.5.3a" the plain number drops the
  // minus, the second point and the letter, leaving "12.53"; the signed one keeps its leading
  // minus but not a later one. MX:80 stops the 85 letters at 80.
  const std::tuple<PropertyRow, std::string, std::string> cases[] = {
      {RowOf(PropertyKind::Number), "-12.5.3a", "12.53"},
      {RowOf(PropertyKind::SignedNumber), "-12.5-3", "-12.53"},
      {RowOf(PropertyKind::Text), "Feed -1", "Feed -1"},
      {RowOf(PropertyKind::Text, "MX:80"), eightyFive, std::string(80, 'x')},
      {RowOf(PropertyKind::Text, "", kUpperCaseInput), "l2x2-3/8", "L2X2-3/8"},
      {RowOf(PropertyKind::Label), "abc", ""},
  };
  for (const auto& [row, keys, expected] : cases) EXPECT_EQ(Typed(row, keys), expected) << keys;
}

TEST(PropertyGridEditing, MinusOnlyLeadsASignedNumber) {
  const PropertyRow row = RowOf(PropertyKind::SignedNumber);
  // Position 1 lies between the digits, so the minus is refused there and taken at 0. The last
  // check shows that position 0 is not enough when the text already has a minus.
  EXPECT_FALSE(TypedCharacter(row, "12", 1, '-'));
  EXPECT_EQ(TypedCharacter(row, "12", 0, '-'), '-');
  EXPECT_FALSE(TypedCharacter(row, "-12", 0, '-'));
}

TEST(PropertyGridEditing, IdListOpensOnTheEntryOfTheShownId) {
  PropertyRow row = RowOf(PropertyKind::Choice, "ID");
  // The id is what stands before the dash, with or without a blank after it. "12" comes ahead of
  // "1" on purpose: matching by prefix alone would open id "1" on index 1 instead of 2.
  row.choices = {"0- N/A", "12- L2X2X1/4", "1- PIPE2", "3-STD"};
  const std::pair<std::string, int32_t> cases[] = {{"1", 2}, {"12", 1}, {"3", 3}, {"0", 0}, {"7", -1}};
  for (const auto& [shown, expected] : cases) {
    row.value = shown;
    EXPECT_EQ(InitialChoice(row), expected) << shown;
  }
  // Without the format the whole entry is matched.
  row.format.clear();
  row.value = "1";
  // "1" is only the id part of an entry, so nothing matches and the result is -1.
  EXPECT_EQ(InitialChoice(row), -1);
  row.value = "1- PIPE2";
  EXPECT_EQ(InitialChoice(row), 2);
}

TEST(PropertyGridEditing, AngleRangeFromTheFormat) {
  EXPECT_EQ(AngleRange(RowOf(PropertyKind::Angle, "-90:90")), std::make_pair(-90, 90));
  EXPECT_EQ(AngleRange(RowOf(PropertyKind::Angle, "0:360")), std::make_pair(0, 360));
  // A third part is the step, and leaves the range as it is.
  EXPECT_EQ(AngleRange(RowOf(PropertyKind::Angle, "0:360:10")), std::make_pair(0, 360));
  EXPECT_EQ(AngleStep(RowOf(PropertyKind::Angle, "0:360:10")), 10);
  EXPECT_EQ(AngleStep(RowOf(PropertyKind::Angle, "0:360")), 1);
  // A step of 0 would never move the angle, so it falls back to 1, as a missing step does.
  EXPECT_EQ(AngleStep(RowOf(PropertyKind::Angle, "0:360:0")), 1);
}

// Gives each test a fresh grid and an empty event list. Categories go in before their rows,
// because a row for an unknown category is an error. The handler writes into the fixture, which
// outlives every call a test makes on the grid.
class PropertyGridRows : public ::testing::Test {
protected:
  void SetUp() override {
    grid.AddCategory("Key1", "General", "");
    grid.AddCategory("Key5", "Orientation", "in 3D space", false);
    grid.AddChildItem("Key1", PropertyKind::Label, "Apprt. Type", "Guy Cable");
    grid.AddChildItem("Key1", PropertyKind::Text, "Comment", "north", "MX:80");
    grid.AddChildItem("Key5", PropertyKind::Angle, "Vertical", "10", "-90:90");
    // This overload takes the list of choices in place of a kind; the current value, "45", need
    // not be among them.
    grid.AddChildItem("Key5", "Face Azimuth", {"0", "90"}, "45");
    grid.ValueChanged = [this](const std::string& key, const std::string& caption, const std::string& value) {
      events.emplace_back(key, caption, value);
    };
  }

  PropertyGrid grid;
  std::vector<std::tuple<std::string, std::string, std::string>> events;
};

TEST_F(PropertyGridRows, CommitHandsTheThreeItemsOnce) {
  EXPECT_TRUE(grid.Commit("Key1", "Comment", "south leg"));
  EXPECT_TRUE(grid.Commit("Key5", "Face Azimuth", "90"));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], std::make_tuple("Key1", "Comment", "south leg"));
  EXPECT_EQ(events[1], std::make_tuple("Key5", "Face Azimuth", "90"));
  EXPECT_EQ(grid.GetChildValue("Key1", "Comment"), "south leg");
}

TEST_F(PropertyGridRows, AngleCommitIsHeldWithinItsRange) {
  // -120 is held at the lower end, -90, and 37.6 is rounded to 38. The event carries the adjusted
  // value, not the typed one.
  grid.Commit("Key5", "Vertical", "-120");
  grid.Commit("Key5", "Vertical", "37.6");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(std::get<2>(events[0]), "-90");
  EXPECT_EQ(std::get<2>(events[1]), "38");
}

TEST_F(PropertyGridRows, LabelsAndMissingRowsRefuseCommits) {
  EXPECT_FALSE(grid.Commit("Key1", "Apprt. Type", "Ladder"));
  EXPECT_FALSE(grid.Commit("Key5", "Comment", "x"));  // a caption of another category
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(grid.GetChildValue("Key1", "Apprt. Type"), "Guy Cable");
  // Reading from an unknown category gives empty text rather than an error.
  EXPECT_EQ(grid.GetChildValue("Key9", "Comment"), "");
}

TEST_F(PropertyGridRows, ProgramChangesRaiseNoEvent) {
  // The value is stored as with a commit, but the handler is not called; a caption the category
  // lacks returns false.
  EXPECT_TRUE(grid.ValueChildItemChanged("Key5", "Face Azimuth", "0"));
  EXPECT_FALSE(grid.ValueChildItemChanged("Key5", "Horizontal", "0"));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(grid.GetChildValue("Key5", "Face Azimuth"), "0");
}

TEST_F(PropertyGridRows, RowsKeepTheirCategoriesAndOrder) {
  // ASSERT ends the test here if the count is wrong, so the index below stays within the list.
  ASSERT_EQ(grid.RowsOf("Key5").size(), 2u);
  EXPECT_EQ(grid.RowsOf("Key5")[1]->caption, "Face Azimuth");
  EXPECT_EQ(grid.Row("Key1", "Apprt. Type")->kind, PropertyKind::Label);
  EXPECT_EQ(grid.Row("Key5", "Face Azimuth")->choices, (std::vector<std::string>{"0", "90"}));
  EXPECT_FALSE(grid.Categories()[1].expanded);
  try {
    // Key3 was never added, so the call must throw VB error 5; reaching the next line is itself a
    // failure.
    grid.AddChildItem("Key3", PropertyKind::Number, "Length", "1");
    ADD_FAILURE() << "a row without its category was taken";
  } catch (const VB::Error& e) {
    EXPECT_EQ(e.number(), 5);
  }
  grid.Clear();
  EXPECT_TRUE(grid.Rows().empty());
  EXPECT_TRUE(grid.Categories().empty());
}
