#include "workspace_list.h"

#include "file_system.h"
#include "vb_rules.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace MRegistry {

namespace {

// List input over the whole file: fields end at a comma or a line end; blanks before a field are
// skipped; a quoted field ends at its closing quote, and what follows it up to the delimiter is
// dropped.
class ListInput {
public:
  explicit ListInput(std::string text) : text_(std::move(text)) {}

  // True when only blanks and line ends are left.
  bool AtEnd() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    return pos_ >= text_.size();
  }

  // The next field; nothing past the end of the text.
  std::optional<std::string> Field() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return std::nullopt;
    std::string field;
    if (text_[pos_] == '"') {
      const std::size_t close = text_.find('"', pos_ + 1);
      const std::size_t end = close == std::string::npos ? text_.size() : close;
      field = text_.substr(pos_ + 1, end - pos_ - 1);
      pos_ = close == std::string::npos ? text_.size() : close + 1;
      while (pos_ < text_.size() && !isDelimiter(text_[pos_])) ++pos_;
    } else {
      const std::size_t start = pos_;
      while (pos_ < text_.size() && !isDelimiter(text_[pos_])) ++pos_;
      field = VB::RTrim(std::string_view(text_).substr(start, pos_ - start));
    }
    skipDelimiter();
    return field;
  }

private:
  static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  static bool isDelimiter(char c) { return c == ',' || c == '\r' || c == '\n'; }
  void skipDelimiter() {
    if (pos_ >= text_.size()) return;
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }

  std::string text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::int32_t LoadWorkSpaceList(std::string_view EditionDir, std::vector<std::string>& list,
                               std::int32_t& selected) {
  selected = -1;
  std::ifstream file(platform::ToPath(EditionDir) / "WorkSPLst.txt", std::ios::binary);
  if (!file) return 0;
  ListInput input{std::string(std::istreambuf_iterator<char>(file), {})};
  if (file.bad()) return 0;
  list.clear();
  std::int32_t count = 0;
  while (!input.AtEnd()) {
    const auto folder = input.Field();
    const auto flagText = input.Field();
    if (!folder || !flagText) return 0;
    std::int32_t flag = 0;
    try {
      if (!flagText->empty()) flag = VB::CLng(VB::CDbl(*flagText));
    } catch (const VB::Error&) {
      return 0;
    }
    if (flag > 0) selected = count;
    list.push_back(*folder);
    ++count;
  }
  return count;
}

}  // namespace MRegistry
