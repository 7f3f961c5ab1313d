// The row tables of a load case: written per load case, read back per load case.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ladrix_test/record_file_builder.h"
#include "load_case_fixture.h"

using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::valueAt;

namespace {

// The first block of a new file begins at record 51, so the first row of a file with one load case
// lands in record 51 + 11 = 62.
constexpr int32_t kFirstCaseRow = kFirstBlock + 11;  // behind the block and its suppress-printing record

// Value j of row k of load case lc.
float v(int32_t lc, int k, int j) { return static_cast<float>(lc * 100 + k * 20 + j); }

// Copies the leading n floats out as bytes, because a packed record should not be read through a
// float pointer, and widens them to double so that the floats, integers and characters of one
// element fit in one vector. rec must hold at least 4 * n bytes. Widening is exact, so plain
// equality works in the comparisons.
std::vector<double> floatsOf(const void* rec, size_t n) {
  std::vector<float> f(n);
  std::memcpy(f.data(), rec, n * sizeof(float));
  return {f.begin(), f.end()};
}

// Both ends are included: run(2, 1, 1, 4) gives 221, 222, 223, 224. A row has at most 16 values
// and the tests use rows 0 and 1, so no value repeats within a table, and a wrong one read back
// tells its case, row and column. All are whole numbers small enough for a float to hold exactly.
std::vector<double> run(int32_t lc, int k, int from, int to) {
  std::vector<double> out;
  for (int j = from; j <= to; ++j) out.push_back(v(lc, k, j));
  return out;
}

// One table: its writer (one row k of load case lc), reader, Size, At (element i as numbers, its comment
// text and flag) and the elements a row becomes.
struct RowTable {
  const char* name;
  std::function<int32_t(LoadCaseStore&, int32_t, int)> write;
  std::function<int32_t(LoadCaseStore&, int32_t)> read;
  std::function<int32_t(LoadCaseStore&, int32_t)> size;
  std::function<int32_t(LoadCaseStore&, int32_t, int32_t, std::vector<double>&, g_structures::Comment&)> at;
  // A row may become more than one list element, so expected sizes and indexes are built from
  // these elements and not from the row count.
  std::function<std::vector<std::vector<double>>(int32_t, int)> elements;
};

// At of a table whose record begins with n floats.
template <class Rec> auto floatsAt(int32_t (CLadrix::*at)(int32_t, int32_t, Rec&), size_t n) {
  return [at, n](LoadCaseStore& s, int32_t lc, int32_t i, std::vector<double>& out, g_structures::Comment& c) {
    Rec rec{};
    const int32_t code = (s.*at)(lc, i, rec);
    out = floatsOf(&rec, n);
    c = rec.comment;
    return code;
  };
}

template <class Rec> auto memberAt(int32_t (CLadrix::*at)(int32_t, int32_t, Rec&)) {
  return [at](LoadCaseStore& s, int32_t lc, int32_t i, std::vector<double>& out, g_structures::Comment& c) {
    Rec rec{};
    const int32_t code = (s.*at)(lc, i, rec);
    out = floatsOf(&rec, 4);
    // The name is appended character by character as numbers, so its padding is compared too. In
    // the list record it follows the four floats, whereas in the file it comes before them.
    for (char ch : rec.member) out.push_back(ch);
    c = rec.comment;
    return code;
  };
}

std::vector<std::vector<double>> one(std::vector<double> e) { return {std::move(e)}; }

// Even rows have a one-letter name and odd rows fill both stored characters, so padding and full
// length are both tried.
const char* memberText(int k) { return k % 2 ? "mx" : "m"; }
std::vector<double> memberElement(int32_t lc, int k) {
  auto e = run(lc, k, 1, 4);
  e.insert(e.end(), {'m', k % 2 ? double{'x'} : double{' '}, ' '});
  return e;
}

// The tests that loop over this list cover a new table once it has an entry here. Several of the
// writers take no load case and add to the latest one, so write(s, lc, k) puts the row where it is
// expected just while lc is the case last started with WriteLoadingTitle.
std::vector<RowTable> rowTables() {
  using S = LoadCaseStore;
  return {
      {"concentrated loads",
       [](S& s, int32_t lc, int k) {
         return s.WriteConcLoads(v(lc, k, 1), v(lc, k, 2), v(lc, k, 3), v(lc, k, 4), v(lc, k, 5), v(lc, k, 6),
                                 v(lc, k, 7), v(lc, k, 8));
       },
       [](S& s, int32_t lc) { return s.ReadExtraLoadingC(lc); }, [](S& s, int32_t lc) { return s.ExtraLoadingCSize(lc); },
       floatsAt(&CLadrix::ExtraLoadingCAt, 8), [](int32_t lc, int k) { return one(run(lc, k, 1, 8)); }},
      {"distributed loads",
       [](S& s, int32_t lc, int k) {
         // All 16 values go into one record, and the reader splits them into two elements of 8:
         // values 1 to 8 and values 9 to 16.
         return s.WriteDistLoads(v(lc, k, 1), v(lc, k, 2), v(lc, k, 3), v(lc, k, 4), v(lc, k, 5), v(lc, k, 6),
                                 v(lc, k, 7), v(lc, k, 8), v(lc, k, 9), v(lc, k, 10), v(lc, k, 11), v(lc, k, 12),
                                 v(lc, k, 13), v(lc, k, 14), v(lc, k, 15), v(lc, k, 16));
       },
       [](S& s, int32_t lc) { return s.ReadExtraLoadingD(lc); }, [](S& s, int32_t lc) { return s.ExtraLoadingDSize(lc); },
       floatsAt(&CLadrix::ExtraLoadingDAt, 8),
       [](int32_t lc, int k) { return std::vector<std::vector<double>>{run(lc, k, 1, 8), run(lc, k, 9, 16)}; }},
      {"special factors",
       [](S& s, int32_t lc, int k) {
         return s.WriteSpecialFactor(lc, v(lc, k, 1), v(lc, k, 2), v(lc, k, 3), v(lc, k, 4), v(lc, k, 5),
                                     v(lc, k, 6), v(lc, k, 7), v(lc, k, 8));
       },
       [](S& s, int32_t lc) { return s.ReadSpecialFactor(lc); }, [](S& s, int32_t lc) { return s.SpecialFactorSize(lc); },
       floatsAt(&CLadrix::SpecialFactorAt, 8), [](int32_t lc, int k) { return one(run(lc, k, 1, 8)); }},
      {"exposure factors",
       [](S& s, int32_t lc, int k) {
         return s.WriteExposureFactor(v(lc, k, 1), v(lc, k, 2), v(lc, k, 3), v(lc, k, 4), v(lc, k, 5), v(lc, k, 6),
                                      v(lc, k, 7), v(lc, k, 8), v(lc, k, 9), v(lc, k, 10), v(lc, k, 11));
       },
       [](S& s, int32_t lc) { return s.ReadExposureFactor(lc); }, [](S& s, int32_t lc) { return s.ExposureFactorSize(lc); },
       floatsAt(&CLadrix::ExposureFactorAt, 11), [](int32_t lc, int k) { return one(run(lc, k, 1, 11)); }},
      {"exposure factors, G layout",
       [](S& s, int32_t lc, int k) {
         // Rows in this layout get a list of their own under standard 2; under standard 1 they
         // join the exposure factors. The tests that write and compare all tables therefore create
         // their files with standard 2.
         return s.WriteExposureFactorG(v(lc, k, 1), v(lc, k, 2), v(lc, k, 3), v(lc, k, 4), v(lc, k, 5), v(lc, k, 6));
       },
       [](S& s, int32_t lc) { return s.ReadExposureFactorG(lc); },
       [](S& s, int32_t lc) { return s.ExposureFactorGSize(lc); }, floatsAt(&CLadrix::ExposureFactorGAt, 6),
       [](int32_t lc, int k) { return one(run(lc, k, 1, 6)); }},
      {"member temperature changes",
       [](S& s, int32_t lc, int k) {
         return s.WriteMemberTempChange(memberText(k), v(lc, k, 1), v(lc, k, 2), v(lc, k, 3), v(lc, k, 4));
       },
       [](S& s, int32_t lc) { return s.ReadMemberTempChange(lc); },
       [](S& s, int32_t lc) { return s.MemberTempChangeSize(lc); }, memberAt(&CLadrix::MemberTempChangeAt),
       [](int32_t lc, int k) { return one(memberElement(lc, k)); }},
      {"member fits",
       [](S& s, int32_t lc, int k) {
         return s.WriteMemberFit(memberText(k), v(lc, k, 1), v(lc, k, 2), v(lc, k, 3), v(lc, k, 4));
       },
       [](S& s, int32_t lc) { return s.ReadMemberFit(lc); }, [](S& s, int32_t lc) { return s.MemberFitSize(lc); },
       memberAt(&CLadrix::MemberFitAt), [](int32_t lc, int k) { return one(memberElement(lc, k)); }},
      {"support conditions",
       [](S& s, int32_t lc, int k) { return s.WriteSupportCond(v(lc, k, 1), static_cast<char>('A' + k), 'b', 'C'); },
       [](S& s, int32_t lc) { return s.ReadSupportCond(lc); }, [](S& s, int32_t lc) { return s.SupportCondSize(lc); },
       [](S& s, int32_t lc, int32_t i, std::vector<double>& out, g_structures::Comment& c) {
         g_structures::SupportCond rec{};
         const int32_t code = s.SupportCondAt(lc, i, rec);
         out = floatsOf(&rec, 1);
         for (char ch : rec.code1) out.push_back(ch);
         for (char ch : rec.code2) out.push_back(ch);
         for (char ch : rec.code3) out.push_back(ch);
         c = rec.comment;
         return code;
       },
       [](int32_t lc, int k) {
         return one({v(lc, k, 1), static_cast<double>('A' + k), ' ', 'b', ' ', 'C', ' '});
       }},
      {"support movements",
       [](S& s, int32_t lc, int k) { return s.WriteSupportMove(v(lc, k, 1), v(lc, k, 2), v(lc, k, 3), v(lc, k, 4)); },
       [](S& s, int32_t lc) { return s.ReadSupportMovement(lc); },
       [](S& s, int32_t lc) { return s.SupportMovementSize(lc); }, floatsAt(&CLadrix::SupportMovementAt, 4),
       [](int32_t lc, int k) { return one(run(lc, k, 1, 4)); }},
      {"spring characteristics",
       [](S& s, int32_t lc, int k) {
         return s.WriteSpringCharacteristics(v(lc, k, 1), v(lc, k, 2), v(lc, k, 3), v(lc, k, 4), v(lc, k, 5),
                                             v(lc, k, 6), v(lc, k, 7));
       },
       [](S& s, int32_t lc) { return s.ReadSpringCharacteristics(lc); },
       [](S& s, int32_t lc) { return s.SpringCharacteristicsSize(lc); },
       floatsAt(&CLadrix::SpringCharacteristicsAt, 7), [](int32_t lc, int k) { return one(run(lc, k, 1, 7)); }},
      {"initial displacements",
       [](S& s, int32_t lc, int k) {
         return s.WriteInitialDisplacement(lc, v(lc, k, 1), v(lc, k, 2), v(lc, k, 3), v(lc, k, 4), v(lc, k, 5),
                                           v(lc, k, 6), v(lc, k, 7));
       },
       [](S& s, int32_t lc) { return s.ReadInitialDispInput(lc); },
       [](S& s, int32_t lc) { return s.InitialDispInputSize(lc); }, floatsAt(&CLadrix::InitialDispInputAt, 7),
       [](int32_t lc, int k) { return one(run(lc, k, 1, 7)); }},
      {"mast restraints at supports",
       [](S& s, int32_t lc, int k) {
         return s.WriteMastRestraintsAtSupport(lc, v(lc, k, 1), v(lc, k, 2), v(lc, k, 3), v(lc, k, 4), v(lc, k, 5),
                                               v(lc, k, 6), v(lc, k, 7));
       },
       [](S& s, int32_t lc) { return s.ReadMastRestraintsAtSupport(lc); },
       [](S& s, int32_t lc) { return s.MastRestraintsAtSupportSize(lc); },
       floatsAt(&CLadrix::MastRestraintsAtSupportAt, 7), [](int32_t lc, int k) { return one(run(lc, k, 1, 7)); }},
      {"guy displacement restraints",
       [](S& s, int32_t lc, int k) {
         return s.WriteGuyDispRestraints(lc, v(lc, k, 1), lc, k, -1, 2, -3, 4);
       },
       [](S& s, int32_t lc) { return s.ReadGuyDispRestraints(lc); },
       [](S& s, int32_t lc) { return s.GuyDispRestraintsSize(lc); },
       [](S& s, int32_t lc, int32_t i, std::vector<double>& out, g_structures::Comment& c) {
         g_structures::GuyDispRestraints rec{};
         const int32_t code = s.GuyDispRestraintsAt(lc, i, rec);
         out = floatsOf(&rec, 1);
         // Six 32-bit integers follow the float at byte 4. The rows mix signs, so that a lost sign
         // shows up.
         for (int32_t n : plainValues<int32_t>(rec, 4, 6)) out.push_back(n);
         c = rec.comment;
         return code;
       },
       [](int32_t lc, int k) { return one({v(lc, k, 1), static_cast<double>(lc), static_cast<double>(k), -1, 2, -3, 4}); }},
  };
}

// Cases 3, 6, 9 and so on have no rows, cases 1, 4, 7 have one and cases 2, 5, 8 have two. Filled
// lists thus stand next to empty ones, and a reader that strays into a neighbouring case is
// caught.
int rowsOf(int32_t lc) { return lc % 3; }

// The text differs for each row of each table, so a comment attached to the wrong row shows. The
// round trip searches it for "row 1 ", so the wording and the blank behind the number must stay.
std::string commentOf(int32_t lc, int k, size_t table) {
  return "case " + std::to_string(lc) + " row " + std::to_string(k) + " table " + std::to_string(table);
}

}  // namespace

