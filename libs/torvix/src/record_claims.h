#pragma once
// Which reading unit (a load case, or a case's torsion-resistor level) took each record of a table.
// In a sound file every unit's rows of one table lie in records of their own, so a record that two
// units claim is damage; refusing it keeps a full read within a few passes over the file, however the
// file points its cases at one another's records. A unit that reads its table again claims the same
// records, which is no damage.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace torvix {

class RecordClaims {
public:
  // Records first to last of a run of the table; throws RecordFileError when another unit's run of it
  // overlaps them, or the same unit's in other bounds.
  void claimRun(int64_t table, int64_t first, int64_t last, int64_t unit);
  // One record (1 to records) for a unit's table; throws when another unit or table has it. A record
  // holds one row of one table, so one owner a record serves every table claimed this way.
  void claimRecord(int32_t table, int64_t record, int32_t unit, int64_t records);

private:
  struct Span {
    int64_t last, unit;
  };
  std::map<std::pair<int64_t, int64_t>, Span> runs_;  // (table, first record) -> its run
  struct Owner {
    int32_t table, unit;  // unit 0: none
  };
  std::vector<Owner> owners_;  // by record number
};

}  // namespace torvix
