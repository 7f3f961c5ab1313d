/*
 * Fills one WordDoc::Document by appending at its end and writes it as a package under the path
 * given at creation. CreateWordDoc has to come first, since the other steps do nothing without a
 * document; SaveCleanDoc or CleanMemory ends it. Most steps run inside trapped, which turns an
 * exception into a message and the answer -1. The steps share the document's end paragraph: they
 * put content in it or open a new one, and usually leave a fresh end for the next step.
 */
#include "word_report.h"

#include "file_test.h"
#include "logo_picture.h"
#include "prompter.h"
#include "proper_case.h"
#include "standard_error.h"
#include "unique_file.h"
#include "word_package.h"

namespace modWordAutomation {

namespace {

constexpr double kCellPadding = 0.02;  // inches

constexpr const char* kWarning =
    "MAST displacements DO NOT match GUY displacements within the specified TOLERANCE.\r\n\r\n"
    "This may be caused by:\r\n"
    "1.  Errors in Mast or Guy data.\r\n"
    "2.  Errors in Loading Data.\r\n"
    "3.  Instability of the Tower under given loading.";

void forEachParagraph(WordDoc::Cell& cell, const std::function<void(WordDoc::Paragraph&)>& look) {
  for (WordDoc::Paragraph& p : cell.paragraphs) look(p);
}

// The later steps of the header: a failing one is skipped and the next one tried.
template <class Step>
void skipOnFailure(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// Other numbers keep their number and description, so 61 starts with "Error 61 (".
std::string createMessage(const VB::Error& error) {
  switch (error.number()) {
    case 53: return "File does not exist";
    case 70: return "Permission denied - File is already open in Word.";
    case 76: return "Path not found";
    default: return "Error " + std::to_string(error.number()) + " (" + error.description() + ") ";
  }
}

}  // namespace

WordReport::WordReport(Prompter& prompter, ReportSetting setting)
    : prompter_(prompter), setting_(std::move(setting)) {}

// Passes on the step's own answer, or tells the user about an exception under the procedure's name
// and answers -1. What the step had already appended stays in the document.
template <class Work>
int16_t WordReport::trapped(const char* procedure, Work&& work) {
  try {
    return work();
  } catch (const std::exception& e) {
    prompter_.tell(StandardErrorText(ErrorOf(e), procedure, CodeUnit::Module, "modWordAutomation"));
    return -1;
  }
}

void WordReport::write(const WordDoc::Package& package) const {
  WritePackage(platform::ToPath(path_), package.parts);
}

// Writes the still empty document at once, so a path that cannot be written shows up before the
// report is filled. A document already open is replaced.
int16_t WordReport::CreateWordDoc(std::string_view path) {
  try {
    document_.emplace();
    path_ = std::string(path);
    write(document_->package());
    return 0;
  } catch (const std::exception& e) {
    prompter_.tell(createMessage(ErrorOf(e)));
    // Leaves ready() false, so the steps that follow answer -1 instead of filling a document that
    // has no file.
    CleanMemory();
    return -1;
  }
}

int16_t WordReport::SetHeader(std::string_view title) {
  if (!ready()) return -1;
  return trapped("SetHeader", [&]() -> int16_t {
    WordDoc::Table table;
    table.rows.assign(3, std::vector<WordDoc::Cell>(2));
    table.fullWidth = true;
    table.padding = kCellPadding;
    table.merge({1, 1}, {1, 2});
    table.merge({3, 1}, {3, 2});
    // The table goes into the document before it is filled, so a text step that is skipped below
    // leaves the rest of the header in place.
    WordDoc::Table& header = document_->header.emplace(std::move(table));
    if (!CommonFunctions::StoredLogo(setting_.UserAppDir).empty()) {
      platform::UniqueFile copy(platform::ToPath(setting_.UserAppDir), CommonFunctions::kLogoCopyPattern);
      // An answer other than 0 leaves the header without a picture. An exception in this block,
      // unlike one in the skipped steps below, ends SetHeader with -1.
      if (CommonFunctions::DecryptLogo(prompter_, setting_.UserAppDir, copy.path(), setting_.logoScramble) == 0) {
        document_->logo = HalfSizeLogo(copy.path());
        // The piece only marks where the picture stands; the picture itself is in document_->logo.
        header.cell(1, 1).paragraphs.front().pieces.push_back({WordDoc::Piece::Picture, {}, {}});
      }
    }
    skipOnFailure([&] {
      forEachParagraph(header.cell(1, 1), [](WordDoc::Paragraph& p) { p.alignment = WordDoc::AlignCentre, p.size = 10; });
    });
    skipOnFailure([&] { header.cell(2, 1).paragraphs.front().text(std::string(title)).size = 10; });
    skipOnFailure([&] {
      WordDoc::Paragraph& p = header.cell(2, 2).paragraphs.front();
      p.size = 10;
      // The clock is read here, so the header shows when it was made and not when the report was
      // saved.
      p.text(ReportDateTime(setting_.clock())).alignment = WordDoc::AlignRight;
    });
    skipOnFailure([&] {
      const ProgramVersion& v = setting_.version;
      WordDoc::Paragraph& p = header.cell(3, 1).paragraphs.front();
      p.size = 9;
      p.text(setting_.AppTitle + " v" + std::to_string(v.Major) + "." + std::to_string(v.Minor) + "." +
             std::to_string(v.Revision))
          .alignment = WordDoc::AlignCentre;
    });
    return 0;
  });
}

int16_t WordReport::SetFooter(std::string_view text) {
  if (!ready()) return -1;
  return trapped("SetFooter", [&]() -> int16_t {
    WordDoc::Table table;
    table.rows.assign(1, std::vector<WordDoc::Cell>(2));
    table.fullWidth = true;
    table.borders = WordDoc::Borders::TopOnly;
    table.topBorderColour = 2;
    WordDoc::Paragraph& pages = table.cell(1, 2).paragraphs.front();
    pages.text(" Page ");
    // PAGE and NUMPAGES are Word's fields for the current page and the page count, so the program
    // showing the document works out the real numbers.
    pages.pieces.push_back({WordDoc::Piece::Field, "1", " PAGE "});
    pages.text(" of ");
    pages.pieces.push_back({WordDoc::Piece::Field, "1", " NUMPAGES "});
    pages.alignment = WordDoc::AlignRight;
    table.cell(1, 1).paragraphs.front().text(std::string(text)).alignment = WordDoc::AlignLeft;
    document_->footer = std::move(table);
    return 0;
  });
}

int16_t WordReport::AddTableOfContents() {
  if (!ready()) return -1;
  return trapped("AddTableOfContents", [&]() -> int16_t {
    // Level 0 makes the title bold text and not a heading, so the contents do not list their own
    // title. A failure has been told already by the inner call, so the -1 is passed on without a
    // second message.
    if (AddSectionHeading("Table of Contents", 0, WordDoc::AlignCentre, false, 1, 1, true) != 0) return -1;
    document_->endToContents();
    return 0;
  });
}

// The heading gets a paragraph of its own, and a new end follows it so that later text does not
// join it. The shading colour counts only when shaded is true.
int16_t WordReport::AddSectionHeading(std::string_view text, int16_t level, int16_t alignment, bool shaded,
                                      int32_t shadingColour, int32_t fontColour, bool properCase) {
  const std::string shown = properCase ? VB::ProperCase(text) : std::string(text);
  if (!ready()) return -1;
  return trapped("AddSectionHeading", [&]() -> int16_t {
    WordDoc::Paragraph& p = document_->newEnd();
    p.text(shown);
    if (level >= 1 && level <= 3) document_->makeHeading(p, level);
    else p.bold = true;
    if (shaded) p.shading = shadingColour;
    p.colour = fontColour;
    p.alignment = alignment;
    document_->newEnd();
    return 0;
  });
}

void WordReport::appendParagraph(std::string_view text, const char* style, WordDoc::Alignment alignment) {
  WordDoc::Paragraph& p = document_->newEnd();
  p.text(std::string(text)).style = style;
  p.alignment = alignment;
  document_->newEnd();
}

int16_t WordReport::AddParagraph(std::string_view text) {
  if (!ready()) return -1;
  return trapped("AddParagraph", [&]() -> int16_t {
    appendParagraph(text, "MyParagraphStyle", WordDoc::AlignLeft);
    return 0;
  });
}

int16_t WordReport::AddTableFooter(std::string_view text) {
  if (!ready()) return -1;
  return trapped("AddTableFooter", [&]() -> int16_t {
    // With no text nothing is appended, not even an empty paragraph, and the answer is still 0.
    if (!text.empty()) appendParagraph(text, "MyTableFooterStyle", WordDoc::AlignLeft);
    return 0;
  });
}

int16_t WordReport::AddTorvaleErrorMsg() {
  if (!ready()) return -1;
  return trapped("AddTorvaleErrorMsg", [&]() -> int16_t {
    WordDoc::Paragraph& warning = document_->newEnd();
    warning.text("WARNING").style = "MyParagraphStyle";
    warning.size = 12;
    warning.colour = kRed;
    warning.bold = true;
    warning.alignment = WordDoc::AlignCentre;
    document_->newEnd();
    appendParagraph(kWarning, "MyParagraphStyle", WordDoc::AlignLeft);
    return 0;
  });
}

int16_t WordReport::AddPageBreak() {
  if (!ready()) return -1;
  return trapped("AddPageBreak", [&]() -> int16_t {
    // The break goes into the paragraph now at the end; the new end after it puts the following
    // content on the next page.
    document_->end().pieces.push_back({WordDoc::Piece::PageBreak, {}, {}});
    document_->newEnd();
    return 0;
  });
}

// Table rows and columns count from 1, so row 2 with offset 3 shades table row 5 across all its
// columns. A document without a table is told to the user through trapped, and the caller gets no
// answer.
void WordReport::HighlightRowsLastTable(const std::vector<int16_t>& rows, int32_t colour, int16_t offset) {
  if (!document_) return;  // no document, nothing to shade
  trapped("HighlightRowsLastTable", [&]() -> int16_t {
    WordDoc::Table* table = document_->lastTable();
    if (!table) throw VB::Error(5941, "The requested member of the collection does not exist.");
    for (int16_t row : rows) {
      const int at = row + offset;
      for (int c = 1; c <= table->columnCount(); ++c) table->cell(at, c).shading = colour;
    }
    return 0;
  });
}

// The order matters: the title takes the current end paragraph, the table is put at the end and
// then formatted, and merging comes after the loops because they address cells by their unmerged
// row and column.
int16_t WordReport::AddNewTable(std::string_view title, int16_t HeaderRowCount, int16_t ColCount,
                                const TextRows& header, const Texts& units, const Texts& formats,
                                std::string_view footer, const TextRows& data,
                                const std::vector<int16_t>& highlight1, const std::vector<int16_t>& highlight2,
                                int32_t colour1, int32_t colour2, int16_t titleLevel) {
  if (!ready()) return -1;
  return trapped("AddNewTable", [&]() -> int16_t {
    WordDoc::Paragraph& heading = document_->end();
    heading.text(std::string(title));
    // Levels outside 1 to 5 become 3: 0 gives 3, while 4 stays 4.
    document_->makeHeading(heading, titleLevel >= 1 && titleLevel <= 5 ? titleLevel : 3);
    // Keeps the title on the same page as the start of the table.
    heading.keepNext = true;
    document_->newEnd();

    TableText text = BuildTableText(HeaderRowCount, ColCount, header, units, formats, data);
    for (auto& row : text.table.rows)
      for (WordDoc::Cell& cell : row) forEachParagraph(cell, [](WordDoc::Paragraph& p) { p.style = "MyTableHeaderStyle"; });
    // The table has to be in the document before the highlighting, which looks it up as the last
    // table.
    WordDoc::Table& table = document_->endToTable(std::move(text.table));

    const int headingRows = text.headingRows;
    // Highlight rows count data rows, so with 3 heading rows a highlight of 1 shades table row 4.
    // A row in both lists ends up in colour2.
    HighlightRowsLastTable(highlight1, colour1, static_cast<int16_t>(headingRows));
    HighlightRowsLastTable(highlight2, colour2, static_cast<int16_t>(headingRows));
    table.padding = kCellPadding;

    // text.headingRows, not HeaderRowCount, says how many rows stand above the data.
    for (int r = 1; r <= headingRows; ++r)
      for (int c = 1; c <= ColCount; ++c) {
        WordDoc::Cell& cell = table.cell(r, c);
        cell.shading = kTableHeadingColour;
        forEachParagraph(cell, [](WordDoc::Paragraph& p) {
          p.alignment = WordDoc::AlignCentre;
          p.keepLines = p.keepNext = true;
          p.colour = kWhite;
        });
      }
    table.headingRows = headingRows;
    for (int r = headingRows + 1; r <= headingRows + static_cast<int>(data.size()); ++r)
      for (int c = 1; c <= ColCount; ++c) {
        WordDoc::Cell& cell = table.cell(r, c);
        cell.centredVertically = true;
        forEachParagraph(cell, [](WordDoc::Paragraph& p) { p.alignment = WordDoc::AlignRight; });
      }
    // From the last pair back, so that the cells of the earlier pairs are still where they were.
    for (auto it = text.merges.rbegin(); it != text.merges.rend(); ++it) table.merge(it->first, it->second);

    // An empty style is Normal, so whatever is put in this paragraph next does not start from
    // another style.
    document_->end().style.clear();
    AddTableFooter(footer);
    return 0;
  });
}

// The document stays open, so more can be appended and a later save replaces this one.
int16_t WordReport::SaveDoc() {
  if (!ready()) return -1;
  write(document_->package());
  return 0;
}

// The argument is not used: the file is the one named in CreateWordDoc.
int16_t WordReport::SaveCleanDoc(std::string_view) {
  if (!ready()) return -1;
  // The contents' entries are made anew from the headings at every save.
  const int16_t result = trapped("SaveCleanDoc", [&]() -> int16_t {
    write(document_->lastPackage());
    return 0;
  });
  // The document is dropped after a failed save as well, so a new attempt has to start from
  // CreateWordDoc.
  CleanMemory();
  return result;
}

int16_t WordReport::CleanMemory() {
  document_.reset();
  path_.clear();
  return 0;
}

}  // namespace modWordAutomation
