// Rapporta: the inspection report of a saved inspection project as an RTF document in the
// workspace folder. The caller sets the properties, adds the result tables to print and runs the
// report; the library reads the project file itself, as the only store object of the process.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct ReportState;

class clsRapporta {
public:
  clsRapporta();
  ~clsRapporta();
  clsRapporta(const clsRapporta&) = delete;
  clsRapporta& operator=(const clsRapporta&) = delete;

  void ProjectUnits(std::string_view value);
  const std::string& ProjectUnits() const;
  void BRVProjectFilePath(std::string_view value);
  const std::string& BRVProjectFilePath() const;
  void isBalanceedTensions(bool value);
  bool isBalanceedTensions() const;
  // The project's escaped name: the report, its graphs and its photo folder are named after it.
  void ReportFileName(std::string_view value);
  const std::string& ReportFileName() const;
  void WorkspaceDirectory(std::string_view value);
  const std::string& WorkspaceDirectory() const;
  void BrevantholeAppPath(std::string_view value);
  const std::string& BrevantholeAppPath() const;

  // Writes and opens the report: 0, or -1 when no report was written (each cause shown).
  int16_t RunRapporta();

  void AddTableIDtoReport(int16_t id);
  // Sizes in points, kept in half-points.
  void TableHeaderFontName(std::string_view name);
  void TableHeaderFontSize(int16_t size);
  void TableTitleFontName(std::string_view name);
  void TableTitleFontSize(int16_t size);
  void TableDataFontName(std::string_view name);
  void TableDataFontSize(int16_t size);
  void FreeTextFontName(std::string_view name);
  void FreeTextFontSize(int16_t size);
  void OrlistanImageFolderPath(std::string_view folder);

  // Where the library's messages go (text, critical icon), and who opens the finished report.
  static void SetMessageSink(std::function<void(const std::string& text, bool critical)> sink);
  void SetOpener(std::function<void(const std::string& path)> open);

private:
  std::unique_ptr<ReportState> state_;
};
