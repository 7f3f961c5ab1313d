// An input file written into a fresh folder, and its work copy at the first line.
#pragma once

#include "risa_lines.h"
#include "risa_sample.h"

#include <ladrix_test/temp_dir.h>

#include <memory>
#include <string>

namespace risa_test {

struct Input {
  explicit Input(const std::string& text, const char* name = "mast.eri")
      : path(folder.write(name, text)), copy(std::make_unique<modReadRisaInput::WorkCopy>(path)) {}
  ladrix_test::TempDir folder;
  std::string path;
  std::unique_ptr<modReadRisaInput::WorkCopy> copy;
  std::string errors;
};

}  // namespace risa_test
