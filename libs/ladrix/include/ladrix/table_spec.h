#pragma once
// How a table is declared: its directory slot, the gates of its writer and the layout of its row.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <variant>
#include <vector>

namespace ladrix {

// A table's directory slot: record and offset of its first/last pair. For a per-load-case table the
// record counts from the load case's block record (1 is the record after it).
struct Slot {
  int32_t record;
  int32_t offset;
};

// Which construction failure refuses the table's writer.
enum class Gate {
  Construction,  // any negative constructor code: -100
  TxDatabase,    // only a transmission-line database that did not open: -100
  GuyDatabase,   // only a guy database that did not open: -100
  Cluster,       // any negative constructor code: -300
};

struct TableSpec {
  const char* title;  // header-file title of the range check; nullptr when the writer checks nothing
  Slot slot;
  bool perLoadCase = false;
  bool slotValues = false;  // the slot keeps the first and the latest row's value behind the pair
  Gate gate = Gate::Construction;
  bool standard2Gate = false;  // refused while no material types exist under standard code 2
  // Records a row takes: a row's bytes beyond the 72-byte payload run on into the records behind its
  // data record, which carry no links; its comment follows the last of them.
  int32_t recordsPerRow = 1;
};

enum class FieldType { Int16, Int32, Float, Byte, Text };

// One field of a row: where it sits in the file payload and in the g_structures record. A Text field
// of width n is n blank-padded bytes in the file and n + 1 NUL-terminated bytes in the record.
struct Field {
  int16_t payload;
  int16_t record;
  FieldType type;
  int16_t width = 1;
};
using Fields = std::span<const Field>;

// How a column's limits in the table-header file are read.
enum class Limit : int32_t { Real = 2, Integer = 3 };

// One argument of a checking writer: its value, checked against the limits of column field.
struct Check {
  int32_t field;
  Limit limit;
  std::variant<float, int32_t, int16_t> value;
};
using Checks = std::initializer_list<Check>;

// Lists of a per-load-case table, element lc - 1 for load case lc.
template <class Rec> using LoadCaseRows = std::vector<std::vector<Rec>>;

}  // namespace ladrix
