// A shape workbook as the editor lays it out: the eight type sheets, six columns each, filled from
// the same shapes the byte builder takes.
#pragma once

#include "material_db_bytes.h"
#include "shape_tables.h"
#include "workbook.h"

namespace shapes_test {

// Shapes the tests share.
inline const Shape kL2{"L2x2x1/4", "L50.76x50.76x6.35", 2, 2, 0.25f, 0};
inline const Shape kL3{"L3x3x1/4", "L76.14x76.14x6.35", 3, 3, 0.25f, 0};
inline const Shape kW8{"W8x31", "W203.05x46.13", 8, 8, 0.285f, 0.435f};

inline ShapeArrays Tables() { return BuildShapeArrays(); }

inline void PutShape(Workbook& book, std::int32_t row, const Shape& s) {
  book.SetTextRC(row, 1, s.us);
  book.SetTextRC(row, 2, s.si);
  const float dims[] = {s.height, s.width, s.thickness, s.flange};
  for (int d = 0; d < 4; ++d) book.SetNumberRC(row, 3 + d, dims[d]);
}

// Each sheet holds its type's shapes from row 1, or one blank row.
inline void FillShapeWorkbook(Workbook& book, const ShapesByType& types) {
  const ShapeArrays tables = Tables();
  book.SetNumSheets(8);
  for (std::int32_t s = 1; s <= 8; ++s) {
    book.SetSheetName(s, tables.ShapeSheetNames[s - 1]);
    book.SetSheet(s);
    book.SetMaxCol(6);
    const auto& shapes = types[s - 1];
    book.SetMaxRow(std::max<std::int32_t>(1, static_cast<std::int32_t>(shapes.size())));
    for (std::size_t k = 0; k < shapes.size(); ++k) PutShape(book, static_cast<std::int32_t>(k + 1), shapes[k]);
  }
  book.SetSheet(1);
}

}  // namespace shapes_test
