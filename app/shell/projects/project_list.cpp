/*
 * Builds the rows of the project list and keeps them in order. ColumnClick chooses column and
 * order, then hands over to Sort, whose keys are upper-cased cell texts, or to SortByDateKey,
 * whose keys come from DateKey; both end in sortBy, which moves the items and carries the
 * selection along. The two metadata readers each create their library's object, read from it and
 * delete it, in that order, and turn what they read into the texts of a record.
 */
#include "project_list.h"

#include "file_test.h"
#include "ladrixc/ladrixc.h"
#include "vb_rules.h"
#include "virududc/virududc.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <numeric>

// Both lists put "Project Type" second, because KindText reads the first sub-item whatever the
// edition. A cell is found by its column's position, so moving a column here also means moving its
// value in SubItems.
std::vector<ProjectListColumn> ProjectListColumns(std::int16_t EditionMode) {
  if (EditionMode == 2)
    return {{"Project Name", 20},     {"Project Type", 15},      {"Project Modified", 16, true},
            {"Network Built", 10, true}, {"Network Modified", 10, true}, {"Project Version", 16},
            {"Location", 20},         {"Project Title", 40}};
  return {{"Project Name", 20},   {"Project Type", 15},        {"Tower Type", 15},
          {"Standard", 10},       {"Project Modified", 16, true}, {"Project Version", 16},
          {"Tower Built", 10, true}, {"Tower Modified", 10, true}, {"Location", 20},
          {"Project Title", 40}};
}

// The fallback is static so that the returned reference outlives the call. A row with fewer
// sub-items than the list has columns reads as empty text there.
const std::string& ProjectList::Cell(const ProjectListItem& item, int column) {
  static const std::string kNone;
  if (column == 0) return item.Text;
  const auto at = static_cast<std::size_t>(column - 1);
  return at < item.SubItems.size() ? item.SubItems[at] : kNone;
}

// The writable form grows the row instead: asking for column 4 of a row with one sub-item makes at
// 3 and resizes SubItems to 4. The column must not be negative, and the reference holds only until
// SubItems grows again.
std::string& ProjectList::Cell(ProjectListItem& item, int column) {
  if (column == 0) return item.Text;
  const auto at = static_cast<std::size_t>(column - 1);
  if (item.SubItems.size() <= at) item.SubItems.resize(at + 1);
  return item.SubItems[at];
}

void ProjectList::Clear() {
  Items.clear();
  Selected.reset();
}

void ProjectList::Add(std::vector<ProjectListItem> items, std::optional<std::size_t> selected) {
  // Worked out before the insert, while Items.size() is still the place of the first new item:
  // with 5 items in the list, selected 2 becomes 7. A position outside items leaves the earlier
  // selection alone.
  if (selected && *selected < items.size()) Selected = Items.size() + *selected;
  Items.insert(Items.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  // The sort is stable: items of equal keys stay in the order they came, as when each was sorted in.
  if (Sorting) Sort();
}

void ProjectList::Add(ProjectListItem item, bool select) {
  std::vector<ProjectListItem> one;
  one.push_back(std::move(item));
  Add(std::move(one), select ? std::optional<std::size_t>(0) : std::nullopt);
}

// Sorts positions rather than items, so keys can stay where they are and the old position is still
// known when the selection is looked up. There must be one key per item, in the order of Items.
void ProjectList::sortBy(const std::vector<std::string>& keys) {
  std::vector<std::size_t> order(Items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // Descending swaps the operands rather than negating the test: equal keys must compare false
    // both ways, or the sort's precondition is broken and ties no longer keep their order.
    return SortOrder == 0 ? keys[a] < keys[b] : keys[b] < keys[a];
  });
  std::vector<ProjectListItem> sorted;
  sorted.reserve(Items.size());
  std::optional<std::size_t> selected;
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Selected holds an old position: when old item 4 comes out first, Selected goes from 4 to 0.
    if (Selected && order[i] == *Selected) selected = i;
    sorted.push_back(std::move(Items[order[i]]));
  }
  Items = std::move(sorted);
  Selected = selected;
}

void ProjectList::Sort() {
  std::vector<std::string> keys;
  for (const auto& i : Items) keys.push_back(VB::UCase(Cell(i, SortKey)));
  sortBy(keys);
}

