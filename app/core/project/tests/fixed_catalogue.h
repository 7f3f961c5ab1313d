// Catalogue lists given by the test, by name, for a chosen edition.
#pragma once

#include "catalogue_lists.h"

#include <map>
#include <string>

class FixedCatalogue : public CatalogueLists {
public:
  explicit FixedCatalogue(std::int16_t edition = 0) : edition_(edition) {}
  std::int16_t EditionMode() const override { return edition_; }
  void SetEditionMode(std::int16_t edition) { edition_ = edition; }
  const std::vector<TblInfo>& List(std::string_view name) const override {
    static const std::vector<TblInfo> none;
    const auto it = lists.find(std::string(name));
    return it == lists.end() ? none : it->second;
  }
  std::int32_t NumInspTbls(std::string_view name) const override {
    const auto it = inspection.find(std::string(name));
    return it == inspection.end() ? 0 : it->second;
  }
  std::map<std::string, std::vector<TblInfo>> lists;
  std::map<std::string, std::int32_t> inspection;

private:
  std::int16_t edition_;
};
