#pragma once
// The record an At call fills. For most tables the caller passes a record laid out like the reader's
// row. For the tables the main program also reads from the loading file, it passes the same
// loading-file record for both sources; the output row is then poured into that record column by
// column, and its comment fields are left as the caller set them.

#include "ladrix/g_structures/appurtenance_and_pole_tables.h"
#include "ladrix/g_structures/load_case_tables.h"
#include "ladrix/g_structures/structure_tables.h"
#include "torvix/g_structures.h"

namespace torvixc {

template <class Row> struct CallerRecordOf {
  using type = Row;
};

#define TORVIXC_CALLER_RECORD(Row, Record)                  \
  template <> struct CallerRecordOf<torvix::g_structures::Row> { \
    using type = ::g_structures::Record;                    \
  };
TORVIXC_CALLER_RECORD(PoleSection, PoleSection)
TORVIXC_CALLER_RECORD(PoleFlange, PoleFlange)
TORVIXC_CALLER_RECORD(FlangeGusset, FlangeGusset)
TORVIXC_CALLER_RECORD(PoleMaterialType, G_MaterialType)
TORVIXC_CALLER_RECORD(PoleMaterialProperty, G_MaterialProperty)
TORVIXC_CALLER_RECORD(FactoredLegFaceShear, FactoredLegFaceShear)
TORVIXC_CALLER_RECORD(SpecialFactors, SpecialFactor)
TORVIXC_CALLER_RECORD(ExposureFactor, ExposureFactor)
#undef TORVIXC_CALLER_RECORD

template <class Row> using CallerRecord = typename CallerRecordOf<Row>::type;

}  // namespace torvixc
