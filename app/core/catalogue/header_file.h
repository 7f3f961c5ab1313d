// Table-header files (.hed): per table number the heading and note lines, column kinds, data-line
// FORMAT, value limits and, in output files, unit-conversion factors, read into a table's record.
// Input files describe the loading-input and inspection tables, output files the pole, guyed-mast
// and cable-network outputs (every count stored plus 33), mast files the mast outputs.
#pragma once

#include "prompter.h"
#include "table_info.h"

#include <memory>
#include <string>
#include <string_view>

// A header file held in memory: every read is by absolute offset and bounded by the file's end, so
// one file serves any number of entry reads in any order.
class HeaderFile {
public:
  explicit HeaderFile(std::string_view bytes);
  // The file's bytes; a file that cannot be read is error 53.
  static HeaderFile Load(const std::string& path);
  std::string_view bytes() const { return {bytes_.get(), size_}; }

private:
  HeaderFile(std::unique_ptr<char[]> bytes, size_t size) : bytes_(std::move(bytes)), size_(size) {}

  // Held in a buffer of its own, which a read fills without clearing it first.
  std::unique_ptr<char[]> bytes_;
  size_t size_ = 0;
};

namespace General {

// Fill the record of the table numbered info.TblNum (1 to 80) from its entry: NumCols, ColKinds,
// HeadLines, NumHeadLines, NoteLines (only when the entry has some), NumNoteLines, Format, the two
// limit lists and, from output files, ConvFactors. A missing entry, a file that ends inside the
// entry, no columns or no non-blank heading line throw VB::Error with the record filled as far
// as the reading got.
void ReadInputHedEntry(TblInfo& info, const HeaderFile& file);
void ReadOutputHedEntry(TblInfo& info, const HeaderFile& file);

// The same for mast files (table numbers 1 to 70, no limits, a blank first heading line dropped);
// a failure shows the standard message and leaves the record as far as it got.
void ReadInfoFromMASTHeader(Prompter& prompter, TblInfo& info, const HeaderFile& file);

}  // namespace General
