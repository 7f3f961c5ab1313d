// Unit-conversion files (.con): per table number the factors of the table's real columns, a run of
// blocks "table number, count, factors..." separated by commas, blanks or line ends. Only the
// metric file of a catalogue pair is read; the imperial list takes its factors by copy.
#pragma once

#include "prompter.h"
#include "table_info.h"

#include <cstdint>
#include <istream>
#include <vector>

// The blocks of a conversion file as read, up to where reading stopped on a damaged one: read
// once, they serve any number of lists.
class ConversionBlocks {
public:
  static ConversionBlocks Read(std::istream& file);

private:
  friend void GetConvTblInfo(Prompter&, std::vector<TblInfo>&, const ConversionBlocks&, int16_t);

  // Where reading stopped: at the file's end, or failing to read a table number, the count of the
  // last block or one of its factors.
  enum class Stop { AtEnd, AtTableNumber, AtCount, AtFactor };
  struct Block {
    int16_t tblNum;
    int16_t count;
    size_t first;  // its factors in factors_, read of them
    size_t read;
  };
  std::vector<Block> blocks_;
  std::vector<double> factors_;
  Stop stop_ = Stop::AtTableNumber;
};

// Fills ConvFactors of the list's records from the file's blocks; a block whose table number no
// record has is skipped. Some tables hand their factors on to the record after them (the
// calculated twin of a table, the distributed loading after the concentrated one); "GUY GEOMETRY"
// does so only in the inspection edition (editionMode 1). A damaged file shows where reading
// stopped and keeps the factors stored until then.
void GetConvTblInfo(Prompter& prompter, std::vector<TblInfo>& list, std::istream& file,
                    int16_t editionMode);
// The same from blocks read before, as the file would give them to this list.
void GetConvTblInfo(Prompter& prompter, std::vector<TblInfo>& list, const ConversionBlocks& file,
                    int16_t editionMode);

namespace General {

// Every imperial record whose metric record at the same position has factors takes a copy of them.
void CopyConvFactors(const std::vector<TblInfo>& metric, std::vector<TblInfo>& imperial);

}  // namespace General
