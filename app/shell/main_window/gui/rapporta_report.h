// The inspection report command's document library: clsRapporta with its messages shown by the
// program's prompter and the finished document opened by the program's opener.
#pragma once

#include "inspection_commands.h"
#include "rapporta/rapporta.h"

#include <functional>
#include <string>

class Prompter;

class RapportaReport final : public InspectionReport {
public:
  RapportaReport(Prompter& prompter, std::function<void(const std::string&)> opener);
  ~RapportaReport() override;

  void OrlistanImageFolderPath(std::string_view folder) override { report_.OrlistanImageFolderPath(folder); }
  void ProjectUnits(std::string_view units) override { report_.ProjectUnits(units); }
  void BRVProjectFilePath(std::string_view path) override { report_.BRVProjectFilePath(path); }
  void ReportFileName(std::string_view name) override { report_.ReportFileName(name); }
  void WorkspaceDirectory(std::string_view folder) override { report_.WorkspaceDirectory(folder); }
  void BrevantholeAppPath(std::string_view folder) override { report_.BrevantholeAppPath(folder); }
  void isBalanceedTensions(bool balanced) override { report_.isBalanceedTensions(balanced); }
  void AddTableIDtoReport(std::int16_t id) override { report_.AddTableIDtoReport(id); }
  std::int16_t RunRapporta() override { return report_.RunRapporta(); }

private:
  clsRapporta report_;
};
