// A project window for the data check: the cell-check fixture's tables and services, a host with
// a scripted wait dialog, and a workspace folder of its own for the check logs.
#pragma once

#include "check_error_logs.h"
#include "check_fixture.h"
#include "data_check.h"
#include "scripted_table_host.h"
#include "temp_folder.h"

#include <cstring>
#include <vector>

// Rows of LATTICE PANEL GEOMETRY from (bottom, top) pairs in columns 4 and 5.
inline Rows panels(std::initializer_list<std::pair<const char*, const char*>> regions) {
  Rows rows;
  for (const auto& [b, t] : regions) rows.push_back({"X", "1", "1", b, t});
  return rows;
}

struct DataCheckFixture : CheckFixture {
  Workbook* commentGrid = &win.bvGenTbls;
  ScriptedTableHost host{commentGrid};
  TempFolder workspace;
  DataCheckContext context{host, services, {}, workspace.str()};

  // A table sheet as the cell-check fixture makes it, with a second heading row, so that the status
  // cell (row 2) lies outside the data rows as in the program's tables.
  std::int32_t table(Workbook& book, std::string_view name, const Rows& rows, std::int32_t cols = 12) {
    Rows withUnits{{"units"}};
    withUnits.insert(withUnits.end(), rows.begin(), rows.end());
    const std::int32_t sheet = CheckFixture::table(book, name, withUnits, cols);
    book.SetFixedRows(2);
    return sheet;
  }
  std::int32_t table(std::string_view name, const Rows& rows, std::int32_t cols = 12) {
    return table(win.bvGenTbls, name, rows, cols);
  }

  DataCheckFixture() {
    win.PrjWorkspace = workspace.str();
    win.prjName = "Tower";
    win.txtPrjTitle = "Site";
    win.PrjTowerType = 2;
  }

  // A record whose number columns take 0 to 100.
  static TblInfo bounded(std::string_view title, std::int16_t cols) {
    TblInfo info = record(title, cols, std::vector<std::int16_t>(static_cast<std::size_t>(cols), kRealCol));
    for (std::size_t c = 0; c < info.LowLimits.size(); ++c) {
      info.LowLimits[c] = 0.0;
      info.UpLimits[c] = 100.0;
    }
    return info;
  }

  // A load case's workbook with its WIND LOADING (exposure type in column 6) and a sheet 1.
  Workbook& loadCase(double exposureType = 1, double ice = 0) {
    Workbook& lc = win.bvLCTbls.emplace_back();
    const auto n = static_cast<int>(win.bvLCTbls.size());
    win.PrjNOfLC = static_cast<std::int16_t>(n);
    table(lc, "LOAD_C" + std::to_string(n) + "*SETTINGS", {});
    table(lc, "LOAD_C" + std::to_string(n) + "*WIND LOADING",
          {{"0", "90", "0", std::to_string(ice), "0", std::to_string(exposureType)}});
    return lc;
  }

  bool check(bool showMsgs) { return CheckAllTbls(win, context, true, showMsgs, true, false); }

  struct Record {
    std::int32_t LoadCase, Sheet, Row, Col;
    std::string Message;
  };
  // The records of the binary log; none when there is no log.
  std::vector<Record> records() const {
    const std::string bytes = ReadBytes(CheckLogFiles(context.EditionDir).Binary);
    std::vector<Record> out;
    for (std::size_t at = kErrLogTitleSize; at + sizeof(ErrLogRecord) <= bytes.size(); at += sizeof(ErrLogRecord)) {
      ErrLogRecord r;
      std::memcpy(&r, bytes.data() + at, sizeof r);
      std::string msg(r.Message, kErrLogMessageSize);
      msg.erase(msg.find_last_not_of(' ') + 1);
      out.push_back({r.LoadCase, r.Sheet, r.Row, r.Col, msg});
    }
    return out;
  }
  std::string textLog() const { return ReadBytes(CheckLogFiles(context.EditionDir).Text); }
  bool logsExist() const {
    return std::filesystem::exists(CheckLogFiles(context.EditionDir).Text) || std::filesystem::exists(CheckLogFiles(context.EditionDir).Binary);
  }
  // The numbers of a column's data rows.
  static std::vector<double> column(const Workbook& book, std::int32_t sheet, std::int32_t col) {
    std::vector<double> out;
    Workbook probe;
    probe.Attach(book.Handle());
    probe.SetSheet(sheet);
    for (std::int32_t r = probe.FixedRows() + 1; r <= probe.MaxRow(); ++r) out.push_back(probe.NumberSRC(sheet, r, col));
    return out;
  }
};
