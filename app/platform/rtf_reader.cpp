/*
 * Turns RTF into paragraphs of runs carrying bold, italic and size, and takes input without the
 * RTF opening as plain text. LoadRtfFile fetches the bytes, ReadRtf chooses the way, and Reader
 * walks the input once, branching on braces, backslashes and text. Control words change the
 * current format, which an opening brace saves and the matching closing brace restores. Shown
 * characters all pass through text(), which drops those of skipped groups, and endParagraph()
 * moves the finished paragraph into the document.
 */
#include "rtf_reader.h"

#include "file_test.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>

#include "text_encoding.h"

// Each paragraph is followed by a line feed, the last one too. A \line inside a paragraph is also
// a line feed, so the two can't be told apart in the result.
std::string RichTextDocument::PlainText() const {
  std::string text;
  for (const RichTextParagraph& p : Paragraphs) {
    for (const RichTextRun& r : p.Runs) text += r.Text;
    text += '\n';
  }
  return text;
}

namespace RichText {

namespace {

// The state that a brace group scopes. Skip is part of it, so nested groups inherit it and the
// closing brace of the skipped group ends it.
struct CharFormat {
  bool Bold = false;
  bool Italic = false;
  // Sizes count half points: 24 is 12 points.
  int HalfPoints = 24;
  bool Skip = false;  // inside a destination whose text is not shown
  int UnicodeSkip = 1;
};

// Groups whose text is not part of the document.
constexpr std::string_view kSkippedDestinations[] = {
    "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf",
    "footer", "footerl", "footerr", "footerf", "listtable", "listoverridetable", "themedata", "datastore",
    "xmlnstbl", "generator", "rsidtbl", "latentstyles", "filetbl", "revtbl", "fldinst", "footnote",
    "mmathPr", "colorschememapping", "pgdsctbl", "template", "userprops", "private", "bkmkstart", "bkmkend"};

// Control words that stand for one character, as Windows-1252 bytes.
constexpr std::pair<std::string_view, char> kNamedCharacters[] = {
    {"emdash", '\x97'}, {"endash", '\x96'}, {"bullet", '\x95'},   {"lquote", '\x91'},
    {"rquote", '\x92'}, {"ldblquote", '\x93'}, {"rdblquote", '\x94'}};

// Holds only a view of the input, so the bytes must outlive it, and read() moves the document out,
// so one Reader serves one reading.
class Reader {
public:
  explicit Reader(std::string_view in) : in_(in) {}

  RichTextDocument read() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      if (c == '{') {
        openGroup();
      } else if (c == '}') {
        closeGroup();
      } else if (c == '\\') {
        controlSymbol();
      } else if (c != '\r' && c != '\n') {
        text(c);
      }
    }
    endParagraph(false);
    return std::move(doc_);
  }

private:
  void openGroup() {
    // Past the limit the format is no longer saved, but depth_ still counts, so closeGroup() knows
    // which braces have nothing to restore. A format change in such a group lasts until a saved
    // group closes.
    if (depth_ < kMaxGroupDepth) stack_.push_back(format_);
    ++depth_;
    groupStart_ = true;
  }

  void closeGroup() {
    if (depth_ == 0) return;  // a stray brace
    if (depth_ <= kMaxGroupDepth && !stack_.empty()) {
      format_ = stack_.back();
      stack_.pop_back();
    }
    --depth_;
    groupStart_ = false;
  }

