#include "build_paths.h"
#include "family_check.h"

#include "conversion_file.h"
#include "fortran_format.h"
#include "header_file.h"
#include "input_table.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

#include "ladrix/ladrix.h"
#include "ladrix_test/reference_folder.h"
#include "ladrix_test/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace family_check {

namespace {

// The titles under which the loading-file store looks tables up, by the catalogue title of the table
// it means. The exposure writers take the first table whose title begins with theirs.
struct StoreTitle {
  const char* catalogue;
  const char* store;
  bool exact;  // the store finds this very entry
};

constexpr StoreTitle kStoreTitles[] = {
    {"LATTICE PANEL GEOMETRY", "LATTICE PANEL GEOMETRY", true},
    {"LATTICE MAST MATERIALS", "LATTICE MAST MATERIALS", true},
    {"MATERIAL TYPES", "MATERIAL TYPES", true},
    {"MATERIAL PROPERTIES", "MATERIAL PROPERTIES", true},
    {"MEMBER CONNECTIONS IN PANEL", "Member Connection in Panel", true},
    {"LAP SPLICE", "LAP SPLICE", true},
    {"TOWER COMPONENTS", "TOWER COMPONENTS", true},
    {"BOLT LINES", "BOLT LINES", true},
    {"BOLT GROUPS", "BOLT GROUPS", true},
    {"WELD LINES", "WELD LINES", true},
    {"WELD GROUPS", "WELD GROUPS", true},
    {"LATTICED FRAME", "LATTICED FRAME", true},
    {"LATTICE ELEMENTS", "LATTICE ELEMENTS", true},
    {"TOWER LOCATION", "TOWER LOCATION", true},
    {"HILL INFORMATION", "HILL INFORMATION", true},
    {"GUY GEOMETRY", "GUY GEOMETRY", true},
    {"GUY GEOMETRY CALCULATED", "GUY GEOMETRY", true},
    {"DESCRIPTION OF OUTRIGGER", "DESCRIPTION OF OUTRIGGER", true},
    {"FACTORED LEG AND FACE SHEAR RESISTANCE", "FACTORED LEG AND FACE SHEAR RESISTANCE", true},
    {"FACTORED MEMBER RESISTANCES", "FACTORED MEMBER RESISTANCES", true},
    {"LADDER GEOMETRY", "LADDER GEOMETRY", true},
    {"LADDER GEOMETRY OFFSET", "LADDER GEOMETRY OFFSET", true},
    {"TRANSMISSION LINE CLUSTERS", "TRANSMISSION LINE CLUSTERS", true},
    {"TRANSMISSION LINES", "TRANSMISSION LINES", true},
    {"TRANSMISSION LINES OFFSET", "TRANSMISSION LINES OFFSET", true},
    {"DISCRETE APPURTENANCES", "DISCRETE APPURTENANCES", true},
    {"DISCRETE APPURTENANCES OFFSET", "DISCRETE APPURTENANCES OFFSET", true},
    {"MICROWAVE PARABOLIC ANTENNAS", "MICROWAVE PARABOLIC ANTENNAS", true},
    {"MICROWAVE PARABOLIC ANTENNAS OFFSET", "MICROWAVE PARABOLIC ANTENNAS OFFSET", true},
    {"PASSIVE REFLECTORS", "PASSIVE REFLECTORS", true},
    {"PASSIVE REFLECTORS OFFSET", "PASSIVE REFLECTORS OFFSET", true},
    {"LINEAR PROJECTED AREA", "LINEAR PROJECTED AREA", true},
    {"DISCRETE PROJECTED AREA", "DISCRETE PROJECTED AREA", true},
    {"EXTRA LOADINGS", "EXTRA LOADING", true},
    {"SUPPORT CONDITIONS", "SUPPORT CONDITIONS", true},
    {"SUPPORT MOVEMENT", "SUPPORT MOVEMENT", true},
    {"SPRING CHARACTERISTICS", "SPRING CHARACTERISTICS", true},
    {"MEMBER TEMPERATURE CHANGE", "MEMBER TEMPERATURE CHANGE", true},
    {"MEMBER FIT", "MEMBER FIT", true},
    {"SPECIAL  FACTORS", "SPECIAL FACTORS", true},
    {"POLE ASSEMBLY", "POLE ASSEMBLY", true},
    {"POLE SECTIONS", "POLE SECTIONS", true},
    {"POLE FLANGES", "POLE FLANGES", true},
    {"FLANGE GUSSETS", "FLANGE GUSSETS", true},
    {"ACCESS HOLE IN SHELL", "ACCESS HOLES IN SHELL", true},
    {"ACCESS HOLE REINFORCING", "ACCESS HOLE REINFORCING", true},
    {"POLE RESISTANCES", "POLE RESISTANCES", true},
};

const StoreTitle* storeTitleOf(const std::string& catalogue) {
  if (catalogue.starts_with("EXPOSURE FACTORS")) {
    static constexpr StoreTitle kExposure{"", "EXPOSURE FACTORS", false};
    return &kExposure;
  }
  for (const StoreTitle& t : kStoreTitles)
    if (catalogue == t.catalogue) return &t;
  return nullptr;
}

const hed::Entry* entryOf(const std::vector<hed::Entry>& entries, int number) {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [&](const hed::Entry& e) { return e.tableNumber == number; });
  return found == entries.end() ? nullptr : &*found;
}

