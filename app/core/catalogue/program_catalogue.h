// The program's table catalogue: every catalogue list of the edition, set up from the header and
// conversion files of the program folder at the first project opening and read by every project
// window afterwards. The main window owns the one object and hands it to the project windows.
// The opening reads every file and does each step that can report a damaged one; a list whose
// remaining steps report nothing is built from its file's bytes when it is first asked for.
#pragma once

#include "catalogue_lists.h"
#include "header_file.h"
#include "prompter.h"
#include "table_info.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class ProgramCatalogue final : public CatalogueLists {
public:
  // editionMode 0 guyed-mast, 1 inspection; any other value is the cable-network edition (2).
  ProgramCatalogue(Prompter& prompter, std::filesystem::path programFolder, std::int16_t editionMode);

  std::int16_t EditionMode() const override { return editionMode_; }
  const std::vector<TblInfo>& List(std::string_view name) const override;
  std::int32_t NumInspTbls(std::string_view name) const override;

  // True until the set-ups of a project opening have returned.
  bool TblCatalogsPending() const { return pending_; }

  // At a project opening: the edition's set-ups, once per program run. The cable-network edition
  // builds its own lists only; the others the loading-input lists and then the four output
  // set-ups. A failure of the loading-input set-up is thrown (a file missing or unreadable, error
  // 53 or 57) with the set-ups left pending, so the next opening runs them all again; the output
  // set-ups report their own failures and the opening goes on.
  void SetUpAtOpening();

  // The 22 loading-input lists and, in the inspection edition, the inspection tables of 14 of
  // them; throws on the first failure.
  void SetUpInputTableInfo();
  // The output and cable-network lists; each shows the standard message naming itself on a
  // failure and keeps its lists as far as they were filled.
  void MAST_SetUpOutputTableInfo();
  void TORVALE_SetUpOutputTableInfo();
  void VANDRELL_SetUpOutputTableInfo();
  void QRVENT_SetUpTableInfo();

  // The names of the program-folder files the set-ups of an edition read, each once.
  static std::vector<std::string> SetUpFiles(std::int16_t editionMode);
  // The names of the lists the set-ups of an edition build, in set-up order.
  static std::vector<std::string> ListNames(std::int16_t editionMode);

private:
  using ListBuild = std::function<void(std::vector<TblInfo>&, const HeaderFile&)>;
  // A list to build from its header file by its builder when it is first asked for. An input list
  // then takes what the opening set up: the tables appended after its records (appended, the same
  // for every list of a unit system), and the conversion factors of every record, which the
  // opening set on the records' identities (identities, shared by both lists of a pair, as the
  // imperial list takes the metric list's factors). An imperial output list takes the factors of
  // its metric list (factorsFrom).
  struct PendingList {
    std::shared_ptr<const HeaderFile> file;
    ListBuild build;
    std::shared_ptr<const std::vector<TblInfo>> identities;
    std::shared_ptr<const std::vector<TblInfo>> appended;
    std::string factorsFrom;
  };
  using PendingLists = std::map<std::string, PendingList, std::less<>>;

  std::vector<TblInfo>& list(std::string_view name) const;
  void buildPending(std::string_view name) const;
  void addPending(PendingLists lists);
  void buildPair(std::string_view base, std::string_view imperial, std::string_view metric,
                 std::string_view conversion, const ListBuild& build);
  void runOutputSetUp(std::string_view name);

  Prompter& prompter_;
  std::filesystem::path folder_;
  std::int16_t editionMode_;
  bool pending_ = true;
  // Lists are built on first use by whichever thread asks first; a builder's message may run the
  // event loop, which may ask for a list again.
  mutable std::recursive_mutex listsMutex_;
  mutable std::map<std::string, std::vector<TblInfo>, std::less<>> lists_;
  mutable PendingLists pendingLists_;
  std::map<std::string, std::int32_t, std::less<>> numInspTbls_;
};
