/*
 * Opens a project file into a project window through the ladrixc store, whose calls take no handle
 * and so share one current object. LoadPLMFile checks the raw file, creates the store object,
 * reads the standard, tower type and units, and then has the store read the whole file. Project
 * values are copied to the window before the table loader for that standard and tower type runs.
 * Spare rows are then dropped and the static load case is folded into the project-wide sheets, in
 * that order. A failure after the dialog opens ends in the closure from StartOpening, which closes
 * the dialog and gives false.
 */
#include "load_plm_file.h"

#include "file_test.h"
#include "find_tables.h"
#include "pelmora.h"
#include "opening_services.h"
#include "sheet_copies.h"
#include "sheet_names.h"
#include "site_and_guy_readers.h"
#include "table_definitions.h"
#include "table_loaders.h"
#include "vb_rules.h"
#include "wait_dialog.h"

#include "ladrixc/ladrixc.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

namespace loader {

namespace {

// Why the store refused the file: the file itself, else the store's own last error text.
std::string storeReason(const std::string& path, std::int32_t code) {
  // The file's own state comes first, since a missing or empty file explains more than a store
  // code. LastError's text counts when the call returns 0 and the text is not empty; otherwise the
  // failed call's number goes into the general message.
  if (std::string reason = FileReason(path); !reason.empty()) return reason;
  std::vector<char> text(8192, '\0');
  std::int32_t last = 0;
  if (LastError(text.data(), &last) == 0 && text[0] != '\0') return std::string(text.data());
  return "it is damaged or not a project file (error " + std::to_string(code) + ")";
}

// Closes the store object on every way out of the load.
struct StoreObject {
  ~StoreObject() { DeleteObj(); }
};

void readProjectValues(frmPelmora& win) {
  char title[82] = {};
  ReadProjectTitle(title);
  win.txtPrjTitle = TrimmedField(title, 81);

  ReadDesignTemp(&win.PrjDesignTemp);
  // PrjType is still the window's earlier value here, because the file's kind waits in projectKind
  // until the end of this function. A failed version read leaves the temperature as read.
  if (ReadFileVersion(&win.Prjversion) == 0 && win.Prjversion < 400 && win.PrjType == 0) win.PrjDesignTemp = 10.0f;
  ReadImportFactor(&win.PrjImpFac);
  ReadOtherMountingFormat(&win.PrjOMFormat);

  g_structures::LargeDisplacement large{};
  ReadLargeDisplacement(&large);
  // Case does not matter: "y" and "Y" switch it on, any other letter switches it off, and so does
  // the zero of a record left unfilled.
  win.PrjDoLargeDisp = VB::UCase(std::string(1, large.letter)) == "Y";
  win.PrjNOfItrs = large.iterations;

  g_structures::MetaData meta{};
  ReadMetaData(&meta);
  TakeMetaData(win, meta);
  if (win.PrjCountry.empty()) win.PrjCountry = "United States";

  if (win.prjStandard == "I") {
    ReadISLocParm(&win.PrjCyclon, &win.PrjTerrain, &win.PrjWindZ, &win.PrjReliability);
    // Positive values drop by one and zero stays, so 3 becomes 2 while 1 and 0 both end as 0.
    for (std::int16_t* v : {&win.PrjTerrain, &win.PrjWindZ, &win.PrjReliability})
      if (*v > 0) --*v;
  } else if (win.prjStandard == "A1170") {
    float azimuth = 0, capacity = 0;
    // PrjImpFac is handed over a second time here, so a value this call stores replaces the one
    // from ReadImportFactor above.
    ReadAusParameters(&win.PrjAusRegion, &win.PrjAusTerrain, &azimuth, &win.PrjImpFac, &capacity, &win.PrjAusMlee);
  } else {
    ReadKaKd(&win.PrjKdStr, &win.PrjKdAprt, &win.PrjKaMax, &win.PrjKaMaxLocked);
  }

  ReadTowerAzim(win);
  ReadTowerLegs(win);
  std::int16_t projectKind = static_cast<std::int16_t>(win.PrjType);
  ReadProjType(&projectKind);
  // The file keeps the first five inspection-report table flags; the sixth stays as it was.
  std::array<std::int16_t, 5> report{};
  // The flags pass through a local array so that a failed read leaves the window's flags
  // untouched.
  if (ReadInspecReportTblPrint(&report[0], &report[1], &report[2], &report[3], &report[4]) == 0)
    std::copy(report.begin(), report.end(), win.InspRepTblFlags.begin());
  ReadDAWindLoadFlag(&win.PrjWindonAppFlag);
  ReadConsiderKaFlag(&win.PrjConsiderKa);
  ReadFWMeasureFlag(&win.PrjFWMeasure);
  ReadBalanceTensionFlag(&win.PrjIsBalanceGuyTension);
  // The tag must be set before Value and cleared after it, so that whatever runs on the assignment
  // finds "NoClick" there.
  win.chkBlnseTensn.Tag = "NoClick";
  win.chkBlnseTensn.Value = win.PrjIsBalanceGuyTension == 1 ? 1 : 0;
  win.chkBlnseTensn.Tag = "";
  win.PrjType = projectKind;
}

std::string exposureCategory() {
  g_structures::ExpCategory category{};
  ReadExposureCategory(&category);
  return std::string(&category.letter, 2);
}

void readGroupGValues(frmPelmora& win) {
  g_structures::SupportedOn on{};
  ReadSupportedOn(&on);
  win.PrjElevAtBase = on.elevationAtBase;
  // The one-character code becomes a number: '3' gives 3, and a letter gives 0 because Val finds
  // no digits.
  win.PrjSupportAt = static_cast<std::int16_t>(VB::Round(VB::Val(std::string(1, on.supportCode))));
  ReadTopographicCategory(&win.PrjTopogCateg);
  if (win.prjStandard == "G" && win.PrjTopogCateg > 5) win.PrjStructureClass = 1;
  ReadH(&win.PrjH);
  ReadZs(&win.PrjZs);
  ReadTopoParam222H(&win.PrjTopoMethod, &win.PrjTopoL, &win.PrjTopoX, &win.prjTopoWindDir);
  win.PrjExpCateg = exposureCategory();
  ReadStructClass(&win.PrjStructureClass);
  // Must follow ReadStructClass, which supplies the value tested. Under G a class of 4 becomes 2
  // while 3 stays; other standards keep the class as read.
  if (win.prjStandard == "G" && win.PrjStructureClass > 3) win.PrjStructureClass = 2;
}

// The table loader of the standard and tower kind.
bool loadTables(frmPelmora& win, dlgWait& wait) {
  const std::string code = VB::UCase(win.prjStandard);
  if (code == "U" || code == "C" || code == "A" || code == "I") {
    if (code == "C" && win.PrjTowerType == 3) return LoadPLMFileCanPole(win, wait);
    if (code == "U" && win.PrjTowerType == 3) {
      win.PrjExpCateg = exposureCategory();
      return LoadPLMFilePole(win, wait);
    }
    return LoadPLMFileLattice(win, wait);
  }
  if (code == "G" || code == "C12" || code == "C18" || code == "H" || code == "A1170") {
    readGroupGValues(win);
    return win.PrjTowerType > 2 ? LoadPLMFilePole(win, wait) : LoadPLMFileLatticeG(win, wait);
  }
  // A standard no loader knows would open as an empty project, which a save would then write over the file.
  win.prompter().tell("The project's standard \"" + win.prjStandard + "\" is not known (STANDARD)");
  return false;
}

}  // namespace

std::string TrimmedField(const char* field, std::size_t width) {
  // strnlen stops at the width, so a field filled to its last byte without a NUL is still read
  // within its bounds.
  return VB::Trim(std::string(field, strnlen(field, width)));
}

void TakeMetaData(frmPelmora& win, const g_structures::MetaData& meta) {
  win.PrjLocation = TrimmedField(meta.location, sizeof meta.location);
  win.PrjLocationId = TrimmedField(meta.location_id, sizeof meta.location_id);
  win.PrjOwner = TrimmedField(meta.owner, sizeof meta.owner);
  win.PrjFabricator = TrimmedField(meta.fabricator, sizeof meta.fabricator);
  win.PrjInstaller = TrimmedField(meta.installer, sizeof meta.installer);
  win.PrjClient = TrimmedField(meta.client, sizeof meta.client);
  win.PrjCountry = TrimmedField(meta.country, sizeof meta.country);
  win.PrjDateBuilt = TrimmedField(meta.date_built, sizeof meta.date_built);
  win.PrjDateMod = TrimmedField(meta.date_mod, sizeof meta.date_mod);
  win.PrjComment = TrimmedField(meta.comment, sizeof meta.comment);
}

std::function<bool(const std::string&)> StartOpening(frmPelmora& win, OpeningServices& opening,
                                                    const std::string& FullFlN) {
  dlgWait& wait = opening.Wait();
  wait.setMessage("Loading Project...");
  wait.show();
  wait.refresh();
  win.prjName = opening.FileNameToPrjName(platform::FromPath(platform::ToPath(FullFlN).filename()));
  // The closure holds references to the dialog and the window, so it must not outlive either. Its
  // constant false lets a caller write "return fail(...)".
  return [&wait, &win](const std::string& message) {
    wait.unload();
    win.prompter().tell(message);
    return false;
  };
}

std::string FileReason(const std::string& path) {
  // With the error code, status does not throw. A status that cannot be determined counts as not
  // existing.
  std::error_code ec;
  const auto status = std::filesystem::status(platform::ToPath(path), ec);
  if (!std::filesystem::exists(status)) return "the file does not exist";
  if (!std::filesystem::is_regular_file(status)) return "it is not a file";
  std::ifstream in(platform::ToPath(path), std::ios::binary);
  if (!in) return "the file cannot be read";
  // Every project file starts with two records of which the second is never all zero: a file
  // emptied or never written (a sparse one too) is refused before it is read whole.
  char head[160] = {};
  // A short read still sets gcount, which separates an empty file from one too small: 0 bytes is
  // empty, 159 bytes is no project file, and 160 bytes pass once one of them is not zero.
  in.read(head, sizeof head);
  if (in.gcount() == 0) return "the file is empty";
  if (in.gcount() < static_cast<std::streamsize>(sizeof head) ||
      std::all_of(std::begin(head), std::end(head), [](char c) { return c == 0; }))
    return "it is not a project file";
  return "";
}

std::string StandardCode(std::int16_t number, const std::string& standard) {
  // Numbers 0 and 1 both mean "U"; 9 gives "C18", and 10 or -1 gives back the caller's standard.
  static constexpr const char* kCodes[] = {"U", "U", "G", "C", "A", "I", "C12", "H", "A1170", "C18"};
  return number >= 0 && number <= 9 ? kCodes[number] : standard;
}

void DropSpareLastRows(Workbook& book) {
  const std::int32_t current = book.Sheet();
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s) {
    book.SetSheet(s);
    // With one fixed row, a sheet of 5 rows shrinks to 4 while one of 2 rows stays. A second pass
    // over the same book would remove a filled row, so this runs once per load.
    if (book.MaxRow() > book.FixedRows() + 1) book.SetMaxRow(book.MaxRow() - 1);
  }
  if (current >= 1 && current <= book.NumSheets()) book.SetSheet(current);
}

