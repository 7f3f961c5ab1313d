// What the guyed-mast and the pole analysis reports share around their fills: the run's output
// file (ProjectRunFile(win, ".TVQ")), the TorvixC reader opened on it in imperial units and read
// whole, the wait dialog, and the load cases the open reader counts.
#pragma once

#include "output_libraries.h"
#include "report_fill.h"
#include "vb_rules.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class frmPelmora;

namespace analysis_output {

// A TorvixC call by name; a library or call that cannot be found is an error.
template <class F> F& TorvixCall(const char* name) {
  F* f = OutputLibraries::TorvixC().Function<F>(name);
  if (!f) throw VB::Error(453, "Can't find " + std::string(name) + ": " + OutputLibraries::TorvixC().Error());
  return *f;
}

// 0 when load(path) built the report from the window's output; -1 when the output is missing
// ("Analysis report is not available. ..." told), load failed, or an unexpected error was told
// with the standard message naming procedure.
std::int16_t OutTbls(frmPelmora& win, ReportContext& report, std::string_view procedure,
                     const std::function<bool(const std::string& path)>& load);

// Opens the reader on the output with the standard number and pole flag, reads its tables and
// runs fill, the wait dialog shown throughout; fill's result. An output that cannot be opened or
// read is told "Can't generate Report Tables. ..." (false); the reader object and the wait dialog
// are gone on every path.
bool LoadReport(ReportContext& report, const std::string& path, std::int32_t standard, bool isMonopole,
                const std::function<bool()>& fill);

// A reader of a load case and a flag, the flag fixed: an entry of a fill's reader list.
template <bool (*Read)(frmPelmora&, std::int32_t, bool), bool Flag> bool WithFlag(frmPelmora& win, std::int32_t lc) {
  return Read(win, lc, Flag);
}

// The open reader's load cases, and load case lc's title as it holds it.
std::int32_t LoadCases();
std::string LoadCaseTitle(std::int16_t lc);

}  // namespace analysis_output
