// The discrete appurtenances of one group id, selected, hidden, moved and turned together. The
// group writes no row of its own: its members are written as rows carrying the group id.
#pragma once

#include "discrete_app.h"
#include "model_collection.h"

#include <cstdint>
#include <memory>
#include <string_view>

class TowerModel;

class clsGroupDiscApp {
public:
  float LocOriginZ = 0, LocOriginY = 0, LocOriginX = 0;  // stored only
  bool isSelected = false;
  int16_t groupid = 0;

  const std::shared_ptr<clsDiscreteApp>& Add(std::shared_ptr<clsDiscreteApp> objDiscApp,
                                             std::string_view sKey = {}) {
    return members_.Add(std::move(objDiscApp), sKey);
  }
  const std::shared_ptr<clsDiscreteApp>& item(int32_t index) const { return members_.item(index); }
  const std::shared_ptr<clsDiscreteApp>& item(std::string_view key) const {
    return members_.item(key);
  }
  int32_t Count() const { return members_.Count(); }
  void Remove(int32_t index) { members_.Remove(index); }
  void Remove(std::string_view key) { members_.Remove(key); }
  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

  // Tests the members in order up to the first hidden one. Without isGroupSelect every member hit
  // toggles its selection; with it the first member hit decides the whole group's selection.
  bool isHit(const TowerModel& model, float ptX, float ptY, float viewRotAngl, int32_t dispcoord,
             bool isGroupSelect);
  void rotate(const TowerModel& model, const Point3D& pivot, float angleX, float angleY,
              float angleZ);
  void translate(const TowerModel& model, float x, float y, float z, double viewrotangle);
  // Hides or shows every member; a hidden member is unselected, and hiding unselects the group.
  void Hide(bool isHide);

private:
  ModelCollection<clsDiscreteApp> members_;
};
