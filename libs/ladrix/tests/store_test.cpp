// Construction codes, the fixed records of a new file, the reference files and closing.

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "ladrix/file_calls.h"
#include "ladrix/file_names.h"

#include "ladrix_test/record_file_builder.h"
#include "test_store.h"

using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::RecordFileBuilder;
using ladrix_test::ReferenceFolder;
using ladrix_test::TempDir;

namespace {

// What a freshly created file must hold, built byte by byte from the format.
RecordFileBuilder expectedNewFile(int16_t standard, int16_t type, char units, bool comments) {
  // The builder counts records from 1. Record 50 takes the factors and is the last one used, so
  // the next-free entry at the start of record 2 says 51.
  RecordFileBuilder b;
  b.project(standard, type, units, comments);
  b.set<float>(2, 58, 1.0f);   // importance factor
  b.set<int16_t>(9, 19, 1);    // new-option value
  // The place of the pointer to the factor record depends on the standard. Byte 536 is record 536
  // / 80 + 1 = 7, offset 56; byte 128 is record 2, offset 48.
  const int32_t factorPointerByte = standard == 4 ? 536 : 128;
  b.set<int32_t>(factorPointerByte / 80 + 1, factorPointerByte % 80, 50);
  b.set<int32_t>(2, 0, 51);
  // The two kd factors and ka, 12 unused bytes, then the lock value, which ReadKaKd hands back as
  // its fourth result.
  b.put(50, 0, Bytes().f32(0.85f).f32(0.85f).f32(0.6f).zeros(12).i32(0));
  return b;
}

// A load-case title record: the title, a NUL, blanks to the end.
std::string titleRecord(std::string_view title) {
  // For "WIND 1" this gives 6 + 1 + 73 = 80 bytes, one whole record. The title may have at most 79
  // characters, since the unsigned subtraction would wrap beyond that.
  return Bytes().text(title, title.size()).byte('\0').text("", 79 - title.size()).str();
}

}  // namespace

TEST(Store, NewFileHoldsTheFixedRecordsByteForByte) {
  struct Case {
    int16_t standard, type;
    char unitsGiven, unitsStored;
    bool comments;
  };
  // A lower-case 'm' is stored as 'M' and an unknown letter falls back to 'I'. Standard 4 is here
  // because its factor pointer lies elsewhere.
  for (const Case c : {Case{3, 2, 'm', 'M', true}, Case{1, 1, 'I', 'I', false}, Case{4, 3, 'x', 'I', true}}) {
    ReferenceFolder refs;
    TempDir dir;
    const std::string path = dir.file("new.plm");
    {
      // The store lives in a block of its own, so it is closed before the file is compared.
      auto store = createStore(path, refs, {.standard = c.standard, .structureType = c.type, .comments = c.comments,
                                            .units = c.unitsGiven});
      EXPECT_EQ(store->GetConstructorReturnCode(), 0);
    }
    EXPECT_EQ(readFile(path), expectedNewFile(c.standard, c.type, c.unitsStored, c.comments).bytes())
        << "standard " << c.standard;
  }
}

TEST(Store, NewFileReadsItsFactorsBack) {
  ReferenceFolder refs;
  TempDir dir;
  auto store = createStore(dir.file("f.plm"), refs, {.standard = 4});
  float kdS = 0, kdA = 0, ka = 0;
  int32_t locked = -1;
  EXPECT_EQ(store->ReadKaKd(kdS, kdA, ka, locked), 0);
  EXPECT_FLOAT_EQ(kdS, 0.85f);
  EXPECT_FLOAT_EQ(kdA, 0.85f);
  EXPECT_FLOAT_EQ(ka, 0.6f);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(store->WriteKaKd(0.9f, 0.8f, 0.7f, 1), 0);  // same record, no new allocation
  // Record 50 was rewritten in place. A second allocation would have moved this on from 51.
  EXPECT_EQ(store->Get_NextAvilable_RecInPLM(), 51);
  EXPECT_EQ(store->ReadKaKd(kdS, kdA, ka, locked), 0);
  EXPECT_FLOAT_EQ(kdA, 0.8f);
  EXPECT_EQ(locked, 1);
}

