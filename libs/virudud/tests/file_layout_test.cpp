// The file layout of virudud.h: a small file compared byte for byte with one built here from the
// layout's description, and damaged, truncated and foreign files refused with a code.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ladrix_test/record_file_builder.h"
#include "ladrix_test/temp_dir.h"
#include "virudud/virudud.h"
#include "virudud_test/sample_project.h"

using ladrix_test::Bytes;
using namespace virudud::g_structures;

namespace {

// One entry of the directory with its content. bytes is the bare content; the length in front of
// it is added by chain().
struct Section {
  int32_t kind;
  int32_t lc;
  std::string bytes;
};

// Builds a file as the layout describes it: the sections' chains from record 2 in order, then the
// directory chain, then the header.
struct FileImage {
  int32_t layoutVersion = 1;
  int32_t loadCases = 0;
  std::vector<Section> sections;
  // Stands for the header record, so that the first section gets record 2; bytes() swaps it for
  // the real header.
  std::string records = std::string(80, '\0');

  // Appends one stream as 80-byte records, each with a back link, a forward link and 72 bytes of
  // content, and returns the number of the first. The stream starts with its length. The title "T"
  // makes 5 bytes and one record; a node table with one row has 4 + 4 + 112 = 120 bytes and needs
  // (120 + 71) / 72 = 2 records.
  int32_t chain(const std::string& bytes) {
    const std::string stream = Bytes().i32(static_cast<int32_t>(bytes.size())).str() + bytes;
    const auto first = static_cast<int32_t>(records.size() / 80) + 1;
    const auto n = static_cast<int32_t>((stream.size() + 71) / 72);
    for (int32_t i = 0; i < n; ++i) {
      std::string payload = stream.substr(static_cast<size_t>(i) * 72, 72);
      // The last record is filled up with zeros; the length at the start of the stream tells where
      // the content ends.
      payload.resize(72, '\0');
      // A link of 0 marks the end of the chain in either direction. For a chain of two records
      // from 40 on, the links are 0 and 41, then 40 and 0.
      records += Bytes().i32(i == 0 ? 0 : first + i - 1).i32(i + 1 == n ? 0 : first + i + 1).str() + payload;
    }
    return first;
  }

