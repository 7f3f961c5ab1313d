// The built reference databases as the program uses them: read back through the store's look-ups in
// both unit systems, the metric files holding the imperial values times the editors' unit factors, and
// rows written through the flat interface completed with their values. And the project-images template.
#include "build_paths.h"
#include "database_source.h"

#include "ladrix/ladrix.h"
#include "ladrix_test/record_file_builder.h"
#include "ladrix_test/reference_folder.h"
#include "ladrix_test/temp_dir.h"
#include "ladrixc/ladrixc.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using database_source::Database;
using ladrix_test::readFile;
using ladrix_test::valueAt;

namespace {

Database source(const char* name) {
  std::ifstream in(std::string(DATABASE_SOURCE_DIR) + "/" + name);
  return database_source::readDatabase(in);
}

const Database& guys() {
  static const Database db = source("guy_strands.txt");
  return db;
}
const Database& lines() {
  static const Database db = source("transmission_lines.txt");
  return db;
}

// The factors from the imperial to the metric file as the editors document them, 1 for the imperial file.
struct Units {
  char letter;
  double length, weight, strength, area, modulus;
};
constexpr Units kUnits[] = {{'I', 1, 1, 1, 1, 1}, {'M', 25.3807, 1.4882, 4.4482, 645.1605, 6.8948}};

float in(float value, double factor) { return static_cast<float>(value * factor); }

bool waveguide(const refdb::TxLineEntry& e) { return e.kind == "EW" || e.kind == "WR"; }

// A source record as the file of the units holds it.
refdb::GuyEntry expected(const refdb::GuyEntry& e, const Units& u) {
  refdb::GuyEntry m = e;
  m.diameter = in(e.diameter, u.length);
  m.strength = in(e.strength, u.strength);
  m.weight = in(e.weight, u.weight);
  m.area = in(e.area, u.area);
  m.prestretchedModulus = static_cast<int32_t>(e.prestretchedModulus * u.modulus + 0.5);
  return m;
}
refdb::TxLineEntry expected(const refdb::TxLineEntry& e, const Units& u) {
  refdb::TxLineEntry m = e;
  m.size = waveguide(e) ? e.size : in(e.size, u.length);
  m.dv = in(e.dv, u.length);
  m.dh = in(e.dh, u.length);
  m.weight = in(e.weight, u.weight);
  return m;
}

std::string text(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

void expectClose(float got, float want, const std::string& what) {
  EXPECT_NEAR(got, want, 1e-5 * std::max(1.0f, std::abs(want))) << what;
}

// A reference folder holding the built databases and table-header files, as the program folder has them;
// the store writes its log beside them, so they are copies.
class ShippedFolder {
public:
  ShippedFolder() {
    for (const auto& f : std::filesystem::directory_iterator(PROGRAM_DATA_DIR)) {
      const std::string ext = f.path().extension().string();
      if (ext == ".db" || ext == ".hed") refs.write(f.path().filename().string(), readFile(f.path().string()));
    }
  }
  // A store of the older US standard on a lattice tower, databases and file in the given units.
  std::unique_ptr<CLadrix> store(char units, char fileUnits = 0) const {
    const std::string folder = refs.text();
    return std::make_unique<CLadrix>(dir.file("p.krx").c_str(), folder.c_str(), folder.c_str(), units, false, 1, 1,
                                     false, fileUnits ? fileUnits : units, false);
  }
  ladrix_test::ReferenceFolder refs{false, false};
  ladrix_test::TempDir dir;
};

struct GuyResult {
  int32_t code = -99;
  float strength = 0, weight = 0, area = 0, modulus = 0, thermal = 0;
  bool typeFound = false, diameterMatched = false;
};
GuyResult lookUp(CLadrix& s, const std::string& type, float diameter) {
  GuyResult r;
  r.code = s.ReadGuyDB(type.c_str(), diameter, r.strength, r.weight, r.area, r.modulus, r.thermal, r.typeFound,
                       r.diameterMatched);
  return r;
}

void expectGuy(const GuyResult& r, const refdb::GuyEntry& want, const std::string& what) {
  ASSERT_EQ(r.code, 0) << what;
  EXPECT_TRUE(r.typeFound && r.diameterMatched) << what;
  expectClose(r.strength, want.strength, what + " strength");
  expectClose(r.weight, want.weight, what + " weight");
  expectClose(r.area, want.area, what + " area");
  expectClose(r.modulus, static_cast<float>(want.prestretchedModulus), what + " modulus");
  expectClose(r.thermal, want.thermal, what + " thermal");
}

struct LineResult {
  int32_t code = -99;
  int16_t shape = 0, reference = 0;
  float DV = 0, DH = 0, weight = 0;
};
LineResult lookUp(CLadrix& s, const std::string& name) {
  LineResult r;
  r.code = s.ReadTxDB(name.c_str(), r.shape, r.reference, r.DV, r.DH, r.weight);
  return r;
}

void expectLine(const LineResult& r, float DV, float DH, float weight, const std::string& what) {
  ASSERT_EQ(r.code, 0) << what;
  expectClose(r.DV, DV, what + " DV");
  expectClose(r.DH, DH, what + " DH");
  expectClose(r.weight, weight, what + " weight");
}

// The consecutive records of one type or kind.
template <class Entry, class Key> std::vector<std::pair<Entry, Entry>> neighbours(const std::vector<Entry>& all, Key key) {
  std::vector<std::pair<Entry, Entry>> out;
  for (size_t i = 1; i < all.size(); ++i)
    if (key(all[i - 1]) == key(all[i])) out.emplace_back(all[i - 1], all[i]);
  return out;
}

bool nameHolds(const std::string& text) {
  return std::any_of(lines().lineEntries.begin(), lines().lineEntries.end(),
                     [&](const refdb::TxLineEntry& e) { return e.name.find(text) != std::string::npos; });
}

}  // namespace

TEST(ReferenceDatabases, AStoreConstructsWithTheShippedFiles) {
  const ShippedFolder folder;
  for (const Units& u : kUnits) EXPECT_EQ(folder.store(u.letter)->GetConstructorReturnCode(), 0) << u.letter;
}

TEST(ReferenceDatabases, EveryGuyReadsBackAtItsDiameterInBothUnits) {
  const ShippedFolder folder;
  ASSERT_FALSE(guys().guyEntries.empty());
  for (const Units& u : kUnits) {
    const auto s = folder.store(u.letter);
    for (const refdb::GuyEntry& e : guys().guyEntries) {
      const refdb::GuyEntry want = expected(e, u);
      expectGuy(lookUp(*s, e.type, want.diameter), want, e.type + " " + text(e.diameter) + " " + u.letter);
    }
  }
}

TEST(ReferenceDatabases, GuyDiametersBetweenTwoTakeTheInterpolatedValues) {
  const ShippedFolder folder;
  const auto pairs = neighbours(guys().guyEntries, [](const refdb::GuyEntry& e) { return e.type; });
  ASSERT_FALSE(pairs.empty());
  for (const Units& u : kUnits) {
    const auto s = folder.store(u.letter);
    for (const auto& [low, high] : pairs) {
      const refdb::GuyEntry a = expected(low, u), b = expected(high, u);
      // Halfway: the closest diameters lie further apart than twice the look-up's exact-match tolerance.
      const float d = (a.diameter + b.diameter) / 2;
      auto at = [](float x, float y) { return (x + y) / 2; };
      const refdb::GuyEntry want{a.type,
                                 d,
                                 at(a.strength, b.strength),
                                 at(a.weight, b.weight),
                                 at(a.area, b.area),
                                 0,
                                 static_cast<int32_t>(at(static_cast<float>(a.prestretchedModulus),
                                                         static_cast<float>(b.prestretchedModulus))),
                                 at(a.thermal, b.thermal)};
      expectGuy(lookUp(*s, a.type, d), want, a.type + " " + text(d) + " " + u.letter);
    }
  }
}

TEST(ReferenceDatabases, AGuyTypeTheFileDoesNotHoldIsNotFound) {
  const ShippedFolder folder;
  const std::string missing = "ZZ";
  for (const refdb::GuyEntry& e : guys().guyEntries) ASSERT_FALSE(e.type.starts_with(missing));
  for (const Units& u : kUnits) {
    const GuyResult r = lookUp(*folder.store(u.letter), missing, guys().guyEntries[0].diameter);
    EXPECT_EQ(r.code, 2) << u.letter;
    EXPECT_FALSE(r.typeFound) << u.letter;
    EXPECT_EQ(folder.store(u.letter)->FindGuyInDB(missing.c_str(), 1), -1) << u.letter;
  }
}

TEST(ReferenceDatabases, EveryLineReadsBackByItsNameInBothUnits) {
  const ShippedFolder folder;
  ASSERT_FALSE(lines().lineEntries.empty());
  for (const Units& u : kUnits) {
    const auto s = folder.store(u.letter);
    for (const refdb::TxLineEntry& e : lines().lineEntries) {
      const refdb::TxLineEntry want = expected(e, u);
      expectLine(lookUp(*s, e.name), want.dv, want.dh, want.weight, e.name + " " + u.letter);
    }
  }
}

TEST(ReferenceDatabases, MetricLineSizesAreTheImperialOnesConverted) {
  // Sizes are not handed out by the by-name look-up: read from the files' records.
  for (const Units& u : kUnits) {
    const std::string bytes = readFile(std::string(PROGRAM_DATA_DIR) + "/" + refdb::txLineFileName(u.letter));
    const auto& all = lines().lineEntries;
    ASSERT_EQ(bytes.size(), all.size() * refdb::kSlotSize + refdb::kTxLineLastSlot);
    for (size_t k = 0; k < all.size(); ++k) {
      const size_t slot = (k + 1) * refdb::kSlotSize;
      EXPECT_EQ(bytes.substr(slot, 2), all[k].kind) << all[k].name;
      float size = 0;
      std::memcpy(&size, bytes.data() + slot + 2, sizeof size);
      EXPECT_EQ(size, expected(all[k], u).size) << all[k].name << " " << u.letter;
    }
  }
}

TEST(ReferenceDatabases, LineSizesBetweenTwoOfAKindInterpolateExceptWaveguides) {
  const ShippedFolder folder;
  const auto& all = lines().lineEntries;
  int interpolated = 0;
  for (const Units& u : kUnits) {
    // A name written in the databases' units: the file's units leave its size as it is.
    const auto s = folder.store(u.letter, 'I');
    std::vector<std::string> kinds;
    for (const refdb::TxLineEntry& e : all)
      if (kinds.empty() || kinds.back() != e.kind) kinds.push_back(e.kind);
    for (const std::string& kind : kinds) {
      std::vector<refdb::TxLineEntry> run;
      for (const refdb::TxLineEntry& e : all)
        if (e.kind == kind) run.push_back(expected(e, u));
      // From the second size on: below it the look-up finds no neighbour to take.
      for (size_t j = 2; j < run.size(); ++j) {
        const refdb::TxLineEntry &a = run[j - 1], &b = run[j];
        const std::string name = kind + text(a.size + (b.size - a.size) * 0.4f);
        ASSERT_FALSE(nameHolds(name)) << name;
        const LineResult r = lookUp(*s, name);
        if (waveguide(a)) {
          EXPECT_EQ(r.code, -4) << name;
          continue;
        }
        const float x = std::stof(name.substr(kind.size()));
        const float t = (x - a.size) / (b.size - a.size);
        expectLine(r, a.dv + (b.dv - a.dv) * t, a.dh + (b.dh - a.dh) * t, a.weight + (b.weight - a.weight) * t,
                   name + " " + u.letter);
        EXPECT_EQ(r.shape, a.shape + 1) << name;
        ++interpolated;
      }
    }
  }
  EXPECT_GT(interpolated, 0);
}

TEST(ReferenceDatabases, ALineKindTheFileDoesNotHoldIsNotFound) {
  const ShippedFolder folder;
  for (const refdb::TxLineEntry& e : lines().lineEntries) ASSERT_NE(e.kind.front(), 'Q');
  for (const Units& u : kUnits) EXPECT_EQ(lookUp(*folder.store(u.letter), "QQ1.5").code, -1) << u.letter;
}

TEST(ReferenceDatabases, FlatRowsAreStoredWithTheDatabaseValues) {
  const refdb::GuyEntry& guy = guys().guyEntries[guys().guyEntries.size() / 2];
  const refdb::TxLineEntry& line = lines().lineEntries[lines().lineEntries.size() / 2];
  for (const Units& u : kUnits) {
    SCOPED_TRACE(u.letter);
    const ShippedFolder folder;
    const std::string path = folder.dir.file("p.krx"), refs = folder.refs.text(), units(1, u.letter);
    ASSERT_EQ(createCLadrix(path.c_str(), refs.c_str(), refs.c_str(), units.c_str(), 0, 1, 1, 0, units.c_str(), 0), 0);
    ASSERT_EQ(GetConstructorReturnCode(), 0);
    const refdb::GuyEntry wantGuy = expected(guy, u);
    EXPECT_EQ(WriteGuy(100, 0, guy.type.c_str(), wantGuy.diameter, 0, 80, 0, 0, 5, 0, 0, 0), 0);
    EXPECT_EQ(WriteTxLine(line.name.c_str(), 0, 100, 1, 0, 0, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(DeleteObj(), 0);

    const std::string bytes = readFile(path);
    // The guy row behind the first guy slot: its five database values from payload offset 50.
    const int32_t guyRow = valueAt<int32_t>(bytes, 6, 72);
    auto guyValue = [&](int i) { return valueAt<float>(bytes, guyRow, 8 + 50 + 4 * i); };
    expectClose(guyValue(0), wantGuy.strength, "strength");
    expectClose(guyValue(1), wantGuy.weight, "weight");
    expectClose(guyValue(2), wantGuy.area, "area");
    expectClose(guyValue(3), static_cast<float>(wantGuy.prestretchedModulus), "modulus");
    expectClose(guyValue(4), wantGuy.thermal, "thermal");
    // The line row behind the first line slot: DV, DH and the weight twice from payload offset 44.
    const refdb::TxLineEntry wantLine = expected(line, u);
    const int32_t lineRow = valueAt<int32_t>(bytes, 6, 0);
    auto lineValue = [&](int i) { return valueAt<float>(bytes, lineRow, 8 + 44 + 4 * i); };
    expectClose(lineValue(0), wantLine.dv, "DV");
    expectClose(lineValue(1), wantLine.dh, "DH");
    expectClose(lineValue(2), wantLine.weight, "weight");
    expectClose(lineValue(3), wantLine.weight, "weight again");
  }
}

TEST(ProjectImagesTemplate, IsAWellFormedDocumentOfAnEmptyStructure) {
  const std::string built = readFile(std::string(PROGRAM_DATA_DIR) + "/XMLTampl.xml");
  EXPECT_EQ(built, readFile(TEMPLATE_SOURCE));
  QXmlStreamReader xml(QByteArray::fromStdString(built));
  ASSERT_TRUE(xml.readNextStartElement()) << xml.errorString().toStdString();
  EXPECT_EQ(xml.name().toString().toStdString(), "structure");
  EXPECT_FALSE(xml.readNextStartElement());  // no child: the program adds every element
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}