TEST(LoadCaseRows, EveryTableRoundTripsPerLoadCaseWithItsComments) {
  const auto tables = rowTables();
  // With 50 cases the directory runs on into a continuation record, so cases are looked up in both
  // places.
  constexpr int32_t kCases = 50;
  LoadCaseFiles f;
  {
    auto store = f.create({.standard = 2, .comments = true});
    for (int32_t lc = 1; lc <= kCases; ++lc) {
      ASSERT_EQ(store->WriteLoadingTitle("lc"), 0);
      for (size_t t = 0; t < tables.size(); ++t)
        for (int k = 0; k < rowsOf(lc); ++k) {
          ASSERT_EQ(tables[t].write(*store, lc, k), 0) << tables[t].name << " " << lc;
          // The comment, and below it the switching off, apply to the row just written, so they
          // must follow it before another row of any table is written.
          ASSERT_EQ(store->WriteComment(commentOf(lc, k, t).c_str()), 0);
          if (k == 1) {
            ASSERT_EQ(store->WriteRecordComment(), 0);  // the second row is switched off
          }
        }
    }
  }
  auto store = f.open();
  // The version decides how exposure factors are read under a G standard such as this file's:
  // below 520, the rows of an iced case are also converted to the G layout. 601 keeps that
  // conversion out of this test.
  store->setVersion(0, 601);
  for (int pass = 0; pass < 2; ++pass)  // reading again gives the same lists
    for (int32_t lc = 1; lc <= kCases; ++lc)
      for (const auto& t : tables) ASSERT_EQ(t.read(*store, lc), 0) << t.name << " " << lc;

  for (size_t t = 0; t < tables.size(); ++t) {
    const RowTable& table = tables[t];
    for (int32_t lc = 1; lc <= kCases; ++lc) {
      std::vector<std::vector<double>> want;
      std::vector<std::string> comments;
      // Rebuilds what the writing loop put in. Both elements of a distributed row carry that row's
      // comment, so the text is added once for each element: case 2 expects four distributed
      // elements from its two rows.
      for (int k = 0; k < rowsOf(lc); ++k)
        for (auto& e : table.elements(lc, k)) {
          want.push_back(e);
          comments.push_back(commentOf(lc, k, t));
        }
      ASSERT_EQ(table.size(*store, lc), static_cast<int32_t>(want.size())) << table.name << " " << lc;
      for (size_t i = 0; i < want.size(); ++i) {
        std::vector<double> got;
        g_structures::Comment comment{};
        ASSERT_EQ(table.at(*store, lc, static_cast<int32_t>(i), got, comment), 0);
        EXPECT_EQ(got, want[i]) << table.name << " " << lc << " " << i;
        const std::string text(comment.text);
        // The reader returns the text padded with blanks to 80 characters. The subtraction is
        // unsigned, so commentOf must stay within that length.
        EXPECT_EQ(text, comments[i] + std::string(80 - comments[i].size(), ' ')) << table.name;
        // A switched-off row stays in the list and is marked Y, so a caller has to look at the
        // flag to leave it out.
        const bool switchedOff = comments[i].find("row 1 ") != std::string::npos;
        EXPECT_STREQ(comment.isComment, switchedOff ? "Y" : "N") << table.name << " " << lc << " " << i;
      }
      std::vector<double> got;
      g_structures::Comment comment{};
      // The two codes differ in meaning: -1 is a bad index in a valid load case, -2 a load case
      // out of range. The index equal to the size is the first one refused.
      EXPECT_EQ(table.at(*store, lc, static_cast<int32_t>(want.size()), got, comment), -1) << table.name;
      EXPECT_EQ(table.at(*store, lc, -1, got, comment), -1) << table.name;
    }
    EXPECT_EQ(table.read(*store, 0), -2) << table.name;
    EXPECT_EQ(table.read(*store, kCases + 1), -2) << table.name;
    EXPECT_EQ(table.size(*store, 0), -2) << table.name;
    std::vector<double> got;
    g_structures::Comment comment{};
    EXPECT_EQ(table.at(*store, kCases + 1, 0, got, comment), -2) << table.name;
  }
}

