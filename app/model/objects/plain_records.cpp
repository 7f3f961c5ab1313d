#include "plain_records.h"

#include "row_text.h"
#include "text_helpers.h"

using RowText::Join;
using RowText::RowEnd;
using RowText::Written;
using VB::CStr;

std::string clsMaterialProperties::ToStringTitle(std::ostream* out) const {
  return Written(out, "MATERIAL PROPERTIES");
}

std::string clsMaterialProperties::ToString(std::ostream* out) const {
  return Written(out, Join({CStr(MatId), CStr(elasticmodulus), CStr(unitweight), CStr(fu),
                            CStr(fy), CStr(thermalcoeff)},
                           RowEnd::LastValue));
}

std::string clsPoleAssembly::ToStringTitle(std::ostream* out) const {
  return Written(out, "POLE ASSEMBLY");
}

std::string clsPoleAssembly::ToString(std::ostream* out) const {
  const std::string name = FileFunctions::CleanString(sectionname, false);
  const std::string type = FileFunctions::CleanString(bolttype, false);
  return Written(out, Join({RowText::Checked("section name", name), CStr(baseelev),
                            CStr(numbolts), RowText::Checked("bolt type", type), CStr(boltdiam),
                            CStr(boltstrength), CStr(bolthreadth)},
                           RowEnd::CommaAndMarker));
}

std::string clsWindLoading::ToStringTitle(std::ostream* out) const {
  return Written(out, "WIND LOADING");
}

std::string clsWindLoading::ToString(std::ostream* out) const {
  return Written(out, Join({CStr(windazimuth), CStr(windspeed), CStr(windpressure),
                            CStr(iceradius), CStr(icedensity), CStr(typeofexposure),
                            CStr(typeofstandard), CStr(typeofantload), CStr(windloadfactor),
                            CStr(deadloadfactor), CStr(iceloadfactor)},
                           RowEnd::CommaAndMarker));
}
