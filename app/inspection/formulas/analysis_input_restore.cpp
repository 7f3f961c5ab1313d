#include "analysis_input_restore.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace modOutputReport {

AnalysisInputRestore::AnalysisInputRestore(std::optional<std::filesystem::path> path) : path_(std::move(path)) {
  if (!path_ || !std::filesystem::exists(*path_)) return;
  std::ifstream in(*path_, std::ios::binary);
  text_.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

AnalysisInputRestore::~AnalysisInputRestore() {
  if (text_) std::ofstream(*path_, std::ios::binary | std::ios::trunc) << *text_;
}

}  // namespace modOutputReport