TEST(Store, FileWithoutFactorRecordGivesDefaults) {
  struct Case {
    int16_t type;
    float kdStructure;
  };
  for (const Case c : {Case{1, 0.85f}, Case{3, 0.95f}}) {
    ReferenceFolder refs;
    RecordFileBuilder b;
    // The project record alone leaves the factor pointer unset, which is what sends ReadKaKd to
    // its defaults.
    b.project(1, c.type, 'I', false);
    b.writeTo(refs.file("old.plm"));
    auto store = openStore(refs.file("old.plm"), refs);
    float kdS = 0, kdA = 0, ka = 0;
    int32_t locked = -1;
    // Code 2 is not a failure: the three factors and the lock value are filled in all the same.
    // Here the structure type changes the first factor only, 0.85 for type 1 and 0.95 for type 3.
    EXPECT_EQ(store->ReadKaKd(kdS, kdA, ka, locked), 2);
    EXPECT_FLOAT_EQ(kdS, c.kdStructure);
    EXPECT_FLOAT_EQ(kdA, 0.95f);
    EXPECT_FLOAT_EQ(ka, 0.6f);
    EXPECT_EQ(locked, 0);
  }
}

TEST(Store, ConstructorCodes) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    bool openExisting, databases, headers;
    const char* removeAlso;
    int32_t code;
  };
  const Case cases[] = {
      {"all there", false, true, true, nullptr, 0},
      {"read mode on a missing file", true, true, true, nullptr, -1},
      {"no transmission-line database", false, false, true, nullptr, -2},
      {"no guy database", false, true, true, "GuyinfoI.db", -3},
      {"no table-header file", false, true, false, nullptr, -4},
  };
  for (const Case& c : cases) {
    ReferenceFolder refs(c.databases, c.headers);
    // Taking the guy database away by itself leaves the transmission-line one in place, so the
    // answer is -3 and not -2.
    if (c.removeAlso) fs::remove(refs.file(c.removeAlso));
    const std::string folder = refs.text();
    const std::string path = refs.file("p.plm");
    {
      // The log is read after this object is gone. Construction with a missing file still yields
      // an object, and its code is the sole sign of failure to the caller.
      CLadrix store(path.c_str(), folder.c_str(), folder.c_str(), 'I', c.openExisting, 1, 1, false, 'I', false);
      EXPECT_EQ(store.GetConstructorReturnCode(), c.code) << c.what;
    }
    const std::string log = readFile(refs.file("LadrixError.log"));
    EXPECT_EQ(log.find("LOAD ERROR -1") != std::string::npos, c.code == -1) << c.what;
    // A file that did not open stops construction before the reference files.
    EXPECT_EQ(log.find("SetTxDBDir") != std::string::npos, c.code != -1) << c.what;
  }
}

TEST(Store, EmptyFilePathServesLookUpsOnly) {
  ReferenceFolder refs;
  const std::string folder = refs.text();
  // With no path there is no record file, yet the reference files are still found and construction
  // answers 0. Calls that need records fail one by one instead.
  CLadrix store("", folder.c_str(), folder.c_str(), 'I', false, 1, 1, false, 'I', false);
  EXPECT_EQ(store.GetConstructorReturnCode(), 0);
  g_structures::Comment c{};
  EXPECT_EQ(store.WriteComment("x"), 0);  // comments off: nothing to write
  EXPECT_EQ(store.ReadComment(50, c), 0);
  int32_t n = 0;
  EXPECT_EQ(store.ReadNumberOfLoadingC(n), -1);  // no record file
}

