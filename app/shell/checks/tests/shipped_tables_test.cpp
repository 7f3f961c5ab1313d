// The data check over projects made from the catalogue built over the shipped table headers: every
// table of every kind of project, empty, passes; one value out of its range in each table is
// reported at its cell.
#include "build_paths.h"
#include "data_check.h"

#include "check_error_logs.h"
#include "check_fixture.h"
#include "program_catalogue.h"
#include "scripted_table_host.h"
#include "sheet_names.h"
#include "table_lists.h"
#include "table_sheet.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>

namespace {

// The standard and tower type together pick the project's table list from the catalogue.
struct Kind {
  const char* standard;
  std::int16_t tower;
};
constexpr Kind kKinds[] = {{"G", 1}, {"H", 2}, {"U", 3}, {"C18", 3}, {"C", 1}, {"A", 2}, {"A1170", 2}, {"I", 1}};

// A project of the kind with one load case, its tables as the catalogue makes them.
struct ShippedProject {
  ScriptedPrompter prompter;
  // Declaration order matters here: win takes the prompter and catalogue, host takes grid, and
  // context takes host, services and the workspace path, so each must come after what it uses.
  ProgramCatalogue catalogue{prompter, PROGRAM_DATA_DIR, 0};
  frmPelmora win{prompter, catalogue};
  FakeServices services;
  Workbook* grid = &win.bvGenTbls;
  ScriptedTableHost host{grid};
  TempFolder workspace;
  DataCheckContext context{host, services, {}, workspace.str()};

  explicit ShippedProject(const Kind& kind) {
    catalogue.SetUpInputTableInfo();
    win.prjStandard = kind.standard;
    win.prjUnits = "M";
    win.PrjTowerType = kind.tower;
    win.PrjWorkspace = workspace.str();
    win.prjName = "Shipped";
    win.SetTblNames(kind.standard, kind.tower, "M");
    win.TblInfoList = catalogue.List(BaseTblInfoListName(0, kind.standard, kind.tower, false));
    Workbook& lc = win.bvLCTbls.emplace_back();
    win.PrjNOfLC = 1;
    // The flag stays set once WIND LOADING is met, so that table and those listed after it go into
    // the load case's workbook. The split therefore rests on the order of the list.
    bool loadCaseTables = false;
    for (const auto& info : win.TblInfoList) {
      loadCaseTables = loadCaseTables || info.Title == "WIND LOADING";
      if (loadCaseTables) General::AddTblSheet(prompter, lc, info, 1, kind.standard, 0, 0);
    }
  }
  bool check(bool showMsgs) { return CheckAllTbls(win, context, true, showMsgs, true, false); }

  // Reads the binary error log back as (load case, sheet, row, column). The title is skipped and a
  // partial record at the end is ignored. Each record is copied out with memcpy because its bytes
  // need not be aligned in the string.
  std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> records() const {
    const std::string bytes = ReadBytes(CheckLogFiles(context.EditionDir).Binary);
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> out;
    for (std::size_t at = kErrLogTitleSize; at + sizeof(ErrLogRecord) <= bytes.size(); at += sizeof(ErrLogRecord)) {
      ErrLogRecord r;
      std::memcpy(&r, bytes.data() + at, sizeof r);
      out.emplace(r.LoadCase, r.Sheet, r.Row, r.Col);
    }
    return out;
  }
};

TEST(ShippedTables, EmptyProjectsOfEveryKindPass) {
  for (const auto& kind : kKinds) {
    SCOPED_TRACE(std::string(kind.standard) + " " + std::to_string(kind.tower));
    ShippedProject p(kind);
    // The sheet counts guard against a hollow pass, since a project without tables would have
    // nothing to report.
    ASSERT_GT(p.win.bvGenTbls.NumSheets(), 20);
    ASSERT_GT(p.win.bvLCTbls[0].NumSheets(), 2);
    EXPECT_TRUE(p.check(false));
    EXPECT_TRUE(p.prompter.prompts().empty()) << p.prompter.texts().front();
  }
}

TEST(ShippedTables, AValueOutOfRangeIsReportedAtItsCell) {
  for (const auto& kind : kKinds) {
    SCOPED_TRACE(std::string(kind.standard) + " " + std::to_string(kind.tower));
    ShippedProject p(kind);
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> wrong;
    // Writes one number above its limit into each suitable sheet and notes where it should be
    // reported. Load case 0 stands for the project-wide workbook. Protected sheets, sheets without
    // table info and the two kinds of guy table named below are passed over.
    auto spoil = [&](Workbook& book, std::int32_t loadCase) {
      for (std::int32_t s = 2; s <= book.NumSheets(); ++s) {
        book.SetSheet(s);
        if (book.EnableProtection()) continue;
        const std::string title = General::GetTitleFromSheetName(book.SheetName(s));
        const TblInfo* info = nullptr;
        for (const auto& i : p.win.TblInfoList)
          if (i.Title == title) info = &i;
        if (!info || title.rfind("GUY TENSION(", 0) == 0 || title == "GUY GEOMETRY CALCULATED") continue;
        for (std::int16_t c = 1; c <= info->NumCols; ++c) {
          // Columns count from 1 but the limits and kinds from 0, so column 1 reads element 0.
          // Text columns and columns whose upper limit is not a number cannot be spoiled this way.
          const auto& up = info->UpLimits.at(static_cast<std::size_t>(c - 1));
          if (info->ColKinds.at(static_cast<std::size_t>(c - 1)) == kTextCol || !std::holds_alternative<double>(up))
            continue;
          const double high = std::get<double>(up);
          // A column with a larger limit is passed over and the next one tried. A limit of 360,
          // for example, is accepted and puts 361 into the first row below the fixed ones.
          if (high > 30000) continue;
          const std::int32_t row = book.FixedRows() + 1;
          book.SetNumberRC(row, c, high + 1);
          wrong.emplace(loadCase, s, row, c);
          // One wrong value per table is enough, so the remaining columns stay empty.
          break;
        }
      }
    };
    spoil(p.win.bvGenTbls, 0);
    spoil(p.win.bvLCTbls[0], 1);
    ASSERT_GT(wrong.size(), 10u);
    EXPECT_FALSE(p.check(true));
    const auto got = p.records();
    // Asks only that the spoiled cells are among the records; further records do not fail the
    // test.
    for (const auto& [lc, sheet, row, col] : wrong)
      EXPECT_TRUE(got.count({lc, sheet, row, col})) << lc << " " << sheet << " " << row << " " << col;
  }
}

}  // namespace
