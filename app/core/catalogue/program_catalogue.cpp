#include "program_catalogue.h"

#include "conversion_file.h"
#include "editions.h"
#include "error_report.h"
#include "file_test.h"
#include "header_file.h"
#include "input_catalogues.h"
#include "inspection_tables.h"
#include "output_catalogues.h"
#include "whole_file.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>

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

// The output and cable-network lists, by the set-up that builds them, in its order. The lists
// whose definer reports a damaged entry are built at the opening; the others, which have no
// conversion file, when first asked for.
struct OutputLists {
  std::string_view setUp;
  ListFiles files;
  ListBuilder builder;
  bool builtAtOpening = false;
};

constexpr std::string_view kCableNetworkSetUp = "QRVENT_SetUpTableInfo";
constexpr OutputLists kOutputLists[] = {
    {"MAST_SetUpOutputTableInfo", {"TblInfoLstSelvaq", "selvaqi.hed", "selvaqm.hed", "selvaqm.con"},
     General::GetMASTTableInfo, true},
    {"MAST_SetUpOutputTableInfo", {"TblInfoLstMast", "masti.hed", "mastm.hed", "mastm.con"},
     General::GetMASTTableInfo, true},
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
  if (!in) platform::ThrowUnopened(path);
  return in;
}

HeaderFile loadHeader(const std::filesystem::path& folder, std::string_view name) {
  return HeaderFile::Load(platform::FromPath(folder / name));
}

std::shared_ptr<const HeaderFile> sharedHeader(const std::filesystem::path& folder, std::string_view name) {
  return std::make_shared<const HeaderFile>(loadHeader(folder, name));
}

// Built over no header file, a list holds its records' identities alone, as a failed read leaves
// them: titles and table numbers, by which the conversion files' factors go to their records.
const HeaderFile kNoEntries{std::string()};

// Passes every prompt on, counting them.
class CountingPrompter final : public Prompter {
public:
  explicit CountingPrompter(Prompter& to) : to_(to) {}
  int count() const { return count_; }

  void tell(std::string_view text, std::string_view title, PromptIcon icon) override {
    ++count_;
    to_.tell(text, title, icon);
  }
  PromptAnswer ask(std::string_view text, PromptButtons buttons, PromptIcon icon, std::string_view title) override {
    ++count_;
    return to_.ask(text, buttons, icon, title);
  }
  std::optional<std::string> input(std::string_view prompt, std::string_view title, std::string_view defaultText) override {
    ++count_;
    return to_.input(prompt, title, defaultText);
  }
  std::optional<std::string> openFile(std::string_view title, std::string_view filter, std::string_view folder) override {
    ++count_;
    return to_.openFile(title, filter, folder);
  }
  std::optional<std::string> saveFile(std::string_view title, std::string_view filter, std::string_view folder,
                                      std::string_view defaultName) override {
    ++count_;
    return to_.saveFile(title, filter, folder, defaultName);
  }
  std::optional<std::string> pickFolder(std::string_view title, std::string_view folder) override {
    ++count_;
    return to_.pickFolder(title, folder);
  }

private:
  Prompter& to_;
  int count_ = 0;
};

// The inspection tables of one unit system, the same at the end of every list, as they depend on
// their file alone: defined once and shared, unless defining them showed a message, which each
// list then shows again as they are defined for it.
class InspectionTables {
public:
  InspectionTables(Prompter& prompter, const HeaderFile& file) : prompter_(prompter), file_(file) {}

  std::shared_ptr<const std::vector<TblInfo>> ForAList() {
    if (first_ && !reported_) return first_;
    CountingPrompter counting(prompter_);
    auto tables = std::make_shared<std::vector<TblInfo>>();
    General::GetInspTableInfo(counting, *tables, file_);
    if (!first_) {
      first_ = tables;
      reported_ = counting.count() > 0;
    }
    return tables;
  }

private:
  Prompter& prompter_;
  const HeaderFile& file_;
  std::shared_ptr<const std::vector<TblInfo>> first_;
  bool reported_ = false;
};

// What a conversion file's factors go by: a record's title and table number.
TblInfo identityOf(const TblInfo& record) {
  TblInfo identity;
  identity.Title = record.Title;
  identity.TblNum = record.TblNum;
  return identity;
}

