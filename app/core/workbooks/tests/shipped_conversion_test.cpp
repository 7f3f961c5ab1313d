// Metric to imperial and back over the catalogue built from the shipped files: every table of the
// window's list of every standard and tower type, a hundred times, as a metric project saved a
// hundred times is converted.
#include "build_paths.h"
#include "unit_conversion.h"

#include "pelmora.h"
#include "program_catalogue.h"
#include "scripted_prompter.h"
#include "table_definitions.h"
#include "table_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace {

// A few rows of every kind of value: column 1 gives the rows the type letters the tables test.
CellValue sample(std::int16_t kind, std::int32_t row, std::int32_t col) {
  if (col == 1 && kind == kTextCol) return std::string(row == 1 ? "D" : row == 2 ? "C" : "P");
  if (kind == kRealCol) return std::round((1.0 / (3 + col) + 17.125 * row) * 1e6) / 1e6;
  if (kind == kIntegerCol) return static_cast<double>(col + row);
  return "T" + std::to_string(col);
}

struct Filled {
  Workbook book;
  std::map<std::int32_t, std::string> titles;  // by sheet
};

// One workbook per report kind, a sheet per table of the list with three sample rows.
std::map<std::int32_t, Filled> fill(Prompter& prompter, const std::vector<TblInfo>& list,
                                    std::string_view standard, std::int16_t edition) {
  std::map<std::int32_t, Filled> books;
  for (const auto& t : list) {
    if (!t.HasSheet()) continue;
    Filled& f = books[t.RepType];
    General::AddTblSheet(prompter, f.book, t, 0, standard, 0, edition);
    const std::int32_t s = f.book.NumSheets();
    f.titles[s] = t.Title;
    const std::int32_t first = f.book.FixedRows() + 1;
    f.book.SetMaxRow(first + 3);
    for (std::int32_t r = 1; r <= 3; ++r)
      for (std::int32_t c = 1; c <= static_cast<std::int32_t>(t.ColKinds.size()); ++c) {
        const CellValue v = sample(t.ColKinds[static_cast<std::size_t>(c - 1)], r, c);
        if (const auto* n = std::get_if<double>(&v)) f.book.SetNumberRC(first + r - 1, c, *n);
        else f.book.SetTextRC(first + r - 1, c, std::get<std::string>(v));
      }
  }
  return books;
}

struct Cell {
  std::string where;
  CellValue value;
  bool operator==(const Cell&) const = default;
};

std::string text(const CellValue& v) {
  if (const auto* n = std::get_if<double>(&v)) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", *n);
    return buf;
  }
  if (const auto* t = std::get_if<std::string>(&v)) return '"' + *t + '"';
  return "blank";
}

std::vector<Cell> cells(const Workbook& book) {
  std::vector<Cell> out;
  Workbook probe;
  probe.Attach(book.Handle());
  for (std::int32_t s = 2; s <= probe.NumSheets(); ++s) {
    probe.SetSheet(s);
    for (std::int32_t r = probe.FixedRows() + 1; r <= probe.MaxRow(); ++r)
      for (std::int32_t c = 1; c <= probe.MaxCol(); ++c)
        out.push_back({probe.SheetName(s) + " row " + std::to_string(r) + " col " + std::to_string(c),
                       probe.ValueRC(r, c)});
  }
  return out;
}

// The tables whose conversion fails, each alone in a workbook.
std::string failingTables(Prompter& prompter, const frmPelmora& win, std::string_view standard,
                          std::int16_t edition, std::int32_t kind) {
  std::string names;
  for (const auto& t : win.TblInfoList) {
    if (t.RepType != kind) continue;
    auto one = fill(prompter, std::vector<TblInfo>{t}, standard, edition);
    if (one.empty()) continue;
    try {
      ConvDataInWB(win, one.begin()->second.book, "M", "I", true, static_cast<std::int16_t>(kind));
    } catch (const std::exception& e) {
      names += " [" + t.Title + ": " + e.what() + "]";
    }
  }
  return names;
}

struct Project {
  const char* standard;
  std::int16_t tower;
};

constexpr Project kProjects[] = {{"G", 1}, {"G", 2}, {"G", 3}, {"H", 1}, {"U", 1}, {"U", 2}, {"U", 4},
                                 {"C12", 1}, {"C18", 2}, {"C18", 3}, {"C", 1}, {"C", 3}, {"A", 1},
                                 {"A", 2}, {"A1170", 2}, {"I", 1}, {"I", 2}};

