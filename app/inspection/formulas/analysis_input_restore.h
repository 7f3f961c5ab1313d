// The guyed-mast analysis input as it was before a series of guy-tension runs, put back when the
// series ends: the runs write tensions and temperatures into it that the next "Analyze Tower"
// must not find.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class Prompter;

namespace modOutputReport {

// The analysis input's bytes; a file error (thrown) with the system's cause when it cannot be read.
std::string ReadAnalysisInput(const std::filesystem::path& path);

class AnalysisInputRestore {
public:
  // An input that exists but cannot be read is told: it cannot be put back.
  AnalysisInputRestore(Prompter& prompter, std::optional<std::filesystem::path> path);
  // Puts the input back whole, beside and renamed; a failure is told, the last run's input then stays.
  ~AnalysisInputRestore();
  AnalysisInputRestore(const AnalysisInputRestore&) = delete;
  AnalysisInputRestore& operator=(const AnalysisInputRestore&) = delete;

private:
  Prompter& prompter_;
  std::optional<std::filesystem::path> path_;
  std::optional<std::string> text_;
};

}  // namespace modOutputReport
