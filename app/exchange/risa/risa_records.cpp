/*
 * Builds the table file's text for three kinds of import record: a fixed title for a group, and a
 * row whose columns follow the argument order given to Join. The methods are const and keep no
 * state between calls, so the caller decides when a title precedes its rows.
 */
#include "risa_records.h"

#include "row_text.h"

using RowText::Join;
using RowText::RowEnd;
using RowText::Written;
using VB::CStr;

std::string clsRisaAntennaByCaAa::ToStringTitle(std::ostream* out) const {
  return Written(out, "DISCRETE PROJECTED AREA");
}

std::string clsRisaAntennaByCaAa::ToString(std::ostream* out) const {
  return Written(out, Join({CStr(appid), flatround, CStr(Length), CStr(weight), CStr(CaAaFront), CStr(CaAaSide),
                            CStr(icethickness)},
                           RowEnd::LastValue) +
                          " // " + COMMENT);
}

std::string clsRisaLinearByCaAa::ToStringTitle(std::ostream* out) const {
  return Written(out, "LINEAR PROJECTED AREA");
}

std::string clsRisaLinearByCaAa::ToString(std::ostream* out) const {
  // Two widths stand here where the discrete row has its single Length, so the two row layouts are
  // not interchangeable.
  return Written(out, Join({CStr(appid), flatround, CStr(widthfront), CStr(widthside), CStr(weight), CStr(CaAaFront),
                            CStr(CaAaSide), CStr(icethickness)},
                           RowEnd::LastValue) +
                          " // " + COMMENT);
}

std::string clsRisaTrussLeg::ToStringTitle(std::ostream* out) const { return Written(out, "LATTICE ELEMENTS"); }

std::string clsRisaTrussLeg::ToString(std::ostream* out) const {
  // Height precedes width, and the material ids run in the reverse of their declaration order.
  return Written(out, Join({CStr(id), panelType, CStr(numoflegs), CStr(orient), CStr(ph), CStr(fw), CStr(matlegid),
                            CStr(matdiagid), CStr(mathorid)},
                           RowEnd::LastValue));
}