// Paths are limited by the system alone: a deep folder holding the file and the reference files
// works for creating and reopening, and only a path the system could not open is refused.
TEST(Store, PathsWorkUpToTheSystemsLimit) {
  ReferenceFolder refs;
  // Three names of 120 characters with their separators add 363 to the folder's own text, while
  // each name stays below the usual limit of 255 for a single name.
  const std::string deep = refs.text() + std::string(120, 'a') + "/" + std::string(120, 'b') + "/" +
                           std::string(120, 'c') + "/";
  ASSERT_GT(deep.size(), 360u);
  std::filesystem::create_directories(deep);
  // The new deep folder now lies in the folder being listed, so entries that are not regular files
  // are skipped.
  for (const auto& e : std::filesystem::directory_iterator(refs.text()))
    if (e.is_regular_file()) std::filesystem::copy_file(e.path(), deep + e.path().filename().string());
  const std::string file = deep + "p.plm";
  {
    CLadrix store(file.c_str(), deep.c_str(), deep.c_str(), 'I', false, 1, 1, false, 'I', false);
    EXPECT_EQ(store.GetConstructorReturnCode(), 0);
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(deep + "LadrixError.log"));
  // Standard and type are passed as 0 here, so the 1 read back below can only come from the file.
  CLadrix reopened(file.c_str(), deep.c_str(), deep.c_str(), 'I', true, 0, 0, false, 'I', false);
  EXPECT_EQ(reopened.GetConstructorReturnCode(), 0);
  int16_t standard = 0, type = 0;
  EXPECT_EQ(reopened.ReadStdTT(standard, type), 0);
  EXPECT_EQ(standard, 1);

  // The padding brings the path to exactly PATH_MAX characters. That limit counts the closing NUL
  // too, so this is the shortest length that is over it.
  const std::string beyond = deep + std::string(PATH_MAX - deep.size(), 'x');
  // The reference folder is the short one again, which leaves the file path as the one reason for
  // refusal.
  CLadrix refused(beyond.c_str(), refs.text().c_str(), refs.text().c_str(), 'I', false, 1, 1, false, 'I', false);
  EXPECT_EQ(refused.GetConstructorReturnCode(), -1);
}

TEST(Store, HeaderFileChosenByStandardTypeAndUnits) {
  struct Case {
    int16_t standard, type;
    char units;
    const char* file;
  };
  // Standards 12 and -1 fall back to the files of standard 1, and -1 does so even for type 3.
  // Standard 4 with type 3 shows that not each standard has a header file of its own for poles.
  const Case cases[] = {
      {7, 2, 'M', "PelmorgM.hed"},   {7, 3, 'M', "PelmopoM.hed"},     {2, 1, 'I', "PelmorgI.hed"},
      {1, 1, 'I', "PelmousI.hed"},   {0, 3, 'I', "PelmopoI.hed"},     {3, 2, 'I', "PelmocaI.hed"},
      {3, 3, 'M', "PelmocpM.hed"},   {4, 3, 'I', "PelmoauI.hed"},     {5, 1, 'M', "PelmoisM.hed"},
      {6, 2, 'I', "pelmoca12i.hed"}, {9, 3, 'M', "pelmoca12pm.hed"},  {8, 1, 'I', "pelmoaunzi.hed"},
      {12, 1, 'M', "PelmousM.hed"},  {-1, 3, 'I', "PelmousI.hed"},
  };
  for (const Case& c : cases) {
    // The folder starts without header files, so a construction can succeed only through the
    // single file written below.
    ReferenceFolder refs(true, false);
    TempDir dir;
    const std::string folder = refs.text();
    auto construct = [&] {
      CLadrix store(dir.file("p.plm").c_str(), folder.c_str(), folder.c_str(), c.units, false, c.standard, c.type,
                    false, c.units, false);
      return store.GetConstructorReturnCode();
    };
    // Failing first and succeeding after one file is added proves the exact name. An empty file is
    // enough, as construction needs it to be there and not to hold tables.
    EXPECT_EQ(construct(), -4) << c.file;
    refs.write(c.file, "");
    EXPECT_EQ(construct(), 0) << c.file;
  }
}