// A list built from its header file takes the tables appended at the opening, then every record
// the factors the opening set on its identity.
void finishFromOpening(std::vector<TblInfo>& list, const std::vector<TblInfo>& identities,
                       const std::vector<TblInfo>* appended) {
  if (appended) list.insert(list.end(), appended->begin(), appended->end());
  for (size_t i = 0; i < list.size() && i < identities.size(); ++i) list[i].ConvFactors = identities[i].ConvFactors;
}

}  // namespace

ProgramCatalogue::ProgramCatalogue(Prompter& prompter, std::filesystem::path programFolder,
                                   std::int16_t editionMode)
    : prompter_(prompter),
      folder_(std::move(programFolder)),
      editionMode_(editionMode == 0 || editionMode == kInspectionEdition ? editionMode : kCableNetworkEdition) {}

const std::vector<TblInfo>& ProgramCatalogue::List(std::string_view name) const {
  static const std::vector<TblInfo> none;
  const std::lock_guard lock(listsMutex_);
  buildPending(name);
  const auto it = lists_.find(name);
  return it == lists_.end() ? none : it->second;
}

std::int32_t ProgramCatalogue::NumInspTbls(std::string_view name) const {
  const auto it = numInspTbls_.find(name);
  return it == numInspTbls_.end() ? 0 : it->second;
}

std::vector<TblInfo>& ProgramCatalogue::list(std::string_view name) const {
  const auto it = lists_.find(name);
  return it != lists_.end() ? it->second : lists_[std::string(name)];
}

// With the lists' lock held. The list is built in place, so what List handed out stays valid.
void ProgramCatalogue::buildPending(std::string_view name) const {
  const auto it = pendingLists_.find(name);
  if (it == pendingLists_.end()) return;
  PendingList pending = std::move(it->second);
  pendingLists_.erase(it);
  std::vector<TblInfo>& target = list(name);
  pending.build(target, *pending.file);
  if (pending.factorsFrom.empty()) {
    if (pending.identities) finishFromOpening(target, *pending.identities, pending.appended.get());
  } else {
    buildPending(pending.factorsFrom);
    General::CopyConvFactors(list(pending.factorsFrom), target);
  }
}

void ProgramCatalogue::addPending(PendingLists lists) {
  const std::lock_guard lock(listsMutex_);
  for (auto& [name, pending] : lists) pendingLists_.insert_or_assign(name, std::move(pending));
  // A list handed out before is built again now, in place, as every set-up did.
  for (const auto& entry : lists)
    if (lists_.contains(entry.first)) buildPending(entry.first);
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
  std::unique_lock lock(listsMutex_);
  std::vector<TblInfo>& imperial = list(imperialName(base));
  std::vector<TblInfo>& metric = list(metricName(base));
  lock.unlock();
  build(imperial, imperialFile);
  build(metric, metricFile);
  if (conversion.is_open()) GetConvTblInfo(prompter_, metric, conversion, editionMode_);
  General::CopyConvFactors(metric, imperial);
}

// Every file is read and every conversion file's factors and inspection table set up now, on the
// records' identities, so each failure shows at the opening; the lists' own entries are read when
// first asked for. What was set up when a file fails stays, as the lists built until then did.
void ProgramCatalogue::SetUpInputTableInfo() {
  numInspTbls_.clear();
  PendingLists ready;
  std::map<std::string_view, std::vector<TblInfo>> identities;  // by pair, as the set-up goes
  auto addReady = [&] {
    for (auto& [base, records] : identities) {
      const auto shared = std::make_shared<const std::vector<TblInfo>>(std::move(records));
      ready.at(imperialName(base)).identities = shared;
      ready.at(metricName(base)).identities = shared;
    }
    addPending(std::move(ready));
  };
  try {
    std::map<std::string_view, std::shared_ptr<const HeaderFile>> files;  // one pole pair serves two lists
    auto load = [&](std::string_view name) {
      std::shared_ptr<const HeaderFile>& file = files[name];
      if (!file) file = sharedHeader(folder_, name);
      return file;
    };
    for (const InputLists& input : kInputLists) {
      PendingList imperial{load(input.files.imperial), {}, {}, {}, {}};
      PendingList metric{load(input.files.metric), {}, {}, {}, {}};
      std::ifstream conversion = openText(folder_ / input.files.conversion);
      imperial.build = metric.build = [this, input](std::vector<TblInfo>& target, const HeaderFile& file) {
        General::GetInputTableInfo(prompter_, input.standard, input.towerKind, target, file);
      };
      ready.insert_or_assign(imperialName(input.files.base), std::move(imperial));
      ready.insert_or_assign(metricName(input.files.base), std::move(metric));
      // Both lists have the same records; the metric file's factors are the imperial list's too.
      std::vector<TblInfo>& records = identities[input.files.base];
      ready.at(metricName(input.files.base)).build(records, kNoEntries);
      GetConvTblInfo(prompter_, records, conversion, editionMode_);
    }
    if (editionMode_ == kInspectionEdition) {
      const HeaderFile imperialFile = loadHeader(folder_, kInspectionFiles.imperial);
      const HeaderFile metricFile = loadHeader(folder_, kInspectionFiles.metric);
      std::ifstream conversion = openText(folder_ / kInspectionFiles.conversion);
      const ConversionBlocks factors = ConversionBlocks::Read(conversion);
      InspectionTables imperialTables(prompter_, imperialFile);
      InspectionTables metricTables(prompter_, metricFile);
      for (std::string_view base : kInspectionLists)
        for (auto [name, tables] : {std::pair{imperialName(base), &imperialTables}, std::pair{metricName(base), &metricTables}}) {
          PendingList& list = ready.at(name);
          list.appended = tables->ForAList();
          numInspTbls_[name] = static_cast<int32_t>(list.appended->size());
        }
      // The conversion file's blocks go to every list from the first, over its records and the
      // tables appended after them.
      for (std::string_view base : kInspectionLists) {
        std::vector<TblInfo>& records = identities.at(base);
        for (const TblInfo& table : *ready.at(metricName(base)).appended) records.push_back(identityOf(table));
        GetConvTblInfo(prompter_, records, factors, editionMode_);
      }
    }
  } catch (...) {
    addReady();
    throw;
  }
  addReady();
}