TEST(LoadCaseRows, ListsOfLoadCasesNotReadAreEmpty) {
  const auto tables = rowTables();
  LoadCaseFiles f;
  {
    auto store = f.create({.standard = 2});
    for (int32_t lc = 1; lc <= 3; ++lc) {
      store->WriteLoadingTitle("lc");
      for (const auto& t : tables) ASSERT_EQ(t.write(*store, lc, 0), 0) << t.name;
    }
  }
  auto store = f.open();
  store->setVersion(0, 601);
  for (const auto& t : tables) {
    // Reading is per case: just case 2 is loaded, so cases 1 and 3 have size 0 although the file
    // holds rows for them. Size does not treat an unread case as an error, while At finds no
    // element there and answers -1.
    ASSERT_EQ(t.read(*store, 2), 0) << t.name;
    EXPECT_EQ(t.size(*store, 1), 0) << t.name;
    EXPECT_EQ(t.size(*store, 3), 0) << t.name;
    EXPECT_GT(t.size(*store, 2), 0) << t.name;
    std::vector<double> got;
    g_structures::Comment comment{};
    EXPECT_EQ(t.at(*store, 3, 0, got, comment), -1) << t.name;
    ASSERT_EQ(t.at(*store, 2, 0, got, comment), 0) << t.name;
    EXPECT_EQ(got, t.elements(2, 0).front()) << t.name;
  }
}

