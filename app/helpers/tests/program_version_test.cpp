/*
 * Checks that the digits of the three version numbers are joined without padding and read as one
 * number, so 2.10.4 gives 2104 and 0.0.7 gives 7.
 */
#include "program_version.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionNumber, JoinsTheDigitsOfTheThreeNumbers) {
  struct Case {
    ProgramVersion version;
    std::int32_t want;
  };
  const Case cases[] = {{{2, 1, 4}, 214}, {{5, 3, 0}, 530}, {{2, 10, 4}, 2104}, {{0, 0, 7}, 7}, {{1, 0, 0}, 100}};
  for (const Case& c : cases)
    EXPECT_EQ(VersionNumber(c.version), c.want)
        << c.version.Major << "." << c.version.Minor << "." << c.version.Revision;
}

}  // namespace
