#include "heading_widths.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// A conservative width of one character of a proportional face, in thousandths of the font's size:
// above the average letter of the serif and sans faces, bold or not.
constexpr int32_t kCharPerMille = 550;

constexpr std::string_view kMergeAcross = "/mh", kMergeDown = "/mv";

bool isMergeMark(std::string_view text) { return text == kMergeAcross || text == kMergeDown; }

// The last column of the merged area that the heading cell (r, j) starts.
int32_t spanEnd(const ReportArray& headings, int32_t r, int32_t j) {
  while (j < headings.ColumnUpper() && headings(r, j + 1) == kMergeAcross) ++j;
  return j;
}

}  // namespace

int32_t HeadingWordWidth(std::string_view heading, int32_t fontHalfPoints) {
  if (isMergeMark(heading)) return 0;
  std::size_t longest = 0, run = 0;
  for (char ch : heading) {
    run = ch == ' ' ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  if (longest == 0) return 0;
  // Half-points to twips is a factor of 10.
  const int64_t text = (int64_t(longest) * fontHalfPoints * 10 * kCharPerMille + 999) / 1000;
  return int32_t(text) + 2 * kCellPadding;
}

void FitHeadingWords(Array2D<int32_t>& rightEdges, const ReportArray& headings, int32_t fontHalfPoints) {
  const int32_t R = std::min(rightEdges.RowUpper(), headings.RowUpper());
  const int32_t C = std::min(rightEdges.ColumnUpper(), headings.ColumnUpper());
  if (R < 1 || C < 1) return;
  std::vector<int32_t> width(std::size_t(C) + 1, 0), need(std::size_t(C) + 1, 0);
  for (int32_t j = 1; j <= C; ++j) width[j] = rightEdges(R, j) - (j > 1 ? rightEdges(R, j - 1) : 0);
  // A merged heading spans several columns and fits in their sum; only a heading of its own column
  // sets that column's need.
  for (int32_t r = 1; r <= R; ++r)
    for (int32_t j = 1; j <= C; ++j)
      if (spanEnd(headings, r, j) == j) need[j] = std::max(need[j], HeadingWordWidth(headings(r, j), fontHalfPoints));

  int64_t shortBy = 0, spare = 0;
  for (int32_t j = 1; j <= C; ++j) {
    shortBy += std::max(0, need[j] - width[j]);
    spare += std::max(0, width[j] - need[j]);
  }
  if (shortBy == 0) return;
  // Each roomy column gives in proportion to its room; the rounding's rest comes from the first ones
  // that still have room.
  const int64_t taken = std::min(shortBy, spare);
  int64_t left = taken;
  std::vector<int32_t> fitted = width;
  for (int32_t j = 1; j <= C; ++j) {
    if (need[j] > width[j]) {
      fitted[j] = need[j];
    } else if (spare > 0) {
      const int32_t give = int32_t(int64_t(width[j] - need[j]) * taken / spare);
      fitted[j] -= give;
      left -= give;
    }
  }
  for (int32_t j = 1; j <= C && left > 0; ++j) {
    const int32_t give = int32_t(std::min<int64_t>(left, std::max(0, fitted[j] - need[j])));
    fitted[j] -= give;
    left -= give;
  }

  std::vector<int32_t> edge(std::size_t(C) + 1, 0);
  std::partial_sum(fitted.begin(), fitted.end(), edge.begin());
  for (int32_t r = 1; r <= R; ++r)
    for (int32_t j = 1; j <= C; ++j)
      rightEdges(r, j) = edge[std::size_t(headings(r, j) == kMergeAcross ? j : spanEnd(headings, r, j))];
}
