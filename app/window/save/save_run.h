// What every table writer of one save shares: the project window, the save's flags, the wait
// dialog with its progress step and the project XML of a project save. Writers also raise their
// failures through the one error type here, which the save driver catches.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class frmPelmora;
class dlgWait;

namespace save {

class SaveXml;

struct SaveRun {
  frmPelmora& win;
  // A project save: ignored rows written and marked, comments kept, azimuths as entered, rows go
  // to the project XML. Clear for a loading file of the outside programs.
  bool WriteComm = true;
  // Rows that the library's range checks refuse are passed over (a project save checks nothing).
  // Codes other than range-check codes fail the save whatever this says: they mean a broken file.
  bool WriteError = true;
  bool ShowProgress = false;
  dlgWait* wait = nullptr;
  std::int32_t progressStep = 1;
  SaveXml* xml = nullptr;  // null: no project XML upkeep in this save
  std::string programFolder{};  // the program's data files (the plan bracing configurations)
  // The user's data folder and antenna and mount databases: the entries that the antennas and
  // mounts of a loading file name.
  std::string UserAppDir{}, UserAntennaDBDir{}, UserAntMountDBDir{};

  void Step() const;  // advances the progress bar by the step when ShowProgress is set
};

// A failure that ends a save. Number 666 is a refused row: source is its position among the
// table's data rows and code the library's answer; any other number is a run-time error of the
// writer (source empty). The description is the table title where the writer knows it.
class WriterError : public std::runtime_error {
public:
  WriterError(std::int32_t number, std::string source, std::string description, std::int32_t code = 0,
              std::string table = {});
  std::int32_t number() const { return number_; }
  const std::string& source() const { return source_; }
  const std::string& description() const { return description_; }
  std::int32_t code() const { return code_; }
  // The sheet being written (a load-case table's "LOAD_C" + n + "*" + title), for the message.
  const std::string& table() const { return table_; }

private:
  std::int32_t number_;
  std::string source_;
  std::string description_;
  std::int32_t code_;
  std::string table_;
};

inline constexpr std::int32_t kRowError = 666;

// True for the codes with which the library's value checks refuse a row: a field out of its
// header limits (-(99 + n), n from 2; -100 is the construction failure it shares with field 1,
// and a save never checks field 1 apart from it), limits unreadable (-35) and a table missing from
// the header file (-48). Only these may be passed over with WriteError.
bool IsRangeCheckCode(std::int32_t code);

}  // namespace save
