#include "ladrix/chain_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ladrix_test/temp_dir.h"

using ladrix::ChainIndex;
using ladrix::RecordFile;
using ladrix::RecordFileError;

namespace {

constexpr int64_t kSlot = 4 * 80 + 44;  // record 5, offset 44
constexpr int32_t kWord = 12;           // the word of payload offset 4

// A new record file of 49 empty records, and chains appended to the slot as the store appends rows.
struct File {
  ladrix_test::TempDir dir;
  RecordFile file;
  int32_t next = 50;
  File() {
    EXPECT_TRUE(file.open(dir.file("c.plm"), RecordFile::Mode::Create));
    const std::string zeros(49 * 80, '\0');
    file.writeBytes(0, zeros.data(), zeros.size());
  }
  void append(int32_t id) {
    int32_t slot[2] = {};
    file.readBytes(kSlot, slot, sizeof slot);
    const int32_t links[2] = {slot[1], 0};
    file.write(next, 0, links, sizeof links);
    file.put<int32_t>(next, kWord, id);
    if (slot[1] == 0) slot[0] = next;
    else file.put<int32_t>(slot[1], 4, next);
    slot[1] = next++;
    file.writeBytes(kSlot, slot, sizeof slot);
  }
  // The ids along the chain, by a walk of it.
  std::vector<int32_t> walk() {
    std::vector<int32_t> ids;
    file.walkChain(file.get<int32_t>(5, 44), [&](int32_t n) { ids.push_back(file.get<int32_t>(n, kWord)); });
    return ids;
  }
};

std::vector<int32_t> indexed(const ChainIndex& index) {
  std::vector<int32_t> ids;
  for (int32_t p = 1; p <= index.size(); ++p) ids.push_back(index.word(p));
  return ids;
}

}  // namespace

TEST(ChainIndex, FollowsAppendsAndANewFirstRecord) {
  File f;
  ChainIndex index(kSlot, kWord);
  index.sync(f.file);
  EXPECT_EQ(index.size(), 0);
  for (int32_t id : {30, 10, 20, 10}) f.append(id);
  index.sync(f.file);
  EXPECT_EQ(indexed(index), f.walk());
  EXPECT_EQ(index.positionOf(10), 2) << "the first row of an id";
  EXPECT_EQ(index.positionOf(20), 3);
  EXPECT_EQ(index.positionOf(99), 0);
  EXPECT_EQ(index.record(1), 50);

  f.append(99);
  index.sync(f.file);
  EXPECT_EQ(indexed(index), f.walk());
  EXPECT_EQ(index.positionOf(99), 5);

  // The slot names another chain: the index reads it anew.
  const int32_t slot[2] = {53, 54};
  f.file.writeBytes(kSlot, slot, sizeof slot);
  index.sync(f.file);
  EXPECT_EQ(indexed(index), f.walk());
  EXPECT_EQ(index.positionOf(30), 0);
}

TEST(ChainIndex, DamagedChainsFailAsTheirWalkDoes) {
  struct Case {
    const char* what;
    int32_t link;  // the last row's forward link, made bad
  };
  for (const Case c : {Case{"a circle", 50}, Case{"a link past the end", 5000}}) {
    File f;
    for (int32_t id : {1, 2, 3}) f.append(id);
    ChainIndex index(kSlot, kWord);
    index.sync(f.file);
    f.file.put<int32_t>(52, 4, c.link);
    std::string walkError, indexError;
    try {
      f.walk();
    } catch (const RecordFileError& e) {
      walkError = e.what();
    }
    try {
      index.sync(f.file);
    } catch (const RecordFileError& e) {
      indexError = e.what();
    }
    EXPECT_FALSE(walkError.empty()) << c.what;
    EXPECT_EQ(indexError, walkError) << c.what;
    // And again on the next look-up.
    EXPECT_THROW(index.sync(f.file), RecordFileError) << c.what;
  }
}
