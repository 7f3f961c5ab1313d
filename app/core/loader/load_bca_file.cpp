/*
 * Loads a cable-network project in a fixed order: create the library object, take units, standard
 * and metadata, set up the table definitions, read the network data, then the four network tables
 * and the load cases one by one. The library calls carry no handle, so they all work on one object
 * held by the library, which is deleted at the start and again on the way out. Table readers run
 * on after a failure so that the others can report too, and the load is refused at the end.
 */
#include "load_bca_file.h"

#include "cable_network_readers.h"
#include "file_test.h"
#include "load_plm_file.h"
#include "opening_services.h"
#include "pelmora.h"
#include "table_definitions.h"
#include "table_loaders.h"
#include "wait_dialog.h"

#include "virududc/virududc.h"

#include <exception>
#include <cstring>

namespace {

// Why the library refused the file.
std::string fileReason(const std::string& path, std::int32_t code) {
  // A reason found on the file itself goes first; the library's code is looked at only when there
  // is none.
  if (std::string reason = loader::FileReason(path); !reason.empty()) return reason;
  switch (code) {
    case virudud::kForeignFile: return "it is not a cable-network project file";
    case virudud::kNewerLayout: return "it was written by a later version of the program";
    default: return "it is damaged (error " + std::to_string(code) + ")";
  }
}

// Closes the library object on every way out of the load.
struct CableFileObject {
  ~CableFileObject() { VirududC::DeleteObj(); }
};

// Every table of load case lc; false when one of them failed (it showed why).
bool readLoadCaseTables(frmPelmora& win, std::int32_t lc) {
  bool read = ReadQuarventWindLoadTbl(win, lc);
  // The call stands left of && so that it runs even after an earlier failure; the other way round,
  // the first false would skip the remaining tables and their messages.
  read = ReadExtNodalLoadsTbl(win, lc) && read;
  read = ReadExtElementLoadsTbl(win, lc) && read;
  read = ReadSupportDiplacementTbl(win, lc, 1) && read;
  return ReadSupportDiplacementTbl(win, lc, 2) && read;
}

}  // namespace

bool LoadBCAFile(frmPelmora& win, OpeningServices& opening, const std::string& FullFlN, std::string& standard,
                 std::string& units) {
  // Drops an object that an earlier load may have left in the library before a new one is created.
  VirududC::DeleteObj();
  dlgWait& wait = opening.Wait();
  wait.setValue(wait.min());
  const auto fail = loader::StartOpening(win, opening, FullFlN);
  if (const std::string reason = loader::FileReason(FullFlN); !reason.empty())
    return fail("The project file " + FullFlN + " could not be opened: " + reason);

  // Opened as it is and never written: a failed load leaves the file untouched.
  const std::int32_t created =
      VirududC::createCVirudud(platform::ToPath(FullFlN).c_str(), (platform::ToPath(opening.UserAppDir()) / "").c_str(),
                               (platform::ToPath(opening.ProgramDir()) / "").c_str(), "I", 1, 0, 0, 0, "I", 0);

  // Declared before created is tested, so that the refused file's object is deleted too.
  const CableFileObject object;
  if (created != 0)
    return fail("The project file " + FullFlN + " could not be opened: " + fileReason(FullFlN, created));

  try {
    g_structures::Units unitRecord{};
    VirududC::ReadUnits(&unitRecord);
    std::int16_t number = 0;
    VirududC::ReadStandard(&number);
    g_structures::MetaData meta{};
    VirududC::ReadMetaData(&meta);
    loader::TakeMetaData(win, meta);

    // A zero letter becomes a blank, which keeps units one printable character long instead of
    // holding a NUL.
    units = std::string(1, unitRecord.letter == '\0' ? ' ' : unitRecord.letter);
    standard = loader::StandardCode(number, standard);
    win.prjStandard = standard;
    win.prjUnits = units;
    win.PrjTowerType = 1;
    // The definitions depend on the standard and units settled just above and have to be in place
    // before the first table reader runs.
    GetTblInfoLst(win, standard, 0, units);
    win.SetTblNames(standard, 0, units);

    if (const std::int32_t read = VirududC::ReadQuarvent(); read != 0)
      return fail("The project file " + FullFlN + " could not be read: " + fileReason(FullFlN, read));

    g_structures::Comment title{};
    VirududC::ReadProjectTitle(&title);
    win.txtPrjTitle = loader::TrimmedField(title.text, sizeof title.text);
    VirududC::ReadFileVersion(&win.Prjversion);

    bool complete = ReadNetworkNodesTbl(win);
    complete = ReadNodesRestraintsTbl(win, 1) && complete;
    complete = ReadNodesRestraintsTbl(win, 2) && complete;
    complete = ReadCableElementsTbl(win) && complete;

    std::int32_t n = 0;
    ReadNumberOfLoadingConditions(win, n);
    g_structures::Comment last{};
    // The last title matters only for the limit check, so it stays empty while n is within the
    // limit.
    if (n > kMaxLoadCaseSlot) VirududC::ReadLoadingTitle(n, &last);
    if (!loader::WithinLoadCaseLimit(n, std::string_view(last.text, strnlen(last.text, sizeof last.text))))
      return fail("The project " + FullFlN + " was not opened: it holds " + std::to_string(n) +
                  " load cases; a project holds no more than " + std::to_string(kMaxLoadCaseSlot) + ".");
    win.PrjNOfLC = 0;
    for (std::int32_t lc = 1; lc <= n; ++lc) {
      g_structures::Comment caseTitle{};
      VirududC::ReadLoadingTitle(lc, &caseTitle);
      // The load case has to exist before its title and tables are stored, since both go to index
      // lc - 1: case 1 to index 0.
      if (!win.AddLoadCaseToPrj(lc, win.prjStandard, 0, win.prjUnits))
        return fail("The project " + FullFlN + " was not opened: load case " + std::to_string(lc) +
                    " could not be made.");
      // strnlen stops at the field's end, because a title that fills the field has no terminating
      // zero.
      win.LCTitles[static_cast<std::size_t>(lc - 1)] =
          std::string(caseTitle.text, strnlen(caseTitle.text, sizeof caseTitle.text));
      complete = readLoadCaseTables(win, lc) && complete;
    }
    // A window with a part of the project would write the part over the file at the next save.
    if (!complete) return fail("The project " + FullFlN + " was not opened: it did not load completely.");

    loader::SettleLoadedTables(win);
  } catch (const std::exception& e) {
    return fail("The project " + FullFlN + " was not opened: " + e.what());
  }
  wait.unload();
  // Runs after the project is complete, and whatever the checks find, the load still counts as
  // successful.
  opening.CheckAllTbls(win, true, false, true, false);
  return true;
}
