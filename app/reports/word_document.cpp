/*
 * Builds a Word document as WordprocessingML while it is still being filled, so that long reports
 * need not stay in memory as objects. Document keeps a paragraph open at its end; newEnd and
 * endToTable turn earlier blocks into XML text through finish, and stream moves written blocks
 * from the front of body_ into deflated stretches. A contents block splits the stretches, since
 * its entries are known only once package is called. DocumentWriter then makes the contents from
 * the headings and page breaks counted so far and joins it with the stretches and the blocks left,
 * while package adds the styles, header, footer and logo.
 */
#include "word_document.h"

#include "column_widths.h"
#include "text_encoding.h"
#include "vb_rules.h"
#include "word_fixed_parts.h"
#include "word_package.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <pugixml.hpp>

namespace WordDoc {

namespace {

// Word's error for a cell, row or table that is not there.
VB::Error missingMember() { return VB::Error(5941, "The requested member of the collection does not exist."); }

constexpr int kTwipsPerInch = 1440;
// Word's own left and right cell margins, 0.075 inch.
constexpr int kSideMargin = 108;
// Rounded, not cut: 8.27 inches are 11908.8 twips and give 11909.
int twips(double inches) { return static_cast<int>(std::lround(inches * kTwipsPerInch)); }

// A Word colour value (red + 256 green + 65536 blue) as the hexadecimal RGB of the file; a
// negative value is Word's automatic colour.
std::string rgb(int32_t colour) {
  // The bytes change order on the way: 0xFF0000, blue as a Word colour, becomes "0000FF" in the
  // file.
  if (colour < 0) return "auto";
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return text;
}

pugi::xml_node child(pugi::xml_node parent, const char* name) { return parent.append_child(name); }

void value(pugi::xml_node parent, const char* name, const std::string& v) {
  child(parent, name).append_attribute("w:val") = v.c_str();
}

int headingLevel(const std::string& style) {
  // Takes one digit after "Heading": "Heading3" gives 3, while "Heading10" is nine characters long
  // and gives 0, which means no heading.
  return style.size() == 8 && style.rfind("Heading", 0) == 0 ? style[7] - '0' : 0;
}

// The declaration and the opening tag of a part's root element, as pugixml writes them.
std::string opening(const char* root) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><") + root +
         " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
         " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
         " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
         " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
         " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">";
}

struct AppendingWriter : pugi::xml_writer {
  explicit AppendingWriter(std::string& text) : out(text) {}
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
  std::string& out;
};

// Appends the text of the elements of a fragment.
void appendText(std::string& out, const pugi::xml_document& fragment) {
  AppendingWriter writer(out);
  // Printing node by node leaves out the XML declaration, so fragments can be joined one after
  // another. The raw format adds no indentation or line breaks between them.
  for (pugi::xml_node node : fragment.children()) node.print(writer, "", pugi::format_raw);
}

}  // namespace

Cell& Table::cell(int row, int column) {
  if (row < 1 || row > rowCount() || column < 1 || column > columnCount()) throw missingMember();
  return rows[row - 1][column - 1];
}

// Joins the areas that the two cells belong to. The area keeps the text and look of the first
// cell's owner, and the table writer places it by that owner's row and column, so first is
// expected in the upper-left area.
void Table::merge(std::pair<int, int> first, std::pair<int, int> second) {
  Cell& a = cell(first.first, first.second);
  Cell& b = cell(second.first, second.second);
  // A negative owner row marks a cell that owns itself; otherwise owner holds the row and column,
  // from 1, of the cell that shows the area.
  const auto ownerOf = [](const Cell& c, std::pair<int, int> at) { return c.owner.first < 0 ? at : c.owner; };
  const auto target = ownerOf(a, first), merged = ownerOf(b, second);
  // Both cells already lie in one area: going on would move that area's text into itself.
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
  // With (1,1) and (1,2) already merged, adding (2,1) alone gives 3 cells in a 2 by 2 bounding
  // rectangle, so 3 is not 4 and the merge is refused. Nothing has been changed up to here.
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
  // The paragraphs were moved away or were empty; one blank paragraph is put back so that code
  // taking the cell's first paragraph still finds one.
  mergedCell.paragraphs.assign(1, Paragraph{});
  // Cells owned by the absorbed owner are pointed straight at the new one, so owners never form
  // chains. If (2,1) owned (3,1) and is now merged into (1,1), (3,1) must name (1,1). The absorbed
  // owner itself had no owner to match, hence the separate assignment after the loop.
  for (auto& row : rows)
    for (Cell& c : row)
      if (c.owner == merged) c.owner = target;
  mergedCell.owner = target;
}

