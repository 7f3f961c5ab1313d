/*
 * Drives the converter form and its two dialogs as a user would, against a real UnitConversion.db
 * in a temporary folder and with scripted windows and prompts. A test picks list entries by name
 * and types input, then reads the result box, the lists or the file. Setting a list index or a
 * text runs nothing by itself, so the helpers call the matching handler after the change. Tests
 * that use the form build their own Converter, so written units do not reach the next test.
 */
#include "units_converter.h"

#include "file_test.h"
#include "key_filter.h"
#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The entries that look odd serve single tests: Zero makes the division fail, Reaumur is a
// temperature outside the known scales, the Base factors are the radixes with 0 for characters,
// and pairs 3 and 12 leave unused pairs around them, the second with a comma in its factor.
constexpr char kUnitsFixture[] =
    "[GroupNames]\r\n0=Length\r\n1=Temperature\r\n2=Base\r\n3={Custom}\r\n"
    "[Length]\r\nD0=Meter\r\n0=1\r\nD1=Foot\r\n1=3.28084\r\nD2=Zero\r\n2=0\r\n"
    "[Temperature]\r\nD0=Fahrenheit\r\n0=1\r\nD1=Celsius\r\n1=1\r\nD2=Rankine\r\n2=1\r\nD3=Kelvin\r\n3=1\r\n"
    "D4=Reaumur\r\n4=1\r\n"
    "[Base]\r\nD0=Decimal\r\n0=10\r\nD1=Binary\r\n1=2\r\nD2=Hexadecimal\r\n2=16\r\nD3=Character\r\n3=0\r\n"
    "[{Custom}03]\r\nD0=mph\r\n0=1\r\nD1=km/h\r\n1=1.609344\r\n"
    "[{Custom}12]\r\nD0=knot\r\n0=1\r\nD1=m/s\r\n1=0,514444\r\n";

// Runs a test's steps while a dialog would be open and counts the openings. Only the add dialog is
// activated here, because the edit dialog has its Form_Load run by the converter before it is
// shown.
struct ScriptedUnitWindows : UnitConversionWindows {
  std::function<void(dlgAddNewUnitConversion&)> addNew;
  std::function<void(dlgEditCurrentUnitConversion&)> editCurrent;
  int shown = 0;
  void ShowAddNew(dlgAddNewUnitConversion& dlg) override {
    ++shown;
    dlg.Form_Activate();
    if (addNew) addNew(dlg);
  }
  void ShowEditCurrent(dlgEditCurrentUnitConversion& dlg) override {
    ++shown;
    if (editCurrent) editCurrent(dlg);
  }
};

std::vector<std::string> Names(const UnitList& list) {
  std::vector<std::string> names;
  for (const UnitList::Entry& e : list.Entries) names.push_back(e.Name);
  return names;
}

// Members are built in order, so the folder, prompter and windows must stay above the form that
// takes them. An empty file text writes no file at all, which gives the case of a missing
// database.
struct Converter {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  ScriptedUnitWindows windows;
  dlgUnitsConverter form{prompter, platform::FromPath(dir.path()), windows};

  explicit Converter(const std::string& file = kUnitsFixture) {
    if (!file.empty()) dir.write("UnitConversion.db", file);
    form.Form_Load();
    form.Form_Activate();
  }
  // A click on the entry of that name.
  static void Pick(UnitList& list, const std::string& name, const std::function<void()>& click) {
    const std::vector<std::string> names = Names(list);
    const auto at = std::find(names.begin(), names.end(), name);
    ASSERT_NE(at, names.end()) << name;
    list.ListIndex = static_cast<std::int32_t>(at - names.begin());
    click();
  }
  void category(const std::string& name) { Pick(form.lstGroup, name, [this] { form.lstGroup_Click(); }); }
  void from(const std::string& name) { Pick(form.lstInput, name, [this] { form.lstInput_Click(); }); }
  void to(const std::string& name) { Pick(form.lstOutput, name, [this] { form.lstOutput_Click(); }); }
  void input(const std::string& text) {
    form.txtInput = text;
    form.txtInput_Change();
  }
  std::string bytes() const { return ladrix_test::readFile(dir.file("UnitConversion.db")); }
};

}  // namespace

