/*
 * Writes a project through the flat ladrixc calls and compares what is read back with values
 * recomputed from row, load case and column. Each TableCase pairs a writer with a check, and its
 * Holds predicate decides from the Project whether it applies. writeDatabases comes first because
 * some rows name its entries; writeProject then writes the cases in list order. Once the caller
 * has loaded the file, checkProject returns differences as text and walkProject counts entries.
 * The calls take no handle, so they share the library's current project. A column changed in a
 * writer must change in its check.
 */
#include "flat_project.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>

#include "ladrixc/ladrixc.h"
#include "refdb/database_builder.h"

using namespace g_structures;

namespace flat_project {

namespace {

// The values of one row: column c of row k (from 0) of load case lc (0 for a project-wide table).
// Integers stay unique per row and column, within 16 bits for a thousand rows; reals stay below 360 so
// that azimuths are kept as they are. Both count the load case modulo 400, so that projects of many
// load cases keep within those bounds too.
struct Row {
  // Counts within one table, or within one load case for the tables repeated per case. The check
  // recovers it from the position of the entry read, so a list has to come back in the order it
  // was written.
  int32_t k = 0;
  // Load cases count from 1 up to one past the project's loadCases; that last one is the static
  // case titled by loadCaseTitle.
  int32_t lc = 0;
  // Set by checkEntries as the entry index modulo perRow; the writers see 0. With two entries per
  // row, entry 5 belongs to row 2 and has part 1.
  int32_t part = 0;  // the entry of a row that reads back as several
  // Lets a check ask the same version and standard predicates that choose the tables, as for
  // column9 or the wind values. It stays null in the rows made only to label a fault, so code that
  // dereferences it must get its row from checkEntries or values.
  const Project* p = nullptr;
  // Row 4, column 3, load case 2 gives 200 + 3 + 0.5 = 203.5. Quarters of this size are exact in a
  // float, which is why the checks can compare for equality without a tolerance. The value repeats
  // every three rows, so rows 1 and 4 carry the same reals; integers, texts and the row comment
  // are what tell such rows apart.
  float f(int c) const { return 100.0f * static_cast<float>(k % 3 + 1) + static_cast<float>(c) + 0.25f * static_cast<float>(lc % 400); }
  // Row 4, column 3, load case 2 gives 128 + 3 + 80 = 211. Rows are 32 apart, so a column number
  // has to stay below 32: column 33 of row 0 would equal column 1 of row 1.
  int32_t i(int c) const { return 32 * k + c + 40 * (lc % 400); }
  // Column 2 of row 4 gives "C4". The letter tells columns apart and the number tells rows apart;
  // columns 26 apart would share a letter.
  std::string t(int c) const { return std::string(1, static_cast<char>('A' + c % 26)) + std::to_string(k); }
  // A single character, passed as a text of one.
  char letter() const { return static_cast<char>('K' + k % 3); }
  // The writers take C strings, so the letter needs a terminator of its own. The string is a
  // temporary: its c_str() holds until the end of the call it is passed to, and must not be kept
  // longer.
  std::string l() const { return std::string(1, letter()); }
  // A guy's turnbuckle side: one of the three the inspection tables know.
  char side() const { return "LNR"[k % 3]; }
  std::string tr() const { return std::string(1, side()); }
  // The material id of the k-th material row: references to it go through row positions and back.
  int32_t material() const { return i(1); }
  // Rows 1, 4, 7 and so on are marked through WriteRecordComment and must read back with the flag
  // "Y", the others with "N". Writer and check both ask this method, so the pattern can be changed
  // here alone.
  bool commentRow() const { return k % 3 == 1; }
};

// One row's comment, made in place: the benchmark makes one for every row it writes and reads.
class CommentText {
public:
  // Builds, for example, "POLE SECTIONS row 4 case 0". The writer and the check both make the text
  // this way from the same table name and row, so the comment of an entry also proves which table
  // and row it came from, even where the reals repeat.
  CommentText(std::string_view table, const Row& r) {
    put(table);
    put(" row ");
    end_ = std::to_chars(end_, text_ + kRoom, r.k).ptr;
    put(" case ");
    end_ = std::to_chars(end_, text_ + kRoom, r.lc).ptr;
    *end_ = '\0';
  }
  // Points into this object, so it is good only while the object lives. The callers make a
  // temporary inside the call that uses the text, which keeps it alive until that call returns.
  const char* c_str() const { return text_; }
  operator std::string_view() const { return {text_, static_cast<size_t>(end_ - text_)}; }

private:
  // Bounds the characters without the terminator; the array is one longer, so the closing NUL has
  // a place even when the text fills the room completely.
  static constexpr size_t kRoom = 160;  // longer than any table's title and two numbers
  // Appends as much as still fits and drops the rest without notice. An overlong table title would
  // thus be cut the same way when writing and when checking.
  void put(std::string_view s) {
    const size_t n = std::min(s.size(), static_cast<size_t>(text_ + kRoom - end_));
    std::memcpy(end_, s.data(), n);
    end_ += n;
  }
  char text_[kRoom + 1];
  // Stays between text_ and text_ + kRoom and marks where the next piece goes. It points into this
  // very object, so an instance is meant to be used where it is made: a copied end_ would still
  // point into the source object. It is declared after text_, and the constructor relies on this
  // starting value.
  char* end_ = text_;
};

// Differences of one record from its row, as text. The stream is made at the first difference only:
// the benchmark checks every row it reads.
class Diff {
public:
  // Returns the Diff itself so that many fields can be checked in one chain. The chain does not
  // stop at the first difference; one entry reports all the fields that differ.
  template <class A, class B> Diff& eq(const char* field, A got, B want) {
    // Both sides are widened to double, which holds any float or 32-bit integer exactly, so mixed
    // types compare without rounding. The unary plus makes a char print as its number: a flag 'K'
    // read where 'L' is expected gives "75 not 76".
    if (static_cast<double>(got) != static_cast<double>(want)) out() << field << " " << +got << " not " << +want << "; ";
    return *this;
  }
  // A stored text up to its NUL, without trailing blanks.
  Diff& text(const char* field, const char* got, size_t n, std::string_view want) {
    // The length is bounded by n, so a field filled to its last byte without a NUL is not read
    // past its end. Only the stored text loses its trailing blanks; an expected text that ended in
    // a blank could not match.
    std::string_view s(got, strnlen(got, n));
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s != want) out() << field << " '" << s << "' not '" << want << "'; ";
    return *this;
  }
  // Takes the expected text uncut and does the cutting itself, so callers pass the whole
  // CommentText. The text, its terminator and the flag are checked separately and each adds its
  // own message.
  Diff& comment(const Comment& c, std::string_view want, bool commentRow) {
    // The stored comment is taken as a fixed field of 80 characters, not as a C string, so the
    // padding can be looked at too. The expected text is cut to the same 80.
    const std::string_view text(c.text, 80), w = want.substr(0, 80);
    // The field must start with the expected text and hold nothing but blanks after it. "HILL
    // INFORMATION row 4 case 0" has 29 characters, so 51 blanks must follow. With a text of
    // exactly 80 the search starts at the end, finds nothing, and the field counts as padded.
    const bool padded =
        text.substr(0, w.size()) == w && text.find_first_not_of(' ', w.size()) == std::string_view::npos;
    // Position 80 is the byte after the field; it has to be the terminator so that the comment can
    // also be read as a C string of full length.
    if (!padded || c.text[80] != '\0') out() << "comment '" << text << "'; ";
    // The flag is read as a C string of one letter, so a longer text starting with the right
    // letter would be reported as well.
    if (std::string_view(c.isComment) != (commentRow ? "Y" : "N")) out() << "comment flag " << c.isComment << "; ";
    return *this;
  }
  // Empty means that the entry matched. The callers test for that, so str() must not add text of
  // its own.
  std::string str() const { return out_ ? out_->str() : std::string(); }

private:
  // Every message goes through here. Writing to out_ directly would fail for the first difference,
  // because the optional is still empty then.
  std::ostringstream& out() {
    if (!out_) out_.emplace();
    return *out_;
  }
  std::optional<std::ostringstream> out_;
};
// Turns the field name into the message label and the size of the field into the read bound. The
// field has to be a char array: for a pointer, sizeof would give the pointer's size and cut the
// text. A temporary string passed as want lives until the end of the statement, long enough for
// the view made of it.
#define TEXT(d, rec, field, want) (d).text(#field, (rec).field, sizeof (rec).field, want)

struct Context {
  // Held by reference, so the Project must outlive the Context; the rows made during a run point
  // to the same object.
  const Project& p;
  // Collected rather than thrown, so that one run reports the differences of all tables.
  Faults faults;
  // Off: the lists are only read through their Size and At, counted in entries, nothing compared.
  bool compare = true;
  // Counts the entries read with code 0 while compare is off; a comparing run leaves it at 0.
  int64_t entries = 0;
  // Gives texts such as "POLE SECTIONS row 4 case 0: thickness 206 not 207; ". The row and case
  // are those of the project as written, from which the expected values can be worked out by hand.
  void fault(const std::string& table, const Row& r, const std::string& what) {
    faults.push_back(table + " row " + std::to_string(r.k) + " case " + std::to_string(r.lc) + ": " + what);
  }
};

using Holds = bool (*)(const Project&);

// One table (or one set of values) of the project: how to write a row and how to check what was read.
struct TableCase {
  // Labels the messages and goes into the comment of each row written, so it must be the same for
  // writing and checking. The builders initialise these members by position, so reordering them
  // means changing each builder.
  std::string name;
  // Asked by the writing and the reading side alike. A case whose predicate is false is neither
  // written nor checked.
  Holds holds;
  // Selects the row count: loadCaseRows for a table of the load cases, rows for a project-wide
  // one. A single value counts as one row whatever this says.
  bool perLoadCase = false;
  bool values = false;  // single values: one "row", no comment, nothing to count
  // Returns the library's code, where anything other than 0 is reported by writeRows. The row's
  // comment is not its business: writeRows adds it afterwards.
  std::function<int32_t(const Row&)> write;
  // Reads the list back (after ReadPlm) and checks each entry against the rows written.
  std::function<void(Context&, int32_t rows, int32_t lc)> check;
};

// --- which projects hold which tables, as the whole-file read decides ---

bool always(const Project&) { return true; }
// Together with pole this splits all projects in two: structure type 3 gets the pole tables, any
// other type the lattice ones, and tables marked always go to both.
bool lattice(const Project& p) { return p.structureType != 3; }
bool pole(const Project& p) { return p.structureType == 3; }
// Picks one of the two material tables. Since plainMaterials is the exact opposite, each project
// writes exactly one of them, and the rows naming materials find their ids in either case.
bool gStandard(const Project& p) { return p.standard == 2 || p.standard == 7; }
bool plainMaterials(const Project& p) { return !gStandard(p); }
// Standard code 4 files keep the tower location where others keep the factor-record pointer and the
// importance factor.
bool standard4(const Project& p) { return p.standard == 4; }
bool notStandard4(const Project& p) { return p.standard != 4; }
// The same table can start at different versions for the two project types, because each type
// numbers its versions separately. Other types never get it.
bool offsets(const Project& p) {
  // Both bounds are included: type 0 has the offset tables at 302 but not at 301, type 1 at 103
  // but not at 102.
  return (p.projectType == 0 && p.version >= 302) || (p.projectType == 1 && p.version >= 103);
}
bool panels(const Project& p) {
  // The version alone does not decide here: a type 0 project of version 511 with standard 4 still
  // has no panel tables, while the same version with standard 6 has them.
  const bool newEnough = (p.projectType == 0 && p.version >= 511) || (p.projectType == 1 && p.version >= 201);
  const int16_t s = p.standard;
  return newEnough && (s == 2 || s == 6 || s == 7 || s == 8 || s == 9);
}
// A lattice project has either these connection tables or the older member connection table, never
// both and never neither. A pole has none of the two, because both predicates ask lattice first. A
// project type other than 0 and 1 falls to the older table.
bool connections(const Project& p) {
  return lattice(p) && ((p.projectType == 0 && p.version >= 500) || (p.projectType == 1 && p.version >= 108));
}
// The older connection table shares its slot with the tower components.
bool memberConnections(const Project& p) { return lattice(p) && !connections(p); }
bool shrouds(const Project& p) {
  // Unlike the connection tables, this one does not ask for the structure type, so poles of these
  // versions have shrouds too.
  return (p.projectType == 0 && p.version >= 520) || (p.projectType == 1 && p.version >= 110);
}
// Decides only what the check expects. The value is written for all versions; where this is false
// the check wants 0 instead of the column's value.
bool hasColumn9(const Project& p) {
  // Written as the exclusion of older versions, so a project type other than 0 and 1 counts as
  // having the column, unlike in the predicates that list the versions allowed.
  return !((p.projectType == 1 && p.version < 300) || (p.projectType == 0 && p.version < 700));
}
// Wind values stored from later versions on.
bool laterWind(const Project& p) {
  // The bound for type 0 is exclusive: 303 still lacks the values and 304 has them, while for type
  // 1 version 105 itself is included. Below the bound the check expects fixed defaults rather than
  // what was written.
  return (p.projectType == 0 && p.version > 303) || (p.projectType == 1 && p.version >= 105);
}
bool windGh(const Project& p) {
  // As with laterWind, the type 0 bound is exclusive, so version 600 reads both values back as 0
  // and 601 reads them as written. For type 1, version 210 is the first to keep them.
  return (p.projectType == 0 && p.version > 600) || (p.projectType == 1 && p.version >= 210);
}
// Older files read the flag as 0.
bool fwMeasure(const Project& p) {
  // Used for the expected value alone: the writer sets the flag to 1 in every project, and the
  // check wants 1 or 0 depending on this answer.
  return (p.projectType == 1 && p.version >= 200) || (p.projectType == 0 && p.version >= 530);
}
// Any type but 0 qualifies, and the version bound is low, so the formula and measurement tables
// are written for nearly no type 0 condition at all: with type 0 they are left out whatever the
// version.
bool inspection(const Project& p) { return p.projectType != 0 && p.version >= 100; }
// Narrower than inspection in both respects: only type 1, and only from version 211. Version 210
// has the other inspection tables but not the ones marked with this.
bool laterInspection(const Project& p) { return p.projectType == 1 && p.version >= 211; }

// --- case builders ---

// Entries of a list checked one by one: perRow entries for each row written.
template <class Rec, class Check>
void checkEntries(Context& c, const std::string& name, int32_t rows, int32_t lc, int32_t perRow, int32_t size,
                  const std::function<int32_t(int32_t, Rec*)>& at, Check check) {
  // The walking mode reads each entry the list claims to have and trusts its size, so it costs
  // only the library's own work and a zeroed record. A failing read is left out of the count
  // instead of being reported, so a total lower than expected is the only sign of it.
  if (!c.compare) {
    for (int32_t i = 0; i < size; ++i) {
      Rec rec{};
      c.entries += at(i, &rec) == 0;
    }
    return;
  }
  // A list that splits its rows has more entries than rows: three distributed load rows must give
  // a size of 6.
  const int32_t want = rows * perRow;
  // With a wrong size the position no longer tells which row an entry came from, so comparing
  // would only add a message for each shifted entry. One message for the size stands for the whole
  // list.
  if (size != want) {
    c.fault(name, Row{0, lc}, "Size " + std::to_string(size) + " not " + std::to_string(want));
    return;
  }
  for (int32_t i = 0; i < size; ++i) {
    // Rebuilds the row from the entry's position. With perRow 2, entry 5 gives row 2 and part 1;
    // with perRow 1 the part is always 0 and the row equals the index.
    const Row r{i / perRow, lc, i % perRow, &c.p};
    // A fresh zeroed record for each entry: a field the read leaves untouched shows up as 0, and
    // cannot pass by still holding the value of the entry before.
    Rec rec{};
    if (const int32_t code = at(i, &rec)) {
      // The entry's fields are not compared after a failed read, but the following entries still
      // are.
      c.fault(name, r, "At gave " + std::to_string(code));
      continue;
    }
    Diff d;
    check(d, r, rec);
    // Compiled only for records that have a comment member, so one function serves both kinds. The
    // text is made anew from the table name and the row, and entries sharing a row therefore
    // expect the same comment.
    if constexpr (requires { rec.comment; }) d.comment(rec.comment, CommentText(name, r), r.commentRow());
    // All differences of one entry become a single message, labelled with its row.
    if (const std::string s = d.str(); !s.empty()) c.fault(name, r, s);
  }
}

// A project-wide table read by ReadPlm (or by read, for a table ReadPlm leaves alone).
template <class Rec, class Write, class Check>
TableCase table(std::string name, Holds holds, Write write, int32_t (*size)(), int32_t (*at)(int32_t, Rec*),
                Check check, int32_t (*read)() = nullptr) {
  // The two flags are perLoadCase and values: a project-wide list is neither. The lambda passed in
  // becomes the stored write function unchanged.
  TableCase t{name, holds, false, false, write, {}};
  // The library functions are kept as plain pointers and called when the check runs, not when the
  // case is built; building the lists therefore needs no project. The load case argument is
  // ignored, and rows are rebuilt with case 0 as they were written.
  t.check = [name, size, at, check, read](Context& c, int32_t rows, int32_t) {
    // Has to come before the size is asked for, since the list is filled by this call. Its result
    // is not looked at; a failure shows as a size that does not match.
    if (read) read();
    checkEntries<Rec>(c, name, rows, 0, 1, size(), at, check);
  };
  return t;
}

// A table of each load case; perRow entries read back for each row.
template <class Rec, class Write, class Check>
TableCase caseTable(std::string name, Holds holds, Write write, int32_t (*size)(int32_t),
                    int32_t (*at)(int32_t, int32_t, Rec*), Check check, int32_t perRow = 1) {
  // Differs from a project-wide case by the perLoadCase flag, which makes rowsOf give
  // loadCaseRows.
  TableCase t{name, holds, true, false, write, {}};
  t.check = [name, size, at, check, perRow](Context& c, int32_t rows, int32_t lc) {
    // Binds the load case so that checkEntries can treat a two-index read like a list with one
    // index. The size is asked for the same case, and the case is also part of the expected
    // values: a row stored under the wrong case differs by 0.25 in its reals for each case it is
    // off.
    checkEntries<Rec>(c, name, rows, lc, perRow, size(lc), [&](int32_t i, Rec* rec) { return at(lc, i, rec); },
                      check);
  };
  return t;
}

// The check of a row of reals only: its values are the row's columns from first on.
template <class Rec> auto realsFrom(int first) {
  // The number of values compared comes from the record's own array, so the writer must pass at
  // least as many columns from first on. With first 11, values[0] is compared with column 11,
  // which is 111.25 for row 0 of case 1. The returned lambda keeps only the number, so it can be
  // stored.
  return [first](Diff& d, const Row& r, const Rec& x) {
    for (size_t c = 0; c < std::size(x.values); ++c) d.eq("value", x.values[c], r.f(first + static_cast<int>(c)));
  };
}

// Single values, project-wide or of each load case; check gives the differences of what it reads.
template <class Write, class Check> TableCase values(std::string name, Holds holds, bool perLoadCase, Write write, Check check) {
  // The true marks a single value: writeRows then writes it once and adds no comment, and the row
  // count given to the check is of no use and ignored.
  TableCase t{name, holds, perLoadCase, true, write, {}};
  t.check = [name, check](Context& c, int32_t, int32_t lc) {
    Diff d;
    // Single values are always those of row 0, so column 1 project-wide is 101, and 101.5 in load
    // case 2.
    const Row r{0, lc, 0, &c.p};
    // Only a negative code counts as a failed read here, whereas a table entry must give exactly
    // 0. The checks join the codes of several reads with a bitwise or: the result is negative as
    // soon as one of them is, because the sign bit survives. The comparison follows in either
    // case, so a failed read usually leaves a second message with the zeros it found.
    if (const int32_t code = check(d, r); code < 0) c.fault(name, r, "read gave " + std::to_string(code));
    if (const std::string s = d.str(); !s.empty()) c.fault(name, r, s);
  };
  return t;
}

// Panel antennas and antenna mounts share their rows, in a polar and an offset form.
using PanelWriter = int32_t (*)(float, float, float, float, float, float, int32_t, int32_t, int32_t, int32_t,
                                const char*);
// The library functions come as parameters because two pairs of lists share one row layout; only
// the name and the three functions differ. The name parameter also reaches the row comments, which
// is what shows a row that landed in the other list.
TableCase panelTable(const char* name, PanelWriter write, int32_t (*size)(), int32_t (*at)(int32_t, PanelAntennas*)) {
  return table(
      name, panels,
      [write](const Row& r) {
        // Reals first, then integers, then the text, numbered in the order of the arguments, so a
        // column number is also the position in the call. Row 4 passes 201 to 206, 135 to 138 and
        // "L4".
        return write(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.i(7), r.i(8), r.i(9), r.i(10), r.t(11).c_str());
      },
      size, at,
      [](Diff& d, const Row& r, const PanelAntennas& a) {
        // The record counts its reals from 0 and the columns from 1, hence the shift by one.
        for (int c = 0; c < 6; ++c) d.eq("value", a.values[c], r.f(c + 1));
        d.eq("groupid", a.groupid, r.i(7)).eq("antid", a.antid, r.i(8)).eq("mntid", a.mntid, r.i(9));
        d.eq("mntpipeid", a.mntpipeid, r.i(10));
        TEXT(d, a, name, r.t(11));
      });
}

using PanelOffsetWriter = int32_t (*)(float, float, float, float, float, float, float, float, int32_t, int32_t,
                                      int32_t, const char*);
// The offset form has two reals more and no groupid, so the integers start at column 9 instead of
// 7. Column numbers therefore do not carry over from panelTable.
TableCase panelOffsetTable(const char* name, PanelOffsetWriter write, int32_t (*size)(),
                           int32_t (*at)(int32_t, PanelAntennasOffset*)) {
  return table(
      name, panels,
      [write](const Row& r) {
        return write(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.i(9), r.i(10), r.i(11),
                     r.t(12).c_str());
      },
      size, at,
      [](Diff& d, const Row& r, const PanelAntennasOffset& a) {
        for (int c = 0; c < 8; ++c) d.eq("value", a.values[c], r.f(c + 1));
        d.eq("antid", a.antid, r.i(9)).eq("mntid", a.mntid, r.i(10)).eq("mntpipeid", a.mntpipeid, r.i(11));
        TEXT(d, a, name, r.t(12));
      });
}

// Inspection formula tables of the same row: an id and six reals, or an id, four reals, an integer and two
// reals.
using SevenValuesWriter = int32_t (*)(const char*, float, float, float, float, float, float);
// Seven tables would repeat the same lambdas if this were not shared. The id takes column 1, so
// value1 is column 2 and value6 column 7; for row 4 these are "B4", 202 and 207.
TableCase sevenValues(const char* name, SevenValuesWriter write, int32_t (*size)(),
                      int32_t (*at)(int32_t, BRVRECSevenValues*)) {
  return table(
      name, inspection,
      [write](const Row& r) { return write(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7)); }, size,
      at, [](Diff& d, const Row& r, const BRVRECSevenValues& x) {
        d.eq("value1", x.value1, r.f(2)).eq("value2", x.value2, r.f(3)).eq("value3", x.value3, r.f(4));
        d.eq("value4", x.value4, r.f(5)).eq("value5", x.value5, r.f(6)).eq("value6", x.value6, r.f(7));
        TEXT(d, x, ID, r.t(1));
      });
}

