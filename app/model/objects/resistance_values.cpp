#include "resistance_values.h"

std::shared_ptr<clsResistanceValues> clsResistValuesCollect::Add(
    const clsResistanceValues& values, const std::string& sKey) {
  return mCol.Add(std::make_shared<clsResistanceValues>(values), sKey);
}