void ProjectList::SortByDateKey(int column) {
  std::vector<std::string> keys;
  // The empty key of a cell that is no date sorts before every date when ascending and after them
  // when descending.
  for (const auto& i : Items) keys.push_back(DateKey(Cell(i, column)).value_or(""));
  SortOrder = static_cast<std::int16_t>((SortOrder + 1) % 2);
  SortKey = column;
  Sorting = true;
  sortBy(keys);
}

void ColumnClick(ProjectList& list, std::vector<std::int16_t>& SortOrders, int column) {
  if (column < 1 || column > static_cast<int>(list.Columns.size())) return;
  SortOrders.resize(list.Columns.size(), 1);
  auto& mine = SortOrders[static_cast<std::size_t>(column - 1)];
  // Columns other than the last one clicked are held at 1, so a first click gives 0, ascending.
  // For a date column SortByDateKey then flips list.SortOrder to 1 while SortOrders keeps 0; a
  // second click makes them 0 and 1, oldest first.
  mine = mine == 0 ? 1 : 0;
  list.SortOrder = mine;
  for (std::size_t k = 0; k < SortOrders.size(); ++k)
    if (k != static_cast<std::size_t>(column - 1)) SortOrders[k] = 1;
  list.SortKey = column - 1;
  list.Sorting = true;
  if (list.Columns[static_cast<std::size_t>(column - 1)].IsDate)
    list.SortByDateKey(column - 1);
  else
    list.Sort();
}

// std::tm counts months from 0 and years from 1900: month 2, day 7, year 124 gives "3/7/2024",
// which DateKey can read back.
std::string ShortDate(const std::tm& local) {
  return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
         std::to_string(local.tm_year + 1900);
}

namespace {

// Whole numbers of a text joined by one separator; nothing when any part is not digits alone.
std::optional<std::vector<int>> Numbers(std::string_view text, char separator) {
  std::vector<int> out;
  std::size_t at = 0;
  while (true) {
    // A missing separator gives npos, which min turns into the end of the text, so the last part
    // is handled like the others.
    const std::size_t end = std::min(text.find(separator, at), text.size());
    const std::string_view part = text.substr(at, end - at);
    // Four digits at most keep v below 10000, so it cannot overflow. The empty part refuses
    // "3//2024" and a separator at the end.
    if (part.empty() || part.size() > 4) return std::nullopt;
    int v = 0;
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
    }
    out.push_back(v);
    if (end == text.size()) return out;
    at = end + 1;
  }
}

}  // namespace

// The key has a fixed width with the largest unit first, so comparing keys as text compares the
// times: "3/7/2024 9:05" gives "20240307090500".
std::optional<std::string> DateKey(std::string_view text) {
  const std::string t = VB::Trim(text);
  const std::size_t blank = t.find(' ');
  const std::string_view date = std::string_view(t).substr(0, blank);
  int year = 0, month = 0, day = 0, h = 0, n = 0, s = 0;
  if (const auto us = Numbers(date, '/'); us && us->size() == 3) {
    month = (*us)[0], day = (*us)[1], year = (*us)[2];
  } else if (const auto iso = Numbers(date, '-'); iso && iso->size() == 3) {
    year = (*iso)[0], month = (*iso)[1], day = (*iso)[2];
  } else {
    return std::nullopt;
  }
  if (blank != std::string::npos) {
    // Trimmed again, so several blanks before the time are accepted. Anything but digits and
    // colons, such as a trailing "PM", makes the whole text no date.
    const auto time = Numbers(VB::Trim(std::string_view(t).substr(blank + 1)), ':');
    if (!time || time->size() < 2 || time->size() > 3) return std::nullopt;
    h = (*time)[0], n = (*time)[1], s = time->size() == 3 ? (*time)[2] : 0;
  }
  // The month must be checked before it indexes kDays. Text such as "2024/3/7" gets this far with
  // 2024 as its month and is refused here.
  if (year < 100 || month < 1 || month > 12 || day < 1 || h > 23 || n > 59 || s > 59) return std::nullopt;
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (day > kDays[month - 1] || (month == 2 && day == 29 && !leap)) return std::nullopt;
  char key[64];
  std::snprintf(key, sizeof key, "%04d%02d%02d%02d%02d%02d", year, month, day, h, n, s);
  return std::string(key);
}