using EightValuesWriter = int32_t (*)(const char*, float, float, float, float, int32_t, float, float);
// The integer sits in the middle as value5, column 6. For row 4 that is 134 while a real in its
// place would be 206, so a writer that mixes the order of the last four arguments is noticed.
TableCase eightValues(const char* name, EightValuesWriter write, int32_t (*size)(),
                      int32_t (*at)(int32_t, BRVRECEightValues*)) {
  return table(
      name, inspection,
      [write](const Row& r) { return write(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.f(5), r.i(6), r.f(7), r.f(8)); },
      size, at, [](Diff& d, const Row& r, const BRVRECEightValues& x) {
        d.eq("value1", x.value1, r.f(2)).eq("value2", x.value2, r.f(3)).eq("value3", x.value3, r.f(4));
        d.eq("value4", x.value4, r.f(5)).eq("value5", x.value5, r.i(6)).eq("value6", x.value6, r.f(7));
        d.eq("value7", x.value7, r.f(8));
        TEXT(d, x, ID, r.t(1));
      });
}

// --- the databases the rows name ---

const refdb::TxLineEntry kLine{"EW", 52, 1.25f, 2.5f, 0.75f, 1, "WAVEGD 52"};
// The transmission line rows name the type in this joined form, while the cluster rows use the
// entry's name. Both point to the one entry kLine, which writeDatabases has to put into the
// reference folder before any such row is written.
const std::string kLineType = "EW52";  // found by its kind and size
// The guy rows take both type and diameter from this entry and not from the generated columns, so
// that they name a guy the database knows. Changing it changes the file written and the rows
// together.
const refdb::GuyEntry kGuy{"EHS", 0.5f, 26.9f, 0.517f, 0.1497f, 29000, 26000, 1.4e-5f};

// --- the tables, in the order a project is written: materials before the rows that name them ---