TEST(LoadCaseRows, PayloadsAndSlotValuesAsLaidOut) {
  LoadCaseFiles f;
  {
    // Standard 1 is outside the G standards, which sends the two G-layout rows at the end to the
    // exposure factors. Rows take records in the order written, from 62 on, whatever their table,
    // so inserting a row here shifts every r + n used below.
    auto store = f.create({.standard = 1});
    store->WriteLoadingTitle("layout");
    ASSERT_EQ(store->WriteConcLoads(10, 1, 2, 3, 4, 5, 6, 7), 0);                                  // 62
    ASSERT_EQ(store->WriteConcLoads(20, 1, 2, 3, 4, 5, 6, 7), 0);                                  // 63
    ASSERT_EQ(store->WriteDistLoads(5, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16), 0);    // 64
    ASSERT_EQ(store->WriteDistLoads(7, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16), 0);    // 65
    ASSERT_EQ(store->WriteMemberFit("a", 1, 2, 3, 4), 0);                                         // 66
    ASSERT_EQ(store->WriteMemberTempChange("abc", 1, 2, 3, 4), 0);                                // 67
    ASSERT_EQ(store->WriteSupportCond(2.5f, 'A', 'B', 'C'), 0);                                    // 68
    ASSERT_EQ(store->WriteGuyDispRestraints(1, 1.5f, 1, 2, 3, 4, 5, -6), 0);                       // 69
    ASSERT_EQ(store->WriteExposureFactorG(3, 4, 5, 6, 7, 8), 0);                                   // 70
    ASSERT_EQ(store->WriteExposureFactorG(9, 10, 11, 12, 13, 14), 0);                              // 71
  }
  const std::string bytes = readFile(f.path);
  const int32_t p = kFirstBlock, r = kFirstCaseRow;
  auto payload = [&](int32_t record, size_t n) { return bytes.substr(static_cast<size_t>(record - 1) * 80 + 8, n); };
  // Concentrated loads: slot, first and latest value 1.
  EXPECT_EQ(bytes.substr((p - 1) * 80 + 80, 16), Bytes().i32(r).i32(r + 1).f32(10).f32(20).str());
  // A slot here has 16 bytes: first record, last record, then a value of the first and of the
  // latest row. The distributed loads' slot lies 16 bytes behind that of the concentrated loads
  // and holds records 64 and 65 and the values 5 and 7.
  EXPECT_EQ(bytes.substr((p - 1) * 80 + 96, 16), Bytes().i32(r + 2).i32(r + 3).f32(5).f32(7).str());
  Bytes sixteen;
  // Values 2 to 16 are 15 floats or 60 bytes; with the leading 5 they make up the 64-byte payload.
  for (int j = 2; j <= 16; ++j) sixteen.f32(static_cast<float>(j));
  EXPECT_EQ(payload(r + 2, 64), Bytes().f32(5).raw(sixteen.str().data(), 60).str());
  EXPECT_EQ(payload(r + 4, 18), Bytes().text("a", 2).f32(1).f32(2).f32(3).f32(4).str());
  // The name field has two characters: "a" is padded and the third letter of "abc" is dropped.
  EXPECT_EQ(payload(r + 5, 2), "ab");
  EXPECT_EQ(payload(r + 6, 7), Bytes().f32(2.5f).byte('A').byte('B').byte('C').str());
  EXPECT_EQ(payload(r + 7, 28), Bytes().f32(1.5f).i32(1).i32(2).i32(3).i32(4).i32(5).i32(-6).str());
  EXPECT_EQ(valueAt<int32_t>(bytes, p + 5, 68), r + 7);
  // Outside the G standards the G-layout rows join the exposure factors, with the slot's two values.
  EXPECT_EQ(bytes.substr((p - 1) * 80 + 184, 16), Bytes().i32(r + 8).i32(r + 9).f32(3).f32(10).str());

  auto store = f.open();
  store->setVersion(0, 601);
  ASSERT_EQ(store->ReadExposureFactor(1), 0);
  ASSERT_EQ(store->ReadExposureFactorG(1), 0);
  ASSERT_EQ(store->ExposureFactorSize(1), 2);
  EXPECT_EQ(store->ExposureFactorGSize(1), 0);
  g_structures::ExposureFactorG g{};
  EXPECT_EQ(store->ExposureFactorGAt(1, 0, g), -1);
  g_structures::ExposureFactor e{};
  ASSERT_EQ(store->ExposureFactorAt(1, 1, e), 0);
  // The row was written with six values and is read as an exposure factor of eleven, so the last
  // five come back as 0.
  EXPECT_EQ(floatsOf(&e, 11), (std::vector<double>{9, 10, 11, 12, 13, 14, 0, 0, 0, 0, 0}));
}

