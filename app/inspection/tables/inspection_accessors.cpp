#include "inspection_accessors.h"

#include "ladrixc/ladrixc.h"

#include <utility>

namespace GlobalFunction {

namespace {

using Count = std::int32_t (*)();

std::int32_t swing() { return GuyTensionSize(0); }
std::int32_t pulse() { return GuyTensionSize(1); }
std::int32_t tangent() { return GuyTensionSize(2); }
std::int32_t direct() { return GuyTensionSize(3); }

// A two-part table's titles both name its one stored table.
constexpr std::pair<std::string_view, Count> kCounts[] = {
    {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", Table5_1Size},
    {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", Table5_2Size},
    {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", Table5_3Size},
    {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", Table5_4Size},
    {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", Table5_5Size},
    {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", Table5_6Size},
    {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", Table5_7Size},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 1)", Table5_8Size},
    {"[5_8] TENSION DUE TO TEMPERATURE CHANGE (part 2)", Table5_8Size},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 1)", Table5_9Size},
    {"[5_9] ANCHOR LOCATION BY TRANSIT (part 2)", Table5_9Size},
    {"[5_10] GUY LENGTH BY TRANSIT", Table5_10Size},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 1)", Table5_11Size},
    {"[5_11] PROPERTIES OF COMPOSITE GUYS (part 2)", Table5_11Size},
    {"[5_12] MAST ALIGNMENT BY TRANSIT (part 1)", Table5_12Size},
    {"[5_12] MAST ALIGNMENT BY TRANSIT (part 2)", Table5_12Size},
    {"[5_13] TURNBUCKLE ADJUSTMENT FOR TOWER ALIGNMENT", Table5_13Size},
    {"[5_14] TURNBUCKLE ADJUSTMENT FOR ROTATION", Table5_14Size},
    {"[5_15] TURNBUCKLE ADJUSTMENT FOR TENSION", Table5_15Size},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 1)", Table5_16Size},
    {"[5_16] TEMPERATURE / TENSION / PULSE CHART (part 2)", Table5_16Size},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)", Table5_17Size},
    {"[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 2)", Table5_17Size},
    {"TRANSIT LOCATION", TransitLocationSize},
    {"TRANSIT READINGS", TransitReadSize},
    {"GUY ASSEMBLIES", GuyAssemblSize},
    {"GUY TENSION(SWING)", swing},
    {"GUY TENSION(PULSE)", pulse},
    {"GUY TENSION(TANGENT INTERCEPT)", tangent},
    {"GUY TENSION(DIRECT READING)", direct},
    {"TOWER VERTICALITY AND STRAIGHTNESS", TowerVertStrnesSize},
    {"TOWER TWIST", TowerTwistSize},
    {"MEASURED GUY TENSIONS", MesGuyTensSize},
    {"MEASURED TURNBUCKLE GAP", MesTurnGapsSize},
    {"TENSION TEMPERATURE PULSE", GuyPulseSwingSize},
};

template <class Record> using Copy = std::int32_t (*)(std::int32_t, Record*);

constexpr std::pair<std::string_view, Copy<g_structures::BRVRECSevenValues>> kSevenValues[] = {
    {"[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION", Table5_1At},
    {"[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM", Table5_2At},
    {"[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION", Table5_3At},
    {"[5_6] GUY TENSION AT BOTTOM FROM A KNOWN TANGENT INTERCEPT", Table5_6At},
    {"[5_7] TANGENT INTERCEPT FROM A KNOWN TENSION AT BOTTOM", Table5_7At},
};
constexpr std::pair<std::string_view, Copy<g_structures::BRVRECEightValues>> kEightValues[] = {
    {"[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE", Table5_4At},
    {"[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM", Table5_5At},
};

template <class Table, class Record>
std::int32_t copyRow(const Table& table, std::string_view title, std::int32_t index, Record& record) {
  for (const auto& [t, copy] : table)
    if (t == title) return copy(index, &record);
  return 0;
}

}  // namespace

std::int32_t INST_TblSize(std::string_view title) {
  for (const auto& [t, count] : kCounts)
    if (t == title) return count();
  return 0;
}

std::int32_t INST_SevenValsTblAt(std::string_view title, std::int32_t index, g_structures::BRVRECSevenValues& record) {
  return copyRow(kSevenValues, title, index, record);
}

std::int32_t INST_EightValsTblAt(std::string_view title, std::int32_t index, g_structures::BRVRECEightValues& record) {
  return copyRow(kEightValues, title, index, record);
}

}  // namespace GlobalFunction
