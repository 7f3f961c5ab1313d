#pragma once
// A document as a word processor lays it out: converted to PDF by LibreOffice Writer, its words and
// pictures with their places (points from the page's top left corner) read back with poppler's
// pdftotext, pdftohtml and pdfimages, and the lines drawn on a page from pdftoppm's picture of it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rendered_test {

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct Word {
  int page = 0;  // from 1
  std::string text;  // UTF-8
  Box box;
};

struct Picture {
  int page = 0;
  Box box;
};

// A straight line drawn on a page (a border, a rule): where it lies across, in points from the
// page's top for a horizontal one and from its left for a vertical one, and from where to where it
// runs along.
struct Rule {
  double at = 0, from = 0, to = 0;
  bool Spans(double along) const { return from <= along && along <= to; }
};

struct Rules {
  std::vector<Rule> horizontal, vertical;
};

// The text area of a page, as the document's margins set it, in points.
struct Margins {
  double left = 0, right = 0, top = 0, bottom = 0;
};

// Converts the document to PDF in the folder, which also holds the converter's own profile: true
// when soffice ends well and the file it writes starts as a PDF does; else false, with soffice's
// status and output in why.
bool ConvertToPdf(const std::filesystem::path& document, const std::filesystem::path& folder, std::string& why);

class RenderedPages {
public:
  // Converts the document in the folder (which also holds the converter's own profile) and reads
  // the PDF back; nothing, with the reason in why, when a step fails.
  static std::optional<RenderedPages> Render(const std::filesystem::path& document, const std::filesystem::path& folder,
                                             std::string& why);

  int PageCount() const { return static_cast<int>(pageSizes_.size()); }
  const std::vector<Word>& Words() const { return words_; }
  const std::vector<Picture>& Pictures() const { return pictures_; }
  // The pictures that pdfimages lists on each page, soft masks left out.
  const std::vector<int>& ListedImagesPerPage() const { return listed_; }
  int ListedImages() const;

  // The page's lines from the top, each its words from the left joined by blanks.
  std::vector<std::string> Lines(int page) const;
  // The first page with a line that holds the words of the phrase in a row, 0 when none does.
  int PageOf(std::string_view phrase) const;
  // Whether the word stands whole on some page.
  bool HasWord(std::string_view word) const;
  // Whether the picture lies inside the text area of its page, to a point.
  bool InsideTextArea(const Picture& picture, const Margins& margins) const;
  // The page's lines, one to a row, for the failure messages.
  std::string PageText(int page) const;
  // The lines drawn on the page at least `shortest` points long, as pdftoppm paints it; nothing,
  // with the reason in why, when it cannot.
  std::optional<Rules> RuledLines(int page, double shortest, std::string& why) const;

private:
  std::filesystem::path pdf_;
  std::vector<std::pair<double, double>> pageSizes_;
  std::vector<Word> words_;
  std::vector<Picture> pictures_;
  std::vector<int> listed_;
};

// Whether soffice, pdftotext, pdftohtml, pdfimages and pdftoppm are all on the PATH.
bool ToolsInstalled();

// The margins an RTF document sets (\margl, \margr, \margt, \margb, in twips), as points; the
// format's own defaults for those it leaves out.
Margins RtfMargins(const std::filesystem::path& document);

}  // namespace rendered_test
