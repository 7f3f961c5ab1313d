// The report document held in memory: body paragraphs and tables appended at the end, the page
// header and footer, the logo picture, and the Office Open XML package they make. A body block that
// nothing can change any more (a paragraph before the end, a table before the last) is written as
// its XML text once and deflated into the document part as soon as the blocks before it are, so
// that a save deflates only the blocks still open and the contents.
#pragma once

#include "deflated_text.h"
#include "word_package.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace WordDoc {

// Word's paragraph alignments.
enum Alignment : int16_t { AlignLeft = 0, AlignCentre = 1, AlignRight = 2 };

// What a paragraph holds, in order: text, a page break, a field (its instruction and the result
// shown until it is updated) or the logo picture.
struct Piece {
  enum Kind { Text, PageBreak, Field, Picture } kind = Text;
  std::string text;         // Windows-1252 text, or the field's result
  std::string instruction;  // fields only
};

struct Paragraph {
  std::string style;  // style id; empty for Normal
  std::optional<int16_t> alignment;
  bool keepNext = false;
  bool keepLines = false;
  bool bold = false;
  std::optional<int> size;           // points
  std::optional<int32_t> colour;     // font colour, a Word colour value
  std::optional<int32_t> shading;    // background, a Word colour value
  std::vector<Piece> pieces;
  int bookmark = 0;  // a heading's anchor for the contents, 0 for none

  // Appends text; an empty text adds nothing, so that an empty cell stays empty.
  Paragraph& text(std::string t) {
    if (!t.empty()) pieces.push_back({Piece::Text, std::move(t), {}});
    return *this;
  }
};

struct Cell {
  std::vector<Paragraph> paragraphs{1};
  std::pair<int, int> owner{-1, -1};  // the cell this one has been merged into, (-1, -1) for none
  std::optional<int32_t> shading;
  bool centredVertically = false;
};

enum class Borders { Single, TopOnly };

struct Table {
  std::vector<std::vector<Cell>> rows;  // every row has the same number of cells
  int headingRows = 0;                  // rows repeated at the top of every page
  Borders borders = Borders::Single;
  std::optional<int32_t> topBorderColour;
  bool fullWidth = false;  // the whole width of the page; otherwise fitted to the contents
  double padding = 0;      // inches above and below the text of every cell

  int rowCount() const { return static_cast<int>(rows.size()); }
  int columnCount() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  // The cell at 1-based row and column; out of range is Word's "requested member" error.
  Cell& cell(int row, int column);
  // Merges the second cell into the first: its paragraphs follow the first's. The merged area must
  // stay a rectangle.
  void merge(std::pair<int, int> first, std::pair<int, int> second);
};

// Page geometry in inches.
struct PageSetup {
  double width = 8.5, height = 11;
  double left = 0.5, right = 0.5, top = 0.6, bottom = 1.0, header = 0.2, footer = 0.2;
};

struct Picture {
  std::string png;            // the picture's bytes
  int64_t widthEmu = 0, heightEmu = 0;  // its size on the page
};

// The parts of a document's package, and the texts their pieces show that the document itself does
// not hold (it holds its finished blocks' text).
struct Package {
  std::vector<PackagePart> parts;
  std::deque<std::string> texts;
};

class Document {
public:
  // Throws VB::Error 7 when the compressor cannot be had.
  Document();

  // Fixed, as the body's tables are written in its width as they are finished.
  const PageSetup page{};
  std::optional<Table> header;
  std::optional<Table> footer;
  // The header's picture; a body paragraph holding it is written with the logo of its finishing.
  std::optional<Picture> logo;

  // The paragraph the end of the document stands in: Word's last paragraph mark.
  Paragraph& end() { return std::get<Paragraph>(body_.back()); }
  // A new last paragraph after the present one, which keeps what it holds and is finished.
  Paragraph& newEnd();
  // The present last paragraph becomes a table, and the table before it is finished; a new empty
  // last paragraph follows it.
  Table& endToTable(Table table);
  // The contents (a field over the headings of levels 1 to 5) in place of the present last
  // paragraph, followed by a new one.
  void endToContents();
  Table* lastTable();
  // A heading of level 1 to 5: its style and an anchor for the contents' hyperlinks.
  void makeHeading(Paragraph& paragraph, int level);

  // Valid while the document is not changed.
  Package package() const;
  // The same for the last save: the document takes nothing more after it.
  Package lastPackage();

private:
  // A paragraph's part in the contents: the heading it is (level 0 for none) and the page breaks
  // it holds.
  struct Entry {
    int level = 0;
    int bookmark = 0;
    std::string title;
    int pageBreaks = 0;
  };

  struct Contents {};
  // A finished block behind an open one, waiting for its turn in the stream.
  struct Written {
    std::string xml;
    Entry entry;
  };
  using Block = std::variant<Paragraph, Table, Contents, Written>;
  // A heading's line in the contents.
  struct Line {
    Entry heading;
    int page;
  };

  // Blocks are numbered from the first of the document.
  Block& block(std::size_t number) { return body_[number - streamed_]; }
  // Writes the block as its text, when it is a paragraph or a table.
  void finish(std::size_t number);
  // Deflates the finished blocks at the front of the body.
  void stream();
  // The last stretch finished in place when given, else a copy of it.
  Package packageOf(DeflatedText* last) const;

  std::deque<Block> body_ = std::deque<Block>(1, Paragraph{});  // from block number streamed_ on
  std::size_t streamed_ = 0;
  // The deflated blocks, a stretch between every two contents; the last takes the blocks to come.
  std::vector<DeflatedText> stretches_;
  std::vector<Line> streamedHeadings_;
  int streamedPages_ = 1;  // the page the first block of body_ starts on
  std::optional<std::size_t> lastTable_;
  int bookmarks_ = 0;

  friend class DocumentWriter;
};

}  // namespace WordDoc
