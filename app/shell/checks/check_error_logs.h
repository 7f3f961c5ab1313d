// The two logs of a data check: the text log "KRXERR.LOG" for people and the binary log
// "KRXBINERR.LOG" that the error strip reads back. Both the input-table check and the inspection
// check write them through the writers here, so the formats are fixed in this one place.
//
// There is one pair per edition folder, shared by every open project window: each check replaces
// the pair, and the error strip names the project it belongs to.
#pragma once

#include "expression_evaluator.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

class frmPelmora;

inline constexpr std::string_view kErrTxtLogName = "KRXERR.LOG";
inline constexpr std::string_view kErrBinLogName = "KRXBINERR.LOG";

// Sizes of the binary log: the title, and one record per error after it.
inline constexpr std::size_t kErrLogTitleSize = 80;
inline constexpr std::size_t kErrLogMessageSize = 160;

#pragma pack(push, 1)
struct ErrLogRecord {
  std::int32_t LoadCase;  // 0 for a project-wide table
  std::int32_t Sheet;     // sheet of the table in its workbook
  std::int32_t Row;       // sheet row, heading rows included; 0 for the table as a whole
  std::int32_t Col;       // 1-based; 0 for the table as a whole
  char Message[kErrLogMessageSize];  // blank-padded, cut at 160
};
#pragma pack(pop)
static_assert(sizeof(ErrLogRecord) == 176);

struct CheckLogPaths {
  std::filesystem::path Text;
  std::filesystem::path Binary;
};

// The pair in the edition folder; no edition folder is error 76 (path not found).
CheckLogPaths CheckLogFiles(const std::string& EditionDir);

// The text of an 80-byte title or a 160-byte message: padded with blanks, cut at the size.
std::string PadOrCut(std::string_view text, std::size_t size);

// "Load Case: " and the letters of the load case (1 is A, 27 is AA).
std::string LoadCaseText(std::int16_t loadCase);

// One error block of the text log: a line of one blank, the load-case line unless its text is
// blank after trimming, the table, row and column texts run together on one line, the message.
// Every line ends with CR LF. A failed write is error 57 (device I/O error).
void WriteErrTxtLog(std::ostream& log, std::string_view LCText, std::string_view TblText,
                    std::string_view RowText, std::string_view ColText, std::string_view Msg);

// Appends one 176-byte record (four little-endian 32-bit integers, the message padded or cut to
// 160) at the end of the binary log. A failed write is error 57.
void WriteErrBinLog(std::ostream& log, std::int32_t LoadCase, std::int32_t Sheet, std::int32_t Row,
                    std::int32_t Col, std::string_view Msg);

// The logs of one check of one project window.
class CheckErrorLogs {
public:
  CheckErrorLogs() = default;
  CheckErrorLogs(const CheckErrorLogs&) = delete;
  CheckErrorLogs& operator=(const CheckErrorLogs&) = delete;
  ~CheckErrorLogs() { Close(); }

  // What every check does first: both logs of the edition folder are deleted. Only when the check reports
  // (ShowMsgs), the text log is created with its three header lines (date, "Project: " + caption,
  // "Title: " + project title) and the binary log with the 80-byte title. A log that cannot be
  // created is error 75 (path/file access error) and leaves both closed.
  void Start(const std::string& EditionDir, const frmPelmora& win, bool ShowMsgs,
             const Clock& clock = SystemClock{});

  // True while the logs are open, that is in a reporting check.
  bool IsOpen() const { return txt_.is_open(); }

  // One error as the check found it: the text block first, then the binary record. Nothing when
  // the logs are not open (a silent check).
  void WriteErrTxtLog(std::string_view LCText, std::string_view TblText, std::string_view RowText,
                      std::string_view ColText, std::string_view Msg);
  void WriteErrBinLog(std::int32_t LoadCase, std::int32_t Sheet, std::int32_t Row, std::int32_t Col,
                      std::string_view Msg);

  // Closes both; closing logs that were never opened does nothing.
  void Close();

private:
  std::ofstream txt_;
  std::ofstream bin_;
};

// The date line of the text log: the short date month/day/year ("12/7/2026").
std::string ShortDateText(const LocalTime& t);
