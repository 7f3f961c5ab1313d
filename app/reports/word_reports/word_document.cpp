/*
 * Turns the report's paragraphs, tables and contents into WordprocessingML while the report is
 * being built, and puts the package together on a save. Once a block is settled, finish replaces
 * it by its XML text, and stream moves such blocks from the front of the body into the last
 * deflated stretch, stopping at the first one still open. On a save the writer joins the stretches
 * with the contents between them and adds the open blocks and the section. Stream and the writer
 * must therefore count headings and pages alike.
 */
#include "word_document.h"

#include "column_widths.h"
#include "text_encoding.h"
#include "vb_rules.h"
#include "word_fixed_parts.h"
#include "word_package.h"
#include "xml_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace WordDoc {

namespace {

// Word's error for a cell, row or table that is not there.
VB::Error missingMember() { return VB::Error(5941, "The requested member of the collection does not exist."); }

constexpr int kTwipsPerInch = 1440;
// Word's own left and right cell margins, 0.075 inch.
constexpr int kSideMargin = 108;
// Rounds to the nearest twip: 0.6 inch gives 864 and the 8.5 inch page 12240. A plain cast would
// cut off products just under a whole number.
int twips(double inches) { return static_cast<int>(std::lround(inches * kTwipsPerInch)); }

// A Word colour value (red + 256 green + 65536 blue) as the hexadecimal RGB of the file; a
// negative value is Word's automatic colour.
std::string rgb(int32_t colour) {
  // Word keeps red in the lowest byte and the file wants it first, so 255 gives FF0000 and
  // 16711680 gives 0000FF.
  if (colour < 0) return "auto";
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return text;
}

// Heading3 has eight characters and its last gives 3; an empty id or MyParagraphStyle gives 0,
// which entryOf takes as no heading.
int headingLevel(const std::string& style) {
  return style.size() == 8 && style.rfind("Heading", 0) == 0 ? style[7] - '0' : 0;
}

// The declaration and the opening tag of a part's root element.
std::string opening(std::string_view root) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><") + std::string(root) +
         " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
         " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
         " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
         " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
         " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">";
}

}  // namespace

Cell& Table::cell(int row, int column) {
  if (row < 1 || row > rowCount() || column < 1 || column > columnCount()) throw missingMember();
  return rows[row - 1][column - 1];
}

// Either argument may lie in an area merged before and is first replaced by the cell owning it.
// With (1,1) and (1,2) merged, merging (1,2) with (1,3) joins (1,3) to (1,1).
void Table::merge(std::pair<int, int> first, std::pair<int, int> second) {
  Cell& a = cell(first.first, first.second);
  Cell& b = cell(second.first, second.second);
  const auto ownerOf = [](const Cell& c, std::pair<int, int> at) { return c.owner.first < 0 ? at : c.owner; };
  const auto target = ownerOf(a, first), merged = ownerOf(b, second);
  // Both lie in one area already; going on would clear the cell's text and make it its own owner.
  if (target == merged) return;
  // The area after the merge: every cell of both, which must fill their bounding rectangle.
  int top = rowCount(), bottom = 0, left = columnCount(), right = 0, count = 0;
  for (int r = 1; r <= rowCount(); ++r)
    for (int c = 1; c <= columnCount(); ++c) {
      const auto o = ownerOf(rows[r - 1][c - 1], {r, c});
      if (o != target && o != merged) continue;
      top = std::min(top, r), bottom = std::max(bottom, r), left = std::min(left, c), right = std::max(right, c);
      ++count;
    }
  // Gaps show as a count below the rectangle's area: (1,1) with (2,2) has 2 cells in a rectangle
  // of 4. Nothing has been changed yet, so a refused merge leaves the table as it was.
  if (count != (bottom - top + 1) * (right - left + 1))
    throw VB::Error(5992, "Cannot merge cells that do not form a rectangle.");
  Cell& targetCell = cell(target.first, target.second);
  Cell& mergedCell = cell(merged.first, merged.second);
  // As in Word, an empty cell adds no paragraph to the merged one.
  const auto empty = [](const Cell& c) {
    for (const Paragraph& p : c.paragraphs)
      if (!p.pieces.empty()) return false;
    return true;
  };
  if (empty(targetCell)) targetCell.paragraphs = std::move(mergedCell.paragraphs);
  else if (!empty(mergedCell))
    for (Paragraph& p : mergedCell.paragraphs) targetCell.paragraphs.push_back(std::move(p));
  mergedCell.paragraphs.assign(1, Paragraph{});
  // Cells of the merged area pass to the new owner, so that an owner is always found in one step.
  // The area's own owner cell is not caught here, as its field is still unset.
  for (auto& row : rows)
    for (Cell& c : row)
      if (c.owner == merged) c.owner = target;
  mergedCell.owner = target;
}

