/*
 * Has LibreOffice turn a document into a PDF and reads back where its words, pictures and lines
 * came to lie. Render converts first, then runs three poppler tools whose output files in the
 * working folder are parsed into the object's lists; the queries on words and pictures use those
 * lists alone. RuledLines goes back to the PDF and paints a page each time, so the folder must
 * last as long as it is called. Pages count from 1, and places are in points from the top left
 * corner.
 */
#include "rendered_test/rendered_pages.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace rendered_test {

namespace {

// Makes one shell word of any text: inside single quotes only the quote itself is special, so it's
// becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Throws away the command's output, so a command whose output is wanted cannot go through here.
bool Run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

// A file that does not open gives an empty text, which the callers then find to hold nothing.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The blank before the name keeps it from matching the end of a longer attribute name. An absent
// attribute gives an empty text, which Number turns into 0.
std::string Attribute(std::string_view tag, std::string_view name) {
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string_view::npos) return {};
  const std::size_t from = at + key.size(), to = tag.find('"', from);
  return std::string(tag.substr(from, to - from));
}

double Number(std::string_view tag, std::string_view name) {
  const std::string text = Attribute(tag, name);
  return text.empty() ? 0 : std::stod(text);
}

// "&amp;" is replaced last: done first, "&amp;lt;" would turn into "&lt;" and then into "<", while
// the text it stands for is "&lt;".
std::string Unescaped(std::string text) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : kEntities)
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string_view(entity).size(), plain);
  return text;
}

// Each element of that name in order, as the text of its start tag and the text it holds.
template <typename F>
void EachElement(const std::string& xml, std::string_view name, F&& visit) {
  // The blank after the name keeps "page" from matching a longer tag name; a tag without
  // attributes is not found.
  const std::string open = "<" + std::string(name) + " ";
  for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
    const std::size_t end = xml.find('>', at);
    if (end == std::string::npos) return;
    const std::string_view tag(xml.data() + at, end - at + 1);
    std::string inner;
    // A tag ending in "/>" holds nothing. Otherwise the text runs to the next closing tag of that
    // name, so the element must not contain another of its own kind. The offset handed to visit
    // lets PageAt find the page.
    if (tag.size() >= 2 && tag[tag.size() - 2] != '/') {
      const std::size_t close = xml.find("</" + std::string(name) + ">", end);
      if (close != std::string::npos) inner = xml.substr(end + 1, close - end - 1);
    }
    visit(tag, Unescaped(inner), at);
  }
}

// The page an offset of the text lies on: the number of page tags before it.
int PageAt(const std::vector<std::size_t>& pageStarts, std::size_t offset) {
  int page = 0;
  for (std::size_t start : pageStarts)
    if (start < offset) ++page;
  return page;
}

std::vector<std::size_t> PageStarts(const std::string& xml) {
  std::vector<std::size_t> starts;
  for (std::size_t at = xml.find("<page "); at != std::string::npos; at = xml.find("<page ", at + 1)) starts.push_back(at);
  return starts;
}

// The page painted in grey at two pixels a point.
constexpr int kPixelsPerPoint = 2;

// The pixels lie row after row from the top. The cast matters where char is signed: white, 255,
// would read as -1 and count as dark.
struct GreyPicture {
  int width = 0, height = 0;
  std::string pixels;
  bool Dark(int x, int y) const {
    return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                             static_cast<std::size_t>(x)]) < 128;
  }
};

// A binary PGM as pdftoppm writes it: "P5", the width, the height and the largest value, each
// followed by one blank, then a byte a pixel.
std::optional<GreyPicture> ReadPgm(const fs::path& file) {
  const std::string bytes = ReadAll(file);
  std::istringstream in(bytes);
  std::string magic;
  int largest = 0;
  GreyPicture picture;
  // A largest value of 255 means one byte a pixel and puts the limit of Dark at the middle of the
  // scale.
  if (!(in >> magic >> picture.width >> picture.height >> largest) || magic != "P5" || largest != 255) return std::nullopt;
  // The stream stands on the single blank after the last number, and one more byte leads to the
  // pixels. In "P5", "1190 1684" and "255", each ending its line, the read stops at 16 and the
  // pixels begin at 17.
  const std::size_t start = static_cast<std::size_t>(in.tellg()) + 1;
  const std::size_t size = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  // A file cut short is refused, so Dark never reads past the pixels.
  if (bytes.size() < start + size) return std::nullopt;
  picture.pixels = bytes.substr(start, size);
  return picture;
}

