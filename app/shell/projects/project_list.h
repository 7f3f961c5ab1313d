// The project manager's list of the projects of one workspace: its columns by edition, its items
// with the metadata read from each project file, the code-to-text tables, the sort by a column and
// the sort of date columns by a date key.
#pragma once

#include "ladrix/g_structures/project_values.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ProjectListColumn {
  std::string Heading;
  std::int32_t WidthFactor;  // widths of the letter "A" in the dialog's font
  bool IsDate = false;       // sorted by the date key
};

// The columns of the edition: ten in the guyed-mast and inspection editions, eight in the
// cable-network edition (EditionMode 2).
std::vector<ProjectListColumn> ProjectListColumns(std::int16_t EditionMode);

struct ProjectListItem {
  std::string Text;                   // the project name
  std::vector<std::string> SubItems;  // columns 2 on
  std::string Icon;                   // "Open" or "Close"
  // The kind text, column 2.
  const std::string& KindText() const { return SubItems.at(0); }
};

class ProjectList {
public:
  std::vector<ProjectListColumn> Columns;
  std::vector<ProjectListItem> Items;
  // The selected item's position in Items, or nothing.
  std::optional<std::size_t> Selected;
  // The column sorted by, from 0, its order (0 ascending, 1 descending) and whether sorting is on.
  int SortKey = 0;
  std::int16_t SortOrder = 0;
  bool Sorting = false;

  const ProjectListItem* SelectedItem() const { return Selected ? &Items[*Selected] : nullptr; }
  // The text of a column from 0 (0 is the item's own text).
  static const std::string& Cell(const ProjectListItem& item, int column);
  static std::string& Cell(ProjectListItem& item, int column);

  void Clear();
  // Adds the items, then sorts the list once when sorting is on: the order and selection that
  // adding them one at a time at their sorted places would give. selected, a position in items,
  // makes that item the selected one.
  void Add(std::vector<ProjectListItem> items, std::optional<std::size_t> selected);
  // Adds one item, at its sorted place when sorting is on; select makes it the selected item.
  void Add(ProjectListItem item, bool select = false);
  // Sorts by SortKey and SortOrder (case ignored), the selection following its item.
  void Sort();
  // The list sorted by the date key of a column: its order flipped, then each cell read as a date
  // ("YYYYMMDDHhNnSs", a cell that is no date as empty) for the sort; the texts stay.
  void SortByDateKey(int column);

private:
  void sortBy(const std::vector<std::string>& keys);
};

// The list's sort on a click of a column (from 1): the column's remembered order flipped, the
// others' set to descending, then the sort; a date column by its date key (so the first click
// sorts it newest first). SortOrders holds one order per column.
void ColumnClick(ProjectList& list, std::vector<std::int16_t>& SortOrders, int column);

// A date as the list shows it (the short date "M/D/YYYY") and the date key of a text that reads as
// one ("M/D/YYYY" or "YYYY-MM-DD", a time "H:MM[:SS]" after a blank allowed).
std::string ShortDate(const std::tm& local);
std::optional<std::string> DateKey(std::string_view text);

// The code-to-text tables of the project files.
std::string StandardText(std::int16_t code);
std::string TowerTypeText(std::int16_t code);
std::string ProjectKindText(std::int16_t code);
// The first three digits of the version joined by ".": 508 gives "5.0.8".
std::string VersionText(std::int32_t version);

// What one project file tells the list.
struct PrjMetaData {
  g_structures::MetaData meta{};
  std::string Standard, TowerType, Title, Kind, Version;
  std::int32_t Status = 0;  // the last library code kept; negative when the file cannot be read
};

// The folders the file libraries open their reference files from.
struct MetaDataFolders {
  std::string UserAppDir, ProgramDir;
};

// Reads a guyed-mast or inspection project file through the loading-file flat interface, and a
// cable-network file through the cable-network library. Each releases its library object before it
// returns. An object of the library that someone else holds already is left alone: the file is then
// not read and Status is -1.
PrjMetaData ReadPrjMetaData(const MetaDataFolders& folders, const std::string& path);
PrjMetaData ReadQuarventMetaData(const MetaDataFolders& folders, const std::string& path);

// The text of a NUL-terminated field of a record.
std::string FieldText(const char* field, std::size_t size);
