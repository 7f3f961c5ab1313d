// A table text input file (.DAT), and the capacity file beside it, read into a new project window
// over the shipped catalogue as the new-project flow reads one. The first byte chooses the
// project's standard, tower type and units, and whether the text after the first form feed is
// the capacity file. A load either ends or fails with the reader's own error naming the file; its
// progress window is gone either way, and the capacity reader's messages name its file.

#include "build_paths.h"
#include "dat_reader.h"
#include "dat_services.h"
#include "fuzz_input.h"
#include "length_limit.h"
#include "pelmora.h"
#include "program_catalogue.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "table_definitions.h"
#include "vb_rules.h"

#include <array>
#include <memory>

namespace {

// The load cases made as the program makes them; the checks and the databases left out.
struct FuzzDatServices final : DatLoadServices {
  void AddLoadCaseToPrj(frmPelmora& win, std::int16_t n, std::string_view standard, std::int16_t towerType,
                        std::string_view units) override {
    win.AddLoadCaseToPrj(n, standard, towerType, units);
  }
  bool CheckAllTbls(frmPelmora&, bool, bool, bool, bool) override { return true; }
  std::int16_t GetMaterialShapeCode(std::string_view) override { return 0; }
  void ShowErrorList(const std::vector<std::string>&) override {}
};

struct Kind {
  const char* standard;
  std::int16_t towerType;
};

// The standards and tower types the project dialog offers.
constexpr std::array<Kind, 25> kKinds{{{"G", 1},   {"G", 2},   {"G", 3},   {"H", 1},     {"H", 2},     {"H", 3},
                                       {"U", 1},   {"U", 2},   {"U", 3},   {"C", 1},     {"C", 2},     {"C", 3},
                                       {"C12", 1}, {"C12", 2}, {"C12", 3}, {"C18", 1},   {"C18", 2},   {"C18", 3},
                                       {"A", 1},   {"A", 2},   {"I", 1},   {"I", 2},     {"A1170", 1}, {"A1170", 2},
                                       {"A1170", 3}}};

// The guyed-mast edition's catalogue, set up once as at the program's start.
struct Shipped {
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue{prompter, PROGRAM_DATA_DIR, 0};
  Shipped() { catalogue.SetUpAtOpening(); }
};

bool knownMessage(const std::string& text) {
  return text == "The loaded project type is wrong.Check standard and tower type" ||
         text.starts_with("The minus sign for the azimuth") || text.starts_with("The file E.CAP ");
}

}  // namespace

// Room for a few load cases of several tables.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::limitLength(argc, argv, 16 * 1024);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Shipped shipped;
  std::string_view input = fuzz::bytesOf(data, size);
  const uint8_t choice = fuzz::takeByte(input);
  const Kind kind = kKinds[(choice & 0x3f) % kKinds.size()];
  const std::string units = (choice & 0x40) != 0 ? "M" : "I";
  std::string_view table = input, capacity;
  const bool withCapacity = (choice & 0x80) != 0 && input.find('\f') != std::string_view::npos;
  if (withCapacity) {
    table = input.substr(0, input.find('\f'));
    capacity = input.substr(input.find('\f') + 1);
  }
  const std::string path = fuzz::folder().write("E.DAT", table);
  if (withCapacity)
    fuzz::folder().write("E.CAP", capacity);
  else
    std::filesystem::remove(fuzz::folder().path() / "E.CAP");

  ScriptedPrompter prompter;
  auto win = std::make_unique<frmPelmora>(prompter, shipped.catalogue);
  win->prjStandard = kind.standard;
  win->prjUnits = units;
  win->PrjTowerType = kind.towerType;
  GetTblInfoLst(*win, kind.standard, kind.towerType, units);
  win->SetTblNames(kind.standard, kind.towerType, units);
  FuzzDatServices services;
  ScriptedWaitDialog wait;
  std::string title;
  bool result = false;
  try {
    LoadDATFile(*win, services, wait, path, title, kind.standard, units, 0, result);
  } catch (const VB::Error& e) {
    if (!e.description().starts_with("The file E.DAT ")) __builtin_trap();
  }
  if (wait.isOpen()) __builtin_trap();
  for (const std::string& text : prompter.texts())
    if (!knownMessage(text)) __builtin_trap();
  return 0;
}
