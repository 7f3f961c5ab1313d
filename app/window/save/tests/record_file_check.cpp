#include "record_file_check.h"

#include "file_test.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

namespace save_test {

namespace {

constexpr std::int32_t kRecord = 80;

struct File {
  std::string bytes;
  std::int32_t at(std::int32_t record, std::int32_t offset) const {
    std::int32_t v = 0;
    const std::size_t pos = static_cast<std::size_t>(record - 1) * kRecord + static_cast<std::size_t>(offset);
    if (record >= 1 && pos + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + pos, 4);
    return v;
  }
};

}  // namespace

RecordFileCheck CheckRecordFile(const std::string& path) {
  RecordFileCheck out;
  std::ifstream in(platform::ToPath(path), std::ios::binary);
  File f{{std::istreambuf_iterator<char>(in), {}}};
  auto problem = [&](std::string text) { out.problems.push_back(std::move(text)); };
  // The file reaches into the record before the next free one (a last record may be written short).
  const std::int32_t nextFree = f.at(2, 0);
  const auto size = static_cast<std::int64_t>(f.bytes.size());
  if (nextFree < 50 || size <= std::int64_t{nextFree - 2} * kRecord || size > std::int64_t{nextFree - 1} * kRecord)
    problem("next free record " + std::to_string(nextFree) + " against " + std::to_string(size) + " bytes");
  auto inData = [&](std::int32_t r) { return r >= 50 && r < nextFree; };

  // The load-case directory: 39 slots from byte 160, then continuation records of 19 slots and a
  // link, filled in order up to the first empty slot. The count of record 2 leaves out a hidden
  // static load case behind the others.
  const std::int32_t counted = f.at(2, 12);
  std::vector<std::int32_t> blocks;
  std::int32_t record = 3, offset = 0, used = 0;
  for (;;) {
    if (used == (record == 3 ? 39 : 19)) {
      const std::int32_t link = f.at(record, offset);
      if (link == 0) break;
      if (!inData(link)) {
        problem("broken directory link after load case " + std::to_string(blocks.size()));
        break;
      }
      record = link, offset = 0, used = 0;
    }
    const std::int32_t block = f.at(record, offset);
    if (block == 0) break;
    if (!inData(block) || block + 9 >= nextFree)
      problem("load case " + std::to_string(blocks.size() + 1) + " outside the file");
    if (!blocks.empty() && block <= blocks.back()) problem("load-case blocks out of order");
    blocks.push_back(block);
    offset += 4, ++used;
  }
  out.loadCases = static_cast<std::int32_t>(blocks.size());
  if (counted != out.loadCases && counted + 1 != out.loadCases)
    problem("load-case count " + std::to_string(counted) + " against " + std::to_string(out.loadCases) + " blocks");

  // Table chains: a slot holds its first and last record; the first has no backward link, each
  // forward link leads to a later record that links back, and the walk ends at the last.
  std::set<std::int32_t> owned;
  auto walkSlots = [&](std::int32_t from, std::int32_t to) {
    for (std::int32_t r = from; r <= to; ++r)
      for (std::int32_t o = 0; o + 8 <= kRecord; o += 4) {
        const std::int32_t first = f.at(r, o), last = f.at(r, o + 4);
        if (!inData(first) || !inData(last) || first > last || f.at(first, 0) != 0) continue;
        std::vector<std::int32_t> chain{first};
        bool broken = false;
        for (std::int32_t cur = first, next = f.at(cur, 4); next != 0; cur = next, next = f.at(cur, 4)) {
          if (next <= cur || !inData(next) || f.at(next, 0) != cur) {
            broken = true;
            break;
          }
          chain.push_back(next);
        }
        if (broken || chain.back() != last) continue;  // not a slot
        for (std::int32_t c : chain)
          if (!owned.insert(c).second) problem("record " + std::to_string(c) + " in two chains");
        out.chainLengths.push_back(static_cast<std::int32_t>(chain.size()));
      }
  };
  walkSlots(5, 17);
  for (std::int32_t block : blocks) walkSlots(block + 1, block + 7);
  return out;
}

}  // namespace save_test
