/*
 * Checks the index path, its refusal when a link leads out of the workspace, and the element
 * names.
 */
#include "project_images_index.h"

#include "file_test.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(ProjectImagesIndex, PathFromTheEscapedBaseName) {
  struct Case {
    const char* workspace;
    const char* name;
    const char* want;  // empty: refused
  };
  // Slash, backslash and colon come back as ~SL, ~BS and ~CL, so "../../etc/x" becomes one folder
  // name and climbs nowhere. A bare ".." is harmless too, because the suffixes turn it into
  // ".._pic" and "...XML".
  const Case cases[] = {
      {"/ws", "Tower", "/ws/Tower_pic/Tower.XML"},
      {"/ws/", "Tower", "/ws/Tower_pic/Tower.XML"},
      {"/ws", "Site A/B: 1", "/ws/Site A~SLB~CL 1_pic/Site A~SLB~CL 1.XML"},
      {"/ws", "../../etc/x", "/ws/..~SL..~SLetc~SLx_pic/..~SL..~SLetc~SLx.XML"},
      {"/ws", "a\\..\\b", "/ws/a~BS..~BSb_pic/a~BS..~BSb.XML"},
      {"/ws", "..", "/ws/.._pic/...XML"},
      {"", "Tower", ""},
  };
  for (const auto& c : cases) {
    const auto path = ProjectImages::IndexPath(c.workspace, c.name);
    if (*c.want == 0) {
      EXPECT_FALSE(path) << c.name;
    } else {
      ASSERT_TRUE(path) << c.name;
      EXPECT_EQ(path->lexically_normal(), fs::path(c.want)) << c.name;
    }
  }
}

TEST(ProjectImagesIndex, LinkedPictureFolderLeadingOutIsRefused) {
  const fs::path root = fs::temp_directory_path() / "images_index_link";
  fs::remove_all(root);
  fs::create_directories(root / "ws");
  fs::create_directories(root / "elsewhere");
  fs::create_directory_symlink(root / "elsewhere", root / "ws" / "Tower_pic");
  EXPECT_FALSE(ProjectImages::IndexPath(platform::FromPath(root / "ws"), "Tower"));
  // Mast_pic does not exist, yet the path is given: only a link that leads out is refused, not a
  // folder still to be made.
  EXPECT_TRUE(ProjectImages::IndexPath(platform::FromPath(root / "ws"), "Mast"));
  fs::remove_all(root);
}

TEST(ProjectImagesIndex, ElementNames) {
  EXPECT_EQ(ProjectImages::TableElementName("GUY GEOMETRY"), "GUY_GEOMETRY");
  EXPECT_EQ(ProjectImages::TableElementName("EXPOSURE FACTORS(Type=4)"), "EXPOSURE_FACTORS_Type=4_");
  // The last value is the largest std::int32_t, the longest positive number the name can carry.
  for (const std::int32_t row : {1, 12, 1048576, 2147483647})
    EXPECT_EQ(ProjectImages::RowElementName(row), "row" + std::to_string(row));
}

}  // namespace
