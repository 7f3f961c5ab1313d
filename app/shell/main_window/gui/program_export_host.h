// What the loading-file and text-input exports ask of the program: the host's save, check, writer
// and progress window, the .DAT writer and the main window's error list.
#pragma once

#include "export_commands.h"

#include <functional>

class ProjectHost;

class ProgramExportHost : public ExportHost {
public:
  ProgramExportHost(ProjectHost& host, std::function<void(frmPelmora&)> errorList)
      : host_(host), errorList_(std::move(errorList)) {}

  bool SavePrj(frmPelmora& win, std::int32_t type, std::string_view message, bool genRep) override;
  bool CheckAllTbls(frmPelmora& win, bool writeLogs, bool messages, bool tables, bool calculations) override;
  void DisplayCheckErrors(frmPelmora& win) override { errorList_(win); }
  std::int32_t CreatePLMF(frmPelmora& win, const std::string& path, bool convert, bool comments, bool errors, bool sort,
                          bool progress) override;
  bool CreateInputF(frmPelmora& win, const std::string& path, std::string& failure) override;
  dlgWait& Wait() override;

private:
  ProjectHost& host_;
  std::function<void(frmPelmora&)> errorList_;
};
