#include "cable_network_save.h"

#include "editions.h"
#include "error_report.h"
#include "file_system.h"
#include "file_test.h"
#include "find_tables.h"
#include "load_case_section.h"
#include "network_table_writers.h"
#include "pelmora.h"
#include "refresh_data.h"
#include "row_loop.h"
#include "row_marks.h"
#include "safe_write.h"
#include "save_driver.h"
#include "save_xml.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "unit_conversion.h"
#include "vb_rules.h"
#include "wait_dialog.h"
#include "window_services.h"

#include "virudud/virudud.h"
#include "virududc/virududc.h"

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace save {

namespace {

constexpr std::string_view kStaticTitle = "&STATIC&";
constexpr std::int16_t kAnyKind = -1;

// A stop on a library code: no run-time error is pending.
struct LibraryStop : std::runtime_error {
  LibraryStop() : std::runtime_error("") {}
};

std::int16_t towerValue(const frmPelmora& win) {
  const std::string& s = win.prjStandard;
  const bool pole = s == "G" || s == "C" || s == "C12" || s == "C18" || s == "H";
  return pole && win.PrjTowerType == 3 ? 3 : 0;
}

// The project's workbooks in imperial units for the write and metric again on every way out;
// only the workbooks that were converted go back. The cable-network catalogue gives its tables a
// report kind of their own, so their definitions are taken of any kind.
class WorkbooksInImperial {
public:
  explicit WorkbooksInImperial(frmPelmora& win) : win_(win) {}
  ~WorkbooksInImperial() {
    for (Workbook* book : converted_) try {
        ConvDataInWB(win_, *book, "I", "M", true, kAnyKind);
      } catch (...) {
      }
  }
  void ToImperial() {
    convert(win_.bvGenTbls);
    for (std::int32_t n = 0; n < win_.PrjNOfLC && n < static_cast<std::int32_t>(win_.bvLCTbls.size()); ++n)
      convert(win_.bvLCTbls[static_cast<std::size_t>(n)]);
  }

private:
  void convert(Workbook& book) {
    ConvDataInWB(win_, book, "M", "I", true, kAnyKind);
    converted_.push_back(&book);
  }
  frmPelmora& win_;
  std::vector<Workbook*> converted_;
};

// The sheet each workbook shows, put back on every way out; the grids are attached again after.
class ShownSheets {
public:
  explicit ShownSheets(frmPelmora& win) : win_(win) {
    gen_ = win.bvGenTbls.Sheet();
    for (const Workbook& b : win.bvLCTbls) cases_.push_back(b.Sheet());
  }
  ~ShownSheets() {
    try {
      restore(win_.bvGenTbls, gen_);
      for (std::size_t k = 0; k < cases_.size() && k < win_.bvLCTbls.size(); ++k) restore(win_.bvLCTbls[k], cases_[k]);
      RefreshData(win_);
    } catch (...) {
    }
  }

private:
  static void restore(Workbook& book, std::int32_t sheet) {
    if (sheet >= 1 && sheet <= book.NumSheets()) book.SetSheet(sheet);
  }
  frmPelmora& win_;
  std::int32_t gen_ = 0;
  std::vector<std::int32_t> cases_;
};

struct BcaRun {
  frmPelmora& win;
  bool WriteComm, WriteError, isNoWindIce;
  SaveXml* xml = nullptr;  // the project's pictures index, kept by a save of the project file only
  std::int32_t result = 0;

  // A load-case write: its code is the running result; without WriteError a refusal ends the save.
  void caseWrite(std::int32_t code) {
    result = code;
    if (code != 0 && !WriteError) throw LibraryStop();
  }

  void comment(Workbook& book, std::int32_t sheet, std::int32_t row) const {
    book.SetSheet(sheet);
    VirududC::WriteComment(book.TextSRC(sheet, row, book.MaxCol()).c_str());
    book.SetCol(1);
    book.SetRow(row);
    if (!CommentLine(book.GetFont().Color, kCableNetworkEdition)) throw LibraryStop();
  }

  // The wind record from the first data rows of ENVIRONMENTAL LOADS and LOAD FACTORS; none when
  // that LOAD FACTORS row is empty or ignored.
  void windRecord(Workbook& book, std::int32_t n) {
    const std::int32_t envSheet = FindTblInWBook(book, LoadCaseSheet(n, "ENVIRONMENTAL LOADS"));
    const std::int32_t lfSheet = FindTblInWBook(book, LoadCaseSheet(n, "LOAD FACTORS"));
    if (lfSheet <= 0) return;
    book.SetSheet(lfSheet);
    const std::int32_t lfRow = book.FixedRows() + 1;
    if (EmptyLineBV(book, lfSheet, lfRow) || mWorkspace::IsCommentedRow(book, lfSheet, lfRow, WriteComm)) return;
    std::array<float, 7> env{};  // columns 1 to 6
    if (envSheet > 0) {
      book.SetSheet(envSheet);
      const std::int32_t envRow = book.FixedRows() + 1;
      for (std::int32_t c = 1; c <= 6; ++c) env[c] = cable_network::SingleCell(book, envSheet, envRow, c);
    }
    if (isNoWindIce) env[2] = env[3] = env[4] = 0;
    std::array<float, 6> lf{};  // columns 1 to 5
    for (std::int32_t c = 1; c <= 5; ++c) lf[c] = cable_network::SingleCell(book, lfSheet, lfRow, c);
    caseWrite(VirududC::WriteWindLoading(env[1], env[2], env[3], env[4], env[5], 0, 0, lf[1], lf[2], lf[3], 0, 0,
                                         lf[4], env[6], lf[5], 0, 0));
    if (WriteComm) comment(book, lfSheet, lfRow);
  }

  void rows(Workbook& book, std::int32_t n, std::string_view title, const cable_network::CableRowWriter& writer) {
    const std::int32_t sheet = FindTblInWBook(book, LoadCaseSheet(n, title));
    if (sheet <= 0) return;
    const cable_network::CableRowsResult r = cable_network::WriteCableRows(book, sheet, WriteError, WriteComm, writer);
    result = r.code;
    if (r.stoppedAt != 0) throw LibraryStop();
  }

  // The four row tables of load case n. The static load case takes them from the project-wide
  // workbook, whose sheets bear the bare titles.
  void rowTables(Workbook& book, std::int32_t n) {
    using cable_network::SingleCell;
    using cable_network::WholeCell;
    rows(book, n, "EXTRA LOADS ON NODES", [n](Workbook& b, std::int32_t s, std::int32_t r) {
      return VirududC::WriteExtNodalLoads(n, WholeCell(b, s, r, 1), SingleCell(b, s, r, 2), SingleCell(b, s, r, 3),
                                          SingleCell(b, s, r, 4));
    });
    rows(book, n, "EXTRA LOADS ON ELEMENTS", [n](Workbook& b, std::int32_t s, std::int32_t r) {
      const bool spread = FileFunctions::CleanString(b.TextSRC(s, r, 1), false) == "D";
      return VirududC::WriteExtElementLoads(n, WholeCell(b, s, r, 2), SingleCell(b, s, r, 3), SingleCell(b, s, r, 4),
                                            SingleCell(b, s, r, 5), SingleCell(b, s, r, 6), SingleCell(b, s, r, 7),
                                            SingleCell(b, s, r, 8), spread ? 1 : 0);
    });
    const auto displacement = [n](auto call) {
      return [n, call](Workbook& b, std::int32_t s, std::int32_t r) {
        return call(n, WholeCell(b, s, r, 1), SingleCell(b, s, r, 2), SingleCell(b, s, r, 3), SingleCell(b, s, r, 4),
                    SingleCell(b, s, r, 5), SingleCell(b, s, r, 6), SingleCell(b, s, r, 7));
      };
    };
    rows(book, n, "PRESCRIBED DISPLACEMENT OF MAST ANCHORS", displacement(VirududC::WriteSupportDisplacentMast));
    rows(book, n, "PRESCRIBED DISPLACEMENT OF ANCHORS", displacement(VirududC::WriteSupportDisplacentAnchor));
  }

  void loadCase(Workbook& book, std::int32_t n, bool isStatic) {
    // The static load case's wind record is a fixed one; its result never stops the save.
    if (isStatic)
      result = VirududC::WriteWindLoading(0, 0, 0, 0, 0, 0, 1, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    else
      windRecord(book, n);
    rowTables(book, n);
  }

  // The network tables; without WriteError a table the writer could not complete ends the save,
  // so a faulty solver input never reaches the solver.
  void networkTables() {
    Workbook& gen = win.bvGenTbls;
    // The picture notes of the written rows go into the index, at the rows the loader puts them back on.
    cable_network::NotedRow noted;
    if (xml && xml->ready())
      noted = [this](Workbook& book, std::string_view title, std::int32_t row, std::int32_t written) {
        xml->ManageXMLData(book, title, row, book.FixedRows() + written, written == 1);
      };
    for (const std::int32_t code :
         {modCreateQuarventFile::CreateQuarventF_NetNodes(win, gen, WriteError, WriteComm, noted),
          modCreateQuarventFile::CreateQuarventF_NodesRestraints(1, win, gen, WriteError, WriteComm, noted),
          modCreateQuarventFile::CreateQuarventF_NodesRestraints(2, win, gen, WriteError, WriteComm, noted),
          modCreateQuarventFile::CreateQuarventF_CableElements(win, gen, WriteError, WriteComm, noted)}) {
      result = code;
      if (code != 0 && !WriteError) throw LibraryStop();
    }
  }
};

}  // namespace

}  // namespace save

std::int16_t CreateBCAF(frmPelmora& win, const save::SaveEnvironment& env, const std::string& FullFlN, bool ConverData,
                        bool WriteComm, bool WriteError, bool SortData, bool ShowProgress, std::string& /*ProgressMsg*/,
                        std::int16_t /*GenRep*/, bool isNoWindIce) {
  using namespace save;
  RefreshData(win);
  SaveXml xml(win.prompter(), platform::ToPath(env.ProgramFolder));
  // The solver's input or a copy elsewhere must not rewrite the project's index.
  const bool keepsIndex = WriteComm && !ConverData && IsProjectFile(win, FullFlN);
  if (keepsIndex) xml.Prepare(win);

  BcaRun run{.win = win, .WriteComm = WriteComm, .WriteError = WriteError, .isNoWindIce = isNoWindIce,
             .xml = keepsIndex ? &xml : nullptr};
  try {
    const ShownSheets sheets(win);
    WorkbooksInImperial units(win);
    SafeWrite files(platform::ToPath(FullFlN));
    try {
      VirududC::DeleteObj();
      const std::string unitLetter = ConverData ? "I" : win.prjUnits;
      const std::filesystem::path userDir = platform::ToPath(env.UserAppDir) / "", programDir = platform::ToPath(env.ProgramFolder) / "";
      run.result = VirududC::createCVirudud(files.written().c_str(), userDir.c_str(), programDir.c_str(),
                                            unitLetter.c_str(), 0, StandardNumber(win), towerValue(win),
                                            WriteComm ? 1 : 0, win.prjUnits.c_str(), SortData ? 1 : 0);
      if (run.result != 0) throw LibraryStop();
      run.result = VirududC::WriteProjectTitle(VB::Trim(win.txtPrjTitle).c_str());
      run.result = VirududC::WriteMetaData(win.PrjLocation.c_str(), win.PrjLocationId.c_str(), win.PrjOwner.c_str(),
                                           win.PrjFabricator.c_str(), win.PrjInstaller.c_str(), win.PrjClient.c_str(),
                                           win.PrjCountry.c_str(), win.PrjDateBuilt.c_str(), win.PrjDateMod.c_str(),
                                           win.PrjComment.c_str());
      if (ConverData && win.prjUnits == "M") units.ToImperial();
      VirududC::SetDataValidate(WriteError ? 1 : 0);
      run.networkTables();

      for (std::int32_t n = 1; n <= win.PrjNOfLC; ++n) {
        std::string& title = win.LCTitles.at(static_cast<std::size_t>(n - 1));
        if (VB::Trim(title).empty()) KeepNoTitle(win, n);
        run.result = VirududC::WriteLoadingTitle(title.c_str());
        // A load case titled like the static one is written as the static one.
        run.loadCase(win.bvLCTbls.at(static_cast<std::size_t>(n - 1)), n, title == kStaticTitle);
      }
      if (WriteComm) {
        // The static load case, written last, keeps the project-wide load tables (Default Loading);
        // the loader puts its rows back into them.
        run.result = VirududC::WriteLoadingTitle(std::string(kStaticTitle).c_str());
        run.loadCase(win.bvGenTbls, win.PrjNOfLC + 1, true);
      }
      const std::int32_t closed = VirududC::DeleteObj();
      // A row refused by the checks is the data's failure, told as such; any other is the file's.
      if (closed == virudud::kRowRefused) {
        run.result = closed;
        throw LibraryStop();
      }
      files.Commit(closed);
    } catch (...) {
      VirududC::DeleteObj();
      throw;
    }
    if (keepsIndex) xml.Finish();
    return static_cast<std::int16_t>(run.result);
  } catch (const std::exception& e) {
    if (ShowProgress && env.wait) env.wait->unload();
    if (const auto reason = SafeWrite::FileFailure(e)) {
      TellNotSaved(win.prompter(), *reason);
      return 1;
    }
    const VB::Error error = dynamic_cast<const LibraryStop*>(&e) ? VB::Error(0, "") : ErrorOf(e);
    win.prompter().tell(StandardErrorText(error, "CreateBCAF", CodeUnit::Form, "frmPelmora"));
    return 1;
  }
}