Document::Document() {
  stretches_.emplace_back().append(opening("w:document") + "<w:body>");
}

// The paragraph that was last becomes text, so references to it are lost. While a table before it
// is open, that text waits behind it in the body.
Paragraph& Document::newEnd() {
  body_.emplace_back(Paragraph{});
  finish(streamed_ + body_.size() - 2);
  stream();
  return end();
}

Table& Document::endToTable(Table table) {
  // A table stays open until the next one comes, so that lastTable can still hand it out;
  // finishing it here lets stream move past it.
  if (lastTable_) finish(*lastTable_);
  body_.back() = std::move(table);
  // Taken while the table is still last. Being counted from the document's start, the number stays
  // right when stream removes blocks at the front.
  lastTable_ = streamed_ + body_.size() - 1;
  body_.emplace_back(Paragraph{});
  stream();
  return std::get<Table>(block(*lastTable_));
}

void Document::endToContents() {
  // What the last paragraph held is dropped. The contents are not written yet, as headings may
  // still come; each save writes them anew.
  body_.back() = Contents{};
  body_.emplace_back(Paragraph{});
  stream();
}

// The block is still a Table in the body, as stream stops at an open one and only endToTable
// finishes it; the pointer is good until then.
Table* Document::lastTable() { return lastTable_ ? &std::get<Table>(block(*lastTable_)) : nullptr; }

void Document::makeHeading(Paragraph& paragraph, int level) {
  paragraph.style = "Heading" + std::to_string(level);
  paragraph.bookmark = ++bookmarks_;
}

// Writes the document's parts as WordprocessingML.
class DocumentWriter {
public:
  explicit DocumentWriter(const Document& document) : doc_(document) {}

  // document.xml deflated: the stretches, the contents between them, and the open blocks and the
  // section deflated after the last, whose texts go into texts. The last stretch is finished
  // in place when given as last, before the contents are deflated, so that no two compressors
  // are held at once; otherwise a copy of it is.
  DeflatedPieces body(std::deque<std::string>& texts, DeflatedText* last) {
    // Keeps a text alive for the package's pieces. A deque does not move its elements when it
    // grows at the end, so earlier views stay good.
    const auto held = [&](std::string text) -> std::string_view { return texts.emplace_back(std::move(text)); };
    std::vector<std::string_view> tail;
    tail.reserve(doc_.body_.size() + 1);
    // These are the blocks stream could not take yet: an open table, what follows it, and the last
    // paragraph. Finished ones are viewed in place, the others written anew for each save.
    for (const auto& block : doc_.body_) {
      const auto* w = std::get_if<Document::Written>(&block);
      tail.push_back(w ? std::string_view(w->xml) : held(text(block)));
    }
    std::string end;
    XmlText xml(end);
    section(xml);
    xml.markup("</w:body></w:document>");
    tail.push_back(held(std::move(end)));
    DeflatedPieces finished;
    if (last) last->finish(finished, tail);
    else doc_.stretches_.back().appendFinishedTo(finished, tail, texts.emplace_back());

    DeflatedPieces out;
    if (doc_.stretches_.size() > 1) {
      // Written and deflated once, as every contents block lists the same headings. Three
      // stretches give stretch, contents, stretch, contents, and then the finished last one.
      const std::string contentsText = text(Document::Contents{});
      std::uint32_t contentsCrc = 0;
      const std::string_view contents = held(DeflatedText::Sealed(contentsText, contentsCrc));
      for (std::size_t i = 0; i + 1 < doc_.stretches_.size(); ++i) {
        doc_.stretches_[i].appendTo(out);
        out.append(contents, contentsCrc, contentsText.size());
      }
    }
    out.append(finished);
    return out;
  }

  std::string headerOrFooter(const Table& table, std::string_view rootName) {
    std::string out = opening(rootName);
    XmlText xml(out);
    this->table(xml, table);
    xml.empty("w:p");  // a header ends with a paragraph
    return out + "</" + std::string(rootName) + ">";
  }