const std::vector<TableCase>& tableCases() {
  // Built once, on the first call, and shared by the writing and the reading side, which visit it
  // in the same order. Besides the materials, the pole sections must stay ahead of the pole rows
  // that refer to them by name. Each writer passes its columns by number and the check repeats
  // those numbers; for a table whose first argument is a text id, value1 is usually column 2.
  static const std::vector<TableCase> cases = {
      // Materials.
      table(
          "G MATERIALS", gStandard,
          [](const Row& r) {
            // Kept in a variable only for readability of the long call: row 4 gives "C4".
            const std::string name = r.t(2);
            // One row of this table takes two library calls with the same id: this one carries
            // columns 2 to 11, the property call below columns 12 to 16. If the first gives a
            // code, the second is not made and writeRows reports that code.
            if (const int32_t code = G_WriteMaterialType(r.material(), name.c_str(), r.i(3), r.f(4), r.f(5), r.f(6),
                                                         r.f(7), r.f(8), r.f(9), r.f(10), r.f(11)))
              return code;
            // The type part's comment; the property part's goes behind the material types row it adds.
            WriteComment(CommentText("G MATERIALS", r).c_str());
            if (r.commentRow()) WriteRecordComment();
            // Comes last because writeRows adds the row's comment right after this lambda returns,
            // and that comment is meant for the property part. Moving it ahead of the type part
            // would attach the comments the other way round.
            return G_WriteMaterialProperty(r.material(), r.f(12), r.f(13), r.f(14), r.f(15), r.f(16));
          },
          &G_MaterialSize, &G_MaterialTypeAt,
          [](Diff& d, const Row& r, const G_MaterialType& m) {
            // Ids are compared with Row::material(), 1, 33, 65 and so on. Later tables use the
            // same method to name a material, so its value must be the id stored here.
            d.eq("id", m.id, r.material()).eq("elements", m.numofelements, r.i(3)).eq("orientation", m.orientation, r.f(4));
            d.eq("vertical", m.vertical, r.f(5)).eq("horizontal", m.horizontal, r.f(6)).eq("thickness", m.thickness, r.f(7));
            // The one field whose expected value depends on the project: an older version gives 0
            // for it although the writer passed column 9.
            d.eq("flange", m.flange, r.f(8)).eq("column9", m.column9, hasColumn9(*r.p) ? r.f(9) : 0).eq("column10", m.column10, r.f(10));
            d.eq("column11", m.column11, r.f(11));
            TEXT(d, m, name, r.t(2));
            G_MaterialProperty p{};
            const int32_t i = r.k;
            // The property part is a list of its own with the same positions, so row k is looked
            // up there directly. If that read fails, comparing 0 with 1 is a way to force a
            // message, "property 0 not 1", and the rest of the entry is skipped.
            if (G_MaterialPropertyAt(i, &p) != 0) return void(d.eq("property", 0, 1));
            d.eq("property id", p.id, r.material()).eq("elasticity", p.elasticity, r.f(12));
            d.eq("unitweight", p.unitweight, r.f(13)).eq("Fu", p.Fu, r.f(14)).eq("Fy", p.Fy, r.f(15));
            d.eq("thermal", p.thermal, r.f(16)).comment(p.comment, CommentText("G MATERIALS", r), r.commentRow());
            // The material types row the property part mirrors for the outside programs.
            MaterialType t{};
            // Same forced message as for the property part: without this row there is nothing more
            // to compare.
            if (MaterialTypesAt(i, &t) != 0) return void(d.eq("material type", 0, 1));
            d.eq("type id", t.id, r.material()).eq("type elements", t.numofelements, r.i(3));
            // The mirrored row takes its values from both parts: value1 is the orientation from
            // column 4, and value6 the unit weight from column 13.
            d.eq("type value1", t.value1, r.f(4)).eq("type value6", t.value6, r.f(13));
          }),
      table(
          "MATERIAL TYPES", plainMaterials,
          [](const Row& r) {
            // The id is the same expression as in the other material table, so the rows that name
            // materials need not know which of the two the project has.
            return WriteMaterial(r.material(), r.t(2).c_str(), r.i(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9));
          },
          &MaterialTypesSize, &MaterialTypesAt,
          [](Diff& d, const Row& r, const MaterialType& m) {
            d.eq("id", m.id, r.material()).eq("elements", m.numofelements, r.i(3)).eq("value1", m.value1, r.f(4));
            d.eq("value2", m.value2, r.f(5)).eq("value3", m.value3, r.f(6)).eq("value4", m.value4, r.f(7));
            d.eq("value6", m.value6, r.f(9));
            TEXT(d, m, name, r.t(2));
          }),
      table(
          "LATTICE ELEMENTS", always,
          [](const Row& r) {
            // The id is 16 above the row's material id, 81 against 65 for row 2. As materials are
            // 32 apart, no element id can equal a material id. The leg names a real material, the
            // diagonal an id that no material row has, and the horizontal none at all.
            return WriteTrussLeg(r.i(1) + 16, r.i(2), r.f(3), r.f(4), r.f(5), r.material(), r.i(7), 0, r.t(9).c_str());
          },
          &TrussLegSize, &TrussLegAt,
          [](Diff& d, const Row& r, const trussLeg& t) {
            d.eq("id", t.id, r.i(1) + 16).eq("numoflegs", t.numoflegs, r.i(2)).eq("orient", t.orient, r.f(3));
            // The three references are expected back as given: an id that exists, column 7 that
            // matches no material because it is not 1 above a multiple of 32, and 0.
            d.eq("ph", t.ph, r.f(4)).eq("fw", t.fw, r.f(5)).eq("matlegid", t.matlegid, r.material());
            d.eq("matdiagid", t.matdiagid, r.i(7)).eq("mathorid", t.mathorid, 0);
            TEXT(d, t, panelType, r.t(9));
          }),

      // Lattice structure.
      table(
          "LATTICE PANEL GEOMETRY", lattice,
          [](const Row& r) {
            // The sixth argument is a single letter as text, and the check looks at the first
            // character of the stored code.
            return WriteMastGeometry(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.l().c_str(), r.i(7), r.i(8), r.i(9),
                                     r.t(10).c_str(), r.f(11), r.f(12));
          },
          &MastGeometrySize, &MastGeometryAt,
          [](Diff& d, const Row& r, const MastGeometry& g) {
            d.eq("top", g.topelevation, r.f(1)).eq("bottom", g.bottomelevation, r.f(2)).eq("fwbottom", g.fwbottom, r.f(3));
            d.eq("fwTop", g.fwTop, r.f(4)).eq("panelheight", g.panelheight, r.f(5)).eq("legs", g.numoflegs, r.i(7));
            d.eq("subdivisions", g.numofsubdivision, r.i(8)).eq("panelcode", g.panelcode[0], r.letter());
            TEXT(d, g, panelType, r.t(10));
          }),
      table(
          "PLAN BRACING", lattice,
          [](const Row& r) {
            // Columns carry the number of the record field they end up in, not the position in the
            // call: column 10 is passed fifth, ahead of columns 5 to 9. Renumbering them by
            // position would break the match with value10.
            return WritePlanBracing(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.i(10), r.i(5), r.i(6), r.i(7), r.i(8),
                                    r.i(9));
          },
          &PlanBracingSize, &PlanBracingAt,
          [](Diff& d, const Row& r, const PlanBracing& b) {
            d.eq("value2", b.value2, r.f(2)).eq("value3", b.value3, r.f(3)).eq("value4", b.value4, r.f(4));
            d.eq("value10", b.value10, r.i(10)).eq("value5", b.value5, r.i(5)).eq("value6", b.value6, r.i(6));
            d.eq("value7", b.value7, r.i(7)).eq("value8", b.value8, r.i(8)).eq("value9", b.value9, r.i(9));
            TEXT(d, b, type, r.t(1));
          }),
      table(
          "LATTICE MAST MATERIALS", lattice,
          [](const Row& r) {
            // Leg and horizontal name the row's own material; the other members use ids no
            // material has. The reference columns from 10 to 16 mix zeros and numbers, so that a
            // column shifted by one puts a number where the check wants 0.
            return WriteMastMaterials(r.f(1), r.f(2), r.material(), r.i(4), r.material(), r.i(6), r.i(7), r.i(8), r.i(9),
                                      0, r.i(11), 0, r.i(13), 0, r.i(15), r.i(16));
          },
          &MastMaterialsSize, &MastMaterialsAt,
          [](Diff& d, const Row& r, const PanelProperty& m) {
            d.eq("top", m.topelevation, r.f(1)).eq("bottom", m.bottomelevation, r.f(2)).eq("leg", m.mat_leg, r.material());
            d.eq("diag", m.mat_diag, r.i(4)).eq("hor", m.mat_hor, r.material()).eq("brace", m.mat_brace, r.i(6));
            d.eq("subdiag", m.mat_subdiag, r.i(7)).eq("subhor", m.mat_subhor, r.i(8)).eq("gusset", m.mat_gusset, r.i(9));
            d.eq("leg_ref", m.leg_ref, 0).eq("diag_ref", m.diag_ref, r.i(11)).eq("hor_ref", m.hor_ref, 0);
            d.eq("brace_ref", m.brace_ref, r.i(13)).eq("subdiag_ref", m.subdiag_ref, 0);
            d.eq("subhor_ref", m.subhor_ref, r.i(15)).eq("gusset_ref", m.gusset_ref, r.i(16));
          }),
      table(
          "DESCRIPTION OF OUTRIGGER", lattice,
          [](const Row& r) { return WriteDesOutrigger(r.f(1), r.f(2), r.f(3), r.material(), r.i(5)); },
          &DesOutriggerSize, &DesOutriggerAt,
          [](Diff& d, const Row& r, const DesOutrigger& o) {
            // The upper member names an existing material and the lower one an id without a row,
            // so both kinds of reference go through this table.
            d.eq("guyelevation", o.guyelevation, r.f(1)).eq("upper", o.upperelevation, r.f(2));
            d.eq("lower", o.lowerelevation, r.f(3)).eq("uppermat", o.uppermatID, r.material()).eq("lowermat", o.lowermatID, r.i(5));
          }),
      table(
          "HILL INFORMATION", always,
          [](const Row& r) { return WriteHillInform(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6)); }, &HillInfoSize,
          &HillInfoAt,
          [](Diff& d, const Row& r, const HillInfo& h) {
            d.eq("value1", h.value1, r.f(1)).eq("value2", h.value2, r.f(2)).eq("value3", h.value3, r.f(3));
            d.eq("value4", h.value4, r.f(4)).eq("value5", h.value5, r.f(5)).eq("slope", h.slope, r.f(6));
          }),

      // Pole.
      table(
          "POLE SECTIONS", pole,
          [](const Row& r) {
            // Column 1 becomes the section's name, "B4" for row 4. The assembly and access hole
            // rows use the same column for their section, and that is how they find this row.
            return WritePoleSection(r.t(1).c_str(), r.i(2), r.f(3), r.f(4), r.f(5), r.f(6), r.material(), r.i(8), r.i(9),
                                    r.i(10), r.i(11));
          },
          &PoleSectionSize, &PoleSectionAt,
          [](Diff& d, const Row& r, const PoleSection& s) {
            d.eq("sides", s.numofsides, r.i(2)).eq("Length", s.Length, r.f(3)).eq("diambot", s.outdiambot, r.f(4));
            d.eq("diamtop", s.outdiamtop, r.f(5)).eq("thickness", s.thickness, r.f(6)).eq("MatId", s.MatId, r.material());
            d.eq("flangebot", s.flangeIDbot, r.i(8)).eq("flangetop", s.flangeIDtop, r.i(9));
            // The section id is not written; it is expected to be the position counted from 1, so
            // row 4 has id 5.
            d.eq("weldbot", s.weldIDbot, r.i(10)).eq("weldtop", s.weldIDtop, r.i(11)).eq("id", s.polesectionId, r.k + 1);
            TEXT(d, s, sectionname, r.t(1));
          }),
      table(
          "POLE ASSEMBLY", pole,
          [](const Row& r) {
            // Names the section by the text of column 1, which matches the section of the same
            // row. The sections therefore have to be written first and be at least as many as the
            // assemblies; both have Project::rows of them.
            return WritePoleAssembly(r.t(1).c_str(), r.f(2), r.i(3), r.t(4).c_str(), r.f(5), r.f(6), r.i(7));
          },
          &PoleAssemblySize, &PoleAssemblyAt,
          [](Diff& d, const Row& r, const PoleAssembly& a) {
            d.eq("baseelev", a.baseelev, r.f(2)).eq("numbolts", a.numbolts, r.i(3)).eq("boltdiam", a.boltdiam, r.f(5));
            // Found through the name: assembly row 4 names "B4" and must come back with section id
            // 5.
            d.eq("boltstrength", a.boltstrength, r.f(6)).eq("section id", a.polesectionId, r.k + 1);
            d.eq("bolthreadth", a.bolthreadth, r.i(7));
            TEXT(d, a, bolttype, r.t(4));
            TEXT(d, a, sectionname, r.t(1));
          }),
      table(
          "POLE FLANGES", pole,
          [](const Row& r) {
            // The flange id comes from column 1 like the material ids, but the two are compared in
            // different fields; the material reference is the sixth argument.
            return WritePoleFlange(r.i(1), r.f(2), r.f(3), r.f(4), r.f(5), r.material(), r.i(7), r.f(8), r.f(9), r.f(10),
                                   r.i(11), r.i(12), r.f(13));
          },
          &PoleFlangeSize, &PoleFlangeAt,
          [](Diff& d, const Row& r, const PoleFlange& f) {
            d.eq("id", f.id, r.i(1)).eq("value2", f.value2, r.f(2)).eq("value3", f.value3, r.f(3));
            d.eq("value4", f.value4, r.f(4)).eq("value5", f.value5, r.f(5)).eq("MatId", f.MatId, r.material());
            d.eq("value7", f.value7, r.i(7)).eq("value8", f.value8, r.f(8)).eq("value9", f.value9, r.f(9));
            d.eq("value10", f.value10, r.f(10)).eq("value11", f.value11, r.i(11)).eq("value12", f.value12, r.i(12));
            d.eq("value13", f.value13, r.f(13));
          }),
      table(
          "ACCESS HOLES IN SHELL", pole,
          [](const Row& r) {
            return WriteHoleInShell(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.f(5), r.i(6), r.f(7), r.i(8));
          },
          &HoleInShellSize, &HoleInShellAt,
          [](Diff& d, const Row& r, const HoleInShell& h) {
            d.eq("value2", h.value2, r.f(2)).eq("value3", h.value3, r.f(3)).eq("value4", h.value4, r.f(4));
            d.eq("value5", h.value5, r.f(5)).eq("value6", h.value6, r.i(6)).eq("value7", h.value7, r.f(7));
            // As for the assemblies, the id comes from looking up the section name and is the
            // section's position plus one.
            d.eq("value8", h.value8, r.i(8)).eq("section id", h.polesectionId, r.k + 1);
            TEXT(d, h, sectionname, r.t(1));
          }),
      table(
          "ACCESS HOLE REINFORCING", pole,
          [](const Row& r) {
            return WriteReinforcing(r.i(1), r.i(2), r.i(3), r.f(4), r.f(5), r.i(6), r.i(7), r.f(8), r.f(9));
          },
          &ReinforcingSize, &ReinforcingAt,
          [](Diff& d, const Row& r, const Reinforcing& x) {
            d.eq("id", x.id, r.i(1)).eq("value2", x.value2, r.i(2)).eq("value3", x.value3, r.i(3));
            d.eq("value4", x.value4, r.f(4)).eq("value5", x.value5, r.f(5)).eq("value6", x.value6, r.i(6));
            d.eq("value7", x.value7, r.i(7)).eq("value8", x.value8, r.f(8)).eq("value9", x.value9, r.f(9));
          }),
      table(
          "FLANGE GUSSETS", pole,
          [](const Row& r) {
            // The material is the last argument here, while column 8 is not used; the reference is
            // checked against MatId.
            return WriteFlangeGusset(r.i(1), r.f(2), r.f(3), r.f(4), r.f(5), r.i(6), r.i(7), r.material());
          },
          &FlangeGussetSize, &FlangeGussetAt,
          [](Diff& d, const Row& r, const FlangeGusset& g) {
            d.eq("id", g.id, r.i(1)).eq("value2", g.value2, r.f(2)).eq("value3", g.value3, r.f(3));
            d.eq("value4", g.value4, r.f(4)).eq("value5", g.value5, r.f(5)).eq("value6", g.value6, r.i(6));
            d.eq("value7", g.value7, r.i(7)).eq("MatId", g.MatId, r.material());
          }),
      table(
          "POLE RESISTANCES", pole,
          [](const Row& r) {
            return WritePoleResistance(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8));
          },
          &PoleResistancesSize, &PoleResistancesAt,
          [](Diff& d, const Row& r, const PoleResistance& x) {
            d.eq("value1", x.value1, r.f(1)).eq("value2", x.value2, r.f(2)).eq("value3", x.value3, r.f(3));
            d.eq("value4", x.value4, r.f(4)).eq("value5", x.value5, r.f(5)).eq("value6", x.value6, r.f(6));
            d.eq("value7", x.value7, r.f(7)).eq("value8", x.value8, r.f(8));
          }),

      // Linear appurtenances.
      table(
          "LADDER GEOMETRY", always,
          [](const Row& r) {
            // Rail and safety rail name the row's material and the rung an id without a material
            // row, which the check tells apart: 65 against 75 in row 2.
            return WriteLadder(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9), r.material(),
                               r.i(11), r.material());
          },
          &LaddersSize, &LaddersAt,
          [](Diff& d, const Row& r, const LadderGeometry& l) {
            d.eq("botelev", l.botelev, r.f(1)).eq("TopElev", l.TopElev, r.f(2)).eq("rugwidth", l.rugwidth, r.f(3));
            d.eq("stepdist", l.stepdist, r.f(4)).eq("botdist", l.botdist, r.f(5)).eq("botazim", l.botazim, r.f(6));
            d.eq("topdist", l.topdist, r.f(7)).eq("topazim", l.topazim, r.f(8)).eq("orient", l.orient, r.f(9));
            d.eq("matrail", l.matrail, r.material()).eq("matrung", l.matrung, r.i(11));
            d.eq("matsafrail", l.matsafrail, r.material());
          }),
      table(
          "LADDER GEOMETRY OFFSET", offsets,
          [](const Row& r) {
            // Column 1 is the ladder number, an integer, so the reals start at column 2 and the
            // elevation is not in the same column as in the plain ladder table.
            return WriteLadderOffset(r.i(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9),
                                     r.material(), r.i(11), r.i(12));
          },
          &LaddersOffSize, &LaddersOffAt,
          [](Diff& d, const Row& r, const LadderGeometryOffset& l) {
            d.eq("laddernum", l.laddernum, r.i(1)).eq("elevation", l.elevation, r.f(2)).eq("rugwidth", l.rugwidth, r.f(3));
            d.eq("stepdist", l.stepdist, r.f(4)).eq("faceazim", l.faceazim, r.f(5)).eq("faceoffset", l.faceoffset, r.f(6));
            d.eq("legazim", l.legazim, r.f(7)).eq("legoffset", l.legoffset, r.f(8)).eq("orient", l.orient, r.f(9));
            d.eq("matrail", l.matrail, r.material()).eq("matrung", l.matrung, r.i(11)).eq("matsafrail", l.matsafrail, r.i(12));
          }),
      table(
          "TRANSMISSION LINES", always,
          [](const Row& r) {
            // The type is fixed for all rows because the library has to find it in the line
            // database; a generated text such as "B4" would not be there. Column 1 is left out so
            // that the other columns keep their numbers.
            return WriteTxLine(kLineType.c_str(), r.f(2), r.f(3), r.i(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9),
                               r.f(10), r.i(11));
          },
          &TxLinesSize, &TxLinesAt,
          [](Diff& d, const Row& r, const TxLine& t) {
            d.eq("bottom", t.bottomelevation, r.f(2)).eq("top", t.topelevation, r.f(3)).eq("lines", t.numoflines, r.i(4));
            d.eq("botdist", t.botdist, r.f(5)).eq("botazim", t.botazim, r.f(6)).eq("topdist", t.topdist, r.f(7));
            d.eq("topazim", t.topazim, r.f(8)).eq("orientation", t.txorientation, r.f(9)).eq("spacing", t.spacing, r.f(10));
            // The fields whose names start with db are not passed to the writer. They must come
            // back filled from the database entry: shape as the stored number plus one, the others
            // unchanged. A missing or different database file shows up here.
            d.eq("txoption", t.txoption, r.i(11)).eq("shape", t.dbint1, kLine.shape + 1).eq("DV", t.dbfloat1, kLine.dv);
            d.eq("DH", t.dbfloat2, kLine.dh).eq("weight", t.dbfloat3, kLine.weight);
            TEXT(d, t, txtype, kLineType);
          }),
      table(
          "TRANSMISSION LINES OFFSET", offsets,
          [](const Row& r) {
            // Uses a generated type text, and the check looks for nothing taken from the database.
            return WriteTxLineOffset(r.t(1).c_str(), r.f(2), r.f(3), r.i(4), r.i(5), r.f(6), r.f(7), r.f(8), r.f(9),
                                     r.f(10), r.i(11));
          },
          &TxLinesOffSize, &TxLinesOffAt,
          [](Diff& d, const Row& r, const TxLineOffset& t) {
            d.eq("elevation", t.elevation, r.f(2)).eq("spacing", t.spacing, r.f(3)).eq("lines", t.numoflines, r.i(4));
            d.eq("txoption", t.txoption, r.i(5)).eq("faceazim", t.faceazim, r.f(6)).eq("faceoffset", t.faceoffset, r.f(7));
            d.eq("legazim", t.legazim, r.f(8)).eq("legoffset", t.legoffset, r.f(9));
            d.eq("orientation", t.txorientation, r.f(10)).eq("linenum", t.linenum, r.i(11));
            TEXT(d, t, txtype, r.t(1));
          }),
      table(
          "TRANSMISSION LINE CLUSTERS", always,
          [](const Row& r) {
            // Names the line by the entry's name and not by kind and size; the check expects that
            // same name in the record.
            return WriteTxLineCluster(r.i(1), kLine.name.c_str(), r.i(3), r.f(4), r.i(5), r.f(6), r.i(7), r.f(8));
          },
          &TxLinesClusterSize, &TxLinesClusterAt,
          [](Diff& d, const Row& r, const TxLineCluster& t) {
            d.eq("clustid", t.clustid, r.i(1)).eq("circlines", t.circnumoflines, r.i(3)).eq("circradius", t.circradius, r.f(4));
            d.eq("normlines", t.rectnormnumoflines, r.i(5)).eq("normcc", t.rectnormcc, r.f(6));
            d.eq("tanglines", t.recttangnumoflines, r.i(7)).eq("tangcc", t.recttangcc, r.f(8));
            TEXT(d, t, txtype, kLine.name);
          }),
      table(
          "LINEAR PROJECTED AREA", always,
          [](const Row& r) {
            // The letter changes with the row, K, L or M, and is compared through its first
            // character.
            return WriteLinearAppCaAa(r.i(1), r.l().c_str(), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8));
          },
          &LinearAppCaAaSize, &LinearAppCaAaAt,
          [](Diff& d, const Row& r, const lappCaAa& a) {
            d.eq("appid", a.appid, r.i(1)).eq("flatround", a.flatround[0], r.letter()).eq("widthfront", a.widthfront, r.f(3));
            d.eq("widthside", a.widthside, r.f(4)).eq("weight", a.weight, r.f(5)).eq("CaAaFront", a.CaAaFront, r.f(6));
            d.eq("CaAaSide", a.CaAaSide, r.f(7)).eq("ice", a.icethickness, r.f(8));
          }),
      table(
          "DISCRETE PROJECTED AREA", always,
          [](const Row& r) {
            return WriteAntennaCaAa(r.i(1), r.l().c_str(), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8));
          },
          &AntennaCaAaSize, &AntennaCaAaAt,
          [](Diff& d, const Row& r, const antennaCaAa& a) {
            d.eq("appid", a.appid, r.i(1)).eq("flatround", a.flatround[0], r.letter()).eq("Length", a.Length, r.f(3));
            d.eq("weight", a.weight, r.f(4)).eq("CaAaFront", a.CaAaFront, r.f(5)).eq("CaAaSide", a.CaAaSide, r.f(6));
            d.eq("ice", a.icethickness, r.f(7)).eq("auxvalue", a.auxvalue, r.f(8));
          }),

      // Guys.
      table(
          "GUY GEOMETRY", always,
          [](const Row& r) {
            // Columns 3 and 4 are taken by the type and diameter of kGuy, so the generated reals
            // go on with column 5.
            return WriteGuy(r.f(1), r.f(2), kGuy.type.c_str(), kGuy.diameter, r.f(5), r.f(6), r.f(7), r.f(8), r.f(9),
                            r.i(10), r.f(11), r.f(12));
          },
          &GuyGeometrySize, &GuyGeometryAt,
          [](Diff& d, const Row& r, const Guy& g) {
            d.eq("elevation", g.elevation, r.f(1)).eq("azimuth", g.guyazimuth, r.f(2)).eq("diameter", g.diameter, kGuy.diameter);
            d.eq("Height", g.Height, r.f(5)).eq("Radius", g.Radius, r.f(6)).eq("attachedradius", g.attachedradius, r.f(7));
            d.eq("attachedazimuth", g.attachedazimuth, r.f(8)).eq("inittension", g.inittension, r.f(9));
            d.eq("spare_int", g.spare_int, r.i(10)).eq("spare1", g.spare_real1, r.f(11)).eq("spare2", g.spare_real2, r.f(12));
            TEXT(d, g, guytype, kGuy.type);
          }),
      table(
          "GUY GEOMETRY CALCULATED", always,
          [](const Row& r) {
            // Passes the same arguments as the plain guy table, and the record type is the same
            // too. The values of row k are therefore equal in both lists, and the table name in
            // the comment is what tells them apart.
            return WriteGuyCalc(r.f(1), r.f(2), kGuy.type.c_str(), kGuy.diameter, r.f(5), r.f(6), r.f(7), r.f(8),
                                r.f(9), r.i(10), r.f(11), r.f(12));
          },
          &GuyGeometryCalcSize, &GuyGeometryCalcAt,
          [](Diff& d, const Row& r, const Guy& g) {
            d.eq("elevation", g.elevation, r.f(1)).eq("azimuth", g.guyazimuth, r.f(2)).eq("Height", g.Height, r.f(5));
            d.eq("inittension", g.inittension, r.f(9)).eq("spare_int", g.spare_int, r.i(10));
            d.eq("spare2", g.spare_real2, r.f(12));
            TEXT(d, g, guytype, kGuy.type);
          }),

      // Discrete appurtenances.
      table(
          "DISCRETE APPURTENANCES", always,
          [](const Row& r) {
            // The material is given as text, "#65" for row 2, with a plain 0 as the id argument.
            // The check then expects 65 in MatId, so the number has to be taken from the text.
            const std::string reference = "#" + std::to_string(r.material());
            return WriteOtherMounting(r.f(1), 0, r.i(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.i(9), r.i(10), 2,
                                      r.f(12), r.f(13), r.f(14), r.f(15), r.i(16), r.i(17), r.i(18), reference.c_str());
          },
          &OtherMountingsSize, &OtherMountingsAt,
          [](Diff& d, const Row& r, const Mount& m) {
            d.eq("elevation", m.elevation, r.f(1)).eq("MatId", m.MatId, r.material()).eq("elements", m.numofElem, r.i(3));
            d.eq("Length", m.Length, r.f(4)).eq("distance", m.distance, r.f(5)).eq("azimuth", m.azimuth, r.f(6));
            d.eq("hororient", m.hororient, r.f(7)).eq("vertorient", m.vertorient, r.f(8)).eq("rollorient", m.rollorient, r.f(15));
            d.eq("omvalue1", m.omvalue1, r.f(12)).eq("groupid", m.groupid, r.i(9)).eq("omflag", m.omflag, r.i(10));
            // The text itself must also be kept as it was given, next to the id taken from it.
            TEXT(d, m, materialtype, "#" + std::to_string(r.material()));
          }),
      table(
          "DISCRETE APPURTENANCES OFFSET", offsets,
          [](const Row& r) {
            const std::string reference = "#" + std::to_string(r.material());
            // Same use of 0 and the "#" text as in the plain table. The roll comes last among the
            // reals, column 12, where the plain table has it in column 15.
            return WriteOtherMountingOffset(r.f(1), 0, r.i(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9), r.f(10),
                                            r.i(11), r.f(12), reference.c_str());
          },
          &OtherMountingsOffSize, &OtherMountingsOffAt,
          [](Diff& d, const Row& r, const MountOffset& m) {
            d.eq("elevation", m.elevation, r.f(1)).eq("MatId", m.MatId, r.material()).eq("elements", m.numofElem, r.i(3));
            d.eq("Length", m.Length, r.f(4)).eq("faceazim", m.faceazim, r.f(5)).eq("faceoffset", m.faceoffset, r.f(6));
            d.eq("legazim", m.legazim, r.f(7)).eq("legoffset", m.legoffset, r.f(8)).eq("hororient", m.hororient, r.f(9));
            d.eq("vertorient", m.vertorient, r.f(10)).eq("groupid", m.groupid, r.i(11)).eq("rollorient", m.rollorient, r.f(12));
          }),
      table(
          "SHROUDS", shrouds,
          [](const Row& r) {
            // Material is the third argument and column 4 an integer, so the reals go on with
            // column 5.
            return WriteShroud(r.f(1), r.f(2), r.material(), r.i(4), r.f(5), r.f(6), r.f(7), r.f(8));
          },
          &ShroudsSize, &ShroudsAt,
          [](Diff& d, const Row& r, const Shrouds& s) {
            d.eq("value1", s.value1, r.f(1)).eq("value2", s.value2, r.f(2)).eq("MatId", s.MatId, r.material());
            d.eq("value4", s.value4, r.i(4)).eq("value5", s.value5, r.f(5)).eq("value6", s.value6, r.f(6));
            d.eq("value7", s.value7, r.f(7)).eq("value8", s.value8, r.f(8));
          }),
      panelTable("PANEL ANTENNAS", &WritePanelAntenna, &PanelAntennasSize, &PanelAntennasAt),
      panelOffsetTable("PANEL ANTENNAS OFFSET", &WritePanelAntennaOffset, &PanelAntennasOffSize, &PanelAntennasOffAt),
      panelTable("ANTENNA MOUNTS", &WriteAntennaMount, &AntennaMountsSize, &AntennaMountsAt),
      panelOffsetTable("ANTENNA MOUNTS OFFSET", &WriteAntennaMountOffset, &AntennaMountsOffSize, &AntennaMountsOffAt),
      table(
          "MICROWAVE PARABOLIC ANTENNAS", always,
          [](const Row& r) { return WriteAntenna(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7)); },
          &MicrowaveAntennasSize, &MicrowaveAntennasAt,
          [](Diff& d, const Row& r, const Antenna& a) {
            d.eq("elevation", a.elevation, r.f(2)).eq("polarazimuth", a.polarazimuth, r.f(3)).eq("size", a.antennaSize, r.f(4));
            d.eq("polarradius", a.polarradius, r.f(5)).eq("antennaazim", a.antennaazim, r.f(6)).eq("shielding", a.shielding, r.f(7));
            TEXT(d, a, AntennaType, r.t(1));
          }),
      table(
          "MICROWAVE PARABOLIC ANTENNAS OFFSET", offsets,
          [](const Row& r) {
            // Size and azimuth change places against the plain antenna table's polar values: here
            // column 3 is the antenna's azimuth and columns 5 to 8 are the face and leg offsets.
            return WriteAntennaOffset(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9));
          },
          &MicrowaveAntennasOffSize, &MicrowaveAntennasOffAt,
          [](Diff& d, const Row& r, const AntennaOffset& a) {
            d.eq("elevation", a.elevation, r.f(2)).eq("antennaazim", a.antennaazim, r.f(3)).eq("size", a.antennaSize, r.f(4));
            d.eq("faceazim", a.faceazim, r.f(5)).eq("faceoffset", a.faceoffset, r.f(6)).eq("legazim", a.legazim, r.f(7));
            d.eq("legoffset", a.legoffset, r.f(8)).eq("shielding", a.shielding, r.f(9));
            TEXT(d, a, AntennaType, r.t(1));
          }),
      table(
          "PASSIVE REFLECTORS", always,
          [](const Row& r) {
            // The type text is column 2, between reals, so value1 is column 1 and value3 column 3;
            // there is no value2 to compare apart from the text.
            return WritePassiveReflector(r.f(1), r.t(2).c_str(), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9));
          },
          &PassiveReflectorsSize, &PassiveReflectorsAt,
          [](Diff& d, const Row& r, const PassiveReflector& x) {
            d.eq("value1", x.value1, r.f(1)).eq("value3", x.value3, r.f(3)).eq("value4", x.value4, r.f(4));
            d.eq("value5", x.value5, r.f(5)).eq("value6", x.value6, r.f(6)).eq("value7", x.value7, r.f(7));
            d.eq("value8", x.value8, r.f(8)).eq("value9", x.value9, r.f(9));
            TEXT(d, x, type, r.t(2));
          }),
      table(
          "PASSIVE REFLECTORS OFFSET", offsets,
          [](const Row& r) {
            return WritePassiveReflectorOffset(r.f(1), r.t(2).c_str(), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8),
                                               r.f(9), r.f(10), r.f(11));
          },
          &PassiveReflectorsOffSize, &PassiveReflectorsOffAt,
          [](Diff& d, const Row& r, const PassiveReflectorOffset& x) {
            d.eq("value1", x.value1, r.f(1)).eq("value3", x.value3, r.f(3)).eq("value4", x.value4, r.f(4));
            d.eq("value5", x.value5, r.f(5)).eq("value6", x.value6, r.f(6)).eq("value7", x.value7, r.f(7));
            d.eq("value8", x.value8, r.f(8)).eq("value9", x.value9, r.f(9)).eq("value10", x.value10, r.f(10));
            d.eq("value11", x.value11, r.f(11));
            TEXT(d, x, type, r.t(2));
          }),

      // Member connections.
      table(
          "Member Connection in Panel", memberConnections,
          [](const Row& r) {
            // Columns 3 and 9 name the row's material and the columns between them ids without a
            // row. The explicit read function at the end of this case runs before the list is
            // checked.
            return G_WriteMemberConnections(r.f(1), r.f(2), r.material(), r.i(4), r.i(5), r.i(6), r.i(7), r.i(8),
                                            r.material(), r.i(10));
          },
          &G_MemberConnectionsSize, &G_MemberConnectionsAt,
          [](Diff& d, const Row& r, const G_MemberConnections& m) {
            d.eq("value1", m.value1, r.f(1)).eq("value2", m.value2, r.f(2)).eq("mat3", m.mat3, r.material());
            d.eq("mat4", m.mat4, r.i(4)).eq("mat5", m.mat5, r.i(5)).eq("mat6", m.mat6, r.i(6)).eq("mat7", m.mat7, r.i(7));
            d.eq("mat8", m.mat8, r.i(8)).eq("mat9", m.mat9, r.material()).eq("value10", m.value10, r.i(10));
          },
          &G_ReadMemberConnections),
      table(
          "TOWER COMPONENTS", connections,
          [](const Row& r) {
            // Five texts of neighbouring columns go into one row. Each starts with another letter,
            // G, H, I, K and L for columns 6, 7, 8, 10 and 11, so two of them exchanged would be
            // noticed.
            return WriteTowerComponents(r.i(1), r.material(), r.f(3), r.f(4), r.l().c_str(), r.t(6).c_str(),
                                        r.t(7).c_str(), r.t(8).c_str(), r.f(9), r.t(10).c_str(), r.t(11).c_str());
          },
          &TowerComponentsSize, &TowerComponentsAt,
          [](Diff& d, const Row& r, const TowerComponents& t) {
            d.eq("id", t.id, r.i(1)).eq("matid", t.matid, r.material()).eq("lengthoffset", t.lengthoffset, r.f(3));
            d.eq("length", t.length, r.f(4)).eq("stitch", t.stitch, r.f(9)).eq("flange", t.flange[0], r.letter());
            TEXT(d, t, connstart, r.t(6));
            TEXT(d, t, connmiddle, r.t(7));
            TEXT(d, t, connend, r.t(8));
            TEXT(d, t, lapleft, r.t(10));
            TEXT(d, t, lapright, r.t(11));
          }),
      table(
          "LAP SPLICE", connections,
          [](const Row& r) { return WriteLapSplice(r.i(1), r.material(), r.f(3), r.t(4).c_str(), r.t(5).c_str()); },
          &LapSpliceSize, &LapSpliceAt,
          [](Diff& d, const Row& r, const lapSplice& l) {
            // The id and the material reference are both integers of the same row: 65 for column 1
            // and for material() alike, so these two fields alone would not show an exchange; the
            // texts and the length have their own columns.
            d.eq("id", l.id, r.i(1)).eq("matid", l.matid, r.material()).eq("length", l.length, r.f(3));
            TEXT(d, l, top, r.t(4));
            TEXT(d, l, bottom, r.t(5));
          }),
      table(
          "BOLT LINES", connections,
          [](const Row& r) { return G_WriteBoltLines(r.i(1), r.i(2), r.f(3), r.f(4), r.f(5), r.f(6)); }, &G_BoltLinesSize,
          &G_BoltLinesAt,
          [](Diff& d, const Row& r, const G_BoltLines& b) {
            // Bolt lines and bolt groups have the same columns, so their values are equal row by
            // row; the comment with the table name marks which list a row belongs to.
            d.eq("id", b.id, r.i(1)).eq("value2", b.value2, r.i(2)).eq("value3", b.value3, r.f(3));
            d.eq("value4", b.value4, r.f(4)).eq("value5", b.value5, r.f(5)).eq("value6", b.value6, r.f(6));
          }),
      table(
          "BOLT GROUPS", connections,
          [](const Row& r) { return G_WriteBoltGroups(r.i(1), r.i(2), r.f(3), r.f(4), r.f(5), r.f(6)); },
          &G_BoltGroupsSize, &G_BoltGroupsAt,
          [](Diff& d, const Row& r, const G_BoltGroups& b) {
            d.eq("id", b.id, r.i(1)).eq("value2", b.value2, r.i(2)).eq("value3", b.value3, r.f(3));
            d.eq("value4", b.value4, r.f(4)).eq("value5", b.value5, r.f(5)).eq("value6", b.value6, r.f(6));
          }),
      table(
          "WELD LINES", lattice,
          [](const Row& r) { return G_WriteWeldLines(r.i(1), r.t(2).c_str(), r.f(3), r.f(4), r.f(5), r.f(6)); },
          &G_WeldLinesSize, &G_WeldLinesAt,
          [](Diff& d, const Row& r, const G_WeldLines& w) {
            // value2 is a text here, which is why it is compared apart from the chain of numbers.
            d.eq("id", w.id, r.i(1)).eq("value3", w.value3, r.f(3)).eq("value4", w.value4, r.f(4));
            d.eq("value5", w.value5, r.f(5)).eq("value6", w.value6, r.f(6));
            TEXT(d, w, value2, r.t(2));
          }),
      table(
          "WELD GROUPS", lattice,
          [](const Row& r) {
            // Integers stand on both sides of the four reals, so a slip of one argument turns a
            // value near 200 into one near 130 for row 4, or the reverse.
            return G_WriteWeldGroup(r.i(1), r.i(2), r.f(3), r.f(4), r.f(5), r.f(6), r.i(7), r.i(8), r.i(9));
          },
          &G_WeldGroupSize, &G_WeldGroupAt,
          [](Diff& d, const Row& r, const G_WeldGroup& w) {
            d.eq("id", w.id, r.i(1)).eq("value2", w.value2, r.i(2)).eq("value3", w.value3, r.f(3));
            d.eq("value4", w.value4, r.f(4)).eq("value5", w.value5, r.f(5)).eq("value6", w.value6, r.f(6));
            d.eq("value7", w.value7, r.i(7)).eq("value8", w.value8, r.i(8)).eq("value9", w.value9, r.i(9));
          }),
      table(
          "LATTICED FRAME", lattice,
          [](const Row& r) {
            // Text columns 1 and 4 give "B4" and "E4" for row 4; of the three material references
            // only the first names an existing row.
            return G_WriteLatticedFrame(r.t(1).c_str(), r.i(2), r.f(3), r.t(4).c_str(), r.f(5), r.material(), r.i(7),
                                        r.i(8));
          },
          &G_LatticedFrameSize, &G_LatticedFrameAt,
          [](Diff& d, const Row& r, const G_LatticedFrame& f) {
            d.eq("value2", f.value2, r.i(2)).eq("value3", f.value3, r.f(3)).eq("value5", f.value5, r.f(5));
            d.eq("mat6", f.mat6, r.material()).eq("mat7", f.mat7, r.i(7)).eq("mat8", f.mat8, r.i(8));
            TEXT(d, f, value1, r.t(1));
            TEXT(d, f, value4, r.t(4));
          }),

      // Resistances.
      table(
          "FACTORED LEG AND FACE SHEAR RESISTANCE", lattice,
          [](const Row& r) { return WriteLegFaceShearRes(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5)); },
          &LegFaceShearResSize, &LegFaceShearResAt,
          [](Diff& d, const Row& r, const FactoredLegFaceShear& x) {
            d.eq("value1", x.value1, r.f(1)).eq("value2", x.value2, r.f(2)).eq("value3", x.value3, r.f(3));
            d.eq("value4", x.value4, r.f(4)).eq("value5", x.value5, r.f(5));
          }),
      table(
          "FACTORED MEMBER RESISTANCES", lattice,
          [](const Row& r) {
            return WriteFactoredMemberRes(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9),
                                          r.f(10));
          },
          &FactoredMemberResSize, &FactoredMemberResAt,
          [](Diff& d, const Row& r, const FactoredMemberRes& x) {
            d.eq("value1", x.value1, r.f(1)).eq("value2", x.value2, r.f(2)).eq("value3", x.value3, r.f(3));
            d.eq("value4", x.value4, r.f(4)).eq("value5", x.value5, r.f(5)).eq("value6", x.value6, r.f(6));
            d.eq("value7", x.value7, r.f(7)).eq("value8", x.value8, r.f(8)).eq("value9", x.value9, r.f(9));
            d.eq("value10", x.value10, r.f(10));
          }),

      // Inspection formula tables.
      sevenValues("TABLE 5_1", &WriteTable5_1, &Table5_1Size, &Table5_1At),
      sevenValues("TABLE 5_2", &WriteTable5_2, &Table5_2Size, &Table5_2At),
      sevenValues("TABLE 5_3", &WriteTable5_3, &Table5_3Size, &Table5_3At),
      eightValues("TABLE 5_4", &WriteTable5_4, &Table5_4Size, &Table5_4At),
      eightValues("TABLE 5_5", &WriteTable5_5, &Table5_5Size, &Table5_5At),
      sevenValues("TABLE 5_6", &WriteTable5_6, &Table5_6Size, &Table5_6At),
      sevenValues("TABLE 5_7", &WriteTable5_7, &Table5_7Size, &Table5_7At),
      table(
          "TABLE 5_8", inspection,
          [](const Row& r) {
            return WriteTable5_8(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9), r.f(10),
                                 r.f(11), r.f(12), r.f(13), r.f(14));
          },
          &Table5_8Size, &Table5_8At,
          [](Diff& d, const Row& r, const BRVREC58& x) {
            // Only the first, a middle and the last value are compared. A column left out or
            // doubled in between shifts those behind it, so these show it. value13 is column 14,
            // because the id has column 1.
            d.eq("value1", x.value1, r.f(2)).eq("value7", x.value7, r.f(8)).eq("value13", x.value13, r.f(14));
            TEXT(d, x, ID, r.t(1));
          }),
      table(
          "TABLE 5_9", inspection,
          [](const Row& r) {
            return WriteTable5_9(r.f(1), r.f(2), r.i(3), r.i(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9), r.f(10), r.f(11),
                                 r.f(12), r.f(13), r.f(14));
          },
          &Table5_9Size, &Table5_9At,
          [](Diff& d, const Row& r, const BRVREC59& x) {
            // This row has no id text, so value n is column n, unlike the tables before it. The
            // two integers are checked one by one, since they are where the type changes.
            d.eq("value1", x.value1, r.f(1)).eq("value2", x.value2, r.f(2)).eq("value3", x.value3, r.i(3));
            d.eq("value4", x.value4, r.i(4)).eq("value5", x.value5, r.f(5)).eq("value14", x.value14, r.f(14));
          }),
      table(
          "TABLE 5_10", inspection,
          [](const Row& r) {
            return WriteTable5_10(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8));
          },
          &Table5_10Size, &Table5_10At,
          [](Diff& d, const Row& r, const BRVREC510& x) {
            d.eq("value1", x.value1, r.f(2)).eq("value4", x.value4, r.f(5)).eq("value7", x.value7, r.f(8));
            TEXT(d, x, ID, r.t(1));
          }),
      table(
          "TABLE 5_11", inspection,
          [](const Row& r) {
            return WriteTable5_11(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9), r.f(10),
                                  r.f(11), r.f(12), r.f(13), r.f(14), r.f(15), r.f(16), r.f(17));
          },
          &Table5_11Size, &Table5_11At,
          [](Diff& d, const Row& r, const BRVREC511& x) {
            // Samples the ends and the middle of sixteen values: value8 is column 9 and value16
            // column 17.
            d.eq("value1", x.value1, r.f(2)).eq("value8", x.value8, r.f(9)).eq("value16", x.value16, r.f(17));
            TEXT(d, x, ID, r.t(1));
          }),
      table(
          "TABLE 5_12", inspection,
          [](const Row& r) {
            return WriteTable5_12(r.i(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9), r.f(10),
                                  r.f(11), r.f(12), r.f(13), r.f(14), r.f(15), r.f(16), r.f(17), r.f(18), r.f(19));
          },
          &Table5_12Size, &Table5_12At,
          [](Diff& d, const Row& r, const BRVREC512& x) {
            d.eq("value1", x.value1, r.i(1)).eq("value2", x.value2, r.f(2)).eq("value10", x.value10, r.f(10));
            // The writer is given column 19 as the last value, yet 0 is expected for value19;
            // value18 is the last one that comes back as written.
            d.eq("value18", x.value18, r.f(18)).eq("value19", x.value19, 0);
          }),
      table(
          "TABLE 5_13", inspection,
          [](const Row& r) {
            return WriteTable5_13(r.f(1), r.i(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9), r.f(10));
          },
          &Table5_13Size, &Table5_13At,
          [](Diff& d, const Row& r, const BRVRECTenValues& x) {
            // Column 2 is an integer between reals, 130 for row 4 where a real would be 202.
            d.eq("value1", x.value1, r.f(1)).eq("value2", x.value2, r.i(2)).eq("value3", x.value3, r.f(3));
            d.eq("value10", x.value10, r.f(10));
          }),
      table(
          "TABLE 5_14", inspection,
          [](const Row& r) { return WriteTable5_14(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7)); },
          &Table5_14Size, &Table5_14At,
          [](Diff& d, const Row& r, const BRVREC514& x) {
            d.eq("value1", x.value1, r.f(1)).eq("value4", x.value4, r.f(4)).eq("value7", x.value7, r.f(7));
          }),
      table(
          "TABLE 5_15", inspection,
          [](const Row& r) { return WriteTable5_15(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6)); }, &Table5_15Size,
          &Table5_15At,
          [](Diff& d, const Row& r, const BRVREC515& x) {
            d.eq("value1", x.value1, r.f(1)).eq("value3", x.value3, r.f(3)).eq("value6", x.value6, r.f(6));
          }),
      table(
          "TABLE 5_16", inspection,
          [](const Row& r) {
            return WriteTable5_16(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9), r.f(10),
                                  r.f(11), r.f(12), r.f(13), r.f(14), r.f(15), r.f(16), r.f(17), r.f(18));
          },
          &Table5_16Size, &Table5_16At,
          [](Diff& d, const Row& r, const BRVREC516& x) {
            d.eq("value1", x.value1, r.f(2)).eq("value9", x.value9, r.f(10)).eq("value16", x.value16, r.f(17));
            // As in table 5_12, the last value is expected as 0 although column 18 was passed;
            // value16, from column 17, is the last one kept.
            d.eq("value17", x.value17, 0);
            TEXT(d, x, ID, r.t(1));
          }),
      table(
          "TABLE 5_17", inspection,
          [](const Row& r) {
            return WriteTable5_17(r.f(1), r.i(2), r.l().c_str(), r.i(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9), r.f(10),
                                  r.f(11), r.f(12), r.f(13), r.f(14));
          },
          &Table5_17Size, &Table5_17At,
          [](Diff& d, const Row& r, const BRVREC517& x) {
            // value3 is a text of one letter and is compared by its first character, the numbers
            // around it by their columns.
            d.eq("value1", x.value1, r.f(1)).eq("value2", x.value2, r.i(2)).eq("value3", x.value3[0], r.letter());
            d.eq("value4", x.value4, r.i(4)).eq("value5", x.value5, r.f(5)).eq("value14", x.value14, r.f(14));
          }),

      // Inspection measurement tables.
      table(
          "TRANSIT LOCATION", inspection,
          [](const Row& r) { return WriteTransitLocation(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.f(5), r.i(6)); },
          &TransitLocationSize, &TransitLocationAt,
          [](Diff& d, const Row& r, const TransitLocation& x) {
            // The integer is the sixth argument but value5, since the id comes first and is not
            // counted among the values.
            d.eq("value1", x.value1, r.f(2)).eq("value4", x.value4, r.f(5)).eq("value5", x.value5, r.i(6));
            TEXT(d, x, ID, r.t(1));
          }),
      table(
          "TRANSIT READINGS", inspection,
          [](const Row& r) { return WriteTransitRead(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6)); },
          &TransitReadSize, &TransitReadAt,
          [](Diff& d, const Row& r, const TransitReadings& x) {
            d.eq("value1", x.value1, r.f(2)).eq("value5", x.value5, r.f(6));
            TEXT(d, x, ID, r.t(1));
          }),
      table(
          "GUY ASSEMBLIES", inspection,
          [](const Row& r) {
            return WriteGuyAssembl(r.t(1).c_str(), r.f(2), r.f(3), r.tr().c_str(), r.f(5), r.t(6).c_str(), r.f(7), r.f(8),
                                   r.f(9), r.f(10), r.f(11));
          },
          &GuyAssemblSize, &GuyAssemblAt,
          [](Diff& d, const Row& r, const GuyAssemblies& x) {
            d.eq("guyazim", x.guyazim, r.f(2)).eq("guyelev", x.guyelev, r.f(3)).eq("value1", x.value1, r.f(5));
            // The side is one of L, N and R by row, read back from the first character of TR.
            // thimble and turngap come from columns 7 and 11, so the three reals between them are
            // covered by position.
            d.eq("thimble", x.thimble, r.f(7)).eq("turngap", x.turngap, r.f(11)).eq("TR", x.TR[0], r.side());
            TEXT(d, x, construct, r.t(6));
            TEXT(d, x, ID, r.t(1));
          }),
      table(
          "GUY SPREAD AT TR", laterInspection,
          [](const Row& r) { return WriteGuySpreadAtTR(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6)); },
          &GuySpreadAtTRSize, &GuySpreadAtTRAt,
          [](Diff& d, const Row& r, const GuySpreadanTR& x) {
            d.eq("guyelev", x.guyelev, r.f(2)).eq("distLR", x.distLR, r.f(3)).eq("distFG", x.distFG, r.f(6));
            TEXT(d, x, ID, r.t(1));
          }),
      table(
          "READINGS FROM IP2 PART 1", laterInspection,
          [](const Row& r) {
            return WriteReadingFromIP2Part1(r.t(1).c_str(), r.l().c_str(), r.f(3), r.f(4), r.f(5), r.f(6));
          },
          &ReadingFromIP2Part1Size, &ReadingFromIP2Part1At,
          [](Diff& d, const Row& r, const ReadFromIP2Part1& x) {
            // Two texts stand in front, the id and the letter, so the first real is column 3. The
            // first and last reals are compared, and the letter by its first character.
            d.eq("vangle", x.vangle, r.f(3)).eq("lower", x.lower, r.f(6)).eq("pntSight", x.pntSight[0], r.letter());
            TEXT(d, x, ID, r.t(1));
          }),
      table(
          "READINGS FROM IP2 PART 2", laterInspection,
          [](const Row& r) {
            return WriteReadingFromIP2Part2(r.t(1).c_str(), r.l().c_str(), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7));
          },
          &ReadingFromIP2Part2Size, &ReadingFromIP2Part2At,
          [](Diff& d, const Row& r, const ReadFromIP2Part2& x) {
            // One real more than part 1, so the field named lower is column 7 here and column 6
            // there.
            d.eq("hangtoanch", x.hangtoanch, r.f(3)).eq("lower", x.lower, r.f(7)).eq("pntSight", x.pntSight[0], r.letter());
            TEXT(d, x, ID, r.t(1));
          }),
      table(
          "READINGS FROM IP2 ON AC", laterInspection,
          [](const Row& r) {
            return WriteReadingFromIP2OnAC(r.t(1).c_str(), r.l().c_str(), r.f(3), r.f(4), r.tr().c_str(), r.f(6), r.f(7),
                                           r.f(8));
          },
          &ReadingFromIP2OnACSize, &ReadingFromIP2OnACAt,
          [](Diff& d, const Row& r, const ReadFromIP2OnAC& x) {
            d.eq("hangle", x.hangle, r.f(3)).eq("guyelev", x.guyelev, r.f(4)).eq("temp", x.temp, r.f(8));
            // The row holds two one-letter texts drawn from different sets: K, L or M for the
            // sight and L, N or R for the side. Row 1 gives 'L' and 'N', so an exchange is seen.
            d.eq("lnSight", x.lnSight[0], r.letter()).eq("TR", x.TR[0], r.side());
            TEXT(d, x, ID, r.t(1));
          }),
      table(
          "TOWER VERTICALITY AND STRAIGHTNESS", inspection,
          [](const Row& r) { return WriteTowerVertStrnes(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7)); },
          &TowerVertStrnesSize, &TowerVertStrnesAt,
          [](Diff& d, const Row& r, const TowerVerticalStraightness& x) {
            d.eq("value1", x.value1, r.f(1)).eq("value4", x.value4, r.f(4)).eq("value7", x.value7, r.f(7));
          }),
      table(
          "TOWER TWIST", inspection,
          [](const Row& r) { return WriteTowerTwist(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5)); }, &TowerTwistSize,
          &TowerTwistAt,
          [](Diff& d, const Row& r, const TowerTwist& x) {
            d.eq("value1", x.value1, r.f(1)).eq("value3", x.value3, r.f(3)).eq("value5", x.value5, r.f(5));
          }),
      table(
          "GUY PULSE AND SWING", inspection,
          [](const Row& r) {
            return WriteGuyPulseSwing(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.i(6), r.f(7), r.f(8), r.f(9), r.f(10));
          },
          &GuyPulseSwingSize, &GuyPulseSwingAt,
          [](Diff& d, const Row& r, const GuyPulseSwing& x) {
            d.eq("value1", x.value1, r.f(1)).eq("value5", x.value5, r.f(5)).eq("value6", x.value6, r.i(6));
            d.eq("value10", x.value10, r.f(10));
          }),
      table(
          "MEASURED GUY TENSIONS", inspection,
          [](const Row& r) {
            return WriteMesGuyTens(r.t(1).c_str(), r.f(2), r.t(3).c_str(), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8),
                                   r.f(9), r.tr().c_str());
          },
          &MesGuyTensSize, &MesGuyTensAt,
          [](Diff& d, const Row& r, const MesuredGuyTensions& x) {
            d.eq("value1", x.value1, r.f(2)).eq("value2", x.value2, r.f(4)).eq("value7", x.value7, r.f(9));
            // The side is the tenth argument and comes from Row::side(), not from a column,
            // because the field accepts only certain letters.
            d.eq("TR", x.TR[0], r.side());
            TEXT(d, x, text, r.t(3));
            TEXT(d, x, ID, r.t(1));
          }),
      table(
          "MEASURED TURNBUCKLE GAPS", inspection,
          [](const Row& r) {
            return WriteMesTurnGap(r.t(1).c_str(), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9));
          },
          &MesTurnGapsSize, &MesTurnGapAt,
          [](Diff& d, const Row& r, const MesuredTurnGaps& x) {
            // Columns 7 and 8 land in one array of two, so its order is checked through both
            // elements.
            d.eq("value1", x.value1, r.f(2)).eq("value5", x.value5, r.f(6)).eq("range1", x.range[0], r.f(7));
            d.eq("range2", x.range[1], r.f(8)).eq("suggestadjust", x.suggestadjust, r.f(9));
            TEXT(d, x, Guyline, r.t(1));
          }),
  };
  return cases;
}