struct Store {
  ladrix_test::ReferenceFolder refs{true, false};
  ladrix_test::TempDir dir;

  explicit Store(const header_source::Family& f) {
    refs.write(f.imperialFile, ladrix_test::readFile(builtFile(f.imperialFile)));
    refs.write(f.metricFile, ladrix_test::readFile(builtFile(f.metricFile)));
  }
  std::unique_ptr<CLadrix> open(StoreKind kind, char units) const {
    const std::string folder = refs.text();
    return std::make_unique<CLadrix>(dir.file("check.plm").c_str(), folder.c_str(), folder.c_str(), units, false,
                                     kind.standard, kind.structureType, false, units, false);
  }
};

}  // namespace

header_source::Family readSource(const char* source) {
  return header_source::readFamilyFile(std::string(DATA_SOURCE_DIR) + "/" + source);
}

bool listed(const std::string& codes, const std::string& code) {
  std::istringstream in(codes);
  std::string token;
  while (in >> token)
    if (token == code) return true;
  return false;
}

std::string builtFile(const std::string& name) { return std::string(PROGRAM_DATA_DIR) + "/" + name; }

std::string storeTitle(const std::string& line) {
  std::istringstream in(line);
  std::string word, out;
  while (in >> word) out += (out.empty() ? "" : " ") + word;
  return out;
}

size_t realColumns(const header_source::Family& family, int number) {
  auto reals = [&](int n) {
    const hed::Entry* e = entryOf(family.metric, n);
    return e ? static_cast<size_t>(std::count(e->columnKinds.begin(), e->columnKinds.end(), uint8_t{hed::Real})) : 0;
  };
  for (const auto& [part1, part2] : family.twoPartTables)
    if (number == part1 || number == part2) return reals(part1) + reals(part2);
  return reals(number);
}

int16_t mappedColumns(std::span<const Mapping> mappings, const char* title, const char* code) {
  for (const Mapping& m : mappings)
    if (std::string(m.title) == title && listed(m.codes, code)) return m.record;
  ADD_FAILURE() << "no mapping of " << title << " for " << code;
  return 0;
}

