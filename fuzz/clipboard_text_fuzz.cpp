// The clipboard's text as another program puts it there: split into rows at CR LF, LF or CR, and
// pasted from a cell of a small sheet as typed entries or as text. No row holds a line end, the
// count agrees with the rows, and no cell outside the sheet is written.
#include "clip_text.h"
#include "fuzz_input.h"
#include "length_limit.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::limitLength(argc, argv, 64 * 1024);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::bytesOf(data, size);
  const uint8_t where = fuzz::takeByte(input);
  const std::vector<std::string_view> rows = ClipTextRows(input);
  for (const std::string_view row : rows)
    if (row.find_first_of("\r\n") != std::string_view::npos) std::abort();
  if (static_cast<std::size_t>(ClipTextRowCount(input)) != std::min<std::size_t>(rows.size(), 32767)) std::abort();
  Workbook grid;
  grid.SetMaxRow(12);
  grid.SetMaxCol(6);
  grid.SetFixedRows(2);
  const std::int32_t row = 3 + where % 10, col = 1 + (where / 10) % 6;
  const std::int32_t written = PasteClipText(grid, row, col, input, (where & 0x80) != 0);
  if (written < 0 || written > static_cast<std::int32_t>(rows.size())) std::abort();
  if (grid.MaxRow() < 12 || grid.MaxCol() != 6) std::abort();
  return 0;
}
