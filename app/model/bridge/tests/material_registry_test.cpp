#include "material_registry.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

using namespace modDataToColeection;

std::shared_ptr<clsMaterialTypes> Type(int16_t id, float v, const char* name = "L2X2") {
  auto t = std::make_shared<clsMaterialTypes>();
  t->MatId = id;
  t->vertical = v;
  t->horizontal = v;
  t->materialname = name;
  return t;
}

struct Registry {
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  void store(std::initializer_list<int16_t> ids) {
    for (int16_t id : ids) model.colMaterialTypes.Add(Type(id, float(id)), VB::CStr(id));
  }
  std::vector<int16_t> ids() const {
    std::vector<int16_t> out;
    for (const auto& t : model.colMaterialTypes) out.push_back(t->MatId);
    return out;
  }
};

TEST(MaterialRegistry, StoredNumberEqualTypeOrANewNumber) {
  Registry r;
  r.store({1, 2, 4});
  // A stored number wins over different dimensions.
  auto t = Type(0, 9);
  EXPECT_FALSE(getMaterialWithID(r.model, 2, "M", t, ""));
  EXPECT_EQ(t, r.model.colMaterialTypes.item("2"));
  EXPECT_EQ(t->units, "I");
  // Equal but for orientation, name case and inner blanks: the stored one, its units changed.
  auto same = Type(0, 4, " l2x2 ");
  same->orientation = 90;
  EXPECT_FALSE(getMaterialWithID(r.model, 0, "M", same, ""));
  EXPECT_EQ(same, r.model.colMaterialTypes.item("4"));
  EXPECT_EQ(same->units, "M");
  EXPECT_EQ(r.model.colMaterialTypes.Count(), 3);
  // A new one takes 3 and the order follows the numbers.
  auto added = Type(0, 7);
  EXPECT_FALSE(getMaterialWithID(r.model, 0, "M", added, "PL1"));
  EXPECT_EQ(added->MatId, 3);
  EXPECT_EQ(added->materialname, "PL1");
  EXPECT_TRUE(added->isnewadded);
  EXPECT_EQ(r.ids(), (std::vector<int16_t>{1, 2, 3, 4}));
  EXPECT_EQ(r.model.colMaterialTypes.keyAt(3), "3");
  // A stored type handed in with a number not stored keeps its number.
  auto stored = r.model.colMaterialTypes.item("4");
  EXPECT_FALSE(getMaterialWithID(r.model, 9, "I", stored, ""));
  EXPECT_EQ(stored->MatId, 4);
  // An empty reference gets a new default type.
  std::shared_ptr<clsMaterialTypes> none;
  EXPECT_FALSE(getMaterialWithID(r.model, 0, "I", none, ""));
  ASSERT_TRUE(none);
  EXPECT_EQ(none->materialname, "SR");
  EXPECT_TRUE(r.prompter.prompts().empty());
}

TEST(MaterialRegistry, NoFreeNumber) {
  Registry r;
  for (int16_t id = 1; id <= 1999; ++id) r.model.colMaterialTypes.Add(Type(id, 1), VB::CStr(id));
  auto t = Type(0, 0.5f);
  EXPECT_TRUE(getMaterialWithID(r.model, 0, "I", t, ""));
  EXPECT_EQ(t, r.model.colMaterialTypes.item("1"));
  EXPECT_EQ(r.model.colMaterialTypes.Count(), 1999);
  EXPECT_EQ(r.prompter.texts(), (std::vector<std::string>{"No more free space left to create a new Material Type."}));
}

TEST(MaterialRegistry, SortFailsOnARepeatedNumber) {
  Registry r;
  r.model.colMaterialTypes.Add(Type(5, 1), "5");
  r.model.colMaterialTypes.Add(Type(5, 2), "x");
  r.model.colMaterialTypes.Add(Type(1, 2), "1");
  sortMaterialsCollection(r.model);
  EXPECT_EQ(r.ids(), (std::vector<int16_t>{5, 5, 1}));
  ASSERT_EQ(r.prompter.texts().size(), 1u);
  EXPECT_NE(r.prompter.texts()[0].find("in procedure sortMaterialsCollection of Module modDataToColeection"),
            std::string::npos);
}

TEST(MaterialRegistry, AppurtenancesJoinTheirGroups) {
  Registry r;
  auto app = [](int16_t group, bool selected) {
    auto a = std::make_shared<clsDiscreteApp>();
    a->groupid = group;
    a->Selected = selected;
    return a;
  };
  AddNewDiscApp(r.model, app(5, true));
  AddNewDiscApp(r.model, app(0, false));
  AddNewDiscApp(r.model, app(5, false));
  ASSERT_EQ(r.model.colGroupDiscApp.Count(), 1);
  EXPECT_EQ(r.model.colGroupDiscApp.item(1)->groupid, 5);
  EXPECT_TRUE(r.model.colGroupDiscApp.item(1)->isSelected);
  EXPECT_EQ(r.model.colGroupDiscApp.item(1)->Count(), 2);
  EXPECT_EQ(r.model.colDiscreteApp.Count(), 1);
}

TEST(MaterialRegistry, ExtentsOfFaces) {
  Registry r;
  // The first face and the first edge count as the others do: the model's faces start at 0.
  Face3D face, first;
  face.edges = {Line3D{{-3, 2, 1}, {1, -5, 0}}, Line3D{}};
  first.edges = {Line3D{{0, 0, -4}, {0, 0, 0}}};
  float x = 0, y = 0, z = 0;
  getMAXfromFace3D(r.model, x, y, z, {first, face});
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(z, 4);
  float big = 10;
  getMAXfromLine3D(r.model, big, y, z, face);  // the maxima only grow
  EXPECT_EQ(big, 10);
  getMAXfromFace3D(r.model, x, y, z, {});  // an object without faces adds nothing
  EXPECT_EQ(x, 3);
  EXPECT_TRUE(r.prompter.prompts().empty());
}

}  // namespace