TEST(Store, ReadModeTakesUnitsStandardAndTypeFromTheFile) {
  ReferenceFolder refs(true, false);
  refs.write("PelmocpM.hed", "");  // standard 3, pole, metric: only the file's own values find it
  RecordFileBuilder b;
  b.project(3, 3, 'M', false);
  b.writeTo(refs.file("m.plm"));
  auto store = openStore(refs.file("m.plm"), refs);
  EXPECT_EQ(store->GetConstructorReturnCode(), 0);
  int16_t standard = 0, type = 0;
  store->ReadStdTT(standard, type);
  EXPECT_EQ(standard, 3);
  EXPECT_EQ(type, 3);
}

TEST(Store, DataFileNamesMatchWhateverTheirCase) {
  // The folder is made without databases and headers, so the three names written here are the only
  // candidates. Standard 2 asks for PelmorgI.hed and has to accept PELMORGI.HED.
  ReferenceFolder refs(false, false);
  refs.write("TXLINEI.DB", "");
  refs.write("guyinfoi.db", "");
  refs.write("PELMORGI.HED", "");
  TempDir dir;
  auto store = createStore(dir.file("p.plm"), refs, {.standard = 2});
  EXPECT_EQ(store->GetConstructorReturnCode(), 0);
}

TEST(Store, FolderTextWithoutSeparatorIsJoinedAsItIs) {
  ReferenceFolder refs;
  TempDir dir;
  refs.write("hedPelmousI.hed", "");
  const std::string db = refs.text();
  // Folder and name are simply put together: "hed" and "PelmousI.hed" become "hedPelmousI.hed" in
  // the parent folder.
  const std::string hed = refs.text() + "hed";  // the file is looked for beside the folder
  CLadrix store(dir.file("p.plm").c_str(), db.c_str(), hed.c_str(), 'I', false, 1, 1, false, 'I', false);
  EXPECT_EQ(store.GetConstructorReturnCode(), 0);
  std::filesystem::remove(refs.file("hedPelmousI.hed"));
  // The ordinary PelmousI.hed is still in the folder, so -4 shows that there is no falling back to
  // it.
  CLadrix missing(dir.file("q.plm").c_str(), db.c_str(), hed.c_str(), 'I', false, 1, 1, false, 'I', false);
  EXPECT_EQ(missing.GetConstructorReturnCode(), -4);
}

TEST(Store, LastErrorOfANewObjectIsEmpty) {
  ReferenceFolder refs;
  TempDir dir;
  auto store = createStore(dir.file("p.plm"), refs);
  // Text and code start with other values, so the test sees that both are written even when there
  // is no error to tell.
  char text[200] = "unchanged";
  int32_t code = 5;
  store->GetLastError(*text, code);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(code, 0);
}

TEST(Store, TrailingStaticCaseIsHiddenOnClosing) {
  struct Case {
    const char* what;
    bool comments;
    int16_t projectType;
    const char* lastTitle;
    int32_t countAfter;
  };
  // The count drops from 2 to 1 only if comments are on, the project type is 0 and the last title
  // is exactly "&STATIC&". Each further row breaks one of these conditions.
  const Case cases[] = {
      {"static case, comments on", true, 0, "&STATIC&", 1},
      {"comments off", false, 0, "&STATIC&", 2},
      {"inspection project", true, 1, "&STATIC&", 2},
      {"other title", true, 0, "&STATIC& 2", 2},
      {"trailing blank", true, 0, "&STATIC& ", 2},
      {"static case not last", true, 0, "WIND 2", 2},
  };
  for (const Case& c : cases) {
    ReferenceFolder refs;
    TempDir dir;
    const std::string path = dir.file("p.krx");
    {
      auto store = createStore(path, refs, {.comments = c.comments});
      store->setProjectType(c.projectType);
      const std::string_view last = c.lastTitle;
      // Two load cases are written each time. When the last is "WIND 2" the static case goes
      // first, which tests that its position counts and not merely its presence.
      for (std::string_view title : {last == "WIND 2" ? std::string_view("&STATIC&") : "WIND 1", last}) {
        int32_t block = 0;
        ASSERT_EQ(store->UpdateLCpointer(block), 0);
        store->writeRaw(block, 0, titleRecord(title));
      }
    }
    auto reopened = openStore(path, refs);
    int32_t counted = 0;
    // The stored count at record 2, byte 12, is read straight from the file, because the store's
    // own reader would answer 2.
    EXPECT_EQ(ladrix_test::valueAt<int32_t>(readFile(path), 2, 12), c.countAfter) << c.what;
    // Readers still reach the hidden case.
    EXPECT_EQ(reopened->ReadNumberOfLoadingC(counted), 0);
    EXPECT_EQ(counted, 2) << c.what;
    EXPECT_EQ(reopened->CheckLC(2), 0) << c.what;
    EXPECT_EQ(reopened->CheckLC(3), -2) << c.what;
  }
}