Document::Document() {
  // Both tags stay open across all the stretches; DocumentWriter::body closes them after the
  // section properties.
  stretches_.emplace_back().append(opening("w:document") + "<w:body>");
}

// Adding a paragraph writes out the one before it. Its text, style and heading must be set by
// then, because a reference to it no longer names a paragraph afterwards.
Paragraph& Document::newEnd() {
  body_.emplace_back(Paragraph{});
  // Block numbers count from the start of the document, from 0, including those already streamed.
  // With 10 streamed and 3 in body_, these are blocks 10 to 12 and the former end is 11.
  finish(streamed_ + body_.size() - 2);
  stream();
  return end();
}

// The table takes the place of the end paragraph, whatever that held, and stays open to changes
// until the next table is added. The reference returned holds no longer than that.
Table& Document::endToTable(Table table) {
  // The earlier table is written here and not sooner, since lastTable() lets callers go on
  // changing it. Until then it holds up stream, and the blocks behind it wait in body_ even when
  // written.
  if (lastTable_) finish(*lastTable_);
  body_.back() = std::move(table);
  lastTable_ = streamed_ + body_.size() - 1;
  body_.emplace_back(Paragraph{});
  stream();
  return std::get<Table>(block(*lastTable_));
}

void Document::endToContents() {
  // This is a mere placeholder: headings added later belong in the contents too, so its text has
  // to wait for package.
  body_.back() = Contents{};
  body_.emplace_back(Paragraph{});
  stream();
}

Table* Document::lastTable() { return lastTable_ ? &std::get<Table>(block(*lastTable_)) : nullptr; }

void Document::makeHeading(Paragraph& paragraph, int level) {
  paragraph.style = "Heading" + std::to_string(level);
  // A bookmark number other than 0 marks the paragraph as a target for the contents; each heading
  // needs its own, as its anchor name is made from it.
  paragraph.bookmark = ++bookmarks_;
}

// Writes the document's parts as WordprocessingML.
class DocumentWriter {
public:
  explicit DocumentWriter(const Document& document) : doc_(document) {}

  // document.xml deflated: the stretches, the contents between them, and the open blocks and the
  // section deflated after the last, whose texts go into texts.
  DeflatedPieces body(std::deque<std::string>& texts) {
    DeflatedPieces out;
    // A deque leaves its strings in place as it grows, so the views handed out stay valid. In a
    // vector, growth could move short strings and leave the views dangling.
    const auto held = [&](std::string text) -> std::string_view { return texts.emplace_back(std::move(text)); };
    if (doc_.stretches_.size() > 1) {
      const std::string contentsText = text(Document::Contents{});
      std::uint32_t contentsCrc = 0;
      const std::string_view contents = held(DeflatedText::Sealed(contentsText, contentsCrc));
      // Each gap between two stretches stands for one streamed contents block. They all show the
      // same headings, so the contents are made and deflated once and put into each gap.
      for (std::size_t i = 0; i + 1 < doc_.stretches_.size(); ++i) {
        doc_.stretches_[i].appendTo(out);
        out.append(contents, contentsCrc, contentsText.size());
      }
    }
    std::vector<std::string_view> tail;
    tail.reserve(doc_.body_.size() + 1);
    for (const auto& block : doc_.body_) {
      const auto* w = std::get_if<Document::Written>(&block);
      // Blocks behind an open table may be written already and are used as they are. The rest,
      // such as that table, the end paragraph or a contents block not yet streamed, are turned
      // into text now, without changing the document.
      tail.push_back(w ? std::string_view(w->xml) : held(text(block)));
    }
    pugi::xml_document sect;
    section(sect);
    std::string end;
    appendText(end, sect);
    tail.push_back(held(end + "</w:body></w:document>"));
    doc_.stretches_.back().appendFinishedTo(out, tail, texts.emplace_back());
    return out;
  }

