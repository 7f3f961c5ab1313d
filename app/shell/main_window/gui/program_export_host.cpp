/*
 * Adapts the export commands' calls to the project host. Most pass straight through; CreatePLMF
 * packs its flags into options, and CreateInputF adds the host's progress window and the project's
 * title.
 */
#include "program_export_host.h"

#include "dat_writer.h"
#include "project_host.h"

bool ProgramExportHost::SavePrj(frmPelmora& win, std::int32_t type, std::string_view message, bool genRep) {
  return host_.SavePrj(win, type, message, genRep);
}

bool ProgramExportHost::CheckAllTbls(frmPelmora& win, bool writeLogs, bool messages, bool tables, bool calculations) {
  return host_.CheckAllTbls(win, writeLogs, messages, tables, calculations);
}

std::int32_t ProgramExportHost::CreatePLMF(frmPelmora& win, const std::string& path, bool convert, bool comments,
                                           bool errors, bool sort, bool progress) {
  // The five flags are all bool, so a swapped pair would still compile; setting each option by
  // name keeps the pairing visible.
  PlmWriteOptions options;
  options.ConverData = convert;
  options.WriteComm = comments;
  options.WriteError = errors;
  options.SortData = sort;
  options.ShowProgress = progress;
  return host_.CreatePLMF(win, path, options);
}

bool ProgramExportHost::CreateInputF(frmPelmora& win, const std::string& path, std::string& failure) {
  return ::CreateInputF(win, host_.Wait(), win.txtPrjTitle, path, failure);
}

dlgWait& ProgramExportHost::Wait() { return host_.Wait(); }
