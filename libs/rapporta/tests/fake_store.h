// A store of a few rows for the table builders: each list a vector, one row that can be made to
// fail its read, and the project values as fields.
#pragma once

#include "inspection_store.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

// Copies a text into a fixed-width field, ended by a NUL when shorter.
template <size_t N>
void PutText(char (&field)[N], std::string_view text) {
  // Clears the whole field, then copies at most N - 1 bytes, so the last byte stays NUL even for a
  // text that is too long: with N = 4, "abcdef" becomes "abc".
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Tests fill the public fields directly and pass the store to a builder, which sees them through
// the InspectionStore calls. The fields start zeroed or empty, so assigning FakeStore{} clears
// what an earlier case left.
class FakeStore final : public InspectionStore {
public:
  ProjectTitleRecord title{};
  // Returned after the title has been copied, so a test can make the read fail while the record is
  // still filled.
  int32_t titleCode = 0;
  g_structures::MetaData metaData{};
  int16_t kind = 0;
  float designTemp = 0;
  // Indexed by the reading kind, 0 to 3, which the builder passes as k.
  std::array<std::vector<g_structures::GuyTension>, 4> guyTensions;
  std::vector<g_structures::GuyAssemblies> guyAssemblies;
  std::vector<g_structures::TransitReadings> transitReadings;
  std::vector<g_structures::TransitLocation> transitLocations;
  std::vector<g_structures::TowerVerticalStraightness> vertStraightness;
  std::vector<g_structures::TowerTwist> twists;
  std::vector<g_structures::MesuredGuyTensions> guyTensionResults;
  std::vector<g_structures::MesuredTurnGaps> turnGaps;
  // At -1 it matches no valid index, so no row fails until a test sets it.
  int32_t unreadableRow = -1;  // the row whose read fails, in every list

  // The comma operator runs the assignment first and returns the code after it.
  int32_t ReadProjectTitle(ProjectTitleRecord& t) override { return t = title, titleCode; }
  int32_t ReadMetaData(g_structures::MetaData& m) override { return m = metaData, 0; }
  int32_t ReadGuyTensBRVflag(int16_t& k) override { return k = kind, 0; }
  int32_t ReadDesignTemp(float& t) override { return t = designTemp, 0; }

  // A kind outside 0 to 3 counts as an empty list, which keeps the subscript inside the array.
  int32_t GuyTensionSize(int32_t k) override { return k >= 0 && k <= 3 ? size(guyTensions[size_t(k)]) : 0; }
  int32_t GuyTensionAt(int32_t i, g_structures::GuyTension& r, int32_t k) override {
    return k >= 0 && k <= 3 ? at(guyTensions[size_t(k)], i, r) : -1;
  }
  int32_t GuyAssemblSize() override { return size(guyAssemblies); }
  int32_t GuyAssemblAt(int32_t i, g_structures::GuyAssemblies& r) override { return at(guyAssemblies, i, r); }
  int32_t TransitReadSize() override { return size(transitReadings); }
  int32_t TransitReadAt(int32_t i, g_structures::TransitReadings& r) override { return at(transitReadings, i, r); }
  int32_t TransitLocationSize() override { return size(transitLocations); }
  int32_t TransitLocationAt(int32_t i, g_structures::TransitLocation& r) override {
    return at(transitLocations, i, r);
  }
  int32_t TowerVertStrnesSize() override { return size(vertStraightness); }
  int32_t TowerVertStrnesAt(int32_t i, g_structures::TowerVerticalStraightness& r) override {
    return at(vertStraightness, i, r);
  }
  int32_t TowerTwistSize() override { return size(twists); }
  int32_t TowerTwistAt(int32_t i, g_structures::TowerTwist& r) override { return at(twists, i, r); }
  int32_t MesGuyTensSize() override { return size(guyTensionResults); }
  int32_t MesGuyTensAt(int32_t i, g_structures::MesuredGuyTensions& r) override {
    return at(guyTensionResults, i, r);
  }
  int32_t MesTurnGapsSize() override { return size(turnGaps); }
  int32_t MesTurnGapAt(int32_t i, g_structures::MesuredTurnGaps& r) override { return at(turnGaps, i, r); }

private:
  template <class R>
  static int32_t size(const std::vector<R>& rows) { return int32_t(rows.size()); }
  template <class R>
  int32_t at(const std::vector<R>& rows, int32_t i, R& r) const {
    // The range is checked before the subscript, and r is not written on failure. With three rows
    // and unreadableRow 1, indexes 0 and 2 return 0, while -1, 1 and 3 return -1.
    if (i < 0 || i >= size(rows) || i == unreadableRow) return -1;
    r = rows[size_t(i)];
    return 0;
  }
};
