// Load cases of a project window filled by the test, written with the load-case writers into a
// loading file that is opened again for the library's readers.
#pragma once

#include "save_fixture.h"
#include "save_steps.h"

#include <string>
#include <vector>

namespace save_test {

struct LoadCaseWindow : SaveWindow {
  save::SaveState state;

  // Load cases 1 to count, each a workbook with its default sheet.
  void LoadCases(std::int32_t count);
  Workbook& LC(std::int32_t n) { return win.bvLCTbls[static_cast<std::size_t>(n - 1)]; }
  // The sheet "LOAD_C" + n + "*" + title with cols real columns (text where textCols says).
  void Table(std::int32_t n, std::string_view title, std::int16_t cols, const std::vector<std::int16_t>& textCols = {});
  void Put(std::int32_t n, std::string_view title, std::int32_t r, const std::vector<Given>& cells,
           std::string_view comment = "", bool ignored = false);
  // A new file of the window's standard and tower type holding load cases 1 to count, written by
  // the load-case writers; opened again for reading.
  void WriteAll(bool writeComm, bool writeError);
  // The same through the load-case section of the driver (static load case, fill and restore).
  void WriteSection(bool writeComm, bool writeError);
};

}  // namespace save_test