TEST(LoadCaseRows, WritersTakingALoadCaseCheckItAndWriteToTheirTarget) {
  struct Case {
    const char* what;
    std::function<int32_t(LoadCaseStore&, int32_t lc, float value)> write;
    std::function<int32_t(LoadCaseStore&, int32_t lc)> read, size;
    bool toNamedCase;  // the guy displacement restraints go to the load case named
  };
  const Case cases[] = {
      {"special factors", [](LoadCaseStore& s, int32_t lc, float x) { return s.WriteSpecialFactor(lc, x, 0, 0, 0, 0, 0, 0, 0); },
       [](LoadCaseStore& s, int32_t lc) { return s.ReadSpecialFactor(lc); },
       [](LoadCaseStore& s, int32_t lc) { return s.SpecialFactorSize(lc); }, false},
      {"initial displacements",
       [](LoadCaseStore& s, int32_t lc, float x) { return s.WriteInitialDisplacement(lc, x, 0, 0, 0, 0, 0, 0); },
       [](LoadCaseStore& s, int32_t lc) { return s.ReadInitialDispInput(lc); },
       [](LoadCaseStore& s, int32_t lc) { return s.InitialDispInputSize(lc); }, false},
      {"mast restraints",
       [](LoadCaseStore& s, int32_t lc, float x) { return s.WriteMastRestraintsAtSupport(lc, x, 0, 0, 0, 0, 0, 0); },
       [](LoadCaseStore& s, int32_t lc) { return s.ReadMastRestraintsAtSupport(lc); },
       [](LoadCaseStore& s, int32_t lc) { return s.MastRestraintsAtSupportSize(lc); }, false},
      {"guy displacement restraints",
       [](LoadCaseStore& s, int32_t lc, float x) { return s.WriteGuyDispRestraints(lc, x, 0, 0, 0, 0, 0, 0); },
       [](LoadCaseStore& s, int32_t lc) { return s.ReadGuyDispRestraints(lc); },
       [](LoadCaseStore& s, int32_t lc) { return s.GuyDispRestraintsSize(lc); }, true},
  };
  constexpr int32_t kCases = 50, kNamed = 45;  // 45 lies in the first continuation record
  for (const Case& c : cases) {
    LoadCaseFiles f;
    {
      auto store = f.create();
      for (int32_t lc = 1; lc <= kCases; ++lc) store->WriteLoadingTitle("lc");
      // Taken after the titles, which use records themselves, so that the comparison sees only the
      // two refused rows. A bad load case must not use up a record.
      const int32_t before = store->Get_NextAvilable_RecInPLM();
      EXPECT_EQ(c.write(*store, 0, 1), -1) << c.what;
      EXPECT_EQ(c.write(*store, kCases + 1, 1), -1) << c.what;
      EXPECT_EQ(store->Get_NextAvilable_RecInPLM(), before) << c.what;
      ASSERT_EQ(c.write(*store, kNamed, 1), 0) << c.what;
    }
    auto store = f.open();
    for (int32_t lc : {kNamed, kCases}) ASSERT_EQ(c.read(*store, lc), 0);
    // All four writers check the load case they are given, but three of them then add the row to
    // the latest case, 50; the guy displacement restraints alone go to case 45. Both sizes are
    // compared, since the case not written to has to stay empty.
    EXPECT_EQ(c.size(*store, kNamed), c.toNamedCase ? 1 : 0) << c.what;
    EXPECT_EQ(c.size(*store, kCases), c.toNamedCase ? 0 : 1) << c.what;
  }
}

