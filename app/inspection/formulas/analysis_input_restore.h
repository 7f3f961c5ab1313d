// The guyed-mast analysis input as it was before a series of guy-tension runs, put back when the
// series ends: the runs write tensions and temperatures into it that the next "Analyze Tower"
// must not find.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace modOutputReport {

class AnalysisInputRestore {
public:
  explicit AnalysisInputRestore(std::optional<std::filesystem::path> path);
  ~AnalysisInputRestore();
  AnalysisInputRestore(const AnalysisInputRestore&) = delete;
  AnalysisInputRestore& operator=(const AnalysisInputRestore&) = delete;

private:
  std::optional<std::filesystem::path> path_;
  std::optional<std::string> text_;
};

}  // namespace modOutputReport
