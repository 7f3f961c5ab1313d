#pragma once
// The byte-packed records through which the cable-network file library hands table rows to its callers.
// Every table record ends with the row's comment (::g_structures::Comment, shared with the loading-file
// library) and is padded to a multiple of 4 bytes.

#include <cstddef>
#include <cstdint>

#include "ladrix/g_structures.h"

namespace virudud::g_structures {

using ::g_structures::Comment;
using ::g_structures::MetaData;
using ::g_structures::Units;

#pragma pack(push, 1)

// NETWORK NODES (values 4 to 6 not shown) and both PRESCRIBED DISPLACEMENT tables.
struct NodeRecord {
  int32_t node;
  float values[6];
  Comment comment;
  char pad[1];
};
static_assert(sizeof(NodeRecord) == 112);

// NODES ON MAST and NODES AT ANCHORS.
struct NodeRestraintRecord {
  int32_t node;
  float values[3];
  int32_t value4;
  Comment comment;
  char pad[1];
};
static_assert(sizeof(NodeRestraintRecord) == 104);

// CABLE ELEMENTS: values 1 to 3 whole, 5 to 7 single, value 4 a text of 7 characters without a NUL.
struct CableElementRecord {
  int32_t value1to3[3];
  float value5to7[3];
  char value4[7];
  Comment comment;
  char pad[2];
};
static_assert(sizeof(CableElementRecord) == 116);

// EXTRA LOADS ON NODES.
struct NodalLoadRecord {
  int32_t node;
  float values[3];
  Comment comment;
  char pad[1];
};
static_assert(sizeof(NodalLoadRecord) == 100);

// EXTRA LOADS ON ELEMENTS: kind 0 is "C", 1 is "D".
struct ElementLoadRecord {
  int32_t element;
  float values[6];
  int32_t kind;
  Comment comment;
  char pad[1];
};
static_assert(sizeof(ElementLoadRecord) == 116);

// The one wind record of a load case, its fields in the argument order of WriteWindLoading.
struct WindLoading {
  float value1, value2, value3, value4, value5;  // ENVIRONMENTAL LOADS columns 1 to 5
  int32_t value6;
  int32_t value7;                                     // 1 in the static load case
  float value8, value9, value10;                      // LOAD FACTORS columns 1 to 3
  float value11, value12;
  float value13;  // LOAD FACTORS column 4
  float value14;  // ENVIRONMENTAL LOADS column 6
  float value15;  // LOAD FACTORS column 5
  int32_t value16, value17;
  char reserved[10];
  Comment comment;
  char pad[3];
};
static_assert(sizeof(WindLoading) == 164);

// The solver's results, per loading condition.
struct NetworkNodeFinal {
  int32_t node;
  float x, y, z;
  int32_t values[3];
  char text[81];
  char extra[3];
};
static_assert(sizeof(NetworkNodeFinal) == 112);

struct ElementForce {
  int32_t value1to3[3];     // element number, first node, second node
  float value4;             // tension
  float unstressedLength;
  float value6, value7;
  float value8, value9;     // not filled by the readers of the program
};
static_assert(sizeof(ElementForce) == 36);

struct SupportAction {
  int32_t node;
  float action[3];  // along x, y, z
};
static_assert(sizeof(SupportAction) == 16);

#pragma pack(pop)

static_assert(offsetof(NetworkNodeFinal, text) == 28 && offsetof(ElementForce, unstressedLength) == 16);
static_assert(offsetof(NodeRecord, comment) == 28);
static_assert(offsetof(NodeRestraintRecord, value4) == 16 && offsetof(NodeRestraintRecord, comment) == 20);
static_assert(offsetof(CableElementRecord, value5to7) == 12 && offsetof(CableElementRecord, value4) == 24 &&
              offsetof(CableElementRecord, comment) == 31);
static_assert(offsetof(NodalLoadRecord, comment) == 16);
static_assert(offsetof(ElementLoadRecord, kind) == 28 && offsetof(ElementLoadRecord, comment) == 32);
static_assert(offsetof(WindLoading, value8) == 28 && offsetof(WindLoading, value13) == 48 &&
              offsetof(WindLoading, value14) == 52 && offsetof(WindLoading, value15) == 56 &&
              offsetof(WindLoading, comment) == 78);

}  // namespace virudud::g_structures