// Guy tensions come in four kinds, each a list of its own.
std::vector<TableCase> guyTensionCases() {
  std::vector<TableCase> cases;
  for (int32_t kind = 0; kind < 4; ++kind) {
    const std::string name = "GUY TENSIONS " + std::to_string(kind);
    // The case is put together by hand because the library functions take the kind as an extra
    // argument, which the function pointers of table() have no place for. kind is captured by
    // value, as the loop variable is gone when the lambdas run.
    TableCase t{name, inspection, false, false, [kind](const Row& r) {
                  // The four kinds get the same columns, so their rows differ only in the kind
                  // passed here and in the name, "GUY TENSIONS 0" to "GUY TENSIONS 3", that goes
                  // into the comment.
                  return WriteGuyTension(r.t(1).c_str(), r.f(2), r.i(3), r.f(4), r.i(5), r.f(6), r.i(7), r.f(8), r.f(9),
                                         r.f(10), kind, r.tr().c_str());
                },
                {}};
    t.check = [name, kind](Context& c, int32_t rows, int32_t) {
      // Size and read get the same kind as the writer, so each kind is checked as a complete list
      // of Project::rows entries, not as a part of one long list.
      checkEntries<GuyTension>(
          c, name, rows, 0, 1, GuyTensionSize(kind), [kind](int32_t i, GuyTension* rec) { return GuyTensionAt(i, rec, kind); },
          [](Diff& d, const Row& r, const GuyTension& x) {
            d.eq("ID2", x.ID2, r.f(2)).eq("ID3", x.ID3, r.i(3)).eq("ID4", x.ID4, r.f(4)).eq("ID5", x.ID5, r.i(5));
            d.eq("ID6", x.ID6, r.f(6)).eq("ID7", x.ID7, r.i(7)).eq("ID10", x.ID10, r.f(10)).eq("TR", x.TR[0], r.side());
            TEXT(d, x, ID1, r.t(1));
          });
    };
    cases.push_back(t);
  }
  return cases;
}

