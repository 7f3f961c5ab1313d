#include "program_catalogue.h"

#include "conversion_file.h"
#include "editions.h"
#include "error_report.h"
#include "header_file.h"
#include "input_catalogues.h"
#include "inspection_tables.h"
#include "output_catalogues.h"
#include "vb_rules.h"

#include <algorithm>
#include <fstream>
#include <functional>

namespace {

// A pair of lists ("<base>_I", "<base>_M") and the files that fill it; no conversion file where
// the header files carry the factors themselves.
struct ListFiles {
  std::string_view base;
  std::string_view imperial;
  std::string_view metric;
  std::string_view conversion;
};

struct InputLists {
  std::string_view standard;
  std::int16_t towerKind;
  ListFiles files;
};

// In set-up order. One pole header pair serves the G and the U pole lists.
constexpr InputLists kInputLists[] = {
    {"G", 1, {"TblInfoLstG", "pelmoRGi.hed", "pelmoRGm.hed", "pelmoGm.con"}},
    {"G", 3, {"TblInfoLstGPole", "pelmoPOi.hed", "pelmoPOm.hed", "pelmoPOm.con"}},
    {"C12", 1, {"TblInfoLstC12", "pelmoca12i.hed", "pelmoca12m.hed", "pelmoca12m.con"}},
    {"C12", 3, {"TblInfoLstC12Pole", "pelmoCa12Pi.hed", "pelmoCa12Pm.hed", "pelmoca12Pm.con"}},
    {"U", 1, {"TblInfoLstU", "pelmousi.hed", "pelmousm.hed", "pelmousm.con"}},
    {"U", 3, {"TblInfoLstUPole", "pelmoPOi.hed", "pelmoPOm.hed", "pelmoPOm.con"}},
    {"C", 1, {"TblInfoLstC", "pelmocai.hed", "pelmocam.hed", "pelmocam.con"}},
    {"C", 3, {"TblInfoLstCPole", "pelmoCPi.hed", "pelmoCPm.hed", "pelmoCPm.con"}},
    {"A", 1, {"TblInfoLstA", "pelmoaui.hed", "pelmoaum.hed", "pelmoaum.con"}},
    {"A1170", 1, {"TblInfoLstA1170", "PELMOAUNZi.hed", "PELMOAUNZm.hed", "PELMOAUNZm.con"}},
    {"I", 1, {"TblInfoLstI", "pelmoisi.hed", "pelmoism.hed", "pelmoism.con"}},
};

// The inspection edition's tables go to these lists only, in this order.
constexpr ListFiles kInspectionFiles{{}, "InspecI.hed", "InspecM.hed", "InspecM.con"};
constexpr std::string_view kInspectionLists[] = {"TblInfoLstG",  "TblInfoLstGPole", "TblInfoLstU",
                                                 "TblInfoLstC12", "TblInfoLstC",    "TblInfoLstCPole",
                                                 "TblInfoLstA"};

using ListBuilder = void (*)(Prompter&, std::vector<TblInfo>&, const HeaderFile&);

// The output and cable-network lists, by the set-up that builds them, in its order.
struct OutputLists {
  std::string_view setUp;
  ListFiles files;
  ListBuilder builder;
};

constexpr std::string_view kCableNetworkSetUp = "QRVENT_SetUpTableInfo";
constexpr OutputLists kOutputLists[] = {
    {"MAST_SetUpOutputTableInfo", {"TblInfoLstSelvaq", "selvaqi.hed", "selvaqm.hed", "selvaqm.con"},
     General::GetMASTTableInfo},
    {"MAST_SetUpOutputTableInfo", {"TblInfoLstMast", "masti.hed", "mastm.hed", "mastm.con"},
     General::GetMASTTableInfo},
    {"TORVALE_SetUpOutputTableInfo", {"TblInfoLstTorvale", "gtorvausi.hed", "gtorvausm.hed", {}},
     General::GetTORVALEOutTableInfo},
    {"VANDRELL_SetUpOutputTableInfo", {"TblInfoLstVandrell", "vandrusi.hed", "vandrusm.hed", {}},
     General::GetVANDRELLOutTableInfo},
    {kCableNetworkSetUp, {"TblInfoLstQuarvent", "cablei.hed", "cablem.hed", {}}, General::Quarvnt_GetTableInfo},
};

std::string imperialName(std::string_view base) { return std::string(base) + "_I"; }
std::string metricName(std::string_view base) { return std::string(base) + "_M"; }

std::ifstream openText(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw VB::Error(53);
  return in;
}

HeaderFile loadHeader(const std::filesystem::path& folder, std::string_view name) {
  return HeaderFile::Load((folder / name).string());
}

}  // namespace

ProgramCatalogue::ProgramCatalogue(Prompter& prompter, std::filesystem::path programFolder,
                                   std::int16_t editionMode)
    : prompter_(prompter),
      folder_(std::move(programFolder)),
      editionMode_(editionMode == 0 || editionMode == kInspectionEdition ? editionMode : kCableNetworkEdition) {}