  // Call it once per object: chain() adds to records, so a second call would append every section
  // again.
  std::string bytes() {
    Bytes directory;
    for (const Section& s : sections) directory.i32(s.kind).i32(s.lc).i32(chain(s.bytes));
    // Must follow the loop, which both fills the directory and lays down the chains it points to.
    const int32_t dir = chain(directory.str());
    // The offsets that the tests patch follow from this order: layout version at 8, load cases at
    // 24, directory at 28 and record count at 32. The 36 bytes of fields and 44 zeros fill one
    // record.
    const std::string header = Bytes()
                                   .text("VIRUDUD", 8, '\0')
                                   .i32(layoutVersion)
                                   .i32(214)
                                   .i16(3)
                                   .i16(0)
                                   .byte('I')
                                   .byte('M')
                                   .byte('Y')
                                   .byte('N')
                                   .i32(loadCases)
                                   .i32(dir)
                                   .i32(static_cast<int32_t>(records.size() / 80))
                                   .zeros(44)
                                   .str();
    return header + records.substr(80);
  }
};

// A row with only the first of the six values set. 4 + 4 + 20 + 81 + 1 + 2 bytes make the 112 that
// the node table gives as its record size.
std::string nodeRow(int32_t node, float v1, const char* comment, char flag) {
  return Bytes().i32(node).f32(v1).zeros(20).text(comment, 81, '\0').byte(flag).zeros(2).str();
}

// recordSize is taken as given and not derived from the rows, so a test can state a size that does
// not fit them.
std::string table(int32_t recordSize, const std::vector<std::string>& rows) {
  std::string s = Bytes().i32(recordSize).str();
  for (const std::string& r : rows) s += r;
  return s;
}

// Binary mode keeps the bytes as they are, which the comparison of whole files needs.
std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The codes of opening the bytes as a file and of ReadQuarvent after it.
std::pair<int32_t, int32_t> openCodes(const ladrix_test::TempDir& dir, const std::string& bytes) {
  // Each call overwrites the same file. If the constructor fails, ReadQuarvent returns that same
  // code, which is why such cases expect it twice.
  const std::string path = dir.write("case.QRV", bytes);
  CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  return {f.GetConstructorReturnCode(), f.ReadQuarvent()};
}

// Title, metadata and one node row, the same content that SmallFileHasTheDocumentedBytes writes
// through CVirudud. No metadata call is made there, hence the zeros.
FileImage smallProject() {
  FileImage image;
  image.sections = {{1, 0, "T"}, {2, 0, std::string(sizeof(MetaData), '\0')}, {16, 0, table(112, {nodeRow(5, 1.5f, "", 'N')})}};
  return image;
}

TEST(VirududFileLayout, SmallFileHasTheDocumentedBytes) {
  ladrix_test::TempDir dir;
  const std::string path = dir.file("small.QRV");
  {
    // The arguments reappear in the expected header: standard 3, tower value 0, units 'I' and 'M',
    // comments kept as 'Y' and no sorting as 'N'.
    CVirudud f(path.c_str(), "", "", 'I', false, 3, 0, true, 'M', false);
    f.WriteFileVersion(214);
    f.WriteProjectTitle("T");
    f.WriteNetworkNodes(5, 1.5f, 0, 0, 0, 0, 0);
    ASSERT_EQ(f.Close(), 0);
  }
  // The expected bytes are put together without the library's own layout code, so a mistake made
  // alike in its writing and reading still shows.
  const std::string expected = smallProject().bytes();
  EXPECT_EQ(expected.size(), 42u * 80);  // header, 1 title, 37 metadata, 2 table and 1 directory records
  EXPECT_EQ(read(path), expected);
}

TEST(VirududFileLayout, LoadCaseSectionsAndResultSections) {
  ladrix_test::TempDir dir;
  FileImage image = smallProject();
  image.loadCases = 1;
  // The three values that are checked later lie at bytes 0, 28 and 52 of the record, where value1,
  // value8 and value14 are; the other numbers stay 0.
  const std::string wind = Bytes().f32(30).zeros(24).f32(1.2f).zeros(16).f32(0).f32(0.8f).f32(0).zeros(18)
                               .text("gust", 81, '\0').byte('Y').zeros(4).str();
  ASSERT_EQ(wind.size(), sizeof(WindLoading));
  image.sections.push_back({32, 1, "Storm"});
  image.sections.push_back({52, 1, table(164, {wind})});
  // No known result has this kind. The file must open all the same, with this section passed over.
  image.sections.push_back({300, 1, "solver output of a later version"});
  const std::string path = dir.write("lc.QRV", image.bytes());
  CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  ASSERT_EQ(f.GetConstructorReturnCode(), 0);
  ASSERT_EQ(f.ReadQuarvent(), 0);
  Comment title{};
  ASSERT_EQ(f.ReadLoadingTitle(1, title), 0);
  EXPECT_STREQ(title.text, "Storm");
  WindLoading w{};
  ASSERT_EQ(f.WindLoadingAt(1, w), 0);
  EXPECT_FLOAT_EQ(w.value1, 30);
  EXPECT_FLOAT_EQ(w.value8, 1.2f);
  EXPECT_FLOAT_EQ(w.value14, 0.8f);
  EXPECT_STREQ(w.comment.text, "gust");
  EXPECT_STREQ(w.comment.isComment, "Y");
  NodeRecord n{};
  ASSERT_EQ(f.NetworkNodesAt(0, n), 0);
  EXPECT_EQ(n.node, 5);
}

TEST(VirududFileLayout, DamagedAndForeignFilesGiveCodes) {
  ladrix_test::TempDir dir;
  const std::string samplePath = dir.file("sample.QRV");
  ASSERT_EQ(virudud_test::writeSampleProject(samplePath), 0);
  const std::string sample = read(samplePath);
  // Returns a changed copy, so each case starts from the intact sample.
  auto patched = [&](int32_t at, int32_t value) {
    std::string s = sample;
    std::memcpy(s.data() + at, &value, sizeof value);
    return s;
  };
  // Field at byte 28 of record 1, the header: the number of the directory's first record.
  const int32_t directory = ladrix_test::valueAt<int32_t>(sample, 1, 28);
  // Records count from 1, so record n starts at byte (n - 1) * 80. In the directory's first record
  // the back link is at dirAt, the forward link at + 4, the stream length at + 8 and the entries
  // from + 12.
  const int32_t dirAt = (directory - 1) * 80;
  // Adds sections to the intact small project, so the added section or the count of load cases is
  // the only thing that can be wrong.
  auto withSections = [](std::vector<Section> extra, int32_t loadCases = 0) {
    FileImage image = smallProject();
    image.loadCases = loadCases;
    for (Section& s : extra) image.sections.push_back(std::move(s));
    return image.bytes();
  };
  FileImage newer = smallProject();
  newer.layoutVersion = 2;

  // open is the code expected from the constructor, quarvent the one from ReadQuarvent.
  struct Case {
    const char* what;
    std::string bytes;
    int32_t open;
    int32_t quarvent;
  };
  const int32_t damaged = virudud::kDamagedFile;
  // Faults in the header, the directory, the chains or the titles already stop the constructor.
  // Where open is 0 the fault lies inside a table, such as a wrong record size, a partial row or a
  // bad flag, and only ReadQuarvent meets it.
  const Case cases[] = {
      {"empty", "", virudud::kForeignFile, virudud::kForeignFile},
      {"text", "NODE 1 2 3\n", virudud::kForeignFile, virudud::kForeignFile},
      {"loading file", std::string(4000, '\0'), virudud::kForeignFile, virudud::kForeignFile},
      {"header only half", sample.substr(0, 40), damaged, damaged},
      {"last record cut off", sample.substr(0, sample.size() - 80), damaged, damaged},
      {"last byte cut off", sample.substr(0, sample.size() - 1), damaged, damaged},
      {"newer layout", newer.bytes(), virudud::kNewerLayout, virudud::kNewerLayout},
      {"layout 0", patched(8, 0), damaged, damaged},
      {"record count", patched(32, 1000), damaged, damaged},
      {"load cases beyond the titles", patched(24, 3), damaged, damaged},
      {"load cases huge", patched(24, 0x7fffffff), damaged, damaged},
      {"negative load cases", patched(24, -1), damaged, damaged},
      {"directory outside", patched(28, 99999), damaged, damaged},
      {"directory on the header", patched(28, 1), damaged, damaged},
      {"directory chain loops", patched(dirAt + 4, directory), damaged, damaged},
      {"wrong back link", patched(dirAt, 2), damaged, damaged},
      {"directory longer than its chain", patched(dirAt + 8, 5000), damaged, damaged},
      {"negative directory length", patched(dirAt + 8, -12), damaged, damaged},
      {"directory entry to record 0", patched(dirAt + 8 + 4 + 8, 0), damaged, damaged},
      {"twice the same section", withSections({{1, 0, "again"}}), damaged, damaged},
      {"unknown kind", withSections({{5, 0, ""}}), damaged, damaged},
      {"project section with a load case", withSections({{17, 1, ""}}), damaged, damaged},
      {"load case section beyond the count", withSections({{32, 1, "x"}}), damaged, damaged},
      {"load case without title", withSections({{48, 1, table(100, {})}}, 1), damaged, damaged},
      {"title too long", withSections({{32, 1, std::string(81, 'x')}}, 1), damaged, damaged},
      {"wrong record size", withSections({{17, 0, table(112, {nodeRow(1, 0, "", 'N')})}}), 0, damaged},
      {"partial row", withSections({{18, 0, table(104, {std::string(50, '\0')})}}), 0, damaged},
      {"comment flag not Y or N",
       [] {
         FileImage i;
         i.sections = {{16, 0, table(112, {nodeRow(1, 0, "", 'Q')})}};
         return i.bytes();
       }(),
       0, damaged},
      {"two wind records",
       [] {
         FileImage i;
         i.loadCases = 1;
         // 78 + 81 + 1 + 4 = 164 bytes, a valid empty record. Each of the two would be accepted
         // alone; it is their number that is refused.
         const std::string w = Bytes().zeros(78).zeros(81).byte('N').zeros(4).str();
         i.sections = {{32, 1, "lc"}, {52, 1, table(164, {w, w})}};
         return i.bytes();
       }(),
       0, damaged},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since the checks are the same lines for all of them.
    SCOPED_TRACE(c.what);
    const auto [open, quarvent] = openCodes(dir, c.bytes);
    EXPECT_EQ(open, c.open);
    EXPECT_EQ(quarvent, c.quarvent);
  }
}

TEST(VirududFileLayout, SharedChainsAreRefused) {
  ladrix_test::TempDir dir;
  FileImage image = smallProject();
  std::string bytes = image.bytes();
  // Point the metadata entry of the directory at the title's chain.
  const int32_t directory = ladrix_test::valueAt<int32_t>(bytes, 1, 28);
  // The header is record 1, so the title, being the first section, starts at record 2.
  const int32_t title = 2;
  // Skips the two links (8 bytes), the stream length (4), the title's entry (12) and the kind and
  // load case of the metadata entry (8) to reach its first record number.
  std::memcpy(bytes.data() + (directory - 1) * 80 + 8 + 4 + 12 + 8, &title, sizeof title);
  EXPECT_EQ(openCodes(dir, bytes).first, virudud::kDamagedFile);
}

TEST(VirududFileLayout, UnusablePathsCannotBeOpened) {
  ladrix_test::TempDir dir;
  const std::string fifo = dir.file("pipe.QRV");
  // Opening a FIFO for reading waits until someone writes to it. If the test for a regular file
  // were lost, this test would hang and not fail.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A missing file, a directory, a FIFO and an empty path, which must all give the same code.
  for (const std::string& path : {dir.file("missing.QRV"), dir.text(), fifo, std::string()}) {
    SCOPED_TRACE(path);
    CVirudud f(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
    EXPECT_EQ(f.GetConstructorReturnCode(), virudud::kCannotOpen);
    // Starts at 7 so that the 0 checked below must have been set by the call.
    int32_t n = 7;
    EXPECT_EQ(f.ReadNumberOfLoadingC(n), virudud::kCannotOpen);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(f.NetworkNodesSize(), virudud::kCannotOpen);
  }
}

}  // namespace
