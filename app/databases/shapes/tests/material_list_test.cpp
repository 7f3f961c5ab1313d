/*
 * Loads a small shape database from a temporary folder into the material list and checks what the
 * user would see: texts in the project's units, sort order, selection and the pick. ListOfDb joins
 * the folder, the dialog and a ScriptedScreen, whose callback plays the user while ShowModal runs.
 * LoadEntireDB must come first in a test, since clicks and picks work on the rows it made.
 */
#include "material_list.h"

#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "shape_workbook.h"

#include <gtest/gtest.h>

#include <functional>

using shapes_test::MaterialDbBytes;
using shapes_test::Shape;
using shapes_test::ShapesByType;

namespace {

// The window on screen: what the user does while it is shown.
struct ScriptedScreen : MaterialListScreen {
  // By default the user does nothing, which is how closing the window without a pick is played.
  std::function<void(dlgMaterialList&)> user = [](dlgMaterialList&) {};
  int unloads = 0;
  std::int32_t Width() const override { return 4000; }
  void ShowModal(dlgMaterialList& list, std::int32_t, std::int32_t) override { user(list); }
  void Unload() override { ++unloads; }
};

struct ListOfDb {
  // Members are built in this order and list takes the three above it, so list has to stay last.
  ladrix_test::TempDir dir;
  const ShapeArrays tables = shapes_test::Tables();
  ScriptedScreen screen;
  dlgMaterialList list{platform::FromPath(dir.path()), tables, screen};

  // Runs after list is built, so the database must be read by LoadEntireDB and not by the dialog's
  // constructor.
  explicit ListOfDb(const ShapesByType& types) { dir.write("MaterialI.db", MaterialDbBytes(types)); }
  // Column 1 is the row's text and column k from 2 on is sub[k - 2], so column(4) reads sub[2]. k
  // must be at least 1.
  std::vector<std::string> column(int k) const {
    std::vector<std::string> out;
    for (const auto& r : list.Rows()) out.push_back(k == 1 ? r.text : r.sub[k - 2]);
    return out;
  }
};

// The sizes make file order, height order, width order and name order all different, so a sort by
// the wrong column shows. Widths 9.5 and 10 also tell a sort by number from a sort by text.
const ShapesByType kAngles{{{{"L2x2x1/4", "L50.76x50.76x6.35", 2, 2, 0.25f, 0},
                             {"L3x3x1/4", "L76.14x76.14x6.35", 3, 9.5f, 0.25f, 0},
                             {"L2-1/2x2-1/2x3/16", "L63.45x63.45x4.76", 2.5f, 10, 0.1875f, 0}}}};

using Texts = std::vector<std::string>;

}  // namespace

TEST(MaterialList, ShowsTheProjectsUnits) {
  struct Case {
    const char* units;
    Texts names, heights, thicknesses;
  };
  // Rows are expected by falling height, not in file order. The metric sizes are the inch sizes
  // times 25.3807: 3 gives 76.1421 and 0.1875 gives 4.758881.
  const Case cases[] = {
      {"I", {"L3x3x1/4", "L2-1/2x2-1/2x3/16", "L2x2x1/4"}, {"3", "2.5", "2"}, {"0.25", "0.1875", "0.25"}},
      {"M",
       {"L76.14x76.14x6.35", "L63.45x63.45x4.76", "L50.76x50.76x6.35"},
       {"76.1421", "63.45175", "50.7614"},
       {"6.345175", "4.758881", "6.345175"}},
  };
  for (const Case& c : cases) {
    ListOfDb db(kAngles);
    ASSERT_EQ(db.list.LoadEntireDB("ANGLE", c.units), 0) << c.units;
    EXPECT_EQ(db.column(1), c.names) << c.units;
    EXPECT_EQ(db.column(2), c.heights) << c.units;
    EXPECT_EQ(db.column(4), c.thicknesses) << c.units;
  }
}