// The runs of dark pixels at least `shortest` long along each pixel line, those of neighbouring
// lines that overlap joined into one rule. `dark(across, along)`.
template <typename Dark>
std::vector<Rule> RunsAlong(int lines, int length, int shortest, Dark&& dark) {
  // A rule still growing: the first and last pixel line it covers and its extent along them, ends
  // included.
  struct Open {
    int first, last, from, to;
  };
  std::vector<Open> open;
  std::vector<Rule> rules;
  const auto close = [&rules](const Open& o) {
    rules.push_back({(o.first + o.last + 1) / 2.0 / kPixelsPerPoint, double(o.from) / kPixelsPerPoint,
                     double(o.to + 1) / kPixelsPerPoint});
  };
  for (int line = 0; line < lines; ++line) {
    // Collects the rules that reach this line. Those left in open at its end were not continued,
    // so they are finished and closed.
    std::vector<Open> next;
    for (int at = 0; at < length;) {
      if (!dark(line, at)) {
        ++at;
        continue;
      }
      int end = at;
      while (end + 1 < length && dark(line, end + 1)) ++end;
      if (end - at + 1 >= shortest) {
        // A run joins a rule of the line before when they share at least one pixel; the rule keeps
        // its first line and widens to hold both. It leaves open, so it is neither closed nor
        // joined a second time on this line.
        auto joined = std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.from <= end && at <= o.to; });
        if (joined != open.end()) {
          next.push_back({joined->first, line, std::min(joined->from, at), std::max(joined->to, end)});
          open.erase(joined);
        } else {
          next.push_back({line, line, at, end});
        }
      }
      at = end + 1;
    }
    for (const Open& o : open) close(o);
    open = std::move(next);
  }
  // Rules that touch the last line have no later line to close them.
  for (const Open& o : open) close(o);
  return rules;
}

}  // namespace

bool ToolsInstalled() {
  for (const char* tool : {"soffice", "pdftotext", "pdftohtml", "pdfimages", "pdftoppm"})
    if (!Run(std::string("command -v ") + tool)) return false;
  return true;
}

namespace {

// The file URL of a path: every byte but the unreserved ones and the separators percent-encoded, as
// LibreOffice reads a blank or a letter beyond ASCII of a folder's name only so.
std::string FileUrl(const fs::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const unsigned char c : path.native()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

}  // namespace

bool ConvertToPdf(const fs::path& document, const fs::path& folder, std::string& why) {
  const fs::path pdf = folder / fs::path(document.filename()).replace_extension(".pdf");
  const fs::path output = folder / "office_output.txt";
  // With a profile of its own, the conversion neither depends on the user's settings nor gets
  // handed to an office already running on them.
  const std::string profile = "-env:UserInstallation=" + FileUrl(folder / "office_profile");
  const std::string command = "soffice " + Quoted(profile) + " --headless --convert-to pdf --outdir " +
                              Quoted(folder.string()) + " " + Quoted(document.string()) + " >" +
                              Quoted(output.string()) + " 2>&1";
  // Once, in a loaded run, soffice ended at once having converted nothing: it is started a second
  // time before the conversion counts as failed.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    std::error_code ec;
    // A PDF left from an earlier run or attempt would otherwise pass for the result of this one.
    fs::remove(pdf, ec);
    const int status = std::system(command.c_str());
    std::ifstream in(pdf, std::ios::binary);
    std::string magic(5, '\0');
    in.read(magic.data(), 5);
    // The exit status alone is not enough, as soffice can end with 0 and no file. If there is
    // none, magic keeps its NULs and the test fails. The text in why counts only when the answer
    // is false, since a failed first attempt fills it too.
    if (status == 0 && magic == "%PDF-") return true;
    why = "soffice did not convert " + document.string() + " (status " + std::to_string(status) + "): " + ReadAll(output);
  }
  return false;
}

