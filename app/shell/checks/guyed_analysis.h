// The inspection results' guyed-mast analysis runs through the program's "Analyze Tower".
#pragma once

#include "analysed_guy_tensions.h"
#include "guyed_pre_run.h"

class ProgramGuyedAnalysis final : public modOutputReport::GuyedAnalysis {
public:
  explicit ProgramGuyedAnalysis(RunContext& run) : run_(run) {}
  bool RunAnalysis(frmPelmora& win, float tempShift) override { return General::RunAnalysis(win, run_, false, tempShift); }

private:
  RunContext& run_;
};
