// Chains, the load-case directory, comment records, reordering and text cleaning.

#include <gtest/gtest.h>

#include <cstring>

#include "ladrix_test/record_file_builder.h"
#include "test_store.h"

using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::RecordFileBuilder;
using ladrix_test::ReferenceFolder;
using ladrix_test::TempDir;

namespace {

int32_t int32At(const std::string& bytes, int32_t record, int32_t offset) {
  return ladrix_test::valueAt<int32_t>(bytes, record, offset);
}

float floatAt(const std::string& bytes, int32_t record, int32_t offset) {
  return ladrix_test::valueAt<float>(bytes, record, offset);
}

// Appends one row to the chain whose slot is record 5, offset 60, as every table writer does.
void appendRow(TestStore& s, std::string_view payload, float value1, float value2) {
  ASSERT_TRUE(s.WriteRowPayload(payload.data(), static_cast<int32_t>(payload.size())));
  ASSERT_EQ(s.UpdatePointers(5, 60, true, value1, value2, 1), 0);
}

}  // namespace

TEST(Chains, FirstAppendFillsTheSlotAndTheSecondChangesOnlyTheOldLastLink) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("c.plm");
  auto store = createStore(path, refs);
  appendRow(*store, "row one", 10.0f, 10.0f);
  const std::string afterFirst = store->fileBytes();
  EXPECT_EQ(int32At(afterFirst, 5, 60), 51);
  EXPECT_EQ(int32At(afterFirst, 5, 64), 51);
  EXPECT_FLOAT_EQ(floatAt(afterFirst, 5, 68), 10.0f);
  EXPECT_FLOAT_EQ(floatAt(afterFirst, 5, 72), 10.0f);
  EXPECT_EQ(int32At(afterFirst, 51, 0), 0);
  EXPECT_EQ(int32At(afterFirst, 51, 4), 0);

  appendRow(*store, "row two", 99.0f, 20.0f);
  const std::string afterSecond = store->fileBytes();
  // Record 2's next free number, the slot's last and second value, record 51's forward link and the new
  // record are all that changed.
  std::string expected = afterFirst;
  expected.resize(afterSecond.size(), '\0');
  auto patch = [&](int32_t record, int32_t offset, const void* v, size_t n) {
    std::memcpy(expected.data() + (record - 1) * 80 + offset, v, n);
  };
  const int32_t nextFree = 53, last = 52, forward = 52, backward = 51;
  const float latest = 20.0f;
  patch(2, 0, &nextFree, 4);
  patch(5, 64, &last, 4);
  patch(5, 72, &latest, 4);
  patch(51, 4, &forward, 4);
  patch(52, 0, &backward, 4);
  std::memcpy(expected.data() + 51 * 80 + 8, "row two", 7);
  EXPECT_EQ(afterSecond, expected);
  EXPECT_FLOAT_EQ(floatAt(afterSecond, 5, 68), 10.0f);  // the first row's value stays
}

TEST(Chains, CountsAndPositionsAlongAChain) {
  ReferenceFolder refs;
  TempDir dir;
  auto store = createStore(dir.file("c.plm"), refs);
  for (int i = 0; i < 3; ++i) appendRow(*store, "r", 0, 0);
  EXPECT_EQ(store->Get_NumberOf_Recs(51, 53), 3);
  EXPECT_EQ(store->Get_NumberOf_Recs(0, 53), 0);
  EXPECT_EQ(store->Get_RecNum_In_Table(51, 0, 2), 52);
  EXPECT_EQ(store->Get_RecNum_In_Table(51, 0, 4), 0);
  EXPECT_EQ(store->Get_RecNum_In_Table(0, 0, 1), 0);
}