TEST(Store, ReadModeNeverChangesTheFile) {
  ReferenceFolder refs;
  RecordFileBuilder b;
  b.project(1, 1, 'I', true);
  // Comments are on and the static case is last, the very state in which closing a writable store
  // lowers the count. In read mode closing must leave it.
  b.addLoadCase("&STATIC&");
  b.writeTo(refs.file("r.plm"));
  {
    auto store = openStore(refs.file("r.plm"), refs);
    EXPECT_EQ(store->WriteComment("x"), -1);
    int32_t block = 0;
    EXPECT_EQ(store->UpdateLCpointer(block), -1);
  }
  EXPECT_EQ(readFile(refs.file("r.plm")), b.bytes());
}

// The explicit close reports a last write that failed, each of the calls that put the file on disk
// in turn; the destructor after it has nothing more to report, and a later close answers 0.
TEST(Store, CloseReportsAFailedLastWrite) {
  ReferenceFolder refs(true, true);
  const std::string folder = refs.text();
  const std::string path = refs.file("p.plm");
  namespace calls = ladrix::file_calls;
  calls::FailCall(0, 0);
  {
    CLadrix store(path.c_str(), folder.c_str(), folder.c_str(), 'I', false, 1, 1, true, 'I', false);
    ASSERT_EQ(store.WriteProjectTitle("A TITLE"), 0);
    // This first pass lets no call fail. It restarts the counting so that the calls made from here
    // to the end of the block give the number of steps to fail below.
    calls::FailCall(0, 0);
    EXPECT_EQ(store.Close(), 0);
  }
  const int64_t closing = calls::Calls();
  ASSERT_GE(closing, 2) << "a write and the close";
  // A fresh store for each step, since a closed one has nothing left to write. With n = 1 the
  // first call of closing fails, with n = closing the last one.
  for (int64_t n = 1; n <= closing; ++n) {
    CLadrix store(path.c_str(), folder.c_str(), folder.c_str(), 'I', false, 1, 1, true, 'I', false);
    ASSERT_EQ(store.WriteProjectTitle("A TITLE"), 0);
    calls::FailCall(n, ENOSPC);
    EXPECT_EQ(store.Close(), -1) << n;
    calls::FailCall(0, 0);
    EXPECT_EQ(store.Close(), 0) << n;
    // The system's error is still there after the second, successful close, so a caller may ask
    // for it late.
    EXPECT_EQ(calls::TakeLastError(), ENOSPC) << n;
  }
}

// Two spellings of one data file side by side: every spelling asked for finds the same one, so
// that the store and the editors never read different files.
TEST(Store, EverySpellingFindsTheSameFile) {
  TempDir dir;
  // Upper-case letters sort before lower-case ones, so "TxLineI.db" comes before "TxlineI.db" and
  // wins even when the other is asked for letter by letter.
  for (const char* name : {"TxlineI.db", "TxLineI.db", "other.db"}) dir.write(name, name);
  for (const char* asked : {"TxlineI.db", "TxLineI.db", "TXLINEI.DB", "txlinei.db"})
    EXPECT_EQ(ladrix::FindIgnoringCase(dir.path(), asked), "TxLineI.db") << asked;  // first by byte order
  EXPECT_EQ(ladrix::FindIgnoringCase(dir.path(), "GuyinfoI.db"), "GuyinfoI.db");  // none: as asked
}