// An output set-up: its pairs of lists in order; the first failure ends it with its message.
void ProgramCatalogue::runOutputSetUp(std::string_view name) {
  try {
    for (const OutputLists& o : kOutputLists) {
      if (o.setUp != name) continue;
      const ListBuild build = [this, builder = o.builder](std::vector<TblInfo>& target, const HeaderFile& file) {
        builder(prompter_, target, file);
      };
      if (o.builtAtOpening) {
        buildPair(o.files.base, o.files.imperial, o.files.metric, o.files.conversion, build);
        continue;
      }
      PendingLists lists;
      lists[imperialName(o.files.base)] = {sharedHeader(folder_, o.files.imperial), build, {}, {}, metricName(o.files.base)};
      lists[metricName(o.files.base)] = {sharedHeader(folder_, o.files.metric), build, {}, {}, {}};
      addPending(std::move(lists));
    }
  } catch (const std::exception& e) {
    ShowStandardError(prompter_, e, name, CodeUnit::Module, "General");
  }
}

void ProgramCatalogue::MAST_SetUpOutputTableInfo() { runOutputSetUp("MAST_SetUpOutputTableInfo"); }
void ProgramCatalogue::TORVALE_SetUpOutputTableInfo() { runOutputSetUp("TORVALE_SetUpOutputTableInfo"); }
void ProgramCatalogue::VANDRELL_SetUpOutputTableInfo() { runOutputSetUp("VANDRELL_SetUpOutputTableInfo"); }
void ProgramCatalogue::QRVENT_SetUpTableInfo() { runOutputSetUp("QRVENT_SetUpTableInfo"); }

namespace {

// Each pair of lists and files the set-ups of an edition use, in set-up order.
void forEachListFiles(std::int16_t editionMode, const std::function<void(const ListFiles&)>& visit) {
  const bool cableNetwork = editionMode != 0 && editionMode != kInspectionEdition;
  if (!cableNetwork) {
    for (const InputLists& input : kInputLists) visit(input.files);
    if (editionMode == kInspectionEdition) visit(kInspectionFiles);
  }
  for (const OutputLists& o : kOutputLists)
    if ((o.setUp == kCableNetworkSetUp) == cableNetwork) visit(o.files);
}

}  // namespace

std::vector<std::string> ProgramCatalogue::SetUpFiles(std::int16_t editionMode) {
  std::vector<std::string> names;
  forEachListFiles(editionMode, [&](const ListFiles& files) {
    for (std::string_view name : {files.imperial, files.metric, files.conversion})
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
  });
  return names;
}

std::vector<std::string> ProgramCatalogue::ListNames(std::int16_t editionMode) {
  std::vector<std::string> names;
  forEachListFiles(editionMode, [&](const ListFiles& files) {
    if (files.base.empty()) return;  // the inspection tables end lists named already
    names.push_back(imperialName(files.base));
    names.push_back(metricName(files.base));
  });
  return names;
}