TEST(LoadCaseDirectory, MatchesTheFormatAcrossContinuationRecords) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("lc.plm");
  RecordFileBuilder expected = [] {
    RecordFileBuilder b;
    return b;
  }();
  {
    auto store = createStore(path, refs);
    // The builder starts where a new file's records stop: after the factor record.
    expected = RecordFileBuilder();
    expected.put(1, 0, readFile(path).substr(0, 50 * 80));
    for (int lc = 1; lc <= 80; ++lc) {
      int32_t block = 0;
      ASSERT_EQ(store->UpdateLCpointer(block), 0);
      EXPECT_EQ(block, expected.addLoadCase()) << "load case " << lc;
    }
    for (int lc : {1, 39, 40, 58, 59, 77, 78, 80}) EXPECT_GT(store->Get_LoadCondition_Ptr(lc), 0) << lc;
    EXPECT_EQ(store->Get_LoadCondition_Ptr(81), 0);
    EXPECT_EQ(store->Get_LoadCondition_Ptr(0), 0);
  }
  const std::string bytes = readFile(path);
  EXPECT_EQ(bytes, expected.bytes().substr(0, bytes.size()));
  // Case 40 takes the continuation record right behind its block; case 59 a second one linked from it.
  const int32_t block40 = int32At(bytes, int32At(bytes, 4, 76), 0);
  EXPECT_EQ(int32At(bytes, 4, 76), block40 + 10);
  const int32_t second = int32At(bytes, block40 + 10, 76);
  EXPECT_GT(second, block40 + 10);
  EXPECT_EQ(int32At(bytes, second, 0), second - 10);  // case 59's block
  EXPECT_EQ(int32At(bytes, 4, 72), int32At(bytes, 3, 0) + 38 * 10);  // case 39 in the last base slot
}

TEST(LoadCaseDirectory, CheckLCBounds) {
  ReferenceFolder refs;
  RecordFileBuilder b;
  for (int i = 0; i < 3; ++i) b.addLoadCase();
  b.writeTo(refs.file("lc.plm"));
  auto store = openStore(refs.file("lc.plm"), refs);
  for (int lc : {1, 2, 3}) EXPECT_EQ(store->CheckLC(lc), 0) << lc;
  for (int lc : {0, -1, 4}) EXPECT_EQ(store->CheckLC(lc), -2) << lc;
}

TEST(LoadCaseDirectory, DamagedContinuationLinksFailInsteadOfLooping) {
  ReferenceFolder refs;
  RecordFileBuilder b;
  for (int i = 0; i < 45; ++i) b.addLoadCase();
  const int32_t continuation = b.get<int32_t>(4, 76);
  b.set<int32_t>(continuation, 76, continuation);  // links to itself
  b.set<int32_t>(2, 12, 2000000000);               // claims far more cases than the file can hold
  b.writeTo(refs.file("bad.plm"));
  auto store = openStore(refs.file("bad.plm"), refs);
  int32_t n = 0;
  EXPECT_EQ(store->ReadNumberOfLoadingC(n), -1);
  EXPECT_EQ(store->CheckLC(50), -1);
  b.set<int32_t>(2, 12, INT32_MAX);  // the largest count has no case behind it to look for
  b.writeTo(refs.file("bad.plm"));
  auto storeMax = openStore(refs.file("bad.plm"), refs);
  EXPECT_EQ(storeMax->ReadNumberOfLoadingC(n), 0);
  EXPECT_EQ(n, INT32_MAX);
  b.set<int32_t>(2, 12, 41);  // a case inside the record that links to itself: the directory is refused
  b.writeTo(refs.file("bad.plm"));
  auto store41 = openStore(refs.file("bad.plm"), refs);
  EXPECT_EQ(store41->ReadNumberOfLoadingC(n), -1);
  EXPECT_EQ(store41->Get_LoadCondition_Ptr(39), b.get<int32_t>(4, 72));  // the base entries stand

  RecordFileBuilder outside;
  for (int i = 0; i < 41; ++i) outside.addLoadCase();
  outside.set<int32_t>(4, 76, 900000);  // continuation record past the end
  outside.writeTo(refs.file("outside.plm"));
  auto store2 = openStore(refs.file("outside.plm"), refs);
  EXPECT_EQ(store2->ReadNumberOfLoadingC(n), -1);
}