TEST(LoadCaseRows, RangeChecksRefuseWholeRowsWhileRefusalIsOn) {
  struct Case {
    const char* what;
    std::function<int32_t(LoadCaseStore&)> write;
    int32_t code;
    // An out-of-range value is let through in this mode, so the result is 0 unless something else
    // stops the row, such as a bad load case.
    int32_t accepted = 0;  // with refusal off
  };
  // Twice the limit of 1e6 that the fixture's header files set for the columns of these tables.
  const float out = 2e6f;
  // A range failure answers -(99 + field), with the fields counted as in the header file and not
  // as in the argument list. The first argument of the concentrated loads is field 2, hence -101,
  // while the second argument of the special factors is field 1, hence -100.
  const Case cases[] = {
      {"concentrated, argument 1 is field 2", [&](LoadCaseStore& s) { return s.WriteConcLoads(out, 0, 0, 0, 0, 0, 0, 0); }, -101},
      {"distributed, second half", [&](LoadCaseStore& s) {
         // Value 10 is the second of its half. Both halves are checked against the same fields,
         // starting at field 2, so it fails as field 3.
         return s.WriteDistLoads(0, 0, 0, 0, 0, 0, 0, 0, 0, out, 0, 0, 0, 0, 0, 0); }, -102},
      {"distributed, both halves: the first decides", [&](LoadCaseStore& s) {
         // Value 4 fails as field 5 and value 10 as field 3; the answer is the first half's -104,
         // not -102.
         return s.WriteDistLoads(0, 0, 0, out, 0, 0, 0, 0, 0, out, 0, 0, 0, 0, 0, 0); }, -104},
      {"special factors, argument 2 is field 1", [&](LoadCaseStore& s) { return s.WriteSpecialFactor(1, out, 0, 0, 0, 0, 0, 0, 0); }, -100},
      {"special factors, bad load case too: the check answers first",
       [&](LoadCaseStore& s) { return s.WriteSpecialFactor(9, 0, 0, out, 0, 0, 0, 0, 0); }, -102, -1},
      {"special factors, bad load case only", [&](LoadCaseStore& s) { return s.WriteSpecialFactor(9, 0, 0, 0, 0, 0, 0, 0, 0); }, -1, -1},
      {"exposure factors check two fields", [&](LoadCaseStore& s) { return s.WriteExposureFactor(0, out, 0, 0, 0, 0, 0, 0, 0, 0, 0); }, -101},
      {"exposure factor 3 is not checked", [&](LoadCaseStore& s) { return s.WriteExposureFactor(0, 0, out, 0, 0, 0, 0, 0, 0, 0, 0); }, 0},
      {"member fit, argument 5 is field 5", [&](LoadCaseStore& s) { return s.WriteMemberFit("m", 0, 0, 0, out); }, -104},
      {"support condition value", [&](LoadCaseStore& s) { return s.WriteSupportCond(-out, 'A', 'B', 'C'); }, -100},
      {"spring characteristic 7", [&](LoadCaseStore& s) { return s.WriteSpringCharacteristics(0, 0, 0, 0, 0, 0, out); }, -106},
      {"support movement 4", [&](LoadCaseStore& s) { return s.WriteSupportMove(0, 0, 0, out); }, -103},
      {"initial displacements are not checked", [&](LoadCaseStore& s) { return s.WriteInitialDisplacement(1, out, 0, 0, 0, 0, 0, 0); }, 0},
  };
  for (const Case& c : cases) {
    for (bool accept : {false, true}) {
      LoadCaseFiles f;
      auto store = f.create();
      store->SetDataValidate(accept);
      store->WriteLoadingTitle("lc");
      const int32_t before = store->Get_NextAvilable_RecInPLM();
      const int32_t want = accept ? c.accepted : c.code;
      EXPECT_EQ(c.write(*store), want) << c.what << " accept " << accept;
      // An accepted row takes exactly one record and a refused one takes none, so a refusal leaves
      // nothing behind in the file.
      EXPECT_EQ(store->Get_NextAvilable_RecInPLM(), before + (want == 0 ? 1 : 0)) << c.what;
    }
  }
}

