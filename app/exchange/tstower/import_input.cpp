#include "import_input.h"

#include "text_helpers.h"
#include "vb_rules.h"

#include <fstream>
#include <iterator>

namespace modImportTsTowerFile {

TsTowerInput::TsTowerInput(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines_.emplace_back(text.substr(start));
      break;
    }
    lines_.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

TsTowerInput TsTowerInput::FromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw VB::Error(53);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw VB::Error(53);
  return TsTowerInput(bytes);
}

void TsTowerInput::rewind() {
  next_ = 0;
  current_.clear();
}

const std::string& TsTowerInput::nextLine() {
  if (atEnd()) throw VB::Error(62);
  current_ = lines_[next_++];
  return current_;
}

void TsTowerInput::findSection(std::string_view head) {
  while (!VB::UCase(current_).starts_with(head)) nextLine();
}

std::optional<std::int16_t> ReadCountLine(TsTowerInput& file) {
  const std::string count = FileFunctions::CleanString(file.nextLine(), false);
  if (!VB::IsNumeric(count)) return std::nullopt;
  return Whole(VB::CDbl(count));
}

std::vector<std::string> SplitRecord(std::string_view line) {
  std::vector<std::string> fields;
  General::SplitString(line, "`", fields, true);
  return fields;
}

const std::string& Field(const std::vector<std::string>& fields, std::size_t i) {
  if (i >= fields.size()) throw VB::Error(9);
  return fields[i];
}

double LeadingNumber(std::string_view field) { return VB::Val(field); }

double StrictNumber(std::string_view field) { return VB::CDbl(field); }

std::int16_t Whole(double value) { return VB::CInt(value); }

float TablesOrientation(double fileAngle) {
  auto o = static_cast<float>(fileAngle - 90);
  if (o < 0) o += 360;
  return o;
}

void AppendParseError(std::string& errors, std::string_view message, std::string_view line) {
  errors += message;
  errors += line;
  errors += "\r\n";
}

}  // namespace modImportTsTowerFile