void SettleLoadedTables(frmPelmora& win) {
  DropSpareLastRows(win.bvGenTbls);
  if (win.bkLCTbls.NumSheets() > 0) win.bkLCTbls.SetSheet(win.bkLCTbls.NumSheets());
  for (Workbook& book : win.bvLCTbls) DropSpareLastRows(book);
  MergeStaticLoadCase(win);
}

bool WithinLoadCaseLimit(std::int32_t n, std::string_view lastTitle) {
  // With the limit of 800, a count of 800 fits under any title, 801 fits when the last title is
  // exactly "&STATIC&", and 802 never fits.
  return n <= kMaxLoadCaseSlot || (n == kMaxLoadCaseSlot + 1 && lastTitle == kStaticTitle);
}

void MergeStaticLoadCase(frmPelmora& win) {
  for (std::int32_t n = 1; n <= win.PrjNOfLC; ++n) {
    const auto at = static_cast<std::size_t>(n - 1);
    if (win.LCTitles[at].find(kStaticTitle) == std::string::npos) continue;
    // A project save appends the static load case last; a title elsewhere is the user's.
    if (n != win.PrjNOfLC) return;
    // The copy starts at sheet 2, so sheet 1 of the static load case is not carried over. A sheet
    // whose title has no match in the project-wide book is dropped with the load case.
    Workbook& book = win.bvLCTbls[at];
    for (std::int32_t s = 2; s <= book.NumSheets(); ++s) {
      const std::string title = General::GetTitleFromSheetName(book.SheetName(s));
      const std::int32_t p = FindTblInWBook(win.bvGenTbls, title);
      if (p > 0) {
        book.SetSheet(s);
        Print::CopySheetToBook(book, static_cast<std::int16_t>(s), win.bvGenTbls, static_cast<std::int16_t>(p));
      }
    }
    // The workbook, title, override and gust lists run parallel by load case and must lose the
    // same index together with the count. The erase comes after the copying because it invalidates
    // the reference "book", and the loop must end here.
    win.bvLCTbls.erase(win.bvLCTbls.begin() + n - 1);
    win.LCTitles.erase(win.LCTitles.begin() + n - 1);
    win.LCOverrideLoads.erase(win.LCOverrideLoads.begin() + n - 1);
    win.LCGustOption.erase(win.LCGustOption.begin() + n - 1);
    --win.PrjNOfLC;
    return;
  }
}

}  // namespace loader

