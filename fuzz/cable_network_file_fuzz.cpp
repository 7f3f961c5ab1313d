// The cable-network file as the loader opens it: the object on the file in read mode, the header
// values, the whole-file and the results read, then every load case's title, table row and result.

#include "fuzz_input.h"
#include "virudud/virudud.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::folder().write("project.QRV", fuzz::bytesOf(data, size));
  CVirudud file(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  virudud::g_structures::Units units{};
  virudud::g_structures::MetaData meta{};
  virudud::g_structures::Comment title{};
  int16_t standard = 0;
  int32_t version = 0, cases = 0;
  file.ReadUnits(units);
  file.ReadStandard(standard);
  file.ReadMetaData(meta);
  file.ReadProjectTitle(title);
  file.ReadFileVersion(version);
  file.ReadQuarvent();
  file.ReadNumberOfLoadingC(cases);
  file.ReadOutputQuarvent();
#define FUZZ_PROJECT(name, Rec, index)                                     \
  for (int32_t row = -1; row <= file.name##Size(); ++row) {               \
    virudud::g_structures::Rec rec{};                                      \
    file.name##At(row, rec);                                               \
  }
#define FUZZ_CASE(name, Rec, index)                                        \
  for (int32_t row = -1; row <= file.name##Size(lc); ++row) {             \
    virudud::g_structures::Rec rec{};                                      \
    file.name##At(lc, row, rec);                                           \
  }
#define FUZZ_NONE(name, Rec, index)
#define FUZZ_RESULT(name, Rec, index)                                      \
  for (int32_t row = -1; row <= file.name##Size(lc); ++row) {             \
    virudud::g_structures::Rec rec{};                                      \
    file.name##At(lc, row, rec);                                           \
  }
  VIRUDUD_TABLES(FUZZ_PROJECT, FUZZ_NONE)
  for (int32_t lc = 0; lc <= cases + 1; ++lc) {
    file.ReadLoadingTitle(lc, title);
    virudud::g_structures::WindLoading wind{};
    file.WindLoadingAt(lc, wind);
    VIRUDUD_TABLES(FUZZ_NONE, FUZZ_CASE)
    VIRUDUD_RESULTS(FUZZ_RESULT)
  }
  return 0;
}
