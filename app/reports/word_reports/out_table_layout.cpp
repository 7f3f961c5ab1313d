/*
 * Finds one table's entry in the layout file by its title line and reads the lines after it in a
 * fixed order: counts, headings, units, alignments, formats, footer. ReadOutTblConfig and
 * readEntry share one LayoutLines, so the entry is read from just past the matched title. The end
 * of the file travels as an EndOfLayout exception and counts as success, while a standard
 * exception is told and gives -1.
 */
#include "out_table_layout.h"

#include "file_test.h"
#include "prompter.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <exception>
#include <fstream>
#include <optional>

namespace modReportTables {

namespace {

// The file's lines one by one, without their line ends; none at its end.
class LayoutLines {
public:
  explicit LayoutLines(const std::string& path) : in_(platform::ToPath(path), std::ios::binary) {}
  std::optional<std::string> next() {
    std::string line;
    // A last line without a line end is still returned; getline fails only when there is nothing
    // left to read.
    if (!std::getline(in_, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

private:
  std::ifstream in_;
};

std::string cleaned(std::string_view text) { return FileFunctions::CleanString(std::string(text), false); }

// The fields of a line of C cells, 1 to C; fewer is an unreadable entry.
Texts fields(const std::string& line, int16_t columns) {
  // The split counts from 0; the blank put in front makes field 1 the first cell, to match the
  // layout's arrays. Fields beyond the expected count are kept and not looked at.
  Texts parts;
  General::SplitString(cleaned(line), ",", parts, true);
  if (static_cast<int>(parts.size()) < columns) throw VB::Error(9);
  parts.insert(parts.begin(), std::string());
  return parts;
}

// The heading cell of the project's standard: the other standard's variant and the marks go.
std::string chosenVariant(std::string cell, std::string_view standard) {
  // A mark stands before its variant. With standard G, "/222GAa{4}/C13Bb{5}" loses everything from
  // "/C13" to the next "}" and then the remaining mark, leaving "Aa{4}"; with C12 it becomes
  // "Bb{5}". Standards not named here leave the cell as it is.
  std::string_view other;
  if (standard == "G" || standard == "H") other = "/C13";
  else if (standard == "C12") other = "/222G";
  if (other.empty()) return cell;
  const long from = VB::InStr(VB::UCase(cell), other);
  const long to = from > 0 ? VB::InStr(from, cell, "}") : 0;
  if (to == 0) return cell;
  cell.erase(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
  for (std::string_view mark : {"/222G", "/222g", "/C13", "/c13"}) cell = VB::Replace(cell, mark, "");
  return cell;
}

// "ft;m" gives "ft" for unit code "I" and "m" for any other code. A cell with no semicolon, or
// with one as its first character, is returned whole.
std::string unitOf(const std::string& cell, std::string_view units) {
  if (VB::InStr(cell, ";") <= 1) return cell;
  Texts parts;
  General::SplitString(cell, ";", parts, true);
  if (units == "I") return parts[0];
  if (parts.size() < 2) throw VB::Error(9);
  return parts[1];
}

int32_t alignmentOf(std::string_view code) {
  if (code == "\\qr") return 1;
  if (code == "\\qc") return 2;
  return 0;
}

// Not derived from std::exception, so that ReadOutTblConfig can tell the end of the file from an
// entry it cannot read.
struct EndOfLayout {};

// Reads the entry after its title line; the end of the file ends it where it is.
void readEntry(LayoutLines& lines, std::string_view standard, std::string_view units, OutTblLayout& layout) {
  // Throws at the end of the file, so the steps below need no check of their own.
  const auto line = [&lines] {
    std::optional<std::string> read = lines.next();
    if (!read) throw EndOfLayout{};
    return *read;
  };
  const Texts counts = fields(line(), 3);
  layout.HeaderRowCount = VB::CInt(counts[1]);
  layout.ColCount = VB::CInt(counts[2]);
  layout.UnitRowCount = VB::CInt(counts[3]);
  const auto H = static_cast<std::size_t>(layout.HeaderRowCount), C = static_cast<std::size_t>(layout.ColCount),
             U = static_cast<std::size_t>(layout.UnitRowCount);
  // All arrays get their full size before their lines are read: an entry cut short by the end of
  // the file then has blank cells, not missing ones. The extra element is the unused index 0.
  layout.header.assign(H + 1, Texts(C + 1));
  layout.headerNumbers.assign(H + 1, std::vector<int32_t>(C + 1));
  layout.units.assign(U + 1, Texts(C + 1));
  layout.alignments.assign(C + 1, 0);
  layout.formats.assign(C + 1, std::string());
  for (std::size_t r = 1; r <= H; ++r) {
    const Texts cells = fields(line(), layout.ColCount);
    for (std::size_t c = 1; c <= C; ++c) {
      const std::string cell = chosenVariant(cells[c], standard);
      // InStr counts from 1 and substr from 0. For "Elev{12}" open is 5 and close is 8: the
      // heading is the first 4 characters, and the number is the 2 characters from offset 5, "12".
      // A cell without a braced number makes the entry unreadable.
      const long open = VB::InStr(cell, "{");
      const long close = open > 0 ? VB::InStr(open, cell, "}") : 0;
      if (close == 0) throw VB::Error(5);
      layout.header[r][c] = cell.substr(0, static_cast<std::size_t>(open - 1));
      layout.headerNumbers[r][c] =
          VB::CLng(std::string_view(cell).substr(static_cast<std::size_t>(open), static_cast<std::size_t>(close - open - 1)));
    }
  }
  for (std::size_t r = 1; r <= U; ++r) {
    const Texts cells = fields(line(), layout.ColCount);
    for (std::size_t c = 1; c <= C; ++c) layout.units[r][c] = unitOf(cells[c], units);
  }
  const Texts alignments = fields(line(), layout.ColCount);
  for (std::size_t c = 1; c <= C; ++c) layout.alignments[c] = alignmentOf(alignments[c]);
  const Texts formats = fields(line(), layout.ColCount);
  for (std::size_t c = 1; c <= C; ++c) layout.formats[c] = formats[c];
  // The footer's first line is read cleaned, the ones after it as they stand.
  for (std::string footer = cleaned(line()); footer.starts_with("/@"); footer = line())
    layout.footer += footer.substr(2) + std::string(kCrLf);
}

}  // namespace

// Applied both to the wanted key and to each line of the file, so the two sides meet in the same
// form.
std::string OutTblKey(std::string_view key) {
  std::string k = cleaned(key);
  if (k == "MAST LOADING DISTRIBUTED" || k == "MAST LOADING CONCENTRATED") k = "MAST LOADING";
  else if (k == "TVQ MAST LOADING DISTRIBUTED" || k == "TVQ MAST LOADING CONCENTRATED") k = cleaned(VB::Replace(k, "TVQ", ""));
  else if (k == "TORVALE LOADING DISTRIBUTED" || k == "TORVALE LOADING CONCENTRATED") k = "TORVALE LOADING";
  return k;
}

int16_t ReadOutTblConfig(Prompter& prompter, const std::string& programDir, std::string_view key,
                         std::string_view standard, std::string_view units, OutTblLayout& layout) {
  const std::string wanted = VB::UCase(OutTblKey(key));
  const std::string path = programDir + "/" + std::string(kLayoutFile);
  if (!General::FileExists(path)) {
    prompter.tell("File " + path + " not found.");
    return -1;
  }
  LayoutLines lines(path);
  std::optional<std::string> title;
  // Ends with title holding the matched line, or with none when the file has run out.
  while ((title = lines.next()) && VB::UCase(OutTblKey(*title)) != wanted) {}
  if (!title) return -2;
  // Cleared only once an entry is found: with no file or no such entry the caller's layout stays
  // untouched. After an unreadable entry it holds what was read so far.
  layout = OutTblLayout{};
  layout.title = cleaned(*title);
  // These prefixes tell entries apart in the file and are not printed.
  for (std::string_view origin : {"TVQ ", "MST ", "POL "}) layout.title = VB::Replace(layout.title, origin, "");
  try {
    readEntry(lines, standard, units, layout);
  } catch (const EndOfLayout&) {
    // The file's last entry ends with the file.
  } catch (const std::exception&) {
    prompter.tell("Error: Can't find configuration information for: " + std::string(key));
    return -1;
  }
  return 0;
}

}  // namespace modReportTables