TEST(Comments, CommentRecordHoldsEightyBlankPaddedCharacters) {
  struct Case {
    std::string text;
    std::string stored;
  };
  const Case cases[] = {{std::string(100, 'c'), std::string(80, 'c')},
                        {"abc", "abc" + std::string(77, ' ')},
                        {"", std::string(80, ' ')}};
  for (const Case& c : cases) {
    ReferenceFolder refs;
    TempDir dir;
    const std::string path = dir.file("c.plm");
    auto store = createStore(path, refs, {.comments = true});
    ASSERT_EQ(store->WriteComment(c.text.c_str()), 0);
    EXPECT_EQ(store->Get_NextAvilable_RecInPLM(), 52);
    EXPECT_EQ(store->fileBytes().substr(50 * 80, 80), c.stored);
  }
}

TEST(Comments, FileWithoutCommentsWritesNoneAndReadsBlanks) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("c.plm");
  {
    auto store = createStore(path, refs, {.comments = false});
    appendRow(*store, "row", 0, 0);
    EXPECT_EQ(store->WriteComment("ignored"), 0);
    EXPECT_EQ(store->Get_NextAvilable_RecInPLM(), 52);
  }
  auto store = openStore(path, refs);
  g_structures::Comment c;
  EXPECT_EQ(store->ReadComment(51, c), 0);
  EXPECT_EQ(std::string(c.text, 81), std::string(81, ' '));
  EXPECT_STREQ(c.isComment, "N");
}

TEST(Comments, CommentRowsAreListedAndReadBack) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("c.plm");
  {
    auto store = createStore(path, refs, {.comments = true});
    appendRow(*store, "first", 0, 0);  // record 51, comment 52
    ASSERT_EQ(store->WriteComment("plain row"), 0);
    appendRow(*store, "second", 0, 0);  // record 53, comment 54
    ASSERT_EQ(store->WriteComment("switched off"), 0);
    ASSERT_EQ(store->WriteRecordComment(), 0);  // registers 53 in record 55
  }
  const std::string bytes = readFile(path);
  EXPECT_EQ(int32At(bytes, 50, 20), 1);
  EXPECT_EQ(int32At(bytes, 50, 12), 55);
  EXPECT_EQ(int32At(bytes, 55, 8), 53);

  auto store = openStore(path, refs);
  std::vector<int32_t> list;
  EXPECT_EQ(store->ReadCommentRecords(list), 0);
  EXPECT_EQ(list, std::vector<int32_t>{53});
  EXPECT_TRUE(store->SearchComRecVec(53));
  EXPECT_FALSE(store->SearchComRecVec(51));
  g_structures::Comment c;
  EXPECT_EQ(store->ReadComment(53, c), 0);
  EXPECT_EQ(std::string(c.text), "switched off" + std::string(68, ' '));
  EXPECT_STREQ(c.isComment, "Y");
  EXPECT_EQ(store->ReadComment(51, c), 0);
  EXPECT_STREQ(c.isComment, "N");
}

TEST(Comments, CommentPastTheEndReopensTheFile) {
  ReferenceFolder refs;
  RecordFileBuilder b;
  b.project(1, 1, 'I', true);
  const int32_t row = b.appendToChain(5, 60, "lonely row");
  b.writeTo(refs.file("c.plm"));
  auto store = openStore(refs.file("c.plm"), refs);
  g_structures::Comment c;
  EXPECT_EQ(store->ReadComment(row, c), -1);
  int32_t n = 0;
  EXPECT_EQ(store->ReadNumberOfLoadingC(n), 0);  // the file is usable again
}

TEST(Sorting, OrdersByBothKeysAndKeepsEqualKeysInOrder) {
  struct Row {
    float key1;
    int32_t key2;
    char tag;
  };
  const Row rows[] = {{5, 1, 'a'}, {2, 9, 'b'}, {5, 0, 'c'}, {2, 9, 'd'}, {-1, 3, 'e'}, {2, 9, 'f'}};
  struct Case {
    int32_t key1Offset, key2Offset;
    const char* order;
  };
  // A key whose offset is 0 is not read: the other key alone decides.
  for (const Case c : {Case{8, 12, "ebdfca"}, Case{0, 12, "caebdf"}, Case{8, 0, "ebdfac"}}) {
    ReferenceFolder refs;
    TempDir dir;
    const std::string path = dir.file("s.plm");
    auto store = createStore(path, refs);
    for (const Row& r : rows) appendRow(*store, Bytes().f32(r.key1).i32(r.key2).byte(r.tag), 0, 0);
    ASSERT_EQ(store->Sort_Table(51, 56, c.key1Offset, c.key2Offset, 5, 60), 0);

    const std::string bytes = store->fileBytes();
    std::string tags;
    for (int32_t n = int32At(bytes, 5, 60), prev = 0; n != 0; prev = n, n = int32At(bytes, n, 4)) {
      tags += bytes[(n - 1) * 80 + 16];
      EXPECT_EQ(int32At(bytes, n, 0), prev) << "backward links follow the new order";
    }
    EXPECT_EQ(tags, c.order);
    EXPECT_EQ(bytes[(int32At(bytes, 5, 64) - 1) * 80 + 16], c.order[5]);
  }
}

