// Damaged project files: each gives a message, opens nothing, and stays on disk as it was.
#include "build_paths.h"
#include "round_trip_project.h"

#include "ladrix_test/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <random>

namespace round_trip {
namespace {

constexpr std::size_t kRecord = 80;

std::int32_t Word(const std::string& bytes, std::size_t record, std::size_t offset) {
  std::int32_t v = 0;
  const std::size_t at = (record - 1) * kRecord + offset;
  if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

// The first table chain of two records or more gets its second record linked back to the first.
std::string WithChainLoop(std::string bytes) {
  const std::size_t records = bytes.size() / kRecord;
  for (std::size_t r = 50; r < records; ++r) {
    const std::int32_t next = Word(bytes, r, 4);
    if (next > static_cast<std::int32_t>(r) && static_cast<std::size_t>(next) <= records &&
        Word(bytes, static_cast<std::size_t>(next), 0) == static_cast<std::int32_t>(r)) {
      const auto back = static_cast<std::int32_t>(r);
      std::memcpy(bytes.data() + (static_cast<std::size_t>(next) - 1) * kRecord + 4, &back, 4);
      return bytes;
    }
  }
  ADD_FAILURE() << "no chain of two records";
  return bytes;
}

TEST(DamagedFiles, AMessageAndNothingOpens) {
  ladrix_test::TempDir dir;
  RoundTripProject project({.edition = 0, .standard = "G", .towerType = 1, .units = "I"}, dir.path(),
                           PROGRAM_DATA_DIR);
  project.MakeNew(3);
  project.Fill();
  const auto file = project.File(".KRX");
  ASSERT_EQ(project.Save(file), 0);
  const std::string sound = ReadBytes(file);
  ASSERT_GT(sound.size(), 100 * kRecord);

  std::mt19937 random(40);
  std::string noise(sound.size(), '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"cut in the middle", sound.substr(0, sound.size() / 2)},
               {"chain loop", WithChainLoop(sound)},
               {"random bytes", noise}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto damaged = dir.path() / (std::string(c.name) + ".KRX");
    std::ofstream(damaged, std::ios::binary) << c.bytes;
    const std::size_t told = project.prompter().texts().size();
    EXPECT_FALSE(project.Reopen(damaged));
    EXPECT_GT(project.prompter().texts().size(), told);
    EXPECT_EQ(ReadBytes(damaged), c.bytes);
  }
}

}  // namespace
}  // namespace round_trip