TEST(MaterialList, OpensByHeightLargestFirstAndSortsOnClicks) {
  ListOfDb db(kAngles);
  ASSERT_EQ(db.list.LoadEntireDB("ANGLE", "I"), 0);
  EXPECT_EQ(db.list.SortColumn(), 2);
  EXPECT_EQ(db.list.SortOrder(), 1);  // the descending arrow
  EXPECT_EQ(db.list.Selected(), 0u);

  db.list.ColumnClick(3);  // width: largest first, 10 above 9.5 as numbers
  EXPECT_EQ(db.column(3), (Texts{"10", "9.5", "2"}));
  EXPECT_EQ(db.list.SortOrder(), 1);
  // A second click on the same column turns the order round.
  db.list.ColumnClick(3);
  EXPECT_EQ(db.column(3), (Texts{"2", "9.5", "10"}));
  EXPECT_EQ(db.list.SortOrder(), 0);
  db.list.ColumnClick(1);  // designations ascending
  // "-" sorts before "x", so L2-1/2 comes ahead of L2x2.
  EXPECT_EQ(db.column(1), (Texts{"L2-1/2x2-1/2x3/16", "L2x2x1/4", "L3x3x1/4"}));
  EXPECT_EQ(db.list.SortOrder(), 0);
  EXPECT_EQ(db.list.SortColumn(), 1);
  EXPECT_EQ(db.list.Selected(), 0u);
}

TEST(MaterialList, NumberKeysOrderNegativesAndTextsFirst) {
  // Compared as plain text, "10" would come before "9.5"; the keys must follow the value, with
  // texts that are no number in front.
  const char* ascending[] = {"x", "-10", "-9.5", "0", "9.5", "10", "100.25"};
  for (std::size_t k = 1; k < std::size(ascending); ++k)
    EXPECT_LT(NumberSortKey(ascending[k - 1]), NumberSortKey(ascending[k])) << ascending[k];
}

TEST(MaterialList, PickedOnlyByADoubleClickOnARow) {
  ListOfDb db(kAngles);
  ASSERT_EQ(db.list.LoadEntireDB("ANGLE", "M"), 0);
  db.screen.user = [](dlgMaterialList& l) {
    // Rows count from 0 in the sorted order, so 2 is the smallest height, the 2 inch angle. Its
    // dimensions come back in the loaded units: 2 * 25.3807 = 50.7614.
    l.ItemClick(2);
    EXPECT_TRUE(l.DblClick());
  };
  ShapeListDialog::Pick pick = db.list.ShowModal(0, 0);
  EXPECT_TRUE(pick.confirmed);
  EXPECT_EQ(pick.designation, "L50.76x50.76x6.35");
  EXPECT_FLOAT_EQ(pick.dimensions[0], 50.7614f);
  EXPECT_FLOAT_EQ(pick.dimensions[2], 6.345175f);
  db.list.Unload();
  EXPECT_EQ(db.screen.unloads, 1);

  // The close box: no pick.
  ASSERT_EQ(db.list.LoadEntireDB("ANGLE", "M"), 0);
  // The same dialog was confirmed just before, so this also shows that an earlier pick is not
  // carried over.
  db.screen.user = [](dlgMaterialList&) {};
  EXPECT_FALSE(db.list.ShowModal(0, 0).confirmed);

  // A type without shapes: an empty list, nothing selected, a double click ignored.
  ASSERT_EQ(db.list.LoadEntireDB("TUBE", "I"), 0);
  EXPECT_TRUE(db.list.Rows().empty());
  EXPECT_FALSE(db.list.Selected());
  EXPECT_FALSE(db.list.DblClick());
  EXPECT_EQ(db.list.Tag, "0");
}

TEST(MaterialList, FailuresOfTheDatabase) {
  ListOfDb db(kAngles);
  std::string bytes = MaterialDbBytes(kAngles);
  // Following a link that leads back would never end; the load has to give up with -20 and leave
  // no rows.
  shapes_test::Put<std::int32_t>(bytes, shapes_test::SlotAt(9) + 4, 8);  // back to the first
  db.dir.write("MaterialI.db", bytes);
  EXPECT_EQ(db.list.LoadEntireDB("ANGLE", "I"), -20);
  EXPECT_TRUE(db.list.Rows().empty());
  EXPECT_EQ(db.list.LoadEntireDB("BOX", "I"), -20);
  // A missing file has its own result, -10, apart from the -20 for content that cannot be used.
  std::filesystem::remove(db.dir.file("MaterialI.db"));
  EXPECT_EQ(db.list.LoadEntireDB("ANGLE", "I"), -10);
}
