// What the loads and analysis runs need from around the project window: its save, the project
// writer of the loading file, its view buttons, and the check, strip, folders and dialogs of the
// main window.
#pragma once

#include "program_runner.h"

#include <cstdint>
#include <string>
#include <string_view>

class ErrorStrip;
class frmPelmora;
struct DataCheckContext;

// The options of the loading-file writer.
struct PlmWriteOptions {
  bool ConverData = true, WriteComm = false, WriteError = false, SortData = true;
  std::string ProgressMsg;
  bool GenRep = false, ShowProgress = true;
};

class RunHost {
public:
  virtual ~RunHost() = default;
  // frmPelmora.SavePrj: the save of the given type; the window's PrjNew tells whether it happened.
  virtual void SavePrj(frmPelmora& win, std::int32_t SaveType) = 0;
  // frmPelmora.CreatePLMF: writes the loading file; 0 when written, otherwise the writer has
  // reported its failure.
  virtual std::int32_t CreatePLMF(frmPelmora& win, const std::string& FullFlN,
                                  const PlmWriteOptions& options) = 0;
  // Gives the project window the focus and, when the view button of that index (2 calculated
  // loads, 3 analysis results) is the selected one, runs its click so the new report is shown.
  virtual void ShowNewResults(frmPelmora& win, std::int16_t viewIndex) = 0;
};

struct RunContext {
  RunHost& Host;
  DataCheckContext& Check;
  ErrorStrip& Strip;
  RunFolders Folders;
  Prompter& Prompt;
  dlgWait& Wait;
};
