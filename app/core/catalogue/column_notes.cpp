#include "column_notes.h"

#include <algorithm>
#include <string>

namespace {

// The character at a 1-based position; a blank beyond the end.
char at(const std::string& text, long pos) {
  return pos >= 1 && pos <= static_cast<long>(text.size()) ? text[static_cast<size_t>(pos - 1)] : ' ';
}

bool isBlankAt(const std::string& text, long pos) {
  return pos >= 1 && pos <= static_cast<long>(text.size()) && text[static_cast<size_t>(pos - 1)] == ' ';
}

// Walks from a position in a direction to the nearest dot and past its run; the position of the
// first character beyond the run, or -1 when no dot lies that way. Walking left, a run that
// reaches the start gives 1.
long pastDots(const std::string& text, long from, int step) {
  const long size = static_cast<long>(text.size());
  long p = from;
  while (p >= 1 && p <= size && text[static_cast<size_t>(p - 1)] != '.') p += step;
  if (p < 1 || p > size) return -1;
  while (p >= 1 && p <= size && text[static_cast<size_t>(p - 1)] == '.') p += step;
  return std::max(p, 1L);
}

}  // namespace

namespace General {

std::vector<int16_t> ColumnsInSpan(long left, long right, const TblInfo& info) {
  std::vector<int16_t> taken;
  long cursor = left;
  long start = 1;  // the first column begins at position 1
  long end = 0;
  for (size_t k = 1; k <= info.ColWidths.size(); ++k) {
    const long width = info.ColWidths[k - 1];
    end += width;
    if (start <= cursor && cursor <= end) {
      taken.push_back(static_cast<int16_t>(k));
      if (right < cursor + width) break;
      cursor += width;
    }
    start = end;
  }
  return taken;
}

void AttachNoteBlock(char marker, const std::vector<std::string>& lines, TblInfo& info,
                     bool firstBlock) {
  if (firstBlock) info.ColNotes.clear();
  long left = 0, right = 0;
  for (const std::string& heading : info.HeadLines) {
    const size_t found = heading.find(marker);
    const long p = found == std::string::npos ? 0 : static_cast<long>(found) + 1;
    if (p == 0) continue;
    if (p == 1) return;
    if (at(heading, p - 1) == '(' && at(heading, p + 1) == ')') {
      if (const long l = pastDots(heading, p - 2, -1); l > 0) left = l;
      if (const long r = pastDots(heading, p + 2, +1); r > 0) right = r;
    } else {
      left = right = p;
    }
    for (const int16_t col : ColumnsInSpan(left, right, info)) {
      ColNote note{col, lines};
      note.Lines.emplace_back();
      info.ColNotes.push_back(std::move(note));
    }
  }
}

void BuildColNotes(TblInfo& info) {
  const auto& notes = info.NoteLines;
  bool first = true;
  size_t i = 0;
  while (i < notes.size()) {
    const std::string& line = notes[i];
    const size_t m = line.find_first_not_of(' ');
    if (m == std::string::npos) {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < notes.size() && isBlankAt(notes[j], static_cast<long>(m + 1))) ++j;
    AttachNoteBlock(line[m], std::vector<std::string>(notes.begin() + i, notes.begin() + j), info, first);
    first = false;
    i = j;
  }
}

}  // namespace General
