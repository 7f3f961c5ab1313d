/*
 * Measures the text of each cell and shares the text width among the table's columns. cellNeeds
 * turns a cell into two widths in twips, for its longest word and its longest line, using
 * SerifTextPoints. FittedColumnWidths takes the largest of these per column, then widens columns
 * under merged cells, and last picks one of three ways to share the width, depending on whether
 * all lines fit, only the words fit, or neither.
 */
#include "column_widths.h"

#include "word_document.h"
#include "word_fixed_parts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace WordDoc {

namespace {

// Advance widths at 1000 units an em of the characters from the blank to the tilde.
constexpr std::array<int16_t, 95> kSerifWidths = {
    317, 401, 459, 837, 636, 950, 890, 274, 390, 390, 500, 837, 317, 337, 317, 336, 636, 636, 636, 636,
    636, 636, 636, 636, 636, 636, 336, 336, 837, 837, 837, 536, 1000, 722, 734, 765, 801, 729, 693, 798,
    872, 395, 400, 747, 664, 1023, 875, 819, 672, 819, 752, 685, 666, 842, 722, 1027, 711, 660, 694, 390,
    336, 390, 837, 500, 500, 596, 640, 560, 640, 591, 370, 640, 644, 319, 310, 605, 319, 948, 644, 602,
    640, 640, 478, 513, 401, 644, 564, 855, 563, 564, 526, 636, 336, 636, 837};
// Other characters (accented letters, signs) as a capital.
constexpr int kOtherWidth = 800;
constexpr int kTwipsPerPoint = 20;
// Room for a reader's rounding of the measured text.
constexpr int kSlack = 2 * kTwipsPerPoint;

// A no-break space is not among these, so the words it joins are measured as one.
bool isBreak(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v'; }

struct Needs {
  int word = 0;  // the longest word, below which the column breaks words
  int line = 0;  // the longest line, at which the column breaks nothing
};

// What a cell's paragraphs ask, margins included.
Needs cellNeeds(const Cell& cell, int sideMargins) {
  Needs needs;
  for (const Paragraph& p : cell.paragraphs) {
    // The pieces are joined before measuring, so that a word split between two of them counts
    // whole.
    std::string text;
    for (const Piece& piece : p.pieces)
      if (piece.kind == Piece::Text || piece.kind == Piece::Field) text += piece.text;
    const double points = p.size ? *p.size : StylePoints(p.style);
    const auto measure = [&](std::size_t from, std::size_t to) {
      return static_cast<int>(SerifTextPoints(std::string_view(text).substr(from, to - from), points) * kTwipsPerPoint);
    };
    // The loop runs one step past the last character, so the end of the text closes the last word
    // and line. "ab cd\nef" gives the words ab, cd and ef, and the lines "ab cd" and "ef".
    for (std::size_t at = 0, line = 0; at <= text.size(); ++at) {
      if (at < text.size() && !isBreak(text[at])) continue;
      std::size_t start = at;
      while (start > 0 && !isBreak(text[start - 1])) --start;
      needs.word = std::max(needs.word, measure(start, at));
      // A blank ends a word but not a line; a tab ends both here.
      if (at == text.size() || text[at] != ' ') {
        needs.line = std::max(needs.line, measure(line, at));
        line = at + 1;
      }
    }
  }
  // Added to both widths, so an empty cell still asks for its margins: side margins of 100 give
  // 240 twips.
  const int room = 2 * sideMargins + kSlack;
  return {needs.word + room, std::max(needs.line, needs.word) + room};
}

}  // namespace

double SerifTextPoints(std::string_view text, double points) {
  double units = 0;
  // One byte is one character. "Hi" is 872 + 319 = 1191 units, or 11.91 points at size 10.
  for (unsigned char c : text) units += c >= 32 && c <= 126 ? kSerifWidths[c - 32] : kOtherWidth;
  return units * points / 1000.0;
}

std::vector<int> FittedColumnWidths(const Table& table, int textWidth, int sideMargins) {
  const int columns = table.columnCount();
  std::vector<Needs> needs(static_cast<std::size_t>(columns));
  struct Spanned {
    int first, span;
    Needs needs;
  };
  std::vector<Spanned> spanned;
  for (int r = 0; r < table.rowCount(); ++r)
    for (int c = 0; c < columns;) {
      const Cell& cell = table.rows[r][c];
      const std::pair<int, int> at{r + 1, c + 1};
      // Owners are 1-based row and column pairs, and a negative row marks a cell that is not
      // merged, which then counts as its own owner.
      const auto owner = cell.owner.first < 0 ? at : cell.owner;
      int span = 1;
      while (c + span < columns && table.rows[r][c + span].owner == owner) ++span;
      const Cell& shown = owner == at ? cell : table.rows[owner.first - 1][owner.second - 1];
      // A cell merged down shows its text in its first row only.
      if (owner.first == at.first) {
        const Needs n = cellNeeds(shown, sideMargins);
        if (span == 1) {
          needs[c].word = std::max(needs[c].word, n.word);
          needs[c].line = std::max(needs[c].line, n.line);
        } else {
          // Kept for later, because the share of each column depends on what the unmerged cells of
          // all rows ask.
          spanned.push_back({c, span, n});
        }
      }
      c += span;
    }
  // A merged cell wider than its columns widens them alike.
  for (const Spanned& s : spanned) {
    // Both sums are taken before any column grows, so that each gets the same share. A merged cell
    // asking 1000 over columns of 300 and 400 lacks 300, and they become 450 and 550.
    int word = 0, line = 0;
    for (int k = s.first; k < s.first + s.span; ++k) word += needs[k].word, line += needs[k].line;
    for (int k = s.first; k < s.first + s.span; ++k) {
      needs[k].word += std::max(0, s.needs.word - word) / s.span;
      needs[k].line = std::max(needs[k].line + std::max(0, s.needs.line - line) / s.span, needs[k].word);
    }
  }
  std::vector<int> widths(static_cast<std::size_t>(columns));
  const int words = std::accumulate(needs.begin(), needs.end(), 0, [](int t, const Needs& n) { return t + n.word; });
  const int lines = std::accumulate(needs.begin(), needs.end(), 0, [](int t, const Needs& n) { return t + n.line; });
  // The divisions round down, so the widths never add up to more than the text width. With 9000 to
  // share, words of 2000 and 1000 and lines of 4000 and 11000, the spare 6000 is split by the
  // differences 2000 and 10000, giving 3000 and 6000. The divisor there is above zero, as lines
  // exceeds the text width and words does not. The products are taken in long long because they
  // can outgrow an int.
  for (int c = 0; c < columns; ++c) {
    const Needs& n = needs[c];
    if (lines <= textWidth) widths[c] = n.line;
    else if (words <= textWidth)
      widths[c] = n.word + static_cast<int>(static_cast<long long>(textWidth - words) * (n.line - n.word) / (lines - words));
    else
      widths[c] = static_cast<int>(static_cast<long long>(textWidth) * n.word / words);  // words must break
  }
  return widths;
}

}  // namespace WordDoc