  // A paragraph, table or contents as text.
  std::string text(const Document::Block& block) {
    std::string out;
    XmlText xml(out);
    if (const auto* p = std::get_if<Paragraph>(&block)) paragraph(xml, *p);
    else if (const auto* t = std::get_if<Table>(&block)) table(xml, *t);
    else contents(xml);
    return out;
  }

  static Document::Entry entryOf(const Paragraph& p) {
    Document::Entry entry;
    std::string title;
    for (const Piece& piece : p.pieces) {
      if (piece.kind == Piece::Text) title += piece.text;
      entry.pageBreaks += piece.kind == Piece::PageBreak;
    }
    // paragraph splits a text at a CR, but the contents give the heading one line. The pair goes
    // first, or CR LF would leave its LF in the title.
    title = VB::Replace(VB::Replace(title, "\r\n", " "), "\r", " ");
    // As in Word, a heading without text (an untitled table's) has no entry.
    if (p.bookmark && headingLevel(p.style) && !VB::Trim(title).empty()) {
      entry.level = headingLevel(p.style);
      entry.bookmark = p.bookmark;
      entry.title = std::move(title);
    }
    return entry;
  }

private:
  static void runLook(XmlText& xml, const Paragraph& p) {
    if (!p.bold && !p.colour && !p.size) return;
    xml.open("w:rPr");
    if (p.bold) xml.empty("w:b").empty("w:bCs");
    if (p.colour) xml.value("w:color", rgb(*p.colour));
    if (p.size) {
      const std::string halfPoints = std::to_string(*p.size * 2);
      xml.value("w:sz", halfPoints).value("w:szCs", halfPoints);
    }
    xml.close();
  }

  // Opens the paragraph's element and writes its look.
  static void startParagraph(XmlText& xml, const Paragraph& p) {
    // The schema fixes the order of these properties, from the style to the run look, which here
    // is that of the paragraph mark. The paragraph itself stays open for the caller to fill and
    // close.
    xml.open("w:p").open("w:pPr");
    if (!p.style.empty()) xml.value("w:pStyle", p.style);
    if (p.keepNext) xml.empty("w:keepNext");
    if (p.keepLines) xml.empty("w:keepLines");
    if (p.shading)
      xml.open("w:shd").attribute("w:val", "clear").attribute("w:color", "auto").attribute("w:fill", rgb(*p.shading)).close();
    if (p.alignment)
      xml.value("w:jc", *p.alignment == AlignCentre ? "center" : *p.alignment == AlignRight ? "right" : "left");
    runLook(xml, p);
    xml.close();
  }

  // Text as runs: a tab stays a tab, other control characters are dropped.
  static void textRuns(XmlText& xml, const Paragraph& p, std::string_view text) {
    if (text.empty()) return;
    xml.open("w:r");
    runLook(xml, p);
    const auto words = [&](std::string_view segment) {
      std::string kept;
      // A char may be signed or not; either way a Windows-1252 byte such as 0xE9 falls outside the
      // bounds and is converted below.
      const bool plain = std::all_of(segment.begin(), segment.end(), [](char c) { return c >= 32 && c < 127; });
      if (!plain) {
        for (char c : segment)
          if (static_cast<unsigned char>(c) >= 32) kept += c;
        kept = TextEncoding::Utf8FromCp1252(kept);
        segment = kept;
      }
      if (!segment.empty()) xml.open("w:t").attribute("xml:space", "preserve").text(segment).close();
    };
    for (std::size_t tab; (tab = text.find('\t')) != std::string_view::npos; text.remove_prefix(tab + 1)) {
      words(text.substr(0, tab));
      xml.empty("w:tab");
    }
    words(text);
    xml.close();
  }