TEST(Sorting, BadBoundsLeaveTheChainAsItIs) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("s.plm");
  auto store = createStore(path, refs);
  for (float key : {3.0f, 1.0f}) appendRow(*store, Bytes().f32(key), 0, 0);
  const std::string before = readFile(path);
  EXPECT_EQ(store->Sort_Table(52, 51, 8, 0, 5, 60), -2);
  EXPECT_EQ(store->Sort_Table(0, 52, 8, 0, 5, 60), -2);
  EXPECT_EQ(store->Sort_Table(51, -1, 8, 0, 5, 60), -2);
  EXPECT_EQ(readFile(path), before);
}

TEST(Sorting, ClosingSortReordersTransmissionLinesWithoutMovingPayloads) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("s.plm");
  {
    auto store = createStore(path, refs, {.sortOnClose = true});
    for (float bottom : {30.0f, 10.0f, 20.0f}) {
      const std::string payload = Bytes().f32(100).f32(bottom).str();
      ASSERT_TRUE(store->WriteRowPayload(payload.data(), 8));
      ASSERT_EQ(store->UpdatePointers(6, 0, true, bottom, 100, 1), 0);
    }
  }
  const std::string bytes = readFile(path);
  EXPECT_EQ(int32At(bytes, 6, 0), 52);
  EXPECT_EQ(int32At(bytes, 52, 4), 53);
  EXPECT_EQ(int32At(bytes, 53, 4), 51);
  EXPECT_EQ(int32At(bytes, 6, 4), 51);
  EXPECT_FLOAT_EQ(floatAt(bytes, 51, 12), 30.0f);  // payloads stay in their records
}

TEST(TextCleaning, PaddedAndUpperForms) {
  struct Case {
    const char* in;
    int32_t n;
    const char* upper;
    const char* padded;
  };
  const Case cases[] = {{"ab ", 6, "AB", "ab    "},
                        {"LongerThanField", 4, "LONG", "Long"},
                        {"", 3, "", "   "},
                        {"a b  ", 5, "A B", "a b  "}};
  for (const Case& c : cases) {
    char upper[32], padded[32];
    std::memset(padded, '#', sizeof padded);
    TestStore::StrClean(c.in, upper, padded, c.n);
    EXPECT_STREQ(upper, c.upper) << c.in;
    EXPECT_EQ(std::string(padded, static_cast<size_t>(c.n)), c.padded) << c.in;
    EXPECT_EQ(padded[c.n], '#') << "no terminator written";
  }
  char text[] = "name  ";
  TestStore::LTrim(text);
  EXPECT_STREQ(text, "name");
  char zeros[] = "12.500";
  EXPECT_STREQ(TestStore::rtrim(zeros, '0'), "12.5");
}

TEST(TrueAzimuth, AddsTheTowerAzimuthAndWrapsAt360) {
  struct Case {
    float tower, in, out;
  };
  const Case cases[] = {{350, -30, -20}, {350, 10, 0}, {350, 5, 355}, {0, 45, 45}, {90, 300, 30}};
  for (const Case& c : cases) {
    ReferenceFolder refs;
    RecordFileBuilder b;
    b.set<float>(9, 40, c.tower);
    b.writeTo(refs.file("a.plm"));
    auto store = openStore(refs.file("a.plm"), refs);
    EXPECT_FLOAT_EQ(store->ConvertToTrueAzim(c.in), c.out) << c.tower << " " << c.in;
  }
}