TEST(UnitsConverter, ActivationShowsTheFirstCategoryConvertingOne) {
  Converter c;
  EXPECT_EQ(c.form.lstGroup.ListCount(), 4);
  const std::string first = c.form.Category();
  EXPECT_EQ(first, Names(c.form.lstGroup).front());
  EXPECT_EQ(c.form.txtInput, "1");
  c.category("Length");
  EXPECT_EQ(Names(c.form.lstInput), (std::vector<std::string>{"Foot", "Meter", "Zero"}));
  c.from("Meter");
  c.to("Foot");
  // Meter has factor 1 and Foot 3.28084, so 2 Meter give 3.28084 / 1 x 2 = 6.56168.
  c.input("2");
  EXPECT_EQ(c.form.txtResult, "6.56168");
  EXPECT_EQ(c.form.lblInputUnits, "Meter");
  EXPECT_EQ(c.form.lblOutputUnits, "Foot");
  // From a unit of factor 0 the division fails: the last result stays.
  c.from("Zero");
  c.input("5");
  EXPECT_EQ(c.form.txtResult, "6.56168");
}

TEST(UnitsConverter, TemperaturesByTheirFormulas) {
  struct Case {
    const char *from, *to, *input, *want;
  };
  const Case cases[] = {{"Celsius", "Fahrenheit", "100", "212"}, {"Celsius", "Rankine", "0", "491.69"},
                        {"Kelvin", "Celsius", "273.15", "0"},     {"Celsius", "Celsius", "5.0", "5.0"},
                        {"Fahrenheit", "Fahrenheit", "5.0", "5"}, {"Fahrenheit", "Kelvin", "32", "273.15"},
                        {"Rankine", "Fahrenheit", "459.69", "0"}, {"Kelvin", "Rankine", "273.15", "491.69"}};
  Converter c;
  c.category("Temperature");
  // The picks convert too, with whatever input is there; only the result after the last step
  // counts. Celsius to Celsius returns the text 5.0 as typed, while Fahrenheit to Fahrenheit goes
  // through a number and comes back as 5.
  for (const Case& t : cases) {
    c.from(t.from);
    c.to(t.to);
    c.input(t.input);
    EXPECT_EQ(c.form.txtResult, t.want) << t.input << " " << t.from << " to " << t.to;
  }
  // A unit outside the four scales writes nothing.
  c.to("Reaumur");
  c.input("7");
  EXPECT_EQ(c.form.txtResult, "491.69");
}

TEST(UnitsConverter, BasesTakeTheUnitsFactorsAsRadixes) {
  Converter c;
  c.category("Base");
  c.from("Decimal");
  c.to("Hexadecimal");
  c.input("255");
  EXPECT_EQ(c.form.txtResult, "FF");
  c.to("Character");
  c.input("65");
  EXPECT_EQ(c.form.txtResult, "A");
}

TEST(UnitsConverter, CustomPairsLimitTheToListToTheirPair) {
  Converter c;
  c.category("{Custom}");
  EXPECT_EQ(Names(c.form.lstInput), (std::vector<std::string>{"km/h", "knot", "m/s", "mph"}));
  c.from("knot");
  // Choosing knot refills the second list from pair 12 alone, although the first list mixes the
  // units of both pairs.
  EXPECT_EQ(Names(c.form.lstOutput), (std::vector<std::string>{"knot", "m/s"}));
  c.to("m/s");
  c.input("10");
  EXPECT_EQ(c.form.txtResult, "5.14444");  // the pair's factor written with a comma still reads
  c.from("mph");
  EXPECT_EQ(Names(c.form.lstOutput), (std::vector<std::string>{"km/h", "mph"}));
  c.to("km/h");
  c.input("2");
  EXPECT_EQ(c.form.txtResult, "3.218688");
}

TEST(UnitsConverter, CategoriesEndAtTheFirstGapAndAMissingFileListsNothing) {
  // Key 2 is missing, so the scan ends there and Temperature under key 3 is not listed.
  Converter gap("[GroupNames]\r\n0=Length\r\n1=Base\r\n3=Temperature\r\n");
  EXPECT_EQ(Names(gap.form.lstGroup), (std::vector<std::string>{"Base", "Length"}));
  Converter none("");
  EXPECT_EQ(none.form.lstGroup.ListCount(), 0);
  EXPECT_EQ(none.form.lstInput.ListCount(), 0);
  none.input("3");
  EXPECT_EQ(none.form.txtResult, "");
}

