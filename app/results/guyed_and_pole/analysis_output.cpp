/*
 * Runs a report's fill between the opening and the dropping of the output reader, and turns what
 * goes wrong into a message and a failure value. OutTbls finds the output file and hands its path
 * to the caller's load, which can go on to LoadReport; that opens the reader, reads its tables and
 * only then runs fill. LoadCases and LoadCaseTitle ask the open reader, so they belong inside
 * fill.
 */
#include "analysis_output.h"

#include "error_report.h"
#include "file_test.h"
#include "hand_over_files.h"
#include "wait_dialog.h"

#include <exception>

namespace analysis_output {

namespace {

constexpr const char* kUnreadableOutput = "Can't generate Report Tables. Please rerun Analyze Tower and try again.";

// The output reader of one opening goes on every way out of it.
struct OpenedOutput {
  // Looked up without TorvixCall, which throws when the name is missing: an exception leaving a
  // destructor would end the program.
  ~OpenedOutput() {
    if (auto* drop = OutputLibraries::TorvixC().Function<std::int32_t()>("DeleteObj")) drop();
  }
};

// The wait dialog of one opening closes on every way out of it.
struct OutputReportWait {
  dlgWait& wait;
  ~OutputReportWait() { wait.unload(); }
};

}  // namespace

std::int16_t OutTbls(frmPelmora& win, ReportContext& report, std::string_view procedure,
                     const std::function<bool(const std::string& path)>& load) {
  try {
    const std::string path = ProjectRunFile(win, ".TVQ");
    if (!General::FileExists(path)) {
      report.Prompt.tell("Analysis report is not available. Run Analyze Tower in order to see the report.");
      return -1;
    }
    return load(path) ? 0 : -1;
  } catch (const std::exception& e) {
    // Not built: the view must not show what an interrupted report left.
    ShowStandardError(report.Prompt, e, procedure, CodeUnit::Form, "frmPelmora");
    return -1;
  }
}

bool LoadReport(ReportContext& report, const std::string& path, std::int32_t standard, bool isMonopole,
                const std::function<bool()>& fill) {
  const OutputReportWait closing{report.Wait};
  // Declared after the wait guard, so it is destroyed first: the reader object goes while the
  // dialog is still up.
  const OpenedOutput reader;
  try {
    ShowReportWait(report.Wait, "Report Results ");
    // Joining an empty name ends each folder path with a separator.
    const std::filesystem::path programDir = platform::ToPath(report.Folders.ProgramDir) / "", userDir = platform::ToPath(report.Folders.UserAppDir) / "";
    auto& create = TorvixCall<std::int32_t(const char*, const char*, const char*, std::int32_t, std::int32_t,
                                           const char*, std::int32_t)>("createCTorvix");
    // Only the low 16 bits of each result count, negative meaning failure; the tables are not read
    // when the opening failed.
    if (static_cast<std::int16_t>(
            create(platform::ToPath(path).c_str(), programDir.c_str(), userDir.c_str(), -1, standard, "I", isMonopole ? -1 : 0)) < 0 ||
        static_cast<std::int16_t>(TorvixCall<std::int32_t()>("ReadTorvaleReportTbls")()) < 0) {
      report.Prompt.tell(kUnreadableOutput, {}, PromptIcon::Critical);
      return false;
    }
    LoadCases();
    return fill();
  } catch (const std::exception&) {
    report.Prompt.tell(kUnreadableOutput, {}, PromptIcon::Critical);
    return false;
  }
}

std::int32_t LoadCases() {
  std::int32_t n = 0;
  TorvixCall<std::int32_t(std::int32_t*)>("ReadNumberOfTorvaleLC")(&n);
  return n;
}

std::string LoadCaseTitle(std::int16_t lc) {
  char title[82] = {};
  TorvixCall<std::int32_t(std::int32_t, char*)>("ReadLoadingTitle")(lc, title);
  return title;
}

}  // namespace analysis_output