// The values and tables of each load case.
const std::vector<TableCase>& loadCaseCases() {
  // Written once for each load case, after its title. Some writers take r.lc, others no case
  // number at all: those count on the WriteLoadingTitle call that writeProject makes first, so
  // these cases cannot be written out of turn.
  static const std::vector<TableCase> cases = {
      values(
          "KEEP EL FLAG", always, true, [](const Row& r) { return WriteKeepELFlag(r.i(1)); },
          [](Diff& d, const Row& r) {
            KeepEL k{};
            // The read names the case although the writer did not, which proves that the flag was
            // put into the case that was open at the time. Case 2 must give 81.
            const int32_t code = ReadKeepELFlagAt(r.lc, &k);
            d.eq("flag", k.flag, r.i(1));
            return code;
          }),
      values(
          "WIND LOADING", always, true,
          [](const Row& r) {
            // The two arguments after column 18 are small numbers made from the load case instead
            // of a column: case 5 passes 2 and 1. Their cycles of 3 and 4 go through all twelve
            // pairs in twelve cases.
            return WriteWindLoading(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.i(6), r.i(7), r.i(8), r.f(9), r.f(10),
                                    r.f(11), r.f(12), r.f(13), r.f(14), r.f(15), r.f(16), r.i(17), r.i(18), r.lc % 3,
                                    r.lc % 4, r.f(21), r.i(22));
          },
          [](Diff& d, const Row& r) {
            WindLoading w{};
            const int32_t code = WindLoadingAt(r.lc, &w);
            d.eq("azimuth", w.wind_azimuth, r.f(1)).eq("speed", w.wind_speed, r.f(2)).eq("pressure", w.wind_pressure, r.f(3));
            d.eq("ice_radius", w.ice_radius, r.f(4)).eq("ice_density", w.ice_density, r.f(5)).eq("exp_type", w.exp_type, r.i(6));
            d.eq("standard_type", w.standard_type, r.i(7)).eq("antenna_load", w.antenna_load, r.i(8));
            d.eq("wind factor", w.wind_load_factor, r.f(9)).eq("dead factor", w.dead_load_factor, r.f(10));
            // The factor is written in every project, but under standard 4 it must read back as 0.
            d.eq("ice factor", w.ice_load_factor, r.f(11)).eq("topo", w.topo_factor, r.p->standard == 4 ? 0 : r.f(12));
            d.eq("exp_value", w.exp_value, r.lc % 3).eq("exp_formula", w.exp_formula, r.lc % 4);
            // Older versions do not hold these values, so what was written is lost and the read
            // has to supply its defaults instead: 1 for the two factors, 0.01 and 0.
            if (laterWind(*r.p)) {
              d.eq("riskf", w.riskf, r.f(13)).eq("guyf", w.guyf, r.f(14)).eq("tempr", w.tempr, r.f(15));
              d.eq("conv", w.conv, r.f(16)).eq("terrain", w.terrain, r.i(17)).eq("Xr", w.Xr, r.i(18));
            } else {
              // The literal has to be a float: widened to double, 0.01f is not equal to 0.01, and
              // eq compares without tolerance.
              d.eq("riskf", w.riskf, 1).eq("guyf", w.guyf, 1).eq("conv", w.conv, 0.01f).eq("tempr", w.tempr, 0);
            }
            // Asks windGh for both, as the two values appear in the same version.
            d.eq("gh", w.gh, windGh(*r.p) ? r.f(21) : 0).eq("ghflag", w.ghflag, windGh(*r.p) ? r.i(22) : 0);
            return code;
          }),
      values(
          "SUPPORTING BUILDING", always, true,
          [](const Row& r) { return WriteSupportingBuilding(r.lc, r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6)); },
          [](Diff& d, const Row& r) {
            float v[6] = {};
            const int32_t code = ReadSupportingBuilding(r.lc, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
            // The read fills six separate variables, here the elements of one array, in the order
            // of columns 1 to 6.
            for (int c = 0; c < 6; ++c) d.eq("value", v[c], r.f(c + 1));
            return code;
          }),
      values(
          "SUPPRESS PRINTING", always, true,
          [](const Row& r) {
            // This set uses columns 1 to 8, the mast set 11 to 18 and the next one 21 to 28. In
            // case 1 the first flags are thus 41, 51 and 61, so a set stored in another's place is
            // noticed.
            return WriteSuppressPrinting(r.lc, r.i(1), r.i(2), r.i(3), r.i(4), r.i(5), r.i(6), r.i(7), r.i(8));
          },
          [](Diff& d, const Row& r) {
            SuppressPrinting s{};
            const int32_t code = SuppressPrintingAt(r.lc, &s);
            for (int c = 0; c < 8; ++c) d.eq("flag", s.flags[c], r.i(c + 1));
            return code;
          }),
      values(
          "MAST SUPPRESS PRINTING", always, true,
          [](const Row& r) {
            return WriteMastSuppressPrinting(r.lc, r.i(11), r.i(12), r.i(13), r.i(14), r.i(15), r.i(16), r.i(17), r.i(18));
          },
          [](Diff& d, const Row& r) {
            SuppressPrinting s{};
            const int32_t code = MastSuppressPrintingAt(r.lc, &s);
            // The shift by 11 belongs to the writer's first column; the record counts its flags
            // from 0.
            for (int c = 0; c < 8; ++c) d.eq("flag", s.flags[c], r.i(c + 11));
            return code;
          }),
      values(
          "TORVALE SUPPRESS PRINTING", always, true,
          [](const Row& r) {
            return WriteTorvaleSuppressPrinting(r.lc, r.i(21), r.i(22), r.i(23), r.i(24), r.i(25), r.i(26), r.i(27),
                                                r.i(28));
          },
          [](Diff& d, const Row& r) {
            SuppressPrinting s{};
            const int32_t code = TorvaleSuppressPrintingAt(r.lc, &s);
            for (int c = 0; c < 8; ++c) d.eq("flag", s.flags[c], r.i(c + 21));
            return code;
          }),
      caseTable(
          "CONCENTRATED LOADS", always,
          [](const Row& r) { return WriteConcLoads(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8)); },
          &ExtraLoadingCSize, &ExtraLoadingCAt,
          realsFrom<ExtraLoading>(1)),
      // A distributed row holds two elements, read back as two entries with the row's comment.
      caseTable(
          "DISTRIBUTED LOADS", always,
          [](const Row& r) {
            // One call writes two elements of eight values each, columns 1 to 8 and 9 to 16. It is
            // still one row for the count of rows written, and gets one comment.
            return WriteDistLoads(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9), r.f(10),
                                  r.f(11), r.f(12), r.f(13), r.f(14), r.f(15), r.f(16));
          },
          &ExtraLoadingDSize, &ExtraLoadingDAt,
          [](Diff& d, const Row& r, const ExtraLoading& x) {
            // part picks the half of the row: entry 5 is row 2, part 1, so its first value is
            // column 9, or 309.25 in case 1.
            for (int c = 0; c < 8; ++c) d.eq("value", x.values[c], r.f(8 * r.part + c + 1));
          },
          2),
      caseTable(
          "SPECIAL FACTORS", always,
          [](const Row& r) {
            // The case number is passed explicitly here, so this writer does not depend on which
            // case was titled last.
            return WriteSpecialFactor(r.lc, r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8));
          },
          &SpecialFactorSize, &SpecialFactorAt,
          realsFrom<SpecialFactor>(1)),
      caseTable(
          "EXPOSURE FACTORS", always,
          [](const Row& r) {
            // The number of columns compared is the size of the record's array; the call passes
            // columns 1 to 11 for it.
            return WriteExposureFactor(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9), r.f(10),
                                       r.f(11));
          },
          &ExposureFactorSize, &ExposureFactorAt,
          realsFrom<ExposureFactor>(1)),
      caseTable(
          "EXPOSURE FACTORS G", gStandard,
          [](const Row& r) { return WriteExposureFactorG(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6)); },
          &ExposureFactorGSize, &ExposureFactorGAt,
          realsFrom<ExposureFactorG>(1)),
      caseTable(
          "MEMBER TEMPERATURE CHANGE", always,
          [](const Row& r) { return WriteMemberTempChange(r.t(1).substr(0, 2).c_str(), r.f(2), r.f(3), r.f(4), r.f(5)); },
          &MemberTempChangeSize, &MemberTempChangeAt,
          [](Diff& d, const Row& r, const Member& x) {
            // The member text is kept apart from the four reals, so they start at column 2.
            for (int c = 0; c < 4; ++c) d.eq("value", x.values[c], r.f(c + 2));
            // The field has two characters and need not end in a NUL, hence the fixed bound. The
            // text is cut to two as well: rows 1 and 12 both give "B1", so the text alone does not
            // identify a row from 10 on.
            d.text("member", x.member, 2, r.t(1).substr(0, 2));
          }),
      caseTable(
          "MEMBER FIT", always,
          [](const Row& r) { return WriteMemberFit(r.t(2).substr(0, 2).c_str(), r.f(2), r.f(3), r.f(4), r.f(5)); },
          &MemberFitSize, &MemberFitAt,
          [](Diff& d, const Row& r, const Member& x) {
            for (int c = 0; c < 4; ++c) d.eq("value", x.values[c], r.f(c + 2));
            // Same record and same reals as the temperature table; the text comes from column 2
            // instead of 1, so it starts with 'C' here and with 'B' there.
            d.text("member", x.member, 2, r.t(2).substr(0, 2));
          }),
      caseTable(
          "SUPPORT CONDITIONS", always,
          [](const Row& r) {
            const std::string a(1, 'P'), b(1, 'Q');
            // Two of the three codes are fixed letters, different from each other and from K, L
            // and M, so each of the three fields can be told from the others.
            return WriteSupportCond(r.f(1), r.l().c_str(), a.c_str(), b.c_str());
          },
          &SupportCondSize, &SupportCondAt,
          [](Diff& d, const Row& r, const SupportCond& x) {
            d.eq("value", x.value, r.f(1)).eq("code1", x.code1[0], r.letter()).eq("code2", x.code2[0], 'P');
            d.eq("code3", x.code3[0], 'Q');
          }),
      caseTable(
          "SUPPORT MOVEMENT", always, [](const Row& r) { return WriteSupportMove(r.f(1), r.f(2), r.f(3), r.f(4)); },
          &SupportMovementSize, &SupportMovementAt,
          realsFrom<SupportMove>(1)),
      caseTable(
          "SPRING CHARACTERISTICS", always,
          [](const Row& r) { return WriteSpringCharacteristics(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7)); },
          &SpringCharacteristicsSize, &SpringCharacteristicsAt,
          realsFrom<Spring>(1)),
      caseTable(
          "INITIAL DISPLACEMENTS", always,
          [](const Row& r) {
            return WriteInitialDisplacement(r.lc, r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7));
          },
          &InitialDispInputSize, &InitialDispInputAt,
          realsFrom<InitDispMastRestr>(1)),
      caseTable(
          "MAST RESTRAINTS AT SUPPORT", always,
          [](const Row& r) {
            // Shares its record type with the initial displacements but uses columns 11 to 17
            // where those use 1 to 7, so rows of one list cannot pass for rows of the other.
            return WriteMastRestraintsAtSupport(r.lc, r.f(11), r.f(12), r.f(13), r.f(14), r.f(15), r.f(16), r.f(17));
          },
          &MastRestraintsAtSupportSize, &MastRestraintsAtSupportAt,
          realsFrom<InitDispMastRestr>(11)),
      caseTable(
          "GUY DISPLACEMENT RESTRAINTS", always,
          [](const Row& r) {
            return WriteGuyDispRestraints(r.lc, r.f(1), r.i(2), r.i(3), r.i(4), r.i(5), r.i(6), r.i(7));
          },
          &GuyDispRestraintsSize, &GuyDispRestraintsAt,
          [](Diff& d, const Row& r, const GuyDispRestraints& x) {
            d.eq("value", x.value, r.f(1));
            // The single real is column 1, so the six integer flags start at column 2.
            for (int c = 0; c < 6; ++c) d.eq("flag", x.values[c], r.i(c + 2));
          }),
  };
  return cases;
}