  // A CR (with or without its LF) in a paragraph's text is a paragraph mark, as in Word: the text
  // after it is a new paragraph of the same look.
  void paragraph(XmlText& xml, const Paragraph& p) {
    startParagraph(xml, p);
    // When a CR splits the heading, the bookmark opens in the first paragraph and closes in the
    // last, so it covers all of it.
    if (p.bookmark) xml.open("w:bookmarkStart").attribute("w:id", p.bookmark).attribute("w:name", anchor(p.bookmark)).close();
    for (const Piece& piece : p.pieces) {
      switch (piece.kind) {
        case Piece::Text: {
          std::string_view rest = piece.text;
          for (size_t cr; (cr = rest.find('\r')) != std::string_view::npos;) {
            textRuns(xml, p, rest.substr(0, cr));
            // For a text of "one", CR LF and "two" the CR is at 3, so five characters go and "two"
            // is left. A CR at the very end has no next character to test and leaves an empty
            // paragraph.
            rest.remove_prefix(cr + (cr + 1 < rest.size() && rest[cr + 1] == '\n' ? 2 : 1));
            xml.close();
            startParagraph(xml, p);
          }
          textRuns(xml, p, rest);
          break;
        }
        case Piece::PageBreak:
          xml.open("w:r").open("w:br").attribute("w:type", "page").close().close();
          break;
        case Piece::Field:
          xml.open("w:fldSimple").attribute("w:instr", piece.instruction);
          textRuns(xml, p, piece.text);
          xml.close();
          break;
        case Piece::Picture:
          picture(xml);
          break;
      }
    }
    if (p.bookmark) xml.open("w:bookmarkEnd").attribute("w:id", p.bookmark).close();
    xml.close();
  }

  static std::string anchor(int bookmark) {
    // Bookmark 7 becomes _Toc000007; sixteen characters hold the prefix, any int and the closing
    // zero. Bookmarks, links and PAGEREF fields all take the name from here, so they match.
    char name[16];
    std::snprintf(name, sizeof name, "_Toc%06d", bookmark);
    return name;
  }

  void picture(XmlText& xml) {
    if (!doc_.logo) return;
    const std::string cx = std::to_string(doc_.logo->widthEmu), cy = std::to_string(doc_.logo->heightEmu);
    xml.open("w:r").markup(
        "<w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"114300\" distR=\"114300\" simplePos=\"0\" "
        "relativeHeight=\"1\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\">"
        "<wp:simplePos x=\"0\" y=\"0\"/><wp:positionH relativeFrom=\"column\"><wp:posOffset>0</wp:posOffset>"
        "</wp:positionH><wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV>"
        "<wp:extent cx=\"" + cx + "\" cy=\"" + cy + "\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
        "<wp:wrapSquare wrapText=\"bothSides\"/><wp:docPr id=\"1\" name=\"Logo\"/><wp:cNvGraphicFramePr>"
        "<a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr><a:graphic><a:graphicData "
        "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic><pic:nvPicPr>"
        "<pic:cNvPr id=\"0\" name=\"logo.png\"/><pic:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></pic:cNvPicPr>"
        "</pic:nvPicPr><pic:blipFill><a:blip r:embed=\"" + std::string(kLogoRelationship) + "\"/><a:stretch>"
        "<a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" + cx +
        "\" cy=\"" + cy + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
        "</a:graphicData></a:graphic></wp:anchor></w:drawing>").close();
  }