void roundTrips(std::int16_t edition, const std::vector<Project>& projects, std::size_t fewestTables) {
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, edition);
  catalogue.SetUpAtOpening();
  std::set<std::string> tablesSeen;
  for (const auto& p : projects) {
    SCOPED_TRACE(std::string(p.standard) + " tower " + std::to_string(p.tower));
    frmPelmora win(prompter, catalogue);
    win.prjStandard = p.standard;
    win.PrjTowerType = p.tower;
    GetTblInfoLst(win, p.standard, p.tower, "M");
    ASSERT_FALSE(win.TblInfoList.empty());
    for (auto& [kind, f] : fill(prompter, win.TblInfoList, p.standard, edition)) {
      SCOPED_TRACE("report kind " + std::to_string(kind));
      const std::vector<Cell> metric = cells(f.book);
      try {
        ConvDataInWB(win, f.book, "M", "I", true, static_cast<std::int16_t>(kind));
      } catch (const std::exception&) {
        ADD_FAILURE() << "cannot convert:" << failingTables(prompter, win, p.standard, edition, kind);
        continue;
      }
      EXPECT_NE(cells(f.book), metric) << "nothing was converted";
      ConvDataInWB(win, f.book, "I", "M", true, static_cast<std::int16_t>(kind));
      for (int trip = 2; trip <= 100; ++trip) {
        ConvDataInWB(win, f.book, "M", "I", true, static_cast<std::int16_t>(kind));
        ConvDataInWB(win, f.book, "I", "M", true, static_cast<std::int16_t>(kind));
      }
      const std::vector<Cell> back = cells(f.book);
      ASSERT_EQ(back.size(), metric.size());
      for (std::size_t i = 0; i < back.size(); ++i)
        if (back[i] != metric[i])
          ADD_FAILURE() << metric[i].where << ": " << text(metric[i].value) << " became " << text(back[i].value);
      for (const auto& [s, title] : f.titles) tablesSeen.insert(title);
    }
  }
  EXPECT_GE(tablesSeen.size(), fewestTables);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST(ShippedConversion, MetricProjectsComeBackFromImperialAHundredTimes) {
  roundTrips(0, {std::begin(kProjects), std::end(kProjects)}, 150);
}

TEST(ShippedConversion, InspectionEditionLists) {
  roundTrips(1, {{"G", 1}, {"C", 3}, {"U", 2}}, 100);
}

TEST(ShippedConversion, CableNetworkList) { roundTrips(2, {{"U", 1}}, 10); }

// Metric measures of whole imperial ones reach the imperial values themselves: 91.44 m is
// 300 x 0.3048 m, 25.4 mm one inch and 4.4482216152605 kN one kip, by the units' definitions.
TEST(ShippedConversion, MetricMeasuresOfWholeImperialOnesConvertExactly) {
  struct Case {
    const char* title;
    std::int32_t col;
    double metric, imperial;
  };
  const Case cases[] = {
      {"LATTICE PANEL GEOMETRY", 5, 91.44, 300},             // top elevation, m to ft
      {"LATTICE PANEL GEOMETRY", 6, 1.524, 5},               // face width, m to ft
      {"MATERIAL TYPES", 5, 76.2, 3},                        // section size, mm to in
      {"FACTORED LEG AND FACE SHEAR RESISTANCE", 3, 44.482216152605, 10},  // kN to kip
  };
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, 0);
  catalogue.SetUpAtOpening();
  frmPelmora win(prompter, catalogue);
  win.prjStandard = "G";
  win.PrjTowerType = 1;
  GetTblInfoLst(win, "G", 1, "M");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " column " + std::to_string(c.col));
    const auto t = std::find_if(win.TblInfoList.begin(), win.TblInfoList.end(),
                                [&](const TblInfo& i) { return i.Title == c.title && i.RepType == 0; });
    ASSERT_NE(t, win.TblInfoList.end());
    Workbook book;
    General::AddTblSheet(prompter, book, *t, 0, "G", 0, 0);
    const std::int32_t row = book.FixedRows() + 1;
    book.SetMaxRow(row + 1);
    book.SetNumberRC(row, c.col, c.metric);
    ConvDataInWB(win, book, "M", "I", true, 0);
    EXPECT_DOUBLE_EQ(book.NumberRC(row, c.col), c.imperial);
    ConvDataInWB(win, book, "I", "M", true, 0);
    EXPECT_EQ(book.NumberRC(row, c.col), c.metric);
  }
}

}  // namespace
