#include "check_error_logs.h"

#include "file_test.h"
#include "pelmora.h"
#include "project_names.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <array>
#include <system_error>

namespace {

void CheckWritten(const std::ostream& log) {
  if (!log) throw VB::Error(57);
}

void PutInt32(std::string& out, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((u >> shift) & 0xFF));
}

void RemoveIfPresent(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

}  // namespace

CheckLogPaths CheckLogFiles(const std::string& EditionDir) {
  if (VB::Trim(EditionDir).empty()) throw VB::Error(76);
  const std::filesystem::path folder = platform::ToPath(EditionDir);
  return {folder / kErrTxtLogName, folder / kErrBinLogName};
}

std::string PadOrCut(std::string_view text, std::size_t size) {
  std::string out(text.substr(0, size));
  out.resize(size, ' ');
  return out;
}

std::string LoadCaseText(std::int16_t loadCase) {
  return "Load Case: " + General::GetColumnLetters(loadCase);
}

std::string ShortDateText(const LocalTime& t) {
  return std::to_string(t.month) + "/" + std::to_string(t.day) + "/" + std::to_string(t.year);
}

void WriteErrTxtLog(std::ostream& log, std::string_view LCText, std::string_view TblText,
                    std::string_view RowText, std::string_view ColText, std::string_view Msg) {
  std::string block = " ";
  block += kCrLf;
  if (!VB::Trim(LCText).empty()) {
    block += LCText;
    block += kCrLf;
  }
  block += TblText;
  block += RowText;
  block += ColText;
  block += kCrLf;
  block += Msg;
  block += kCrLf;
  log.write(block.data(), static_cast<std::streamsize>(block.size()));
  CheckWritten(log);
}

void WriteErrBinLog(std::ostream& log, std::int32_t LoadCase, std::int32_t Sheet, std::int32_t Row,
                    std::int32_t Col, std::string_view Msg) {
  std::string record;
  record.reserve(sizeof(ErrLogRecord));
  for (const std::int32_t v : {LoadCase, Sheet, Row, Col}) PutInt32(record, v);
  record += PadOrCut(Msg, kErrLogMessageSize);
  log.seekp(0, std::ios::end);
  log.write(record.data(), static_cast<std::streamsize>(record.size()));
  CheckWritten(log);
}

void CheckErrorLogs::Start(const std::string& EditionDir, const frmPelmora& win, bool ShowMsgs,
                           const Clock& clock) {
  Close();
  const CheckLogPaths paths = CheckLogFiles(EditionDir);
  RemoveIfPresent(paths.Text);
  RemoveIfPresent(paths.Binary);
  if (!ShowMsgs) return;

  txt_.open(paths.Text, std::ios::binary | std::ios::trunc);
  bin_.open(paths.Binary, std::ios::binary | std::ios::trunc);
  if (!txt_.is_open() || !bin_.is_open()) {
    Close();
    throw VB::Error(75);
  }
  const std::string header = ShortDateText(clock.now()) + std::string(kCrLf) + "Project: " +
                             win.prjName + std::string(kCrLf) + "Title: " + win.txtPrjTitle +
                             std::string(kCrLf);
  txt_.write(header.data(), static_cast<std::streamsize>(header.size()));
  const std::string title = PadOrCut(win.txtPrjTitle, kErrLogTitleSize);
  bin_.write(title.data(), static_cast<std::streamsize>(title.size()));
  if (!txt_ || !bin_) {
    Close();
    throw VB::Error(57);
  }
}

void CheckErrorLogs::WriteErrTxtLog(std::string_view LCText, std::string_view TblText,
                                    std::string_view RowText, std::string_view ColText,
                                    std::string_view Msg) {
  if (txt_.is_open()) ::WriteErrTxtLog(txt_, LCText, TblText, RowText, ColText, Msg);
}

void CheckErrorLogs::WriteErrBinLog(std::int32_t LoadCase, std::int32_t Sheet, std::int32_t Row,
                                    std::int32_t Col, std::string_view Msg) {
  if (bin_.is_open()) ::WriteErrBinLog(bin_, LoadCase, Sheet, Row, Col, Msg);
}

void CheckErrorLogs::Close() {
  if (txt_.is_open()) txt_.close();
  if (bin_.is_open()) bin_.close();
}