  void table(XmlText& xml, const Table& t) {
    xml.open("w:tbl").open("w:tblPr");
    // As pct the width is in fiftieths of a percent, so 5000 is all of it; auto leaves it to the
    // columns.
    xml.open("w:tblW").attribute("w:w", t.fullWidth ? 5000 : 0).attribute("w:type", t.fullWidth ? "pct" : "auto").close();
    xml.open("w:tblBorders");
    const std::string borderColour = t.topBorderColour ? rgb(*t.topBorderColour) : "auto";
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
      const bool drawn = t.borders == Borders::Single || std::string_view(side) == "w:top";
      xml.open(side).attribute("w:val", drawn ? "single" : "nil");
      if (drawn) xml.attribute("w:sz", 4).attribute("w:space", 0).attribute("w:color", borderColour);
      xml.close();
    }
    xml.close().value("w:tblLayout", "autofit").open("w:tblCellMar");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right"}) {
      const bool topOrBottom = side[2] == 't' || side[2] == 'b';
      xml.open(side).attribute("w:w", topOrBottom ? twips(t.padding) : kSideMargin).attribute("w:type", "dxa").close();
    }
    xml.close().close();
    // With the fixed page this is 7.5 inches or 10800 twips, so three full-width columns get 3600
    // each. The max below keeps a table without columns from dividing by zero.
    const int textWidth = twips(doc_.page.width - doc_.page.left - doc_.page.right);
    // A report table fits its contents; the header and footer share the page's width alike.
    const std::vector<int> widths =
        t.fullWidth ? std::vector<int>(static_cast<std::size_t>(t.columnCount()), textWidth / std::max(1, t.columnCount()))
                    : FittedColumnWidths(t, textWidth, kSideMargin);
    xml.open("w:tblGrid");
    for (int w : widths) xml.open("w:gridCol").attribute("w:w", w).close();
    xml.close();
    for (int r = 0; r < t.rowCount(); ++r) {
      xml.open("w:tr").open("w:trPr").open("w:trHeight").attribute("w:val", 0).attribute("w:hRule", "atLeast").close();
      if (r < t.headingRows) xml.empty("w:tblHeader");
      xml.close();
      for (int c = 0; c < t.columnCount(); ++c) {
        const Cell& cell = t.rows[r][c];
        const std::pair<int, int> at{r + 1, c + 1};
        const auto owner = cell.owner.first < 0 ? at : cell.owner;
        if (owner.first == at.first && owner.second < at.second) continue;  // within a span
        // In the lower rows of a merged area only the cell under the owner is written. For an area
        // from (1,1) to (2,2), row 1 writes (1,1) over two columns and starts the vertical merge,
        // and row 2 writes (2,1) over two columns as its continuation; (1,2) and (2,2) write
        // nothing.
        if (owner.second != at.second) continue;
        int span = 1;
        while (c + span < t.columnCount() && t.rows[r][c + span].owner == owner) ++span;
        const Cell& shown = owner == at ? cell : t.rows[owner.first - 1][owner.second - 1];
        xml.open("w:tc").open("w:tcPr");
        xml.open("w:tcW")
            .attribute("w:w", std::accumulate(widths.begin() + c, widths.begin() + c + span, 0))
            .attribute("w:type", "dxa")
            .close();
        if (span > 1) xml.open("w:gridSpan").attribute("w:val", span).close();
        const bool continues = owner.first < at.first;
        const bool below = r + 1 < t.rowCount() && t.rows[r + 1][c].owner == owner;
        if (continues) xml.empty("w:vMerge");
        else if (below) xml.value("w:vMerge", "restart");
        if (shown.shading)
          xml.open("w:shd").attribute("w:val", "clear").attribute("w:color", "auto").attribute("w:fill", rgb(*shown.shading)).close();
        if (shown.centredVertically) xml.value("w:vAlign", "center");
        xml.close();
        // A cell must hold a paragraph, so a continuation gets an empty one. An owner has one from
        // the start, and merge keeps at least one.
        if (continues) xml.empty("w:p");
        else
          for (const Paragraph& p : cell.paragraphs) paragraph(xml, p);
        xml.close();
      }
      xml.close();
    }
    xml.close();
  }

  void contents(XmlText& xml) {
    // Goes on where stream stopped: first its headings and page, then the blocks still in the
    // body, counted the same way, so that an entry stays the same when its block is streamed.
    std::vector<Document::Line> entries = doc_.streamedHeadings_;
    int page = doc_.streamedPages_;
    for (const auto& block : doc_.body_) {
      const auto* p = std::get_if<Paragraph>(&block);
      const auto* w = std::get_if<Document::Written>(&block);
      if (!p && !w) continue;
      Document::Entry entry = p ? entryOf(*p) : w->entry;
      const int breaks = entry.pageBreaks;
      if (entry.level) entries.push_back({std::move(entry), page});
      // A break counts only for what follows its paragraph: a heading on page 3 that holds one
      // break is listed at 3 and the next heading at 4. Pages filled by long text are not counted,
      // so the numbers are provisional until Word updates the fields.
      page += breaks;
    }
    const auto fieldChar = [&](const char* type) {
      xml.open("w:r").open("w:fldChar").attribute("w:fldCharType", type).close().close();
    };
    const auto beginField = [&] {
      fieldChar("begin");
      xml.open("w:r").open("w:instrText").attribute("xml:space", "preserve").text(" TOC \\o \"1-5\" \\h \\z ").close().close();
      fieldChar("separate");
    };
    // Without headings the field is still written, begun and ended in one paragraph, so that Word
    // has something to fill on an update.
    if (entries.empty()) {
      xml.open("w:p");
      beginField();
      fieldChar("end");
      xml.close();
      return;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
      Paragraph look;
      look.style = "TOC" + std::to_string(entries[i].heading.level);
      startParagraph(xml, look);
      // One field spans all the entries: it begins in the first paragraph and ends in the last,
      // which are the same for a single entry.
      if (i == 0) beginField();
      const std::string name = anchor(entries[i].heading.bookmark);
      xml.open("w:hyperlink").attribute("w:anchor", name).attribute("w:history", 1);
      textRuns(xml, look, entries[i].heading.title);
      xml.open("w:r").empty("w:tab").close();
      xml.open("w:fldSimple").attribute("w:instr", " PAGEREF " + name + " \\h ");
      textRuns(xml, look, std::to_string(entries[i].page));
      xml.close().close();
      if (i + 1 == entries.size()) fieldChar("end");
      xml.close();
    }
  }

  void section(XmlText& xml) const {
    // The schema wants the references before size and margins, and the section last in the body.
    // Their ids must be the ones DocumentRelationshipsPart writes, which it does under the same
    // conditions.
    xml.open("w:sectPr");
    const auto reference = [&](const char* name, const char* id) {
      xml.open(name).attribute("w:type", "default").attribute("r:id", id).close();
    };
    if (doc_.header) reference("w:headerReference", kHeaderRelationship);
    if (doc_.footer) reference("w:footerReference", kFooterRelationship);
    xml.open("w:pgSz").attribute("w:w", twips(doc_.page.width)).attribute("w:h", twips(doc_.page.height)).close();
    xml.open("w:pgMar")
        .attribute("w:top", twips(doc_.page.top))
        .attribute("w:right", twips(doc_.page.right))
        .attribute("w:bottom", twips(doc_.page.bottom))
        .attribute("w:left", twips(doc_.page.left))
        .attribute("w:header", twips(doc_.page.header))
        .attribute("w:footer", twips(doc_.page.footer))
        .attribute("w:gutter", 0)
        .close();
    xml.close();
  }

  const Document& doc_;
};

