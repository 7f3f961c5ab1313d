// Finding tables in the table-header file and checking values against their limits.

#include <gtest/gtest.h>

#include "hed/hed_encoder.h"
#include "table_pattern.h"
#include "test_store.h"

using hed::Entry;
using hed::Variant;
using ladrix::Check;
using ladrix::Limit;
using ladrix_test::ReferenceFolder;
using ladrix_test::TempDir;

namespace {

Entry entry(int number, const std::string& title, std::vector<std::string> upper, std::vector<std::string> lower) {
  return Entry{.tableNumber = number,
               .columnKinds = std::vector<uint8_t>(upper.size(), hed::Real),
               .headingLines = {title, "  second heading line"},
               .noteLines = {"a note"},
               .format = "(8f10.2)",
               .upperLimits = std::move(upper),
               .lowerLimits = std::move(lower)};
}

// An entry whose limit lists are given as their raw texts (which the encoder would refuse).
std::string rawEntry(int number, const std::string& title, const std::string& upper, const std::string& lower) {
  std::string e;
  e += static_cast<char>(number);
  e += '\1';
  e += '\0';
  e += '\2';
  e += "\2\2";
  e += hed::encodeLine(Variant::Input, title, hed::LineKind::Heading);
  e += hed::encodeLine(Variant::Input, "(2f10.2)", hed::LineKind::Format);
  e += '\0' + std::string(1, static_cast<char>(upper.size())) + upper + ' ';
  e += '\0' + std::string(1, static_cast<char>(lower.size())) + lower + ' ';
  return e;
}

// A header file of the tables below, as the US lattice file of the store's folder.
struct HeaderStore {
  ReferenceFolder refs{true, false};
  TempDir dir;
  std::unique_ptr<TestStore> store;

  explicit HeaderStore(const std::string& hedBytes) {
    refs.write("PelmousI.hed", hedBytes);
    store = createStore(dir.file("h.plm"), refs);
  }
};

std::string standardFile() {
  const Entry entries[] = {
      entry(2, "LADDER GEOMETRY OFFSET", {"1", "1"}, {"0", "0"}),
      entry(5, "LADDER GEOMETRY", {"1"}, {"0"}),
      entry(6, "EXTRA LOADING", {"100", "200", "10", "5", "1e3", "2.5"}, {"0", "-200", "0", "1", "-1e3", "-2.5"}),
      entry(7, "LAP SPLICE AND MORE WORDS", {"1"}, {"0"}),
      entry(9, "Lap Splice", {"1"}, {"0"}),
      entry(80, "BEYOND THE SEARCH", {"1"}, {"0"}),
  };
  return hed::encodeFile(Variant::Input, entries);
}

}  // namespace

TEST(HeaderFile, FindsTheFirstTitleThatBeginsWithTheName) {
  HeaderStore h(standardFile());
  struct Case {
    const char* name;
    int32_t table;
  };
  const Case cases[] = {{"LADDER GEOMETRY", 2},       {"LADDER GEOMETRY OFFSET", 2}, {"LAP SPLICE", 7},
                        {"Lap Splice", 9},            {"LAP SPLICE AND MORE WORDS TOO", -111},
                        {"NOT THERE", -111},          {"BEYOND THE SEARCH", -111}};
  for (const Case& c : cases) {
    int32_t table = 0;
    EXPECT_EQ(h.store->FindTableNumHed(c.name, table), 0) << c.name;
    EXPECT_EQ(table, c.table) << c.name;
  }
}

TEST(HeaderFile, SplitsLimitListsAtCommas) {
  struct Case {
    const char* text;
    std::vector<std::string> tokens;
  };
  const Case cases[] = {{"10,,5", {"10", "5"}}, {",5", {" ", "5"}}, {"1,2,3", {"1", "2", "3"}}, {"", {}}};
  for (const Case& c : cases) {
    std::vector<std::string> tokens{"old"};
    TestStore::TokenizeString(c.text, ",", tokens);
    EXPECT_EQ(tokens, c.tokens) << c.text;
  }
}

