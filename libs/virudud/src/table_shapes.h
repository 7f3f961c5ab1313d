#pragma once
// Record size and comment place of every table, in the order of the table lists in CVirudud.

#include <cstddef>

#include "virudud/virudud.h"

namespace virudud {

struct TableShape {
  size_t size;
  size_t commentOffset;
};

#define VIRUDUD_SHAPE(name, Rec, index) TableShape{sizeof(g_structures::Rec), offsetof(g_structures::Rec, comment)},
#define VIRUDUD_NONE(name, Rec, index)
inline constexpr TableShape kProjectShapes[] = {VIRUDUD_TABLES(VIRUDUD_SHAPE, VIRUDUD_NONE)};
inline constexpr TableShape kCaseShapes[] = {
    VIRUDUD_TABLES(VIRUDUD_NONE, VIRUDUD_SHAPE)
    TableShape{sizeof(g_structures::WindLoading), offsetof(g_structures::WindLoading, comment)}};
#define VIRUDUD_RESULT_SIZE(name, Rec, index) sizeof(g_structures::Rec),
inline constexpr size_t kResultSizes[] = {VIRUDUD_RESULTS(VIRUDUD_RESULT_SIZE)};
#undef VIRUDUD_RESULT_SIZE
#undef VIRUDUD_SHAPE
#undef VIRUDUD_NONE

}  // namespace virudud