TEST(LoadCaseRows, OlderGFilesMakeTheirIcedExposureFactors) {
  struct Case {
    const char* what;
    int16_t standard;
    int32_t version;
    int16_t expType;
    int32_t gSize;                 // G-layout rows made from the two exposure rows
    int16_t expValue, expFormula;  // of the wind entry afterwards
  };
  // The conversion needs three things together: a G standard, a version below 520 and exposure
  // type 3. Each later case changes one of them and expects no G-layout rows and 1 and 1 in the
  // wind entry.
  const Case cases[] = {{"older, iced", 2, 519, 3, 2, 2, 3},
                        {"older, not iced", 2, 519, 2, 0, 1, 1},
                        {"newer", 2, 520, 3, 0, 1, 1},
                        {"older outside the G standards", 1, 519, 3, 0, 1, 1}};
  for (const Case& c : cases) {
    LoadCaseFiles f;
    {
      auto store = f.create({.standard = c.standard});
      store->WriteLoadingTitle("lc");
      store->WriteWindLoading(0, 0, 0, 0, 0, c.expType, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0);
      store->WriteExposureFactor(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
      store->WriteExposureFactor(21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
    }
    auto store = f.open();
    store->setVersion(0, c.version);
    // The wind entry holds the exposure type that the conversion depends on, so it is read before
    // the exposure factors.
    ASSERT_EQ(store->ReadWindLoading(1), 0);
    ASSERT_EQ(store->ReadExposureFactor(1), 0);
    ASSERT_EQ(store->ReadExposureFactorG(1), 0);
    // The exposure list keeps both rows; the G-layout rows are made in addition and do not replace
    // them.
    EXPECT_EQ(store->ExposureFactorSize(1), 2) << c.what;
    ASSERT_EQ(store->ExposureFactorGSize(1), c.gSize) << c.what;
    for (int32_t i = 0; i < c.gSize; ++i) {
      g_structures::ExposureFactorG g{};
      ASSERT_EQ(store->ExposureFactorGAt(1, i, g), 0);
      // Just the first six of the eleven values go into a G-layout row: 1 to 6 from the first row,
      // 21 to 26 from the second.
      EXPECT_EQ(floatsOf(&g, 6), (std::vector<double>{1. + 20 * i, 2. + 20 * i, 3. + 20 * i, 4. + 20 * i, 5. + 20 * i,
                                                      6. + 20 * i}));
    }
    g_structures::WindLoading w{};
    ASSERT_EQ(store->WindLoadingAt(1, w), 0);
    EXPECT_EQ(int16_t{w.exp_value}, c.expValue) << c.what;
    EXPECT_EQ(int16_t{w.exp_formula}, c.expFormula) << c.what;
  }
}

TEST(LoadCaseRows, StoredExposureTypeFourReadsAsThreeUnderTheGStandards) {
  for (int16_t standard : {int16_t{1}, int16_t{7}}) {
    LoadCaseFiles f;
    {
      auto store = f.create({.standard = standard});
      store->WriteLoadingTitle("lc");
      // Puts the value straight into the file: byte 20 of the block's third record is the stored
      // exposure type.
      store->writeRaw(kFirstBlock + 2, 20, Bytes().i16(4));  // as an older writer left it
    }
    auto store = f.open();
    store->setVersion(0, 601);
    // Without its wind entry the exposure factors still read.
    ASSERT_EQ(store->ReadExposureFactor(1), 0);
    g_structures::WindLoading w{};
    // Reading the exposure factors must not make a wind entry of its own, so the entry is still
    // absent here.
    EXPECT_EQ(store->WindLoadingAt(1, w), -1);
    ASSERT_EQ(store->ReadWindLoading(1), 0);
    ASSERT_EQ(store->ReadExposureFactor(1), 0);
    ASSERT_EQ(store->WindLoadingAt(1, w), 0);
    EXPECT_EQ(int16_t{w.exp_type}, standard == 7 ? 3 : 4);
  }
}

TEST(LoadCaseRows, ClosingSortOrdersThreeChainsOfEveryLoadCase) {
  LoadCaseFiles f;
  {
    // Sorting takes place when the store closes at the end of this scope, so the sorted order is
    // looked at through a second store.
    auto store = f.create({.sortOnClose = true});
    for (int lc = 1; lc <= 2; ++lc) {
      store->WriteLoadingTitle("lc");
      for (float x : {30.0f, 10.0f, 20.0f}) {
        store->WriteConcLoads(x, 0, 0, 0, 0, 0, 0, 0);
        // The first half gets -x and the second half x, so sorting by one would reverse the order
        // of the other, and the result shows which value is the key.
        store->WriteDistLoads(-x, 0, 0, 0, 0, 0, 0, 0, x, 0, 0, 0, 0, 0, 0, 0);
        store->WriteExposureFactor(x, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        store->WriteSupportMove(x, 0, 0, 0);
      }
    }
  }
  auto store = f.open();
  for (int lc = 1; lc <= 2; ++lc) {
    store->ReadExtraLoadingC(lc);
    store->ReadExtraLoadingD(lc);
    store->ReadExposureFactor(lc);
    store->ReadSupportMovement(lc);
    std::vector<float> conc, dist, exposure, moves;
    for (int32_t i = 0; i < 3; ++i) {
      g_structures::ExtraLoading x{};
      store->ExtraLoadingCAt(lc, i, x);
      conc.push_back(float{x.values[0]});
      // Elements 1, 3 and 5 are the second halves of rows 0, 1 and 2.
      store->ExtraLoadingDAt(lc, 2 * i + 1, x);
      dist.push_back(float{x.values[0]});
      g_structures::ExposureFactor e{};
      store->ExposureFactorAt(lc, i, e);
      exposure.push_back(float{e.values[0]});
      g_structures::SupportMove m{};
      store->SupportMovementAt(lc, i, m);
      moves.push_back(float{m.values[0]});
    }
    const std::vector<float> sorted = {10, 20, 30};
    EXPECT_EQ(conc, sorted);
    EXPECT_EQ(dist, sorted);  // by value 9, the second element's first value
    EXPECT_EQ(exposure, sorted);
    EXPECT_EQ(moves, (std::vector<float>{30, 10, 20}));  // the other tables keep the order written
  }
}

// A file whose load-case count cannot be read (one record, or a directory link past its end): a load
// case below 1 is still a bad load case, and a reader that cannot check its case builds no list.
TEST(LoadCaseRows, ReadersRefuseBadLoadCasesOnAFileWhoseCountCannotBeRead) {
  const auto tables = rowTables();
  LoadCaseFiles f;
  ladrix_test::RecordFileBuilder linkPastEnd;
  for (int i = 0; i < 40; ++i) linkPastEnd.addLoadCase();
  linkPastEnd.set<int32_t>(2, 12, 39);
  // Record 900000 lies far beyond a file of 40 load cases, so the directory cannot be followed to
  // its end.
  linkPastEnd.set<int32_t>(4, 76, 900000);
  for (const std::string& bytes : {std::string(80, '\0'), linkPastEnd.bytes()}) {
    {
      // The stream is a temporary that closes at the end of the statement, so the bytes are
      // written out before the store opens the file. Truncation removes what the previous round
      // left.
      std::ofstream(f.path, std::ios::binary | std::ios::trunc) << bytes;
    }
    auto store = f.open();
    store->setVersion(0, 601);
    for (const auto& t : tables) {
      // The name is matched as text, so it must stay in step with the entry in rowTables, or the
      // table is no longer left out.
      if (std::string_view(t.name) == "exposure factors, G layout") continue;  // not kept for this standard
      // INT32_MIN is the value for which lc - 1 would overflow, so the lower bound has to be
      // tested before any such arithmetic.
      for (int32_t lc : {0, -1, INT32_MIN}) {
        EXPECT_EQ(t.read(*store, lc), -2) << t.name << " " << lc;
        EXPECT_EQ(t.size(*store, lc), -2) << t.name << " " << lc;
      }
      // Load case 1 passes the lower bound but cannot be checked against a count, so the reader
      // answers -1 instead of -2. Size then answers -2, not the 0 that an unread case gives when
      // the count can be read.
      EXPECT_EQ(t.read(*store, 1), -1) << t.name;
      EXPECT_EQ(t.size(*store, 1), -2) << t.name;
    }
  }
}