void checkFamily(const FamilyCase& family, std::span<const Mapping> mappings) {
  SCOPED_TRACE(family.source);
  const header_source::Family f = readSource(family.source);
  const Store store(f);
  for (const StoreKind kind : family.storeKinds)
    for (const char units : {'I', 'M'})
      EXPECT_EQ(store.open(kind, units)->GetConstructorReturnCode(), 0) << kind.standard << " " << units;

  struct Unit {
    const std::string& file;
    const std::vector<hed::Entry>& entries;
    char letter;
  };
  const Unit units[] = {{f.imperialFile, f.imperial, 'I'}, {f.metricFile, f.metric, 'M'}};
  for (const Unit& u : units) {
    const HeaderFile file = HeaderFile::Load(builtFile(u.file));
    const auto s = family.storeKinds.empty() ? nullptr : store.open(family.storeKinds.front(), u.letter);
    if (s) {
      ASSERT_EQ(s->GetConstructorReturnCode(), 0);
    }

    // The catalogue list as the builders make it, with its factors from the conversion file.
    std::vector<TblInfo> list;
    for (const Entry& row : family.entries) {
      SCOPED_TRACE(u.file + ": " + row.title + " (table " + std::to_string(row.number) + ")");
      const hed::Entry* source = entryOf(u.entries, row.number);
      ASSERT_NE(source, nullptr) << "the source has no such table";
      TblInfo t;
      t.Title = row.title;
      t.TblNum = static_cast<int16_t>(row.number);
      General::ReadInputHedEntry(t, file);
      const int16_t columns = mappedColumns(mappings, row.title, family.code);
      EXPECT_EQ(t.NumCols, columns);
      std::vector<int16_t> widths;
      std::vector<std::string> patterns;
      General::ParseFortranFormat(t.Format, widths, patterns);
      EXPECT_EQ(static_cast<int16_t>(widths.size()), columns);
      list.push_back(t);

      // The catalogue's definer attaches every note block to the one column its marker stands under.
      TblInfo defined;
      General::DefineInputTbl(file, row.title, row.number, 0, defined, false, true);
      if (!defined.ColWidths.empty()) {  // the loading-calculation flags take their widths later
        const auto blocks = std::count_if(defined.NoteLines.begin(), defined.NoteLines.end(),
                                          [](const std::string& l) { return !l.empty() && l[0] != ' '; });
        EXPECT_EQ(static_cast<long>(defined.ColNotes.size()), blocks);
        for (const ColNote& note : defined.ColNotes) {
          EXPECT_GE(note.CoveredCol, 1);
          EXPECT_LE(note.CoveredCol, columns);
        }
      }

      t.TblNum = static_cast<int16_t>(row.number + f.conversionOffset);  // as the catalogue numbers it
      list.back().TblNum = t.TblNum;
      const std::string title = storeTitle(t.HeadLines.empty() ? std::string() : t.HeadLines[0]);
      const StoreTitle* lookup = storeTitleOf(row.title);
      if (!lookup || !s || row.sharedLayout) continue;
      EXPECT_TRUE(title.starts_with(lookup->store)) << title;
      int32_t found = 0;
      ASSERT_EQ(s->FindTableNumHed(lookup->store, found), 0);
      if (lookup->exact) {
        EXPECT_EQ(found, row.number);
      } else {
        const hed::Entry* first = entryOf(u.entries, found);
        ASSERT_NE(first, nullptr) << found;
        EXPECT_TRUE(storeTitle(first->headingLines[0]).starts_with(lookup->store));
      }
      EXPECT_EQ(s->ReadHeadFile(found), 0);
    }
    if (u.letter != 'M') continue;
    ScriptedPrompter prompter;
    std::ifstream con(builtFile(f.conversionFile));
    ASSERT_TRUE(con.good()) << f.conversionFile;
    GetConvTblInfo(prompter, list, con, 0);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{});
    // A table that shares its entry with the row before it (the calculated twins, the distributed
    // loads) takes its factors from that row's, where the edition hands them on.
    std::set<int16_t> seen;
    for (const TblInfo& t : list) {
      if (!seen.insert(t.TblNum).second) continue;
      EXPECT_EQ(t.ConvFactors.size(), realColumns(f, t.TblNum - f.conversionOffset)) << t.Title;
    }
  }
}

bool withinLimits(const FamilyCase& family, int number, int column, double value) {
  const header_source::Family f = readSource(family.source);
  const HeaderFile file = HeaderFile::Load(builtFile(f.imperialFile));
  TblInfo t;
  t.TblNum = static_cast<int16_t>(number);
  General::ReadInputHedEntry(t, file);
  const auto c = static_cast<size_t>(column - 1);
  if (c >= t.LowLimits.size() || c >= t.UpLimits.size()) {
    ADD_FAILURE() << "table " << number << " has no column " << column;
    return false;
  }
  const double* low = std::get_if<double>(&t.LowLimits[c]);
  const double* up = std::get_if<double>(&t.UpLimits[c]);
  if (!low || !up) {
    ADD_FAILURE() << "column " << column << " of table " << number << " has no numeric limits";
    return false;
  }
  return *low <= value && value <= *up;
}

}  // namespace family_check