bool LoadPLMFile(frmPelmora& win, OpeningServices& opening, const std::string& FullFlN, std::string& standard,
                 std::string& units) {
  if (win.catalogue().EditionMode() == 2) return opening.LoadBCAFile(win, FullFlN, standard, units);

  // A store object left from an earlier opening goes before a new one is made.
  DeleteObj();
  dlgWait& wait = opening.Wait();
  const auto fail = loader::StartOpening(win, opening, FullFlN);
  if (const std::string reason = loader::FileReason(FullFlN); !reason.empty())
    return fail("The project file " + FullFlN + " could not be opened: " + reason);

  // The file is opened as it is and never written: a failed load leaves it untouched.
  const std::int32_t created = createCLadrix(platform::ToPath(FullFlN).c_str(), (platform::ToPath(opening.UserAppDir()) / "").c_str(),
                                             (platform::ToPath(opening.ProgramDir()) / "").c_str(), "I", 1, 0, 0, 0, "I", 0);

  // Declared right after the creation, so the object is deleted even when creation failed. A
  // return expression is evaluated before locals are destroyed, so storeReason can still ask the
  // store for its last error. On success the object lives until the input checks are done.
  const loader::StoreObject store;
  if (created != 0)
    return fail("The project file " + FullFlN + " could not be opened: " + loader::storeReason(FullFlN, created));

  try {
    // The -1 stands if ReadStdTT stores nothing, and StandardCode then keeps the caller's
    // standard. The caller's standard and units change here, even when the load fails later.
    std::int16_t number = -1, towerType = 0;
    ReadStdTT(&number, &towerType);
    g_structures::Units unitRecord{};
    ReadUnits(&unitRecord);
    standard = loader::StandardCode(number, standard);
    // A NUL letter becomes a blank, so units is one printable character long instead of holding a
    // NUL.
    units = std::string(1, unitRecord.letter == '\0' ? ' ' : unitRecord.letter);
    win.prjStandard = standard;
    win.prjUnits = units;
    win.PrjIsAppOffset = false;
    win.PrjTowerType = towerType;

    GetTblInfoLst(win, standard, win.PrjTowerType, units);
    win.SetTblNames(standard, win.PrjTowerType, units);

    const std::int32_t read = ReadPlm();
    if (read != 0)
      return fail("The project file " + FullFlN + " could not be read: " + loader::storeReason(FullFlN, read));

    loader::readProjectValues(win);
    for (Workbook* grid : {&win.bkGenTbls, &win.bkLCTbls})
      if (grid->NumSheets() > 0) grid->SetSheet(1);
    // The count must be reset before the table loaders run, since MergeStaticLoadCase later uses
    // it to index the load-case lists.
    win.PrjNOfLC = 0;
    wait.setValue(wait.max());
    wait.refresh();

    if (!loader::loadTables(win, wait))
      return fail("The project " + FullFlN + " was not opened: it did not load completely.");
    if (win.catalogue().EditionMode() == 1 && !opening.LoadInspectionTbls(win))
      return fail("The project " + FullFlN + " was not opened: its inspection tables did not load.");

    // PrjIsAppOffset stays false while the tables load and is derived afterwards from the settled
    // sheets, which include those copied from the static load case.
    loader::SettleLoadedTables(win);
    win.PrjIsAppOffset = loader::HoldsOffsetRows(win.bvGenTbls);
  } catch (const std::exception& e) {
    // An exception from the readers or the settling steps ends like any other failure, with the
    // dialog closed and the store object deleted.
    return fail("The project " + FullFlN + " was not opened: " + e.what());
  }
  wait.unload();
  opening.CheckAllTbls(win, true, false, true, false);
  return true;
}

namespace loader {

bool HoldsOffsetRows(Workbook& book) {
  const std::int32_t shown = book.Sheet();
  bool filled = false;
  for (std::int32_t s = 1; s <= book.NumSheets() && !filled; ++s) {
    if (!book.SheetName(s).ends_with(" OFFSET")) continue;
    book.SetSheet(s);
    // Rows start below the fixed ones and the last column is not looked at. A number counts as
    // filled even when it is 0, while text of blanks does not. The search moves the book's current
    // sheet, which is put back at the end.
    for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow() && !filled; ++r)
      for (std::int32_t c = 1; c < book.MaxCol() && !filled; ++c) {
        const CellValue v = book.ValueRC(r, c);
        const auto* text = std::get_if<std::string>(&v);
        filled = std::holds_alternative<double>(v) || (text && !VB::Trim(*text).empty());
      }
  }
  book.SetSheet(shown);
  return filled;
}

}  // namespace loader

void LoadNewEmptyPrj(frmPelmora& win, OpeningServices& opening) { opening.CheckAllTbls(win, true, false, true, false); }