TEST(HeaderFile, RangeChecksAgainstTheLimitsOfEachField) {
  HeaderStore h(standardFile());
  struct Case {
    const char* what;
    int32_t field;
    Limit limit;
    float value;
    int32_t code;
  };
  const Case cases[] = {
      {"inside", 1, Limit::Real, 50, 0},
      {"at the upper limit", 1, Limit::Real, 100, 0},
      {"at the lower limit", 2, Limit::Real, -200, 0},
      {"above", 1, Limit::Real, 100.01f, -100},
      {"below", 4, Limit::Real, 0.5f, -103},
      {"real limit 1e3", 5, Limit::Real, 1000, 0},
      {"past 1e3", 5, Limit::Real, 1000.5f, -104},
      {"integer limit 2.5 reads as 2", 6, Limit::Integer, 2, 0},
      {"past the integer limit 2", 6, Limit::Integer, 2.25f, -105},
      {"field beyond the list", 7, Limit::Real, 0, -35},
      {"unknown limit kind", 1, static_cast<Limit>(5), 1, -35},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(h.store->validateRow("EXTRA LOADING", {}), 0);
    const Check check{c.field, c.limit, c.value};
    EXPECT_EQ(h.store->validateRow("EXTRA LOADING", {check}), c.code) << c.what;
  }
  // The three value types compare alike.
  const int32_t wide = 11;
  const int16_t narrow = 11;
  EXPECT_EQ(h.store->validateRow("EXTRA LOADING", {{3, Limit::Integer, wide}}), -102);
  EXPECT_EQ(h.store->validateRow("EXTRA LOADING", {{3, Limit::Integer, narrow}}), -102);
  EXPECT_EQ(h.store->validateRow("EXTRA LOADING", {{3, Limit::Real, int16_t{10}}}), 0);
}

