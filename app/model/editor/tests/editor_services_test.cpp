/*
 * Checks helper services of the editor without drawing: the material texts, the next free group
 * number, the sorting of appurtenances into groups and the key filters of the text boxes. Where a
 * model is needed, InitializeCollections makes an empty one that the test fills by hand, with no
 * Form_Load.
 */
#include "editor_fixture.h"
#include "material_registry.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<clsMaterialTypes> Type(int16_t id, const char* name, int16_t elements, float h,
                                       float v, float t, float flange) {
  auto type = std::make_shared<clsMaterialTypes>();
  type->MatId = id;
  type->materialname = name;
  type->numofelements = elements;
  type->horizontal = h;
  type->vertical = v;
  type->thickness = t;
  type->flange = flange;
  return type;
}

TEST(EditorServices, MaterialListTexts) {
  EditorFixture f;
  f.editor.InitializeCollections();
  f.editor.loadMaterialsList();
  EXPECT_EQ(f.editor.MaterialList, std::vector<std::string>{"0- N/A"});
  auto& types = f.editor.model().colMaterialTypes;
  types.Add(Type(12, "L", 2, 3, 3, 0.25f, 0));
  types.Add(Type(3, "SR", 1, 0.75f, 0, 0, 0));
  types.Add(Type(7, "  W   B ", 1, 0, 4, 0, 0));
  types.Add(Type(8, "P", 1, 0.375f, 0.125f, 3, 1.5f));
  f.editor.loadMaterialsList();
  // A count above 1 goes before the name, runs of blanks shrink to one and zero sizes are left
  // out, though a lone vertical keeps its x. 0.375 becomes 0.38 and 0.125 becomes 0.12, as ties go
  // to the even digit.
  EXPECT_EQ(f.editor.MaterialList,
            (std::vector<std::string>{"0- N/A", "12- 2L 3x3x0.25", "3- SR 0.75", "7- W B x4",
                                      "8- P 0.38x0.12x3x1.5"}));
}

TEST(EditorServices, NextGroupIdIsTheLowestFree) {
  struct Case {
    std::vector<int16_t> groups;
    int16_t next;
  };
  std::vector<int16_t> all;
  for (int16_t id = 1; id <= 200; ++id) all.push_back(id);
  // The order of the groups does not matter: {4, 2, 1} gives 3 just as {1, 2, 4} does. With 1 to
  // 200 all taken the answer is 0.
  for (const Case& c : {Case{{}, 1}, Case{{1, 2, 4}, 3}, Case{{4, 2, 1}, 3}, Case{all, 0}}) {
    EditorFixture f;
    f.editor.InitializeCollections();
    for (int16_t id : c.groups) {
      auto group = std::make_shared<clsGroupDiscApp>();
      group->groupid = id;
      f.editor.model().colGroupDiscApp.Add(group);
    }
    EXPECT_EQ(f.editor.getNextGroupID(), c.next);
  }
}

TEST(EditorServices, RegroupingFollowsTheEditedGroupIds) {
  EditorFixture f;
  f.editor.InitializeCollections();
  TowerModel& m = f.editor.model();
  auto loose = std::make_shared<clsDiscreteApp>();
  auto member = std::make_shared<clsDiscreteApp>();
  member->groupid = 2;
  modDataToColeection::AddNewDiscApp(m, member);
  m.colDiscreteApp.Add(loose);

  // The edit touches just the appurtenance; reorgDiscAppCollections then does the move. No group 5
  // exists yet, so one is added at position 2 and is selected like its member.
  loose->groupid = 5;
  loose->Selected = true;
  f.editor.reorgDiscAppCollections();
  EXPECT_EQ(m.colDiscreteApp.Count(), 0);
  ASSERT_EQ(m.colGroupDiscApp.Count(), 2);
  EXPECT_EQ(m.colGroupDiscApp.item(2)->groupid, 5);
  EXPECT_EQ(m.colGroupDiscApp.item(2)->item(1), loose);
  EXPECT_TRUE(m.colGroupDiscApp.item(2)->isSelected);

  // Group 0 means ungrouped, so the member goes back to the loose collection.
  member->groupid = 0;
  f.editor.reorgDiscAppCollections();
  ASSERT_EQ(m.colDiscreteApp.Count(), 1);
  EXPECT_EQ(m.colDiscreteApp.item(1), member);
  ASSERT_EQ(m.colGroupDiscApp.Count(), 2);  // the emptied group stays
  EXPECT_EQ(m.colGroupDiscApp.item(1)->Count(), 0);
}

// Types the characters into a text box through the filter, the caret at the end.
std::string Typed(const frm3DGraphics& editor, bool decimal, const std::string& keys) {
  TextBoxState box;
  for (char key : keys) {
    box.SelStart = int(box.Text.size());
    // Goes through unsigned char so that a character above 127 does not become a negative code.
    // The filter takes the code by reference and sets it to 0 to refuse the key.
    int16_t code = int16_t(static_cast<unsigned char>(key));
    if (decimal) editor.FilterDecimalKey(code, box);
    else editor.FilterIntegerKey(code, box);
    if (code != 0) box.Text += char(code);
  }
  return box.Text;
}

TEST(EditorServices, KeyFiltersOfTheNumericFields) {
  EditorFixture f;
  // The fourth decimal is refused. So are a minus sign, a second point and, in integer fields,
  // point and comma, while the digits after a refused key still go in.
  EXPECT_EQ(Typed(f.editor, true, "12.3456"), "12.345");
  EXPECT_EQ(Typed(f.editor, true, "-5"), "5");
  EXPECT_EQ(Typed(f.editor, true, "1..2"), "1.2");
  EXPECT_EQ(Typed(f.editor, false, "1.2,3"), "123");
  EXPECT_EQ(Typed(f.editor, false, "-7"), "7");
}

}  // namespace