std::string StandardText(std::int16_t code) {
  static const char* const kTexts[] = {"EIA-222-F", "EIA-222-F",  "TIA-222-G", "CSA-S37-01",  "AU3995",
                                       "IS875",     "CSA-S37-13", "TIA-222-H", "AS_NZS 1170", "CSA-S37-18"};
  return code >= 0 && code <= 9 ? kTexts[code] : "";
}

std::string TowerTypeText(std::int16_t code) {
  switch (code) {
    case 0: return "Lattice";
    case 1: return "Guyed Lattice";
    case 2: return "Self Supporting Lattice";
    case 3:
    case 4: return "Tubular Pole";
    default: return "Unknown Structure";
  }
}

std::string ProjectKindText(std::int16_t code) {
  switch (code) {
    case 0: return "TORVALEER";
    case 1: return "BREVANTHOLE 3";
    default: return "Unknown Structure";
  }
}

std::string VersionText(std::int32_t version) {
  const std::string digits = std::to_string(version);
  return VB::Mid(digits, 1, 1) + "." + VB::Mid(digits, 2, 1) + "." + VB::Mid(digits, 3, 1);
}

// The search stops at size, so a field filled to its last character without a NUL gives all its
// characters and nothing beyond it is read.
std::string FieldText(const char* field, std::size_t size) {
  return std::string(field, std::find(field, field + size, '\0'));
}

namespace {

template <std::size_t N>
std::string Field(const char (&field)[N]) {
  return FieldText(field, N);
}

}  // namespace

PrjMetaData ReadPrjMetaData(const MetaDataFolders& folders, const std::string& path) {
  PrjMetaData out;
  // Appending an empty part ends each folder's path with a separator.
  const std::filesystem::path userDir = platform::ToPath(folders.UserAppDir) / "", programDir = platform::ToPath(folders.ProgramDir) / "";
  out.Status = createCLadrix(platform::ToPath(path).c_str(), userDir.c_str(), programDir.c_str(), "I", -1, 0, 0, 0, "I", 0);
  // 1: a store object was there already and was kept; it is not ours to read or to delete.
  if (out.Status == 1) {
    out.Status = -1;
    return out;
  }
  // From here each checked read runs only while Status is not negative, so the first failure stays
  // in Status and control still reaches DeleteObj.
  if (out.Status >= 0) out.Status = ReadMetaData(&out.meta);
  std::int16_t standard = 0, towerType = 0;
  if (out.Status >= 0) out.Status = ReadStdTT(&standard, &towerType);
  if (out.Status >= 0) {
    char title[128] = {};
    out.Status = ReadProjectTitle(title);
    out.Title = VB::Trim(FieldText(title, 81));
  }
  if (out.Status >= 0) {
    out.Standard = StandardText(standard);
    out.TowerType = TowerTypeText(towerType);
    std::int16_t type = 0;
    out.Status = ReadProjType(&type);
    // Kind is filled even when the read of the type fails, so a caller has to look at Status
    // before using the texts.
    out.Kind = ProjectKindText(type);
  }
  if (out.Status >= 0) {
    std::int32_t version = 0;
    ReadFileVersion(&version);
    out.Version = VersionText(version);
  }
  DeleteObj();
  return out;
}

PrjMetaData ReadQuarventMetaData(const MetaDataFolders& folders, const std::string& path) {
  PrjMetaData out;
  const std::filesystem::path userDir = platform::ToPath(folders.UserAppDir) / "", programDir = platform::ToPath(folders.ProgramDir) / "";
  out.Status = VirududC::createCVirudud(platform::ToPath(path).c_str(), userDir.c_str(), programDir.c_str(), "I", -1, 0, 0, 0, "I", 0);

  // Leaving before DeleteObj keeps the object alive for whoever holds it, as in ReadPrjMetaData.
  if (out.Status == 1) {
    out.Status = -1;
    return out;
  }
  if (out.Status >= 0) out.Status = VirududC::ReadMetaData(&out.meta);
  if (out.Status >= 0) {
    std::int16_t standard = 0;
    out.Status = VirududC::ReadStandard(&standard);
  }
  if (out.Status >= 0) {
    g_structures::Comment title{};
    out.Status = VirududC::ReadProjectTitle(&title);
    out.Title = VB::Trim(Field(title.text));
    out.Kind = "QUARVENTILOS";
  }
  VirududC::DeleteObj();
  return out;
}