TEST(UnitsConverter, AddNewWritesTheNextUnitOfAnOrdinaryCategoryOnly) {
  Converter c;
  for (const char* special : {"Temperature", "Base", "{Custom}"}) {
    c.category(special);
    c.form.mnuToolsAddNew_Click();
  }
  EXPECT_EQ(c.windows.shown, 0);

  c.category("Length");
  c.windows.addNew = [](dlgAddNewUnitConversion& d) {
    EXPECT_EQ(d.fraCaption, "Category : Length");
    EXPECT_EQ(d.lblMainUnit, "1 Meter");
    d.txtUnitName = "   ";
    d.txtValue = "39.37";
    d.cmdAdd_Click();
    EXPECT_FALSE(d.ItemAdded());  // a blank name: nothing written
  };
  const std::string before = c.bytes();
  c.form.mnuToolsAddNew_Click();
  EXPECT_EQ(c.bytes(), before);

  c.windows.addNew = [](dlgAddNewUnitConversion& d) {
    d.txtUnitName = " Inch ";
    d.txtValue = "39.37";
    d.cmdAdd_Click();
    EXPECT_EQ(d.txtUnitName, "Inch");
    EXPECT_TRUE(d.ItemAdded());
  };
  c.form.mnuToolsAddNew_Click();
  // Inch is written as unit 3, the next free number, yet is listed between Foot and Meter because
  // the lists sort by name.
  EXPECT_EQ(Names(c.form.lstInput), (std::vector<std::string>{"Foot", "Inch", "Meter", "Zero"}));
  clsReadWriteUnitsConDBFile db(platform::FromPath(c.dir.path()));
  EXPECT_EQ(db.GetSetting("Length", "D3", ""), "Inch");
  EXPECT_EQ(db.GetSetting("Length", "3", ""), "39.37");
}

TEST(UnitsConverter, EditCurrentRenamesOrDeletesAUnitButNeverUnitZero) {
  Converter c;
  c.category("Length");
  // Meter stands second in the sorted list but is unit 0 in the file, and it is the file number
  // that bars editing.
  c.from("Meter");
  c.form.mnuToolsEditCurrent_Click();
  EXPECT_EQ(c.windows.shown, 0);

  c.from("Foot");
  c.windows.editCurrent = [](dlgEditCurrentUnitConversion& d) {
    EXPECT_EQ(d.fraCaption, "Category : Length");
    EXPECT_EQ(d.lblMainUnit, "1 Meter");
    EXPECT_EQ(d.txtUnitName, "Foot");
    EXPECT_EQ(d.txtValue, "3.28084");
    d.txtUnitName = "Feet";
    d.txtValue = "3.2808399";
    d.cmdEdit_Click();
  };
  c.form.mnuToolsEditCurrent_Click();
  // An edit does not read the category again; the entry changes its name in both lists where it
  // stands, so Foot's place now holds Feet.
  EXPECT_EQ(Names(c.form.lstInput).front(), "Feet");
  EXPECT_EQ(Names(c.form.lstOutput).front(), "Feet");
  clsReadWriteUnitsConDBFile db(platform::FromPath(c.dir.path()));
  EXPECT_EQ(db.GetSetting("Length", "D1", ""), "Feet");
  EXPECT_EQ(db.GetSetting("Length", "1", ""), "3.2808399");

  c.windows.editCurrent = [&](dlgEditCurrentUnitConversion& d) {
    c.prompter.answerQuestion(PromptAnswer::No);
    EXPECT_FALSE(d.cmdDelete_Click());
    c.prompter.answerQuestion(PromptAnswer::Yes);
    EXPECT_TRUE(d.cmdDelete_Click());
    EXPECT_TRUE(d.ItemDeleted());
  };
  // Feet is still selected as unit 1. Deleting it moves Zero from number 2 to 1 and leaves D2
  // empty, which GetSetting answers with the default.
  c.form.mnuToolsEditCurrent_Click();
  EXPECT_EQ(c.prompter.prompts().back().text, "Are you sure you want to delete this conversion?");
  EXPECT_EQ(Names(c.form.lstInput), (std::vector<std::string>{"Meter", "Zero"}));
  EXPECT_EQ(db.GetSetting("Length", "D1", ""), "Zero");
  EXPECT_EQ(db.GetSetting("Length", "D2", "none"), "none");
}

TEST(UnitsConverter, KeyFiltersOfTheNumberBoxes) {
  // A refused key is set to 0, so the key must be set again before each call.
  std::int16_t key = '-';
  dlgUnitsConverter::txtInput_KeyPress({"", 0, 0}, key);
  EXPECT_EQ(key, '-');
  key = '-';
  dlgAddNewUnitConversion::txtValue_KeyPress({"", 0, 0}, key);
  EXPECT_EQ(key, 0);
  key = '7';  // a fourth decimal in the converter, a seventh in the factor
  dlgUnitsConverter::txtInput_KeyPress({"1.234", 5, 0}, key);
  EXPECT_EQ(key, 0);
  key = '7';
  dlgAddNewUnitConversion::txtValue_KeyPress({"1.234567", 8, 0}, key);
  EXPECT_EQ(key, 0);
  key = '7';
  dlgAddNewUnitConversion::txtValue_KeyPress({"1.23456", 7, 0}, key);
  EXPECT_EQ(key, '7');
}