void Document::finish(std::size_t number) {
  Block& block = this->block(number);
  // Contents stay as they are, since later headings still change them, and a written block is not
  // written twice.
  if (!std::holds_alternative<Paragraph>(block) && !std::holds_alternative<Table>(block)) return;
  DocumentWriter writer(*this);
  const auto* p = std::get_if<Paragraph>(&block);
  // Both are read from the block before it is overwritten. A table gets an empty entry, so
  // headings and page breaks in its cells do not count for the contents.
  Written written{writer.text(block), p ? DocumentWriter::entryOf(*p) : Entry{}};
  block = std::move(written);
}

void Document::stream() {
  // Keeps the document's order: a written block behind an open table waits for it. streamed_ grows
  // with each block removed, so block numbers keep their meaning.
  for (; !body_.empty(); body_.pop_front(), ++streamed_) {
    if (const auto* w = std::get_if<Written>(&body_.front())) {
      stretches_.back().append(w->xml);
      if (w->entry.level) streamedHeadings_.push_back({w->entry, streamedPages_});
      streamedPages_ += w->entry.pageBreaks;
    } else if (std::holds_alternative<Contents>(body_.front())) {
      // Only the place of the contents is kept, as the border between two stretches; body puts
      // their text there on a save.
      stretches_.back().seal();
      stretches_.emplace_back();
    } else {
      return;
    }
  }
}

Package Document::package() const { return packageOf(nullptr); }

// Finishing the last stretch in place spares the copy that package needs, but leaves it unable to
// take more blocks.
Package Document::lastPackage() { return packageOf(&stretches_.back()); }

Package Document::packageOf(DeflatedText* last) const {
  DocumentWriter writer(*this);
  // The picture belongs to the header, so a logo without a header adds neither its part nor its
  // content type.
  const bool picture = header && logo;
  Package package;
  std::vector<PackagePart>& parts = package.parts;
  parts = {
      {"[Content_Types].xml", ContentTypesPart(header.has_value(), footer.has_value(), picture), {}},
      {"_rels/.rels", PackageRelationshipsPart(), {}},
      {"word/document.xml", {}, writer.body(package.texts, last)},
      {"word/_rels/document.xml.rels", DocumentRelationshipsPart(header.has_value(), footer.has_value()), {}},
      {"word/styles.xml", StylesPart(), {}},
      {"word/settings.xml", SettingsPart(), {}}};
  if (header) {
    parts.push_back({"word/header1.xml", writer.headerOrFooter(*header, "w:hdr"), {}});
    if (picture) {
      parts.push_back({"word/_rels/header1.xml.rels", HeaderRelationshipsPart(), {}});
      parts.push_back({std::string("word/") + kLogoPart, logo->png, {}});
    }
  }
  if (footer) parts.push_back({"word/footer1.xml", writer.headerOrFooter(*footer, "w:ftr"), {}});
  return package;
}

}  // namespace WordDoc