// The project values, each set written once and read back on its own.
const std::vector<TableCase>& projectValueCases() {
  // These come first in the project, ahead of the tables. Each is written as row 0 of case 0, so
  // column 1 is 101 and column 2 is 102; where a value must be a certain code or flag, a constant
  // stands in both the writer and the check.
  static const std::vector<TableCase> cases = {
      values(
          "PROJECT TITLE", always, false, [](const Row&) { return WriteProjectTitle("WHOLE PROJECT"); },
          [](Diff& d, const Row&) {
            // Zeroed and much longer than the title, so the text ends properly even if the read
            // fills in nothing.
            char title[256] = {};
            const int32_t code = ReadProjectTitle(title);
            d.text("title", title, sizeof title, "WHOLE PROJECT");
            return code;
          }),
      values(
          "SUPPORTED ON", notStandard4, false, [](const Row& r) { return WriteSupportedOn("B", r.f(1)); },
          [](Diff& d, const Row& r) {
            SupportedOn s{};
            const int32_t code = ReadSupportedOn(&s);
            // The code is written as a text but read as a single character, so it is compared as a
            // number like the other letters.
            d.eq("elevation", s.elevationAtBase, r.f(1)).eq("code", s.supportCode, 'B');
            return code;
          }),
      values(
          "IMPORTANCE FACTOR", notStandard4, false, [](const Row& r) { return WriteImportFactor(r.f(2)); },
          [](Diff& d, const Row& r) {
            float v = 0;
            const int32_t code = ReadImportFactor(&v);
            d.eq("factor", v, r.f(2));
            return code;
          }),
      values(
          "TOWER LOCATION", standard4, false,
          [](const Row& r) { return WriteTowerLocation("N", r.f(3), r.f(4), r.f(5), r.f(6)); },
          [](Diff& d, const Row& r) {
            TowerLocation t{};
            const int32_t code = ReadTowerLocation(&t);
            d.eq("first", t.first, r.f(3)).eq("second", t.second, r.f(4)).eq("third", t.third, r.f(5));
            d.eq("fourth", t.fourth, r.f(6));
            TEXT(d, t, code, "N");
            return code;
          }),
      values(
          "OTHER MOUNTING FORMAT", always, false, [](const Row&) { return WriteOtherMountingFormat(2); },
          [](Diff& d, const Row&) {
            int16_t v = 0;
            const int32_t code = ReadOtherMountingFormat(&v);
            d.eq("format", v, 2);
            return code;
          }),
      values(
          "NUMBER OF LEGS", always, false, [](const Row&) { return WriteTowerNumOfLegs(4); },
          [](Diff& d, const Row&) {
            int32_t v = 0;
            const int32_t code = ReadTowerNumOfLegs(&v);
            // The count is a constant for every project, whatever its structure type, so poles are
            // written with it too.
            d.eq("legs", v, 4);
            return code;
          }),
      values(
          "TRUE TOWER AZIMUTH", always, false, [](const Row&) { return WriteTrueTowerAzim(12.5f); },
          [](Diff& d, const Row&) {
            float v = 0;
            const int32_t code = ReadTrueTowerAzim(&v);
            d.eq("azimuth", v, 12.5f);
            return code;
          }),
      values(
          "FLAGS", always, false,
          [](const Row&) {
            // The bitwise or calls all five writers even when one fails, and gives 0 only if all
            // gave 0. The language does not fix the order of the calls, so none of them may depend
            // on another.
            return WriteDAWindLoadFlag(1) | WriteFWMeasureFlag(1) | WriteBalanceTensionFlag(1) | WriteConsiderKaFlag(1) |
                   WriteGuyTensBRVflag(1);
          },
          [](Diff& d, const Row& r) {
            int32_t da = 0, fw = 0, balance = 0, ka = 0;
            int16_t brv = 0;
            const int32_t code = ReadDAWindLoadFlag(&da) | ReadFWMeasureFlag(&fw) | ReadBalanceTensionFlag(&balance) |
                                 ReadConsiderKaFlag(&ka) | ReadGuyTensBRVflag(&brv);
            // The FW flag is the only one whose answer depends on the version; the others must
            // read back as 1 in each project.
            d.eq("DA", da, 1).eq("FW", fw, fwMeasure(*r.p) ? 1 : 0).eq("balance", balance, 1).eq("Ka", ka, 1).eq("BRV", brv, 1);
            return code;
          }),
      values(
          "SUPPRESS PATTERN LOADING", notStandard4, false, [](const Row&) { return WriteSuppressPatLoadFlag(-1); },
          [](Diff& d, const Row&) {
            SuppressPatLoad pat{};
            const int32_t code = ReadSuppressPatLoadFlag(&pat);
            // The flag itself is -1 here. It is compared as data and kept apart from the returned
            // code, where a negative number would mean a failed read.
            d.eq("pattern", pat.flag, -1);
            return code;
          }),
      values(
          "DESIGN TEMPERATURE AND ZS AND H", always, false,
          [](const Row& r) { return WriteDesignTemp(r.f(7)) | WriteZs(r.f(8)) | WriteH(r.f(9)); },
          [](Diff& d, const Row& r) {
            // Three values of neighbouring columns, 107, 108 and 109, so that one read in place of
            // another gives a difference.
            float t = 0, zs = 0, h = 0;
            const int32_t code = ReadDesignTemp(&t) | ReadZs(&zs) | ReadH(&h);
            d.eq("temperature", t, r.f(7)).eq("zs", zs, r.f(8)).eq("h", h, r.f(9));
            return code;
          }),
      values(
          "INSPECTION REPORT TABLES", always, false, [](const Row&) { return WriteInspecReportTblPrint(1, 0, 1, 0, 1); },
          [](Diff& d, const Row&) {
            int16_t p[5] = {};
            const int32_t code = ReadInspecReportTblPrint(&p[0], &p[1], &p[2], &p[3], &p[4]);
            // The flags alternate 1, 0, 1, 0, 1, so two neighbours exchanged would be noticed.
            for (int c = 0; c < 5; ++c) d.eq("print", p[c], c % 2 == 0 ? 1 : 0);
            return code;
          }),
      values(
          "TOPOGRAPHY", always, false,
          [](const Row& r) { return WriteTopoParam222H(3, r.f(10), r.f(11), 1) | WriteTopographicCategory(4); },
          [](Diff& d, const Row& r) {
            int32_t method = 0, direction = 0;
            float l = 0, x = 0;
            int16_t category = 0;
            const int32_t code = ReadTopoParam222H(&method, &l, &x, &direction) | ReadTopographicCategory(&category);
            // Method and direction are small codes, so they are constants that differ; the two
            // lengths between them come from columns 10 and 11.
            d.eq("method", method, 3).eq("l", l, r.f(10)).eq("x", x, r.f(11)).eq("direction", direction, 1);
            d.eq("category", category, 4);
            return code;
          }),
      values(
          "DESIGN VALUES", always, false,
          [](const Row&) {
            return WriteStructClass(2) | WriteExposureCategory("C") | WriteLargeDisplacement("Y", 25);
          },
          [](Diff& d, const Row&) {
            int16_t structClass = 0;
            ExpCategory exposure{};
            LargeDisplacement large{};
            const int32_t code =
                ReadStructClass(&structClass) | ReadExposureCategory(&exposure) | ReadLargeDisplacement(&large);
            d.eq("class", structClass, 2).eq("exposure", exposure.letter, 'C').eq("large", large.letter, 'Y');
            d.eq("iterations", large.iterations, 25);
            return code;
          }),
      values(
          "COUNTY", always, false,
          [](const Row& r) {
            return WriteCountyInformation(r.f(1), r.f(2), r.f(3), r.f(4), r.f(5), r.f(6), r.f(7), r.f(8), r.f(9), "TX",
                                          "TRAVIS", 43, 227);
          },
          [](Diff& d, const Row& r) {
            County c{};
            const int32_t code = ReadCountyInformation(&c);
            // Of the nine reals the first, the fourth and the last are compared, which shows a
            // shift along the row.
            d.eq("vMin", c.vMin, r.f(1)).eq("viMax", c.viMax, r.f(4)).eq("ssMax", c.ssMax, r.f(9));
            d.eq("state index", c.stateIndex, 43).eq("county index", c.countyIndex, 227);
            // The bounds are given as numbers because the state has two characters and may have no
            // NUL behind them; text() then stops at the bound.
            d.text("state", c.state, 2, "TX").text("county", c.county, 25, "TRAVIS");
            return code;
          }),
      values(
          "KA KD", always, false, [](const Row& r) { return WriteKaKd(r.f(1), r.f(2), r.f(3), 1); },
          [](Diff& d, const Row& r) {
            float structure = 0, appurtenances = 0, kaMax = 0;
            int32_t locked = 0;
            const int32_t code = ReadKaKd(&structure, &appurtenances, &kaMax, &locked);
            // Three reals of columns 1 to 3 and a flag, each read into a variable of its own, so
            // the order of the output arguments is tested too.
            d.eq("kd structure", structure, r.f(1)).eq("kd appurtenances", appurtenances, r.f(2));
            d.eq("ka max", kaMax, r.f(3)).eq("locked", locked, 1);
            return code;
          }),
      values(
          "METADATA", always, false,
          [](const Row&) {
            return WriteMetaData("SITE", "S-1", "OWNER", "FAB", "INST", "CLIENT", "CANADA", "2001-01-01", "2020-02-02",
                                 "A COMMENT");
          },
          [](Diff& d, const Row&) {
            MetaData m{};
            const int32_t code = ReadMetaData(&m);
            // Each text is different, so one stored in the wrong field is noticed. Five of the ten
            // are compared, among them the first and the last.
            TEXT(d, m, location, "SITE");
            TEXT(d, m, owner, "OWNER");
            TEXT(d, m, country, "CANADA");
            TEXT(d, m, date_mod, "2020-02-02");
            TEXT(d, m, comment, "A COMMENT");
            return code;
          }),
  };
  return cases;
}

