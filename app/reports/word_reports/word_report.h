// The report document builder: one document at a time, created under its file, filled by
// appending at its end (headings, paragraphs, tables, warnings, page breaks) and saved as an
// Office Open XML package that LibreOffice Writer and Word open. Every operation answers 0 or -1;
// before a document exists each one answers -1 and does nothing.
#pragma once

#include "program_version.h"
#include "report_date.h"
#include "report_logo.h"
#include "report_table_text.h"
#include "word_document.h"
#include "word_package.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Prompter;

namespace modWordAutomation {

struct ReportSetting {
  std::string UserAppDir;  // where the stored logos lie
  std::string AppTitle;    // the header's program line
  ProgramVersion version = kProgramVersion;
  std::uint8_t logoScramble = CommonFunctions::kDefaultLogoScramble;
  std::function<std::tm()> clock = LocalTimeNow;
};

// Word colour values (red + 256 green + 65536 blue).
inline constexpr int32_t kWhite = 0xFFFFFF;
inline constexpr int32_t kRed = 255;
inline constexpr int32_t kTableHeadingColour = 90 + 172 * 256 + 199 * 65536;

class WordReport {
public:
  WordReport(Prompter& prompter, ReportSetting setting);

  int16_t CreateWordDoc(std::string_view path);
  int16_t SetHeader(std::string_view title);
  int16_t SetFooter(std::string_view text);
  int16_t AddTableOfContents();
  // Levels 1 to 3 are headings of the contents; any other level is bold Normal text.
  int16_t AddSectionHeading(std::string_view text, int16_t level, int16_t alignment, bool shaded,
                            int32_t shadingColour, int32_t fontColour, bool properCase);
  int16_t AddParagraph(std::string_view text);
  // Header cells [header row][column], the unit row's texts, a number pattern per column, data
  // [row][column]; highlight rows count from the first data row (1).
  int16_t AddNewTable(std::string_view title, int16_t HeaderRowCount, int16_t ColCount, const TextRows& header,
                      const Texts& units, const Texts& formats, std::string_view footer, const TextRows& data,
                      const std::vector<int16_t>& highlight1, const std::vector<int16_t>& highlight2,
                      int32_t colour1, int32_t colour2, int16_t titleLevel);
  // Shades rows[i] + offset of the last table.
  void HighlightRowsLastTable(const std::vector<int16_t>& rows, int32_t colour, int16_t offset);
  int16_t AddTableFooter(std::string_view text);
  int16_t AddTorvaleErrorMsg();
  int16_t AddPageBreak();
  // Saves under the document's name; a failure is thrown to the caller.
  int16_t SaveDoc();
  int16_t SaveCleanDoc(std::string_view path);
  // Drops the document and everything since its last save.
  int16_t CleanMemory();

  bool ready() const { return document_.has_value(); }

private:
  template <class Work>
  int16_t trapped(const char* procedure, Work&& work);
  // A paragraph of the body style at the end: its own paragraph, then a new end.
  void appendParagraph(std::string_view text, const char* style, WordDoc::Alignment alignment);
  void write(const WordDoc::Package& package) const;

  Prompter& prompter_;
  ReportSetting setting_;
  std::optional<WordDoc::Document> document_;
  std::string path_;
};

}  // namespace modWordAutomation
