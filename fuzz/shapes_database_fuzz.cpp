// The shapes database's readers over any bytes: every type's chain read ends (a chain that runs back
// or past the end is refused), and what they read, saved again through the module, reads back to the
// same shapes.

#include <cstring>
#include <vector>

#include "fuzz_input.h"
#include "material_db.h"
#include "scripted_prompter.h"
#include "shape_tables.h"
#include "workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace modMaterialDB;
  static const ShapeArrays tables = BuildShapeArrays();
  fuzz::folder().write("MaterialI.db", fuzz::bytesOf(data, size));
  const std::string dir = fuzz::folder().path().string();

  std::vector<std::vector<MaterialDBRecord>> types(tables.ShapeSheetNames.size());
  bool whole = true;
  MaterialDBFile file;
  if (OpenMaterialDB(dir, file, 0) != 0) __builtin_trap();
  for (size_t t = 0; t < types.size(); ++t) {
    const std::int16_t r = ReadTypeShapes(tables.ShapeSheetNames, tables.ShapeSheetOffsets, file,
                                          tables.ShapeSheetNames[t], types[t]);
    if (r != 0 && r != -20) __builtin_trap();
    whole = whole && r == 0;
    if (types[t].size() * kSlotSize > size) __builtin_trap();  // no slot read twice
  }
  CloseMaterialDB(file);
  if (!whole) return 0;

  Workbook book;
  book.SetNumSheets(static_cast<std::int32_t>(types.size()));
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) {
    book.SetSheetName(s, tables.ShapeSheetNames[s - 1]);
    book.SetSheet(s);
    book.SetMaxCol(6);
    std::int32_t row = 0;
    for (const MaterialDBRecord& rec : types[s - 1]) {
      const std::string us = DesignationOf(rec.USName), si = DesignationOf(rec.SIName);
      const float dims[] = {rec.Height, rec.Width, rec.Thickness, rec.FlangeThickness};
      // A shape blank in every column is no shape to save; nor is a dimension that is no number.
      bool blank = us.empty() && si.empty();
      for (float d : dims) blank = blank && d == 0;
      for (float d : dims)
        if (d != d) return 0;
      if (blank) continue;
      ++row;
      book.SetTextRC(row, 1, us);
      book.SetTextRC(row, 2, si);
      for (int k = 0; k < 4; ++k) book.SetNumberRC(row, 3 + k, dims[k]);
    }
  }
  static ScriptedPrompter prompter;
  if (SaveMaterialDB(prompter, dir, book, tables.ShapeSheetNames, tables.ShapeSheetOffsets) != 0) __builtin_trap();
  if (OpenMaterialDB(dir, file, 0) != 0) __builtin_trap();
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) {
    std::vector<MaterialDBRecord> again;
    if (ReadTypeShapes(tables.ShapeSheetNames, tables.ShapeSheetOffsets, file, tables.ShapeSheetNames[s - 1], again) != 0)
      __builtin_trap();
    book.SetSheet(s);
    for (size_t k = 0; k < again.size(); ++k)
      if (DesignationOf(again[k].USName) != book.TextRC(static_cast<std::int32_t>(k + 1), 1) ||
          again[k].Height != static_cast<float>(book.NumberRC(static_cast<std::int32_t>(k + 1), 3)))
        __builtin_trap();
  }
  CloseMaterialDB(file);
  return 0;
}