// Rows of several tables in turn, as a file is written: each row is checked against its own table's
// limits, and a value checked as a real and as an integer keeps each kind's reading of the limit.
TEST(HeaderFile, RowsOfTablesInTurnTakeTheirOwnLimits) {
  HeaderStore h(standardFile());
  struct Case {
    const char* title;
    int32_t field;
    Limit limit;
    float value;
    int32_t code;
  };
  const Case cases[] = {
      {"EXTRA LOADING", 1, Limit::Real, 50, 0},         {"LADDER GEOMETRY", 1, Limit::Real, 50, -100},
      {"EXTRA LOADING", 1, Limit::Real, 100.5f, -100},  {"LADDER GEOMETRY", 1, Limit::Real, 0.5f, 0},
      {"LADDER GEOMETRY", 1, Limit::Real, 0.5f, 0},      {"EXTRA LOADING", 6, Limit::Real, 2.25f, 0},
      {"EXTRA LOADING", 6, Limit::Integer, 2.25f, -105}, {"EXTRA LOADING", 6, Limit::Real, 2.5f, 0},
      {"LADDER GEOMETRY OFFSET", 2, Limit::Real, 1, 0}, {"LADDER GEOMETRY OFFSET", 2, Limit::Real, 1.5f, -101},
      {"EXTRA LOADING", 2, Limit::Real, -200, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(h.store->validateRow(c.title, {{c.field, c.limit, c.value}}), c.code) << c.title << " " << c.value;
}

TEST(HeaderFile, TheLastFailingFieldDecidesAndEveryFailureIsListed) {
  HeaderStore h(standardFile());
  const int32_t code = h.store->validateRow(
      "EXTRA LOADING", {{1, Limit::Real, 1.0f}, {3, Limit::Real, 12.5f}, {4, Limit::Real, 3.0f},
                          {6, Limit::Integer, int32_t{-7}}, {5, Limit::Real, 0.0f}});
  EXPECT_EQ(code, -105);
  char text[200] = {};
  int32_t last = 0;
  h.store->GetLastError(*text, last);
  EXPECT_EQ(last, -105);
  EXPECT_STREQ(text, "The value = -7 is out of range, where Min. value = -2 and Max. value = 2");
  // The message of field 3 is still in the list, behind it the one of field 6.
  EXPECT_EQ(h.store->validateRow("EXTRA LOADING", {{3, Limit::Real, 12.5f}}), -102);
  h.store->GetLastError(*text, last);
  EXPECT_STREQ(text, "The value = 12.5 is out of range, where Min. value = 0 and Max. value = 10");
}

TEST(HeaderFile, EmptyAndLeadingEntriesOfALimitList) {
  const std::string hedBytes = [] {
    std::string file(160, '\0');
    file[0] = 5;
    file += rawEntry(1, "ODD LIMITS", "10,,5", ",5");
    file.resize((file.size() + 39) / 40 * 40, '\0');
    return file;
  }();
  HeaderStore h(hedBytes);
  // Field 2 takes its upper limit from 5; its lower limit is the 5 of ",5".
  EXPECT_EQ(h.store->validateRow("ODD LIMITS", {{2, Limit::Real, 5.0f}}), 0);
  EXPECT_EQ(h.store->validateRow("ODD LIMITS", {{2, Limit::Real, 5.5f}}), -101);
  // Field 1's lower limit is the blank entry: unreadable, unless the value is out of the zero limits.
  EXPECT_EQ(h.store->validateRow("ODD LIMITS", {{1, Limit::Real, 5.0f}}), -35);
  EXPECT_EQ(h.store->validateRow("ODD LIMITS", {{1, Limit::Real, -1.0f}}), -100);
}

TEST(HeaderFile, DamagedFilesGiveCodesNeverReadsPastTheEnd) {
  const std::string good = standardFile();
  struct Case {
    const char* what;
    std::string bytes;
    int32_t code;
  };
  std::string pastEnd = good;
  pastEnd[2] = static_cast<char>(0x7F);  // table 2's entry far past the end
  pastEnd[3] = 0;
  std::string negative = good;
  negative[2] = static_cast<char>(0xFF);
  negative[3] = static_cast<char>(0xFF);
  const Case cases[] = {
      {"index points past the end", pastEnd, -48},
      {"file cut inside the index", good.substr(0, 50), -48},
      {"file cut behind the wanted entry's title", good.substr(0, (static_cast<uint8_t>(good[10]) - 1) * 40 + 30), -35},
      {"empty file", "", -48},
      {"negative index entries are skipped", negative, 0},
  };
  for (const Case& c : cases) {
    HeaderStore h(c.bytes);
    ASSERT_EQ(h.store->GetConstructorReturnCode(), 0) << c.what;
    const int32_t code = h.store->validateRow("EXTRA LOADING", {{1, Limit::Real, 0.0f}});
    EXPECT_EQ(code, c.code) << c.what;
  }
}

TEST(HeaderFile, CheckingWritersRefuseUnlessValidationIsOff) {
  struct Case {
    const char* what;
    const char* title;
    float value;
    bool accept;
    int32_t code;
    bool written;
  };
  const Case cases[] = {
      {"in range", "EXTRA LOADING", 5, false, 0, true},
      {"out of range, refused", "EXTRA LOADING", 500, false, -100, false},
      {"out of range, accepted", "EXTRA LOADING", 500, true, 0, true},
      {"table not in the file, refused", "MEMBER FIT", 5, false, -48, false},
      {"table not in the file, accepted", "MEMBER FIT", 5, true, 0, true},
  };
  for (const Case& c : cases) {
    HeaderStore h(standardFile());
    h.store->SetDataValidate(c.accept);
    const ladrix::TableSpec spec{.title = c.title, .slot = {5, 60}};
    struct Row {
      float value;
      g_structures::Comment comment;
    } row{c.value, {}};
    constexpr ladrix::Field fields[] = {{0, 0, ladrix::FieldType::Float}};
    EXPECT_EQ(h.store->appendFields(spec, fields, row, 0, 0, {{1, Limit::Real, c.value}}), c.code) << c.what;
    EXPECT_EQ(h.store->Get_NextAvilable_RecInPLM(), c.written ? 52 : 51) << c.what;
  }
}

// Fields whose limits were read by an earlier row, as every row after a table's first: passes,
// each limit, failures just outside, a blank cell (read as 0), and a pass after a failure in the
// same row, which leaves the failure's code. Limits of EXTRA LOADING: field 1 from 0 to 100,
// field 2 from -200 to 200.
TEST(HeaderFile, FieldsReadBeforeAreJudgedAsTheFirstRow) {
  HeaderStore h(standardFile());
  ASSERT_EQ(h.store->validateRow("EXTRA LOADING", {{1, Limit::Real, 1.0f}, {2, Limit::Real, 1.0f}}), 0);
  struct Case {
    const char* what;
    std::vector<Check> row;
    int32_t code;
    const char* lastError;  // the store's last error after the row
  };
  const char* const above = "The value = 100.01 is out of range, where Min. value = 0 and Max. value = 100";
  const char* const below = "The value = -200.5 is out of range, where Min. value = -200 and Max. value = 200";
  const Case cases[] = {
      {"inside", {{1, Limit::Real, 50.0f}}, 0, ""},
      {"at the upper limit", {{1, Limit::Real, 100.0f}}, 0, ""},
      {"blank, at the lower limit", {{1, Limit::Real, 0.0f}}, 0, ""},
      {"just above", {{1, Limit::Real, 100.01f}}, -100, above},
      {"a pass after it keeps its message", {{1, Limit::Real, 99.0f}}, 0, above},
      {"at the lower limit of field 2", {{2, Limit::Real, -200.0f}}, 0, above},
      {"just below field 2", {{2, Limit::Real, -200.5f}}, -101, below},
      {"blank in field 2", {{2, Limit::Real, 0.0f}}, 0, below},
      {"a pass after a failure in one row", {{1, Limit::Real, 100.01f}, {2, Limit::Real, 5.0f}}, -100, above},
  };
  for (const Case& c : cases) {
    int32_t code = 0;
    switch (c.row.size()) {
      case 1: code = h.store->validateRow("EXTRA LOADING", {c.row[0]}); break;
      case 2: code = h.store->validateRow("EXTRA LOADING", {c.row[0], c.row[1]}); break;
      default: FAIL() << c.what;
    }
    EXPECT_EQ(code, c.code) << c.what;
    char text[200] = {};
    int32_t last = 0;
    h.store->GetLastError(*text, last);
    EXPECT_STREQ(text, c.lastError) << c.what;
  }
}