  std::string headerOrFooter(const Table& table, const char* rootName) {
    pugi::xml_document xml;
    this->table(xml, table);
    child(xml, "w:p");  // a header ends with a paragraph
    std::string out = opening(rootName);
    appendText(out, xml);
    return out + "</" + rootName + ">";
  }

  // A paragraph, table or contents as text.
  std::string text(const Document::Block& block) {
    pugi::xml_document xml;
    if (const auto* p = std::get_if<Paragraph>(&block)) paragraph(xml, *p);
    else if (const auto* t = std::get_if<Table>(&block)) table(xml, *t);
    else contents(xml);
    std::string out;
    appendText(out, xml);
    return out;
  }

  static Document::Entry entryOf(const Paragraph& p) {
    Document::Entry entry;
    std::string title;
    for (const Piece& piece : p.pieces) {
      if (piece.kind == Piece::Text) title += piece.text;
      // Breaks count in a paragraph that is no heading too, since the page numbers of later
      // headings depend on them.
      entry.pageBreaks += piece.kind == Piece::PageBreak;
    }
    // The CR LF pairs go first; otherwise each would leave a space followed by a stray LF.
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
  static void runLook(pugi::xml_node parent, const Paragraph& p) {
    if (!p.bold && !p.colour && !p.size) return;
    pugi::xml_node look = child(parent, "w:rPr");
    if (p.bold) child(look, "w:b"), child(look, "w:bCs");
    if (p.colour) value(look, "w:color", rgb(*p.colour));
    // The file gives sizes in half points: 10 points are written as 20.
    if (p.size) value(look, "w:sz", std::to_string(*p.size * 2)), value(look, "w:szCs", std::to_string(*p.size * 2));
  }

  // The properties are added in the order the WordprocessingML schema sets for them, which a new
  // property has to fit into as well.
  static pugi::xml_node startParagraph(pugi::xml_node parent, const Paragraph& p) {
    pugi::xml_node para = child(parent, "w:p");
    pugi::xml_node look = child(para, "w:pPr");
    if (!p.style.empty()) value(look, "w:pStyle", p.style);
    if (p.keepNext) child(look, "w:keepNext");
    if (p.keepLines) child(look, "w:keepLines");
    if (p.shading) {
      pugi::xml_node shd = child(look, "w:shd");
      shd.append_attribute("w:val") = "clear";
      shd.append_attribute("w:color") = "auto";
      shd.append_attribute("w:fill") = rgb(*p.shading).c_str();
    }
    if (p.alignment)
      value(look, "w:jc", *p.alignment == AlignCentre ? "center" : *p.alignment == AlignRight ? "right" : "left");
    // Run properties inside the paragraph properties style the paragraph mark, which gives an
    // empty paragraph its height.
    runLook(look, p);
    return para;
  }

  // Text as runs: a tab stays a tab, other control characters are dropped.
  static void textRuns(pugi::xml_node para, const Paragraph& p, std::string_view text) {
    if (text.empty()) return;
    pugi::xml_node run = child(para, "w:r");
    runLook(run, p);
    std::string pending;
    const auto flush = [&] {
      if (pending.empty()) return;
      pugi::xml_node t = child(run, "w:t");
      // Without this, Word drops spaces at either end of the text, and words split over several
      // pieces would run together.
      t.append_attribute("xml:space") = "preserve";
      t.text().set(TextEncoding::Utf8FromCp1252(pending).c_str());
      pending.clear();
    };
    for (char c : text) {
      // The text gathered so far goes out before the tab to keep the order: "a", tab, "b" become a
      // text, a tab and a text in one run. The test for control characters compares unsigned
      // bytes, as accented letters could be negative as plain char.
      if (c == '\t') flush(), child(run, "w:tab");
      else if (static_cast<unsigned char>(c) >= 32) pending += c;
    }
    flush();
  }

  // A CR (with or without its LF) in a paragraph's text is a paragraph mark, as in Word: the text
  // after it is a new paragraph of the same look.
  void paragraph(pugi::xml_node parent, const Paragraph& p) {
    pugi::xml_node para = startParagraph(parent, p);
    if (p.bookmark) {
      pugi::xml_node start = child(para, "w:bookmarkStart");
      start.append_attribute("w:id") = p.bookmark;
      start.append_attribute("w:name") = anchor(p.bookmark).c_str();
    }
    for (const Piece& piece : p.pieces) {
      switch (piece.kind) {
        case Piece::Text: {
          std::string_view rest = piece.text;
          for (size_t cr; (cr = rest.find('\r')) != std::string_view::npos;) {
            textRuns(para, p, rest.substr(0, cr));
            // For "A", CR, LF, "B" the mark is found at 1 and three characters go, leaving "B". A
            // mark at the very end leaves an empty rest and so an empty last paragraph.
            rest.remove_prefix(cr + (cr + 1 < rest.size() && rest[cr + 1] == '\n' ? 2 : 1));
            // From here para is the new paragraph, so later pieces and the bookmark's end land in
            // it, and the bookmark spans all the paragraphs made from this one.
            para = startParagraph(parent, p);
          }
          textRuns(para, p, rest);
          break;
        }
        case Piece::PageBreak:
          child(child(para, "w:r"), "w:br").append_attribute("w:type") = "page";
          break;
        case Piece::Field: {
          pugi::xml_node field = child(para, "w:fldSimple");
          field.append_attribute("w:instr") = piece.instruction.c_str();
          textRuns(field, p, piece.text);
          break;
        }
        case Piece::Picture:
          picture(para);
          break;
      }
    }
    if (p.bookmark) child(para, "w:bookmarkEnd").append_attribute("w:id") = p.bookmark;
  }

  static std::string anchor(int bookmark) {
    char name[16];
    // Bookmark 12 gives "_Toc000012". The heading's bookmark, the link in the contents and its
    // page reference all take their name from here and so agree.
    std::snprintf(name, sizeof name, "_Toc%06d", bookmark);
    return name;
  }

  void picture(pugi::xml_node para) {
    // Without a logo the piece leaves no trace. The picture refers to its image by a relationship,
    // and package adds the image part and the header's relationships only when there is a header
    // as well.
    if (!doc_.logo) return;
    const std::string cx = std::to_string(doc_.logo->widthEmu), cy = std::to_string(doc_.logo->heightEmu);
    pugi::xml_document shape;
    const std::string xml =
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
        "</a:graphicData></a:graphic></wp:anchor></w:drawing>";
    shape.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    // The parsed drawing is copied into the run, since shape goes at the end of this method. Its
    // prefixes are those declared on the root element by opening.
    child(para, "w:r").append_copy(shape.first_child());
  }

  void table(pugi::xml_node parent, const Table& t) {
    pugi::xml_node tbl = child(parent, "w:tbl");
    pugi::xml_node look = child(tbl, "w:tblPr");
    pugi::xml_node width = child(look, "w:tblW");
    // Percentages are given in fiftieths of a percent, so 5000 is the full text width; 0 with
    // "auto" leaves the width to Word.
    width.append_attribute("w:w") = t.fullWidth ? 5000 : 0;
    width.append_attribute("w:type") = t.fullWidth ? "pct" : "auto";
    pugi::xml_node borders = child(look, "w:tblBorders");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
      // A table without single borders still gets its top line, and all other sides are switched
      // off.
      const bool drawn = t.borders == Borders::Single || std::string_view(side) == "w:top";
      pugi::xml_node line = child(borders, side);
      line.append_attribute("w:val") = drawn ? "single" : "nil";
      if (!drawn) continue;
      line.append_attribute("w:sz") = 4;
      line.append_attribute("w:space") = 0;
      line.append_attribute("w:color") = t.topBorderColour ? rgb(*t.topBorderColour).c_str() : "auto";
    }
    value(look, "w:tblLayout", "autofit");
    pugi::xml_node margins = child(look, "w:tblCellMar");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right"}) {
      const bool topOrBottom = side[2] == 't' || side[2] == 'b';
      pugi::xml_node m = child(margins, side);
      m.append_attribute("w:w") = topOrBottom ? twips(t.padding) : kSideMargin;
      m.append_attribute("w:type") = "dxa";
    }
    const int textWidth = twips(doc_.page.width - doc_.page.left - doc_.page.right);
    // A report table fits its contents; the header and footer share the page's width alike.
    const std::vector<int> widths =
        t.fullWidth ? std::vector<int>(static_cast<std::size_t>(t.columnCount()), textWidth / std::max(1, t.columnCount()))
                    : FittedColumnWidths(t, textWidth, kSideMargin);
    pugi::xml_node grid = child(tbl, "w:tblGrid");
    for (int w : widths) child(grid, "w:gridCol").append_attribute("w:w") = w;
    for (int r = 0; r < t.rowCount(); ++r) {
      pugi::xml_node row = child(tbl, "w:tr");
      pugi::xml_node rowLook = child(row, "w:trPr");
      pugi::xml_node height = child(rowLook, "w:trHeight");
      height.append_attribute("w:val") = 0;
      height.append_attribute("w:hRule") = "atLeast";
      // Word repeats rows marked this way at the top of each page the table runs on to.
      if (r < t.headingRows) child(rowLook, "w:tblHeader");
      for (int c = 0; c < t.columnCount(); ++c) {
        const Cell& cell = t.rows[r][c];
        const std::pair<int, int> at{r + 1, c + 1};
        const auto owner = cell.owner.first < 0 ? at : cell.owner;
        if (owner.first == at.first && owner.second < at.second) continue;  // within a span
        // A merged area gets one cell in each of its rows, at its owner's column. A 2 by 2 area
        // from (1,1) is written as a cell spanning two columns that starts the vertical merge in
        // row 1, and another of the same span that continues it in row 2.
        if (owner.second != at.second) continue;
        int span = 1;
        while (c + span < t.columnCount() && t.rows[r][c + span].owner == owner) ++span;
        // Shading and vertical alignment come from the owner in every row of the area, so that the
        // merged cell looks alike over its whole height.
        const Cell& shown = owner == at ? cell : t.rows[owner.first - 1][owner.second - 1];
        pugi::xml_node tc = child(row, "w:tc");
        pugi::xml_node cellLook = child(tc, "w:tcPr");
        pugi::xml_node w = child(cellLook, "w:tcW");
        w.append_attribute("w:w") = std::accumulate(widths.begin() + c, widths.begin() + c + span, 0);
        w.append_attribute("w:type") = "dxa";
        if (span > 1) child(cellLook, "w:gridSpan").append_attribute("w:val") = span;
        const bool continues = owner.first < at.first;
        const bool below = r + 1 < t.rowCount() && t.rows[r + 1][c].owner == owner;
        if (continues) child(cellLook, "w:vMerge");
        else if (below) value(cellLook, "w:vMerge", "restart");
        if (shown.shading) {
          pugi::xml_node shd = child(cellLook, "w:shd");
          shd.append_attribute("w:val") = "clear";
          shd.append_attribute("w:color") = "auto";
          shd.append_attribute("w:fill") = rgb(*shown.shading).c_str();
        }
        if (shown.centredVertically) value(cellLook, "w:vAlign", "center");
        // A table cell must hold at least one paragraph, even where the text stands in the area's
        // first row.
        if (continues) child(tc, "w:p");
        else
          for (const Paragraph& p : cell.paragraphs) paragraph(tc, p);
      }
    }
  }

  void contents(pugi::xml_node parent) {
    // Headings already streamed come first, then those still in body_. The page count goes on from
    // streamedPages_ by the same rule as in stream, so a heading's number does not depend on how
    // far streaming has got.
    std::vector<Document::Line> entries = doc_.streamedHeadings_;
    int page = doc_.streamedPages_;
    for (const auto& block : doc_.body_) {
      const auto* p = std::get_if<Paragraph>(&block);
      const auto* w = std::get_if<Document::Written>(&block);
      if (!p && !w) continue;
      Document::Entry entry = p ? entryOf(*p) : w->entry;
      const int breaks = entry.pageBreaks;
      if (entry.level) entries.push_back({std::move(entry), page});
      page += breaks;
    }
    const auto fieldChar = [](pugi::xml_node para, const char* type) {
      child(child(para, "w:r"), "w:fldChar").append_attribute("w:fldCharType") = type;
    };
    const auto beginField = [&](pugi::xml_node para) {
      fieldChar(para, "begin");
      pugi::xml_node instruction = child(child(para, "w:r"), "w:instrText");
      instruction.append_attribute("xml:space") = "preserve";
      // When Word updates the field it collects heading levels 1 to 5 anew, with links; the
      // entries written below are the result shown until then.
      instruction.text().set(" TOC \\o \"1-5\" \\h \\z ");
      fieldChar(para, "separate");
    };
    if (entries.empty()) {
      // The field is written even with no headings, so that Word can still fill it on an update.
      pugi::xml_node para = child(parent, "w:p");
      beginField(para);
      fieldChar(para, "end");
      return;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
      Paragraph look;
      look.style = "TOC" + std::to_string(entries[i].heading.level);
      pugi::xml_node para = startParagraph(parent, look);
      // One field spans all the entries: it begins in the first paragraph and ends in the last,
      // which are the same one when there is a single entry.
      if (i == 0) beginField(para);
      pugi::xml_node link = child(para, "w:hyperlink");
      link.append_attribute("w:anchor") = anchor(entries[i].heading.bookmark).c_str();
      link.append_attribute("w:history") = 1;
      textRuns(link, look, entries[i].heading.title);
      child(child(link, "w:r"), "w:tab");
      pugi::xml_node pageField = child(link, "w:fldSimple");
      pageField.append_attribute("w:instr") = (" PAGEREF " + anchor(entries[i].heading.bookmark) + " \\h ").c_str();
      textRuns(pageField, look, std::to_string(entries[i].page));
      if (i + 1 == entries.size()) fieldChar(para, "end");
    }
  }

  void section(pugi::xml_node parent) const {
    pugi::xml_node sect = child(parent, "w:sectPr");
    const auto reference = [&](const char* name, const char* id) {
      pugi::xml_node ref = child(sect, name);
      ref.append_attribute("w:type") = "default";
      ref.append_attribute("r:id") = id;
    };
    if (doc_.header) reference("w:headerReference", kHeaderRelationship);
    if (doc_.footer) reference("w:footerReference", kFooterRelationship);
    pugi::xml_node size = child(sect, "w:pgSz");
    size.append_attribute("w:w") = twips(doc_.page.width);
    size.append_attribute("w:h") = twips(doc_.page.height);
    pugi::xml_node margins = child(sect, "w:pgMar");
    margins.append_attribute("w:top") = twips(doc_.page.top);
    margins.append_attribute("w:right") = twips(doc_.page.right);
    margins.append_attribute("w:bottom") = twips(doc_.page.bottom);
    margins.append_attribute("w:left") = twips(doc_.page.left);
    margins.append_attribute("w:header") = twips(doc_.page.header);
    margins.append_attribute("w:footer") = twips(doc_.page.footer);
    margins.append_attribute("w:gutter") = 0;
  }

  const Document& doc_;
};