const std::vector<TblInfo>& ProgramCatalogue::List(std::string_view name) const {
  static const std::vector<TblInfo> none;
  const auto it = lists_.find(name);
  return it == lists_.end() ? none : it->second;
}

std::int32_t ProgramCatalogue::NumInspTbls(std::string_view name) const {
  const auto it = numInspTbls_.find(name);
  return it == numInspTbls_.end() ? 0 : it->second;
}

std::vector<TblInfo>& ProgramCatalogue::list(std::string_view name) {
  const auto it = lists_.find(name);
  return it != lists_.end() ? it->second : lists_[std::string(name)];
}

void ProgramCatalogue::SetUpAtOpening() {
  if (!pending_) return;
  if (editionMode_ == kCableNetworkEdition) {
    QRVENT_SetUpTableInfo();
  } else {
    SetUpInputTableInfo();
    MAST_SetUpOutputTableInfo();
    TORVALE_SetUpOutputTableInfo();
    VANDRELL_SetUpOutputTableInfo();
  }
  pending_ = false;
}

// One pair of lists: both header files and the conversion file are opened first, so a missing
// file fails before either list changes; the imperial list takes the metric list's factors.
void ProgramCatalogue::buildPair(std::string_view base, std::string_view imperialFileName,
                                 std::string_view metricFileName, std::string_view conversionFileName,
                                 const ListBuild& build) {
  const HeaderFile imperialFile = loadHeader(folder_, imperialFileName);
  const HeaderFile metricFile = loadHeader(folder_, metricFileName);
  std::ifstream conversion;
  if (!conversionFileName.empty()) conversion = openText(folder_ / conversionFileName);
  std::vector<TblInfo>& imperial = list(imperialName(base));
  std::vector<TblInfo>& metric = list(metricName(base));
  build(imperial, imperialFile);
  build(metric, metricFile);
  if (conversion.is_open()) GetConvTblInfo(prompter_, metric, conversion, editionMode_);
  General::CopyConvFactors(metric, imperial);
}

void ProgramCatalogue::SetUpInputTableInfo() {
  numInspTbls_.clear();
  for (const InputLists& input : kInputLists)
    buildPair(input.files.base, input.files.imperial, input.files.metric, input.files.conversion, [&](std::vector<TblInfo>& target, const HeaderFile& file) {
      General::GetInputTableInfo(prompter_, input.standard, input.towerKind, target, file);
    });
  if (editionMode_ != kInspectionEdition) return;

  const HeaderFile imperialFile = loadHeader(folder_, kInspectionFiles.imperial);
  const HeaderFile metricFile = loadHeader(folder_, kInspectionFiles.metric);
  const std::filesystem::path conversion = folder_ / kInspectionFiles.conversion;
  openText(conversion);
  for (std::string_view base : kInspectionLists) {
    numInspTbls_[imperialName(base)] = General::GetInspTableInfo(prompter_, list(imperialName(base)), imperialFile);
    numInspTbls_[metricName(base)] = General::GetInspTableInfo(prompter_, list(metricName(base)), metricFile);
  }
  // The conversion file is read from its start for every list.
  for (std::string_view base : kInspectionLists) {
    std::ifstream in = openText(conversion);
    GetConvTblInfo(prompter_, list(metricName(base)), in, editionMode_);
    General::CopyConvFactors(list(metricName(base)), list(imperialName(base)));
  }
}

// An output set-up: its pairs of lists in order; the first failure ends it with its message.
void ProgramCatalogue::runOutputSetUp(std::string_view name) {
  try {
    for (const OutputLists& o : kOutputLists)
      if (o.setUp == name)
        buildPair(o.files.base, o.files.imperial, o.files.metric, o.files.conversion,
                  [&](std::vector<TblInfo>& target, const HeaderFile& file) { o.builder(prompter_, target, file); });
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, name, CodeUnit::Module, "General");
  }
}

void ProgramCatalogue::MAST_SetUpOutputTableInfo() { runOutputSetUp("MAST_SetUpOutputTableInfo"); }
void ProgramCatalogue::TORVALE_SetUpOutputTableInfo() { runOutputSetUp("TORVALE_SetUpOutputTableInfo"); }
void ProgramCatalogue::VANDRELL_SetUpOutputTableInfo() { runOutputSetUp("VANDRELL_SetUpOutputTableInfo"); }
void ProgramCatalogue::QRVENT_SetUpTableInfo() { runOutputSetUp("QRVENT_SetUpTableInfo"); }

std::vector<std::string> ProgramCatalogue::SetUpFiles(std::int16_t editionMode) {
  std::vector<std::string> names;
  auto add = [&](const ListFiles& files) {
    for (std::string_view name : {files.imperial, files.metric, files.conversion})
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
  };
  const bool cableNetwork = editionMode != 0 && editionMode != kInspectionEdition;
  if (!cableNetwork) {
    for (const InputLists& input : kInputLists) add(input.files);
    if (editionMode == kInspectionEdition) add(kInspectionFiles);
  }
  for (const OutputLists& o : kOutputLists)
    if ((o.setUp == kCableNetworkSetUp) == cableNetwork) add(o.files);
  return names;
}