// Gives writing and reading the same list in the same order: single values, then tables, then guy
// tensions. A new project-wide list added here is therefore both written and checked.
template <class Visit> void forEachProjectCase(Visit&& visit) {
  for (const TableCase& t : projectValueCases()) visit(t);
  for (const TableCase& t : tableCases()) visit(t);
  // A static inside a template exists once for each visitor type, so the writer and the reader
  // each build their own copy. That does no harm, as the cases depend on nothing but the kind.
  static const std::vector<TableCase> tensions = guyTensionCases();
  for (const TableCase& t : tensions) visit(t);
}

// Both sides ask this function, so the count the check expects is the count that was written. The
// order of the tests matters: a single value of a load case is one row, not loadCaseRows.
int32_t rowsOf(const Project& p, const TableCase& t) {
  if (t.values) return 1;
  return t.perLoadCase ? p.loadCaseRows : p.rows;
}

std::string loadCaseTitle(const Project& p, int32_t lc) {
  // Case numbers run to loadCases + 1. A project with two load cases has the titles "LOAD CASE 1",
  // "LOAD CASE 2" and, for the third, "&STATIC&".
  return lc <= p.loadCases ? "LOAD CASE " + std::to_string(lc) : "&STATIC&";
}

void writeRows(Context& c, const TableCase& t, int32_t lc, int32_t& written) {
  for (int32_t k = 0; k < rowsOf(c.p, t); ++k) {
    // part stays 0 because a writer always handles the whole row, even one that reads back as two
    // entries.
    const Row r{k, lc, 0, &c.p};
    // A failing writer is reported and the loop goes on; the row is still counted and its comment
    // still written.
    if (const int32_t code = t.write(r)) c.fault(t.name, r, "writer gave " + std::to_string(code));
    // Single values have no comment, and they do not count as rows written.
    if (t.values) continue;
    ++written;
    // Must follow the row at once: the call names no row, so the comment belongs to what was
    // written last. The mark for a comment row comes after the text for the same reason.
    WriteComment(CommentText(t.name, r).c_str());
    if (r.commentRow()) WriteRecordComment();
  }
}

}  // namespace