std::optional<RenderedPages> RenderedPages::Render(const fs::path& document, const fs::path& folder, std::string& why) {
  const fs::path pdf = folder / fs::path(document.filename()).replace_extension(".pdf");
  if (!ConvertToPdf(document, folder, why)) return std::nullopt;
  const fs::path words = folder / "rendered_words.html", placed = folder / "rendered_placed";
  const fs::path listing = folder / "rendered_images.txt";
  // A zoom of 1 makes pdftohtml give its places in points, like the boxes of pdftotext. pdfimages
  // prints its list to standard output, which Run would discard, so it is started directly.
  if (!Run("pdftotext -bbox " + Quoted(pdf.string()) + " " + Quoted(words.string())) ||
      !Run("pdftohtml -q -xml -zoom 1 " + Quoted(pdf.string()) + " " + Quoted(placed.string())) ||
      std::system(("pdfimages -list " + Quoted(pdf.string()) + " >" + Quoted(listing.string())).c_str()) != 0) {
    why = "the poppler tools did not read " + pdf.string();
    return std::nullopt;
  }
  RenderedPages pages;
  pages.pdf_ = pdf;
  const std::string text = ReadAll(words);
  const std::vector<std::size_t> starts = PageStarts(text);
  // The pages come first, because their number sizes the count of listed images below.
  EachElement(text, "page", [&](std::string_view tag, const std::string&, std::size_t) {
    pages.pageSizes_.emplace_back(Number(tag, "width"), Number(tag, "height"));
  });
  EachElement(text, "word", [&](std::string_view tag, const std::string& inner, std::size_t at) {
    pages.words_.push_back({PageAt(starts, at), inner,
                            {Number(tag, "xMin"), Number(tag, "yMin"), Number(tag, "xMax"), Number(tag, "yMax")}});
  });
  // pdftohtml adds ".xml" to the name it was given.
  const std::string xml = ReadAll(fs::path(placed.string() + ".xml"));
  const std::vector<std::size_t> xmlStarts = PageStarts(xml);
  EachElement(xml, "image", [&](std::string_view tag, const std::string&, std::size_t at) {
    const double left = Number(tag, "left"), top = Number(tag, "top");
    pages.pictures_.push_back(
        {PageAt(xmlStarts, at), {left, top, left + Number(tag, "width"), top + Number(tag, "height")}});
  });
  pages.listed_.assign(pages.pageSizes_.size(), 0);
  std::istringstream lines(ReadAll(listing));
  std::string line;
  for (int n = 0; std::getline(lines, line); ++n) {
    if (n < 2) continue;  // the heading and its rule
    std::istringstream fields(line);
    int page = 0, number = 0;
    std::string type;
    // Soft masks are listed with a type of their own, so asking for "image" leaves them out; a
    // line that does not parse is passed over.
    if (fields >> page >> number >> type && type == "image" && page >= 1 && page <= pages.PageCount())
      ++pages.listed_[static_cast<std::size_t>(page - 1)];
  }
  return pages;
}

int RenderedPages::ListedImages() const {
  int n = 0;
  for (int count : listed_) n += count;
  return n;
}

std::vector<std::string> RenderedPages::Lines(int page) const {
  // Words whose baselines lie within a third of their height of each other stand on one line.
  std::vector<const Word*> onPage;
  for (const Word& w : words_)
    if (w.page == page) onPage.push_back(&w);
  std::vector<std::vector<const Word*>> lines;
  for (const Word* w : onPage) {
    // For a word 12 points high the tolerance is 4: with the line's first word at 100, one at 103
    // joins it and one at 105 starts a new line. Measuring from the first word keeps a line from
    // drifting down word by word.
    const double tolerance = (w->box.bottom - w->box.top) / 3;
    auto line = std::find_if(lines.begin(), lines.end(), [&](const std::vector<const Word*>& l) {
      return std::abs(l.front()->box.bottom - w->box.bottom) <= tolerance;
    });
    if (line == lines.end()) lines.push_back({w});
    else line->push_back(w);
  }
  // The lines are ordered before their words are, because sorting the words changes which one
  // stands in front.
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.front()->box.bottom < b.front()->box.bottom; });
  std::vector<std::string> texts;
  for (auto& line : lines) {
    std::sort(line.begin(), line.end(), [](const Word* a, const Word* b) { return a->box.left < b->box.left; });
    std::string text;
    for (const Word* w : line) text += (text.empty() ? "" : " ") + w->text;
    texts.push_back(text);
  }
  return texts;
}

