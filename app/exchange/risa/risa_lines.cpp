#include "risa_lines.h"

#include "prompter.h"
#include "standard_error.h"
#include "text_helpers.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace modReadRisaInput {

namespace {

std::string readInput(const std::filesystem::path& input) {
  std::ifstream source(input, std::ios::binary);
  if (!source) throw VB::Error(53);
  return {std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
}

// Every line end, CR LF, CR alone or LF alone, becomes CR LF.
std::string withCrLf(const std::string& bytes) {
  std::string copy;
  copy.reserve(bytes.size() + bytes.size() / 16);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') {
      copy += c;
      continue;
    }
    copy += "\r\n";
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
  }
  if (!copy.empty() && !copy.ends_with("\r\n")) copy += "\r\n";
  return copy;
}

}  // namespace

WorkCopy::WorkCopy(const std::filesystem::path& input)
    : file_(std::filesystem::temp_directory_path(), "risa-input-XXXXXX") {
  const std::string copy = withCrLf(readInput(input));
  std::ofstream out(file_.path(), std::ios::binary | std::ios::trunc);
  out << copy;
  out.close();
  in_.open(file_.path(), std::ios::binary);
  if (!out || !in_) throw VB::Error(75);
}

WorkCopy::~WorkCopy() { in_.close(); }

void WorkCopy::rewind() {
  in_.clear();
  in_.seekg(0);
}

std::optional<std::string> WorkCopy::readLine() {
  std::string line;
  if (!std::getline(in_, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string WorkCopy::nextLine() {
  std::optional<std::string> line = readLine();
  if (!line) throw VB::Error(62);
  return *line;
}

bool WorkCopy::atEnd() { return in_.peek() == std::ifstream::traits_type::eof(); }

std::streampos WorkCopy::position() {
  in_.clear();
  return in_.tellg();
}

void WorkCopy::seek(std::streampos at) {
  in_.clear();
  in_.seekg(at);
}

std::optional<WorkCopy> CopyFile(Prompter& prompter, const std::filesystem::path& input) {
  try {
    return std::optional<WorkCopy>(std::in_place, input);
  } catch (const std::exception& e) {
    prompter.tell(StandardErrorText(ErrorOf(e), "CopyFile", CodeUnit::Module, "modReadRisaInput"));
    return std::nullopt;
  }
}

RisaValue GetValueAfterEqual(std::string_view line) {
  const int16_t p = FindSubstringPos(line, "=");
  const std::string rest(line.substr(static_cast<size_t>(p)));
  // Decimal numbers only: a value such as "&H10" is a name, not a hexadecimal number.
  if (rest.find('&') == std::string::npos && VB::IsNumeric(rest)) return VB::CDbl(rest);
  return rest;
}

std::string AsText(const RisaValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return VB::CStr(*number);
  return std::get<std::string>(value);
}

double AsNumber(const RisaValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  throw VB::Error(13);
}

int16_t AsInteger(const RisaValue& value) { return VB::CInt(AsNumber(value)); }

int16_t FindSubstringPos(std::string_view text, std::string_view sought) {
  const size_t at = text.find(sought);
  return at == std::string_view::npos ? int16_t{0} : static_cast<int16_t>(at + 1);
}

double RoundUpToInteger(double value) { return std::ceil(value); }

bool MatchKey(const std::vector<SectionKey>& keys, const std::string& line) {
  for (const SectionKey& key : keys)
    if (line.find(key.key) != std::string::npos) {
      key.handle(line);
      return true;
    }
  return false;
}

void ReadRecordLines(WorkCopy& file, std::string& current, std::string_view linePrefix,
                     std::string_view nextOpening, const std::vector<SectionKey>& keys) {
  while (current.starts_with(linePrefix) && !current.starts_with(nextOpening)) {
    std::optional<std::string> next = file.readLine();
    if (!next) return;
    current = std::move(*next);
    MatchKey(keys, current);
  }
}

int16_t RecordCount(const std::string& line) {
  std::vector<std::string> pieces;
  General::SplitString(line, "=", pieces, true);
  return pieces.size() > 1 && VB::IsNumeric(pieces[1]) ? VB::CInt(VB::CDbl(pieces[1])) : int16_t{0};
}

int16_t ReadRecordCount(WorkCopy& file, std::string& current, std::string_view countKey) {
  while (!current.starts_with(countKey)) {
    std::optional<std::string> next = file.readLine();
    if (!next) break;
    current = std::move(*next);
  }
  return RecordCount(current);
}

bool ReadNumberedRecord(WorkCopy& file, std::string& current, std::string_view opening, int16_t number,
                        const std::vector<SectionKey>& keys) {
  const std::string next = std::string(opening) + std::to_string(number + 1);
  while (!current.starts_with(next)) {
    std::optional<std::string> line = file.readLine();
    if (!line) return false;
    current = std::move(*line);
    MatchKey(keys, current);
  }
  return true;
}

void ReadKeyedLines(WorkCopy& file, const std::vector<SectionKey>& keys, std::string_view stopKey,
                    std::string_view failureMessage, std::string& importErrors) {
  while (auto line = file.readLine()) {
    try {
      MatchKey(keys, *line);
    } catch (const std::exception&) {
      if (failureMessage.empty()) throw;
      importErrors += std::string(failureMessage) + *line + "\r\n";
      return;
    }
    if (!stopKey.empty() && line->find(stopKey) != std::string::npos) return;
  }
}

}  // namespace modReadRisaInput