void Document::finish(std::size_t number) {
  Block& block = this->block(number);
  // A block already written, or a contents block, is left as it is.
  if (!std::holds_alternative<Paragraph>(block) && !std::holds_alternative<Table>(block)) return;
  DocumentWriter writer(*this);
  const auto* p = std::get_if<Paragraph>(&block);
  // The entry is taken now because the paragraph is gone once its block is replaced. A table gets
  // an empty one, so headings and page breaks inside its cells do not count for the contents.
  Written written{writer.text(block), p ? DocumentWriter::entryOf(*p) : Entry{}};
  block = std::move(written);
}

void Document::stream() {
  // Moves blocks out in document order and stops at the first one still open, so the XML never
  // gets ahead of a block that may change. streamed_ rises with each block removed, which keeps
  // the numbers of the others valid.
  for (; !body_.empty(); body_.pop_front(), ++streamed_) {
    if (const auto* w = std::get_if<Written>(&body_.front())) {
      stretches_.back().append(w->xml);
      // A heading is listed before its own breaks are added: with streamedPages_ at 3, a heading
      // holding one break is listed on page 3 and the next one on page 4.
      if (w->entry.level) streamedHeadings_.push_back({w->entry, streamedPages_});
      streamedPages_ += w->entry.pageBreaks;
    } else if (std::holds_alternative<Contents>(body_.front())) {
      stretches_.back().seal();
      // The text after the contents starts a stretch of its own, leaving a gap for body to fill.
      stretches_.emplace_back();
    } else {
      return;
    }
  }
}

Package Document::package() const {
  DocumentWriter writer(*this);
  // The content types and the logo's parts must agree, so both follow this one flag.
  const bool picture = header && logo;
  Package package;
  std::vector<PackagePart>& parts = package.parts;
  parts = {
      {"[Content_Types].xml", ContentTypesPart(header.has_value(), footer.has_value(), picture), {}},
      {"_rels/.rels", PackageRelationshipsPart(), {}},
      {"word/document.xml", {}, writer.body(package.texts)},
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