int RenderedPages::PageOf(std::string_view phrase) const {
  std::string wanted;
  std::istringstream in{std::string(phrase)};
  // Runs of blanks in the phrase shrink to one, as Lines joins its words. Each line is searched
  // alone, so a phrase that wraps on the page is not found.
  for (std::string w; in >> w;) wanted += (wanted.empty() ? "" : " ") + w;
  if (wanted.empty()) return 0;
  for (int page = 1; page <= PageCount(); ++page)
    for (const std::string& line : Lines(page))
      if (line.find(wanted) != std::string::npos) return page;
  return 0;
}

bool RenderedPages::HasWord(std::string_view word) const {
  for (const Word& w : words_)
    if (w.text == word) return true;
  return false;
}

bool RenderedPages::InsideTextArea(const Picture& picture, const Margins& margins) const {
  if (picture.page < 1 || picture.page > PageCount()) return false;
  const auto [width, height] = pageSizes_[static_cast<std::size_t>(picture.page - 1)];
  // Allows for rounding in the reported places: on a page 612 points wide with a right margin of
  // 90, a picture may reach 523.
  constexpr double kSlack = 1;
  return picture.box.left >= margins.left - kSlack && picture.box.right <= width - margins.right + kSlack &&
         picture.box.top >= margins.top - kSlack && picture.box.bottom <= height - margins.bottom + kSlack;
}

Margins RtfMargins(const fs::path& document) {
  const std::string text = ReadAll(document);
  // Takes the first place the word occurs and reads the number right after it, stopping at the
  // first character that is not part of it: "\margl1440" gives 1440 twips, or 72 points.
  const auto twips = [&text](const std::string& word, double otherwise) {
    const std::size_t at = text.find("\\" + word);
    if (at == std::string::npos) return otherwise / 20;
    return std::stod(text.substr(at + word.size() + 1, 8)) / 20;
  };
  return {twips("margl", 1800), twips("margr", 1800), twips("margt", 1440), twips("margb", 1440)};
}

std::optional<Rules> RenderedPages::RuledLines(int page, double shortest, std::string& why) const {
  const fs::path stem = pdf_.parent_path() / ("rendered_page_" + std::to_string(page));
  const std::string number = std::to_string(page);
  // 72 dots an inch is one pixel a point, so the factor gives the scale that RunsAlong divides by.
  // With -singlefile the picture is named just stem and ".pgm", without a page number.
  if (!Run("pdftoppm -gray -singlefile -r " + std::to_string(72 * kPixelsPerPoint) + " -f " + number + " -l " + number +
           " " + Quoted(pdf_.string()) + " " + Quoted(stem.string()))) {
    why = "pdftoppm did not paint page " + number + " of " + pdf_.string();
    return std::nullopt;
  }
  const std::optional<GreyPicture> picture = ReadPgm(fs::path(stem.string() + ".pgm"));
  if (!picture) {
    why = "pdftoppm's picture of page " + number + " does not read";
    return std::nullopt;
  }
  // Rounded up, so no shorter line gets through: 10.3 points ask for 21 pixels.
  const int least = static_cast<int>(std::ceil(shortest * kPixelsPerPoint));
  Rules rules;
  rules.horizontal =
      RunsAlong(picture->height, picture->width, least, [&](int y, int x) { return picture->Dark(x, y); });
  // The same search with the axes exchanged: each column of pixels is now a line, and the run goes
  // down it.
  rules.vertical = RunsAlong(picture->width, picture->height, least, [&](int x, int y) { return picture->Dark(x, y); });
  return rules;
}

std::string RenderedPages::PageText(int page) const {
  std::string text;
  for (const std::string& line : Lines(page)) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace rendered_test
