#pragma once
// Byte-packed records that the store's readers fill and hand to callers, identical field for field on
// both sides of the flat interface. Each table family keeps its records in a header of its own under
// g_structures/; this header gathers them.

#include <cstdint>

namespace g_structures {

#pragma pack(push, 1)

// Last member of every table-row record: the row's comment text and whether the row is switched off.
struct Comment {
  char text[81];      // the 80 characters of the comment record and a NUL; 81 blanks in a file without comments
  char isComment[2];  // "Y" or "N", NUL-terminated
};
static_assert(sizeof(Comment) == 83);

#pragma pack(pop)

}  // namespace g_structures

#include "ladrix/g_structures/project_values.h"
