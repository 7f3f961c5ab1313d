/*
 * Checks the county file from both ends. Records built byte by byte feed the lookup and the two
 * list fills, while text tables go through BuildCountyFile, whose output is compared with records
 * built the same way. Files live in a temporary folder, and a ScriptedPrompter collects the
 * messages, so a test can check the outcome together with what the user was told. The last test
 * also bounds time and memory for very long lines.
 */
#include "county_site_data.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

#include "county_file_builder.h"
#include "file_test.h"
#include "county_record_bytes.h"
#include "ladrix_test/temp_dir.h"
#include "peak_bytes.h"
#include "scripted_prompter.h"

namespace {

using ladrix_test::TempDir;

// A file of the folder as the program names it, and one written there first.
std::string Named(const TempDir& dir, std::string_view name) { return platform::FromPath(dir.path() / name); }
// The result is in the program's text form of a path, ready for the functions under test.
std::string Written(const TempDir& dir, std::string_view name, const std::string& bytes) {
  dir.write(name, bytes);
  return Named(dir, name);
}

// 0.1 and 0.2 have no exact float, so where a table is converted the parsed text has to round to
// the same single as these literals for the bytes to agree.
constexpr std::array<float, 9> kAppling{90, 90, 30, 30, 0.5f, 0.75f, 5, 0.1f, 0.2f};
// Differs from kAppling in all nine positions, so values taken from the wrong county cannot go
// unnoticed. The two -1 entries stand for missing values.
constexpr std::array<float, 9> kBaldwin{100, 110, -1, 40, 1, -1, 12, 0.25f, 0.5f};

// Three Georgia counties, then one of Alaska, then Georgia again (a second run of the state).
std::string siteFile() {
  return CountyRecordBytes("GA", "APPLING", kAppling, "13") + CountyRecordBytes("GA", "BALDWIN", kBaldwin, "12345") +
         CountyRecordBytes("GA", "  COBB", kBaldwin, "x1") + CountyRecordBytes("AK", "ALEUTIANS EAST", kAppling, "") +
         CountyRecordBytes("GA", "WARE", kAppling, "2");
}

// The offsets add up from the field sizes: 2 + 25 = 27, and 27 + 9 * 4 = 63. Without the one-byte
// packing the floats would move to an aligned offset, 28, and no longer match the file.
TEST(CountyRecord, LayoutIsEightyBytes) {
  EXPECT_EQ(offsetof(CountyRecord, County), 2u);
  EXPECT_EQ(offsetof(CountyRecord, Values), 27u);
  EXPECT_EQ(offsetof(CountyRecord, Notes), 63u);
}

TEST(GetCountySiteData, ValuesAndNoteReferences) {
  TempDir dir;
  const std::string path = Written(dir, "County.txt", siteFile());
  struct Case {
    const char* state;
    const char* county;
    std::array<float, 9> values;
    const char* notes;
  };
  const Case cases[] = {{"GA", "APPLING", kAppling, "1,3"},
                        {"GA", "BALDWIN", kBaldwin, "1,2,3,4,5"},
                        {"GA", "COBB", kBaldwin, ""},  // stored name trimmed; a non-digit first note byte
                        {"AK", "ALEUTIANS EAST", kAppling, ""},
                        {"GA", "WARE", kAppling, "2"}};
  for (const Case& c : cases) {
    CountySiteValues values{};
    // The old text shows that a match replaces the notes even when the record has none, as for
    // COBB.
    std::string notes = "old";
    ASSERT_TRUE(General::GetCountySiteData(path, c.state, c.county, values, notes)) << c.county;
    // Exact comparison is right here: the lookup copies the bytes of the floats and calculates
    // nothing.
    EXPECT_EQ(values, (CountySiteValues(c.values))) << c.county;
    EXPECT_EQ(notes, c.notes) << c.county;
  }
}

TEST(GetCountySiteData, PairNotInFileIsNotFound) {
  TempDir dir;
  const std::string path = Written(dir, "County.txt", siteFile());
  // Wrong case, an untrimmed state, another state's county, a missing file: no other county's
  // values (the last record's least of all) reach the caller.
  const std::pair<const char*, const char*> missing[] = {{"GA", "appling"}, {"AK", "WARE"}, {"G", "APPLING"},
                                                         {"GA", "NOWHERE"}};
  for (const auto& [state, county] : missing) {
    CountySiteValues values;
    // No record holds a 7, so a value written by a failed lookup would show.
    values.fill(7);
    std::string notes = "kept";
    EXPECT_FALSE(General::GetCountySiteData(path, state, county, values, notes)) << county;
    EXPECT_EQ(values[kVMax], 7);
    EXPECT_EQ(notes, "kept");
  }
  CountySiteValues values{};
  std::string notes;
  EXPECT_FALSE(General::GetCountySiteData(Named(dir, "none.txt"), "GA", "APPLING", values, notes));
}

TEST(GetCountySiteData, ShortLastRecordReadsAsFarAsTheFileGoes) {
  TempDir dir;
  const std::string full = CountyRecordBytes("GA", "APPLING", kAppling, "13");
  // 31 bytes hold the state, the 25-byte name and the first value. Writing "WARE" over the first
  // four letters of "APPLING" gives "WAREING". The rest of the record reads as zero, so the second
  // value is 0 and the notes are empty.
  const std::string path = Written(dir, "County.txt", full + full.substr(0, 31).replace(2, 4, "WARE"));
  CountySiteValues values{};
  std::string notes;
  ASSERT_TRUE(General::GetCountySiteData(path, "GA", "WAREING", values, notes));
  EXPECT_EQ(values[kVMin], 90);
  EXPECT_EQ(values[kVMax], 0);
  EXPECT_EQ(notes, "");
}

TEST(FillStateList, EachRunOnceAndFirstSelected) {
  TempDir dir;
  const std::string path = Written(dir, "County.txt", siteFile());
  ScriptedPrompter prompter;
  DropDownList list;
  int clicks = 0;
  // The counter shows that the fill selects once, not once for each state added.
  list.Click = [&] { ++clicks; };
  list.Items = {"old"};
  General::FillStateList(path, list, prompter);
  // A state is compared with the one before it only, so GA appears again after AK. The entry "old"
  // is gone because the list is cleared first.
  EXPECT_EQ(list.Items, (std::vector<std::string>{"GA", "AK", "GA"}));
  EXPECT_EQ(list.ListIndex, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST(FillStateList, MissingFileShowsTheErrorAndKeepsTheList) {
  TempDir dir;
  ScriptedPrompter prompter;
  DropDownList list;
  list.Items = {"GA"};
  General::FillStateList(Named(dir, "County.txt"), list, prompter);
  // The message is the description of error 53.
  EXPECT_EQ(prompter.texts(), (std::vector<std::string>{"File not found"}));
  EXPECT_EQ(list.Items.size(), 1u);
}

TEST(FillCountyList, FirstRunOfTheState) {
  TempDir dir;
  const std::string path = Written(dir, "County.txt", siteFile());
  DropDownList list;
  General::FillCountyList(path, "GA", list);
  // WARE is missing because it belongs to the second GA run, after the AK record.
  EXPECT_EQ(list.Items, (std::vector<std::string>{"APPLING", "BALDWIN", "COBB"}));
  EXPECT_EQ(list.ListIndex, 0);
  General::FillCountyList(path, "AK", list);
  EXPECT_EQ(list.Items, (std::vector<std::string>{"ALEUTIANS EAST"}));
  // A state without records still clears the list, so neither the Alaskan county nor its selection
  // remains.
  General::FillCountyList(path, "TX", list);
  EXPECT_TRUE(list.Items.empty());
  EXPECT_EQ(list.ListIndex, -1);
}

TEST(BuildCountyFile, WritesTheRecordsOfEverySection) {
  TempDir dir;
  // The table mixes the accepted forms. The line before the first heading is skipped; the heading
  // counts in lower case and with blanks around it. Words are split at a tab or at several blanks,
  // and the name is joined again with single ones. Note references may carry commas. "deleted"
  // inside a longer line closes the section, and the second section has CRLF line ends.
  const std::string table =
      "County table of the standard\n"
      "GA IGNORED BEFORE THE SECTION 1 2 3 4 5 6 7 8 9\n"
      "  formatted table  \n"
      "GA Appling\t90 90 30 30 0.5 0.75 5 0.1 0.2 1 3\n"
      "GA   Jeff   Davis 100 110 - 40 1 - 12 0.25 0.5 1, 2, 3, 4, 5\n"
      "(rows deleted from here on)\n"
      "AK NOT CONVERTED - - - - - - - - -\n"
      "Formatted Table\r\n"
      "AK Aleutians East - - - - - - - - -\r\n";
  dir.write("tbls.txt", table);
  ScriptedPrompter prompter;
  ASSERT_TRUE(General::BuildCountyFile(Named(dir, "tbls.txt"), Named(dir, "County.txt"), prompter));
  EXPECT_TRUE(prompter.prompts().empty());
  // Each "-" in the table becomes -1 in the record.
  const std::array<float, 9> missing{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  EXPECT_EQ(ladrix_test::readFile(dir.file("County.txt")),
            CountyRecordBytes("GA", "Appling", kAppling, "13") +
                CountyRecordBytes("GA", "Jeff Davis", {100, 110, -1, 40, 1, -1, 12, 0.25f, 0.5f}, "12345") +
                CountyRecordBytes("AK", "Aleutians East", missing, ""));
  CountySiteValues values{};
  std::string notes;
  // Reading the new file back ties the converter to the lookup: the name keeps the table's
  // spelling, and the note digits "13" come back as "1,3".
  ASSERT_TRUE(General::GetCountySiteData(Named(dir, "County.txt"), "GA", "Appling", values, notes));
  EXPECT_EQ(notes, "1,3");
  EXPECT_EQ(values[kTiMax], 0.75f);
}

// A section ends at a line holding "deleted" in any case, anywhere, beside bytes of any value; a
// county named almost so is converted.
TEST(BuildCountyFile, ASectionEndsAtDeletedInAnyCase) {
  TempDir dir;
  // The bytes E9 and C9 are negative where char is signed and must not disturb the search for the
  // word. If a section failed to end, a SKIPPED row would add a record and the comparison of the
  // whole file would fail.
  dir.write("tbls.txt",
            "Formatted Table\n"
            "GA Delete 1 2 3 4 5 6 7 8 9\n"
            "\xE9 DELETED\xC9\n"
            "AK SKIPPED 1 2 3 4 5 6 7 8 9\n"
            "Formatted Table\n"
            "GA Dele Ted 9 8 7 6 5 4 3 2 1\n"
            "all rows DeLeTeD\n"
            "AK SKIPPED - - - - - - - - -\n");
  ScriptedPrompter prompter;
  ASSERT_TRUE(General::BuildCountyFile(Named(dir, "tbls.txt"), Named(dir, "County.txt"), prompter));
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_EQ(ladrix_test::readFile(dir.file("County.txt")),
            CountyRecordBytes("GA", "Delete", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "") +
                CountyRecordBytes("GA", "Dele Ted", {9, 8, 7, 6, 5, 4, 3, 2, 1}, ""));
}

TEST(BuildCountyFile, LongNameIsCutToTheField) {
  TempDir dir;
  dir.write("tbls.txt", "Formatted Table\nVA A NAME LONGER THAN THE FIELD HOLDS 1 2 3 4 5 6 7 8 9\n");
  ScriptedPrompter prompter;
  ASSERT_TRUE(General::BuildCountyFile(Named(dir, "tbls.txt"), Named(dir, "County.txt"), prompter));
  // The 27 bytes are the state "VA" and the first 25 characters of the name, which itself begins
  // with "A", hence "VAA".
  EXPECT_EQ(ladrix_test::readFile(dir.file("County.txt")).substr(0, 27), "VAA NAME LONGER THAN THE FI");
}

TEST(BuildCountyFile, LineThatCannotBeConvertedEndsWithTwoMessages) {
  struct Case {
    const char* line;
    const char* first;
    const char* second;
  };
  // In order: an empty line, whose message has an empty state and county around a blank; a letter
  // O in place of a zero; five values instead of nine; a note reference of two characters; and six
  // references where five are allowed.
  const Case cases[] = {
      {"", "Error load:  ", "Subscript out of range"},
      {"GA Appling 90 90 3O 30 0.5 0.75 5 0.1 0.2", "Error load: GA Appling", "Type mismatch"},
      {"GA Appling 90 90 30 30 0.5", "Error load: GA Appling", "Subscript out of range"},
      {"GA Appling 90 90 30 30 0.5 0.75 5 0.1 0.2 12", "Error load: GA Appling", "Type mismatch"},
      {"GA Appling 90 90 30 30 0.5 0.75 5 0.1 0.2 1 2 3 4 5 6", "Error load: GA Appling", "Type mismatch"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // A good county comes before the bad line, so a converter that wrote records as it went would
    // already have changed the target.
    dir.write("tbls.txt", std::string("Formatted Table\nGA Ware 1 2 3 4 5 6 7 8 9\n") + c.line + "\n");
    // The target exists beforehand with other content, which has to survive the failed conversion.
    const std::string before = Written(dir, "County.txt", "kept");
    ScriptedPrompter prompter;
    EXPECT_FALSE(General::BuildCountyFile(Named(dir, "tbls.txt"), before, prompter)) << c.line;
    EXPECT_EQ(prompter.texts(), (std::vector<std::string>{c.first, c.second})) << c.line;
    EXPECT_EQ(ladrix_test::readFile(dir.file("County.txt")), "kept") << c.line;
  }
}

TEST(BuildCountyFile, MissingTableIsReported) {
  TempDir dir;
  ScriptedPrompter prompter;
  EXPECT_FALSE(General::BuildCountyFile(Named(dir, "tbls.txt"), Named(dir, "County.txt"), prompter));
  EXPECT_EQ(prompter.texts().back(), "File not found");
  // A failed run must not leave an empty target behind either.
  EXPECT_FALSE(std::filesystem::exists(dir.file("County.txt")));
}

// Table lines of 1 MB, of the shapes a foreign table may give: more words than a line may hold, a
// name of thousands of words with no values after it, and one with its values. Each ends within a
// second and a few times the table's size, with its message (which names the county, as long as
// the line) or with its record.
TEST(BuildCountyFile, LongLinesEndInTimeAndMemory) {
  constexpr size_t kLine = 1 << 20;
  // Adds words until one more would pass 1 MB, keeping room for the ending, so the values still
  // fit at the end of the line.
  auto line = [](std::string_view word, std::string_view end) {
    std::string s = "GA";
    while (s.size() + word.size() + end.size() < kLine) s.append(" ").append(word);
    return s.append(end);
  };
  // With its blank a word takes 40 bytes, so a line has about 26,000 of them. That is under the
  // limit of 32768 words, and the length of the name is what gets tested. The one-letter words of
  // the first case make over 500,000 and overflow.
  const std::string word(39, 'W');
  struct Case {
    const char* shape;
    std::string line;
    std::string say;  // the second message; none when the line converts
  };
  const Case cases[] = {
      {"words beyond the count", line("a", ""), "Overflow"},
      {"a long name without values", line(word, ""), "Type mismatch"},
      {"a long name with its values", line(word, " 1 2 3 4 5 6 7 8 9"), ""},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string table = Written(dir, "tbls.txt", "Formatted Table\n" + c.line + "\n");
    ScriptedPrompter prompter;
    bool built = false;
    auto build = [&] {
      // build runs twice, once for the time and once for the memory. A new prompter each time
      // keeps the messages of one run, so the count of two below holds.
      ScriptedPrompter told;
      built = General::BuildCountyFile(table, Named(dir, "County.txt"), told);
      prompter = std::move(told);
    };
    const auto start = std::chrono::steady_clock::now();
    build();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int64_t peak = peak::peakBytesOf(build);  // a second run, the code already paged in
    SCOPED_TRACE(c.shape);
    EXPECT_EQ(built, c.say.empty());
    if (built) {
      // The name is cut to its field: the state and then 25 letters W.
      EXPECT_EQ(ladrix_test::readFile(dir.file("County.txt")).substr(0, 27), "GA" + word.substr(0, 25));
    } else {
      const std::vector<std::string> texts = prompter.texts();
      ASSERT_EQ(texts.size(), 2u);
      EXPECT_EQ(texts[1], c.say);
      // "Error load: " is 12 characters long, so the message may repeat the line at most once.
      EXPECT_LE(texts[0].size(), c.line.size() + 12);
    }
    // Bounded, not fast: an endless or growing walk takes minutes, while a second may go to a
    // loaded machine's other tests.
    EXPECT_LT(seconds, 30.0);
    if (!peak::kResidentMemoryTells) continue;  // the address sanitizer's own memory hides it
    // A negative reading would pass the upper bound below, so it has to fail here.
    ASSERT_GE(peak, 0) << "the kernel gives no peak memory";
    // The bound scales with the line: for 1 MB of text the peak has to stay under about 8 MB.
    EXPECT_LT(peak, 8 * static_cast<int64_t>(c.line.size())) << peak;
  }
}

}  // namespace
