#include "input_table.h"

#include "column_notes.h"
#include "fortran_format.h"

#include <array>
#include <limits>

namespace {

constexpr std::array<std::string_view, 3> kCalculatedTwins = {
    "GUY GEOMETRY CALCULATED", "FACTORED LEG AND FACE SHEAR RESISTANCE CALCULATED",
    "FACTORED MEMBER RESISTANCES CALCULATED"};

}  // namespace

namespace General {

bool SetTblIdentity(TblInfo& info, std::string_view title, int32_t tblNum, int16_t firstCalcCol,
                    bool hasAttachCol, bool perLoadCase, int32_t repType) {
  info.Title = std::string(title);
  if (tblNum < std::numeric_limits<int16_t>::min() || tblNum > std::numeric_limits<int16_t>::max())
    return false;
  info.TblNum = static_cast<int16_t>(tblNum);
  info.CalcCols.assign(1, firstCalcCol);
  info.HasAttachCol = hasAttachCol;
  info.PerLoadCase = perLoadCase;
  info.TblType = -1;
  info.RepType = repType;
  return true;
}

void DefineInputTbl(const HeaderFile& file, std::string_view title, int32_t tblNum,
                    int16_t firstCalcCol, TblInfo& info, bool hasAttachCol, bool perLoadCase) {
  try {
    if (!SetTblIdentity(info, title, tblNum, firstCalcCol, hasAttachCol, perLoadCase, 0)) return;
    // A file of no bytes holds no entry: the record keeps its identity, as a failed read leaves it.
    if (file.bytes().empty()) {
      info.NumNoteLines = 0;
      return;
    }
    ReadInputHedEntry(info, file);
    for (std::string_view twin : kCalculatedTwins)
      if (info.Title == twin) info.HeadLines.at(0) = info.Title;
    if (info.Title != kSuppressPrinting) ParseFortranFormat(info.Format, info.ColWidths, info.ColFormats);
    BuildColNotes(info);
  } catch (const std::exception&) {
    // The record keeps what was set; the builder goes on with its next table.
  }
}

}  // namespace General