// Has to run before writeProject is given the same folder, because the transmission line and guy
// rows name the entries kLine and kGuy. The checks compare with these two constants, so the files
// hold just them.
void writeDatabases(const ladrix_test::ReferenceFolder& refs) {
  const refdb::TxLineEntry lines[] = {kLine};
  const refdb::GuyEntry guys[] = {kGuy};
  refs.write(refdb::txLineFileName('I'), refdb::encodeTxLineDatabase(lines));
  refs.write(refdb::guyFileName('I'), refdb::encodeGuyDatabase(guys));
}

Written writeProject(const Project& p, const std::string& path, const std::string& refFolder) {
  // Starts with compare on, which does not matter for writing; the Context serves here to collect
  // the messages of the writers.
  Context c{p, {}};
  Written w;
  // Makes the project that the following calls write to; they find it without a handle. Nothing
  // may be written before it succeeds, hence the early return, which still calls DeleteObj.
  const int32_t created = createCLadrix(path.c_str(), refFolder.c_str(), refFolder.c_str(), "I", 0, p.standard,
                                        p.structureType, 1, "I", 0);
  if (created != 0) {
    w.faults.push_back("createCLadrix gave " + std::to_string(created));
    DeleteObj();
    return w;
  }
  // The rows are not about limits: the header files need not know their tables.
  SetDataValidate(1);
  // Written ahead of the tables, which depend on version and type. If the version fails, the type
  // is not tried, and one message covers both; the tables are written all the same.
  if (WriteFileVersion(p.version) != 0 || WriteProjType(p.projectType) != 0) w.faults.push_back("version not written");
  // Project-wide cases go first, under case 0, before any load case is opened. The predicate is
  // the one readBack asks, so both sides skip the same tables.
  forEachProjectCase([&](const TableCase& t) {
    if (!t.perLoadCase && t.holds(p)) writeRows(c, t, 0, w.rows);
  });
  // One round more than loadCases, for the static case. It gets the full set of values and tables
  // like any other case.
  for (int32_t lc = 1; lc <= p.loadCases + 1; ++lc) {
    // Opens the case and so must come before its rows: the writers that take no case number rely
    // on it.
    if (WriteLoadingTitle(loadCaseTitle(p, lc).c_str()) != 0) c.fault("LOAD CASE TITLE", Row{0, lc}, "not written");
    for (const TableCase& t : loadCaseCases())
      if (t.holds(p)) writeRows(c, t, lc, w.rows);
  }
  // Comes after the last row on the normal path, as on the early return, so a created project is
  // not left behind when the function ends.
  DeleteObj();
  // Puts the writers' messages behind those about version and type, so the list follows the order
  // of the calls.
  w.faults.insert(w.faults.end(), c.faults.begin(), c.faults.end());
  return w;
}

namespace {

// Every list and value of the project read back, through c.
void readBack(Context& c) {
  // The project must be loaded already, and p must have the values it was written with: row
  // counts, versions and standards are all taken from p and not asked of the library.
  const Project& p = c.p;
  forEachProjectCase([&](const TableCase& t) {
    if (!t.perLoadCase && t.holds(p)) t.check(c, rowsOf(p, t), 0);
  });
  int32_t count = 0;
  // The result is not looked at. If the call fails, count is still 0 and the comparison below
  // reports it.
  ReadNumberOfLoadingC(&count);
  // The static case counts as one, so a project with two load cases must give 3. The loop below
  // goes by p and not by count, so each expected case is checked even when the number is wrong.
  if (count != p.loadCases + 1)
    c.faults.push_back("load cases " + std::to_string(count) + " not " + std::to_string(p.loadCases + 1));
  for (int32_t lc = 1; lc <= p.loadCases + 1; ++lc) {
    // Zeroed, so a read that fills in nothing leaves an empty title, which then differs from the
    // expected one.
    char title[81] = {};
    ReadLoadingTitle(lc, title);
    // Compared exactly, without removing trailing blanks as Diff::text does. The title that was
    // read becomes the message.
    if (std::string(title) != loadCaseTitle(p, lc)) c.fault("LOAD CASE TITLE", Row{0, lc}, title);
    for (const TableCase& t : loadCaseCases())
      if (t.holds(p)) t.check(c, rowsOf(p, t), lc);
  }
}

}  // namespace

Faults checkProject(const Project& p) {
  // compare stays on, so each list is held against the rows recomputed from p. An empty result
  // means that no difference was found.
  Context c{p, {}};
  readBack(c);
  return c.faults;
}

int64_t walkProject(const Project& p) {
  // With compare off the lists are only counted. Titles and single values are still read and
  // compared as in a checking run, but their messages stay in this Context and are dropped.
  Context c{p, {}, false};
  readBack(c);
  // Counts entries, not rows: a distributed load row adds two, and single values add nothing. The
  // total can therefore differ from the rows that writeProject reports.
  return c.entries;
}

}  // namespace flat_project