  void controlSymbol() {
    // Taken before the flag is cleared: \* and the destination words count only as the first thing
    // in a group.
    const bool atGroupStart = groupStart_;
    groupStart_ = false;
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      switch (c) {
        case '\\':
        case '{':
        case '}':
          text(c);
          break;
        case '~':
          text('\xA0');
          break;
        case '_':
          text('-');
          break;
        case '*':
          // \* marks a destination that readers may ignore; here the whole group is skipped
          // whatever word follows.
          if (atGroupStart) format_.Skip = true;
          break;
        case '\'':
          hexByte();
          break;
        case '\r':
        case '\n':
          endParagraph(true);
          break;
        default:
          break;
      }
      return;
    }
    std::string word;
    // At most 32 letters are kept; the next loop passes over the rest, so that the parameter is
    // still found after an overlong word.
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])) && word.size() < 32)
      word += in_[pos_++];
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) ++pos_;
    bool hasParam = false, negative = false;
    int64_t param = 0;
    if (pos_ < in_.size() && in_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
      hasParam = true;
      // The cap is applied at each digit, so a long digit string can't overflow, and the result
      // fits the int it is cast to.
      param = std::min<int64_t>(param * 10 + (in_[pos_++] - '0'), 1 << 30);
    }
    if (negative) param = -param;
    // One space after a control word is its delimiter, not text: "\b  x" shows " x".
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    controlWord(word, hasParam, static_cast<int>(param), atGroupStart);
  }

  void controlWord(const std::string& word, bool hasParam, int param, bool atGroupStart) {
    if (atGroupStart &&
        std::find(std::begin(kSkippedDestinations), std::end(kSkippedDestinations), word) !=
            std::end(kSkippedDestinations)) {
      format_.Skip = true;
      return;
    }
    // "\b" and "\b1" switch on, "\b0" switches off.
    const bool on = !hasParam || param != 0;
    if (word == "par" || word == "row") {
      endParagraph(true);
    } else if (word == "line") {
      text('\n');
    } else if (word == "tab" || word == "cell") {
      text('\t');
    } else if (word == "b") {
      format_.Bold = on;
    } else if (word == "i") {
      format_.Italic = on;
    } else if (word == "fs") {
      format_.HalfPoints = hasParam ? std::clamp(param, 2, 3276) : 24;
    } else if (word == "plain") {
      format_.Bold = format_.Italic = false;
      format_.HalfPoints = 24;
    } else if (word == "uc") {
      format_.UnicodeSkip = std::clamp(param, 0, 16);
    } else if (word == "u") {
      unicode(param);
    } else if (word == "bin") {
      // The raw bytes after \bin may contain braces and backslashes, so they are jumped over
      // unparsed. The count is held to what is left, which keeps pos_ within the input.
      pos_ += std::min<size_t>(static_cast<size_t>(std::max(param, 0)), in_.size() - pos_);
    } else {
      for (const auto& [name, byte] : kNamedCharacters)
        if (word == name) text(byte);
    }
  }

  // Takes up to two digits: "e9" gives 14 * 16 + 9 = 233. Without a digit no character is added.
  void hexByte() {
    int value = 0, digits = 0;
    while (digits < 2 && pos_ < in_.size() && std::isxdigit(static_cast<unsigned char>(in_[pos_]))) {
      const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(in_[pos_++])));
      value = value * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
      ++digits;
    }
    if (digits > 0) text(static_cast<char>(value));
  }

  // \uN: the character, then the fallback characters of \uc are skipped.
  void unicode(int param) {
    // RTF writes the number as signed 16-bit, so values from 32768 up arrive negative: -3844
    // stands for 61692.
    const auto codePoint = static_cast<char32_t>(param < 0 ? param + 65536 : param);
    text(TextEncoding::ToCp1252(codePoint));
    for (int skipped = 0; skipped < format_.UnicodeSkip && pos_ < in_.size();) {
      const char c = in_[pos_];
      if (c == '{' || c == '}') break;
      if (c == '\\' && pos_ + 1 < in_.size() && in_[pos_ + 1] == '\'') {
        // An escaped byte such as \'96 is four characters long but counts as one fallback
        // character. Any other backslash, or a brace, ends the skipping early.
        pos_ = std::min(in_.size(), pos_ + 4);
      } else if (c == '\\') {
        break;
      } else {
        ++pos_;
      }
      ++skipped;
    }
  }

  void text(char c) {
    groupStart_ = false;
    if (format_.Skip) return;
    std::vector<RichTextRun>& runs = paragraph_.Runs;
    // A run starts only when a character arrives in a different format, so switching bold on and
    // off with no text between leaves no empty run.
    if (runs.empty() || runs.back().Bold != format_.Bold || runs.back().Italic != format_.Italic ||
        runs.back().HalfPoints != format_.HalfPoints)
      runs.push_back(RichTextRun{.Text = {}, .Bold = format_.Bold, .Italic = format_.Italic,
                                 .HalfPoints = format_.HalfPoints});
    runs.back().Text += c;
  }

  // A paragraph mark ends the paragraph even when empty; the end of the input keeps only a
  // paragraph that holds text.
  void endParagraph(bool mark) {
    // A \par inside a skipped group must not split the paragraph around it.
    if (format_.Skip) return;
    if (!mark && paragraph_.Runs.empty()) return;
    doc_.Paragraphs.push_back(std::move(paragraph_));
    paragraph_ = {};
  }

  std::string_view in_;
  size_t pos_ = 0;
  // Counts open groups, including those too deep to be saved, so it can exceed the size of stack_.
  int depth_ = 0;
  bool groupStart_ = false;
  CharFormat format_;
  std::vector<CharFormat> stack_;
  RichTextParagraph paragraph_;
  RichTextDocument doc_;
};

// "\r\n", a lone "\r" and a lone "\n" each end one paragraph: "a\r\n\r\nb" gives three, the middle
// one without runs.
RichTextDocument plainText(std::string_view bytes) {
  RichTextDocument doc;
  RichTextParagraph paragraph;
  auto end = [&] {
    doc.Paragraphs.push_back(std::move(paragraph));
    paragraph = {};
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      end();
      continue;
    }
    if (paragraph.Runs.empty()) paragraph.Runs.emplace_back();
    paragraph.Runs.back().Text += c;
  }
  // Keeps a last line that has no break; a text ending in a break gets no extra empty paragraph.
  if (!paragraph.Runs.empty()) end();
  return doc;
}

}  // namespace

RichTextDocument ReadRtf(std::string_view bytes) {
  size_t start = 0;
  while (start < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[start]))) ++start;
  // Leading white space is passed over only for this test; plain text keeps it.
  if (bytes.substr(start, 5) != "{\\rtf") return plainText(bytes);
  return Reader(bytes.substr(start)).read();
}

bool LoadRtfFile(const std::string& path, RichTextDocument& document) {
  document = {};
  std::error_code ec;
  const auto size = std::filesystem::file_size(platform::ToPath(path), ec);
  // The size is checked before the buffer is allocated, so an oversized file costs no memory. The
  // document is already emptied by then.
  if (ec || size > kMaxFileBytes) return false;
  std::ifstream in(platform::ToPath(path), std::ios::binary);

  if (!in) return false;
  std::string bytes(static_cast<size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The file may have shrunk since its size was taken; cutting to the count read keeps zero bytes
  // out of the text.
  bytes.resize(static_cast<size_t>(in.gcount()));
  document = ReadRtf(bytes);
  return true;
}

}  // namespace RichText
