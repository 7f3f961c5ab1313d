// The inspection formula and measurement tables: rows in the file and in the records, the guy-tension
// kinds and their chains, the side letters.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ladrix_test/record_file_builder.h"
#include "ladrix_test/temp_dir.h"
#include "../test_store.h"

using ladrix_test::Bytes;
using ladrix_test::readFile;
using ladrix_test::RecordFileBuilder;
using ladrix_test::ReferenceFolder;
using ladrix_test::TempDir;
using ladrix_test::valueAt;

namespace {

// The texts and characters of one written row; its numbers are b + the argument's position.
struct Row {
  // 0 for the first row and 100 for the second. Argument positions stay below 20, so no number of
  // one row can turn up in the other.
  float b;
  // One id is shorter than the 8-byte field and is blank-filled; "Guy-Line-12" is longer and is
  // cut to "Guy-Line".
  const char* id;
  // The long text becomes "Constr" in a 6-byte field and "Construct-Text-" in a 15-byte one.
  const char* text;
  // ch2 is needed only by the table that stores two letters, and it differs from ch in both rows
  // so that a swap shows.
  char ch, ch2;
};
const Row kRows[] = {{0, "abc", "ab", 'L', 'R'}, {100, "Guy-Line-12", "Construct-Text-Long", 'R', 'N'}};

// The value names its own position: position 6 of the second row is 106. Two exchanged arguments
// therefore show up as a mismatch.
float v(const Row& r, int k) { return r.b + static_cast<float>(k); }
// Same numbers as v, but the four bytes of an integer 103 differ from those of a float 103, so a
// column stored with the wrong type is caught.
int32_t n(const Row& r, int k) { return static_cast<int32_t>(r.b) + k; }

// Expected bytes, built from the documented layouts.
std::string F(const Row& r, int from, int to) {
  // Both ends are included: positions 1 to 6 give 24 bytes.
  Bytes b;
  for (int k = from; k <= to; ++k) b.f32(v(r, k));
  return b.str();
}
std::string I(const Row& r, int k) { return Bytes().i32(n(r, k)).str(); }
std::string T(const char* s, size_t width) { return Bytes().text(s, width).str(); }
// Zero bytes stand for terminators, for values a row has no room for, and for the unused rest of a
// payload.
std::string Z(size_t count) { return std::string(count, '\0'); }
std::string C(char c) { return std::string(1, c); }
// The file holds the id as 8 bytes without a terminator, where the record has 9.
std::string fileId(const Row& r) { return T(r.id, 8); }
std::string recordId(const Row& r) { return T(r.id, 8) + Z(1); }
// A single letter takes one byte in the file but two in the record, where a terminator follows it.
std::string recordChar(char c) { return C(c) + Z(1); }
// What a record ends with when its row has no comment: 81 blanks, an "N" and a terminator, 83
// bytes. The 81st byte is a blank here, whereas a row with a real comment has a terminated text of
// 80 characters.
const std::string kNoComment = std::string(81, ' ') + "N" + Z(1);

// Describes one table completely enough for the tests to loop over all of them. Writer, expected
// bytes and readers are type-erased, so tables with different record types fit in one vector.
struct TableCase {
  const char* name;
  // Where the directory keeps the table's chain: two 32-bit record numbers, the first row at
  // slotOffset and the last row 4 bytes behind it. Records count from 1.
  int32_t slotRecord, slotOffset;
  std::function<int32_t(CLadrix&, const Row&)> write;
  std::function<std::string(const Row&)> payload;  // the row in the file
  std::function<std::string(const Row&)> record;   // the record before its comment
  // Fills the list that size and at then show; until it runs they do not see new rows.
  std::function<int32_t(CLadrix&)> read;
  std::function<int32_t(const CLadrix&)> size;
  std::function<int32_t(const CLadrix&, int32_t, std::string&)> at;  // the copied record's bytes
};

// The record that an At operation copies out, as bytes; a filled sentinel shows what it left alone.
template <class Rec, class At> auto recordBytes(At at) {
  // The accessor is captured by value because the returned lambda lives on inside a TableCase
  // after this call has ended.
  return [at](const CLadrix& s, int32_t i, std::string& out) {
    Rec r;
    // The fill makes the bytes defined even when the call copies nothing, so an untouched record
    // can be compared with another untouched one.
    std::memset(&r, 0x5A, sizeof r);
    const int32_t code = at(s, i, r);
    // The bytes go out whatever the code was, and they are the whole struct, so padding between
    // members would show up in the comparison.
    out.assign(reinterpret_cast<const char*>(&r), sizeof r);
    return code;
  };
}

// Rec is deduced from the At member pointer, which ties the byte size taken by recordBytes to the
// table's own record type. The member pointers are wrapped in lambdas that take the store as an
// argument, so a case is not bound to one store.
template <class Rec>
TableCase table(const char* name, int32_t record, int32_t offset, std::function<int32_t(CLadrix&, const Row&)> write,
                std::function<std::string(const Row&)> payload, std::function<std::string(const Row&)> rec,
                int32_t (CLadrix::*read)(), int32_t (CLadrix::*size)() const,
                int32_t (CLadrix::*at)(int32_t, Rec&) const) {
  return {name,
          record,
          offset,
          std::move(write),
          std::move(payload),
          std::move(rec),
          [read](CLadrix& s) { return (s.*read)(); },
          [size](const CLadrix& s) { return (s.*size)(); },
          recordBytes<Rec>([at](const CLadrix& s, int32_t i, Rec& r) { return (s.*at)(i, r); })};
}

using SevenWriter = int32_t (CLadrix::*)(const char*, float, float, float, float, float, float);
// Serves tables that share one record type: an id and six reals, which makes the seven values. The
// file puts the id first (8 + 24 = 32 bytes) and the record puts it behind the numbers (24 + 9 =
// 33 bytes before the comment).
TableCase sevenValues(const char* name, int32_t record, int32_t offset, SevenWriter write,
                      int32_t (CLadrix::*read)(), int32_t (CLadrix::*size)() const,
                      int32_t (CLadrix::*at)(int32_t, g_structures::BRVRECSevenValues&) const) {
  return table(
      name, record, offset,
      [write](CLadrix& s, const Row& r) {
        return (s.*write)(r.id, v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5), v(r, 6));
      },
      [](const Row& r) { return fileId(r) + F(r, 1, 6); }, [](const Row& r) { return F(r, 1, 6) + recordId(r); },
      read, size, at);
}

using EightWriter = int32_t (CLadrix::*)(const char*, float, float, float, float, int32_t, float, float);
// As with seven values, the id moves from the front of the row to the end of the record. The fifth
// number is an integer between reals, so the expected bytes are built in three pieces.
TableCase eightValues(const char* name, int32_t record, int32_t offset, EightWriter write,
                      int32_t (CLadrix::*read)(), int32_t (CLadrix::*size)() const,
                      int32_t (CLadrix::*at)(int32_t, g_structures::BRVRECEightValues&) const) {
  return table(
      name, record, offset,
      [write](CLadrix& s, const Row& r) {
        return (s.*write)(r.id, v(r, 1), v(r, 2), v(r, 3), v(r, 4), n(r, 5), v(r, 6), v(r, 7));
      },
      [](const Row& r) { return fileId(r) + F(r, 1, 4) + I(r, 5) + F(r, 6, 7); },
      [](const Row& r) { return F(r, 1, 4) + I(r, 5) + F(r, 6, 7) + recordId(r); }, read, size, at);
}

// Slots are 8 bytes apart. Ten tables fill record 10 completely, from offset 0 to 72, and the
// remaining seven take record 11 up to offset 55.
std::vector<TableCase> formulaTables() {
  using L = CLadrix;
  return {
      sevenValues("[5_1]", 10, 0, &L::WriteTable5_1, &L::ReadTable5_1, &L::Table5_1Size, &L::Table5_1At),
      sevenValues("[5_2]", 10, 8, &L::WriteTable5_2, &L::ReadTable5_2, &L::Table5_2Size, &L::Table5_2At),
      sevenValues("[5_3]", 10, 16, &L::WriteTable5_3, &L::ReadTable5_3, &L::Table5_3Size, &L::Table5_3At),
      eightValues("[5_4]", 10, 24, &L::WriteTable5_4, &L::ReadTable5_4, &L::Table5_4Size, &L::Table5_4At),
      eightValues("[5_5]", 10, 32, &L::WriteTable5_5, &L::ReadTable5_5, &L::Table5_5Size, &L::Table5_5At),
      sevenValues("[5_6]", 10, 40, &L::WriteTable5_6, &L::ReadTable5_6, &L::Table5_6Size, &L::Table5_6At),
      sevenValues("[5_7]", 10, 48, &L::WriteTable5_7, &L::ReadTable5_7, &L::Table5_7Size, &L::Table5_7At),
      table(
          "[5_8]", 10, 56,
          [](L& s, const Row& r) {
            // 8 + 13 * 4 = 60 bytes of payload, the length that the test with the shortened file
            // relies on.
            return s.WriteTable5_8(r.id, v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5), v(r, 6), v(r, 7), v(r, 8),
                                   v(r, 9), v(r, 10), v(r, 11), v(r, 12), v(r, 13));
          },
          [](const Row& r) { return fileId(r) + F(r, 1, 13); },
          [](const Row& r) { return F(r, 1, 13) + recordId(r); }, &L::ReadTable5_8, &L::Table5_8Size,
          &L::Table5_8At),
      table(
          "[5_9]", 10, 64,
          [](L& s, const Row& r) {
            // Without an id, file and record have the same 56 bytes. With the 83 comment bytes the
            // record is 139 long, which is not a multiple of four, so the byte comparison holds
            // only for a struct without padding.
            return s.WriteTable5_9(v(r, 1), v(r, 2), n(r, 3), n(r, 4), v(r, 5), v(r, 6), v(r, 7), v(r, 8), v(r, 9),
                                   v(r, 10), v(r, 11), v(r, 12), v(r, 13), v(r, 14));
          },
          [](const Row& r) { return F(r, 1, 2) + I(r, 3) + I(r, 4) + F(r, 5, 14); },
          [](const Row& r) { return F(r, 1, 2) + I(r, 3) + I(r, 4) + F(r, 5, 14); }, &L::ReadTable5_9,
          &L::Table5_9Size, &L::Table5_9At),
      table(
          "[5_10]", 10, 72,
          [](L& s, const Row& r) {
            return s.WriteTable5_10(r.id, v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5), v(r, 6), v(r, 7));
          },
          [](const Row& r) { return fileId(r) + F(r, 1, 7); }, [](const Row& r) { return F(r, 1, 7) + recordId(r); },
          &L::ReadTable5_10, &L::Table5_10Size, &L::Table5_10At),
      table(
          "[5_11]", 11, 0,
          [](L& s, const Row& r) {
            // 8 + 16 * 4 = 72 bytes, exactly the payload of one record; one more value would not
            // fit.
            return s.WriteTable5_11(r.id, v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5), v(r, 6), v(r, 7), v(r, 8),
                                    v(r, 9), v(r, 10), v(r, 11), v(r, 12), v(r, 13), v(r, 14), v(r, 15), v(r, 16));
          },
          [](const Row& r) { return fileId(r) + F(r, 1, 16); },
          [](const Row& r) { return F(r, 1, 16) + recordId(r); }, &L::ReadTable5_11, &L::Table5_11Size,
          &L::Table5_11At),
      // value19 does not fit the payload: it is dropped and reads back as 0.
      table(
          "[5_12]", 11, 8,
          [](L& s, const Row& r) {
            // Value 19 is passed with a nonzero number on purpose. The integer and 17 reals
            // already take 72 bytes, so the file ends at value 18 and the record shows four zero
            // bytes in the last place.
            return s.WriteTable5_12(n(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5), v(r, 6), v(r, 7), v(r, 8), v(r, 9),
                                    v(r, 10), v(r, 11), v(r, 12), v(r, 13), v(r, 14), v(r, 15), v(r, 16), v(r, 17),
                                    v(r, 18), v(r, 19));
          },
          [](const Row& r) { return I(r, 1) + F(r, 2, 18); }, [](const Row& r) { return I(r, 1) + F(r, 2, 18) + Z(4); },
          &L::ReadTable5_12, &L::Table5_12Size, &L::Table5_12At),
      table(
          "[5_13]", 11, 16,
          [](L& s, const Row& r) {
            return s.WriteTable5_13(v(r, 1), n(r, 2), v(r, 3), v(r, 4), v(r, 5), v(r, 6), v(r, 7), v(r, 8), v(r, 9),
                                    v(r, 10));
          },
          [](const Row& r) { return F(r, 1, 1) + I(r, 2) + F(r, 3, 10); },
          [](const Row& r) { return F(r, 1, 1) + I(r, 2) + F(r, 3, 10); }, &L::ReadTable5_13, &L::Table5_13Size,
          &L::Table5_13At),
      table(
          "[5_14]", 11, 24,
          [](L& s, const Row& r) {
            return s.WriteTable5_14(v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5), v(r, 6), v(r, 7));
          },
          [](const Row& r) { return F(r, 1, 7); }, [](const Row& r) { return F(r, 1, 7); }, &L::ReadTable5_14,
          &L::Table5_14Size, &L::Table5_14At),
      table(
          "[5_15]", 11, 32,
          [](L& s, const Row& r) { return s.WriteTable5_15(v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5), v(r, 6)); },
          [](const Row& r) { return F(r, 1, 6); }, [](const Row& r) { return F(r, 1, 6); }, &L::ReadTable5_15,
          &L::Table5_15Size, &L::Table5_15At),
      // value17 does not fit the payload either.
      table(
          "[5_16]", 11, 40,
          [](L& s, const Row& r) {
            // The id and 16 reals fill the 72 bytes. In the record the zero of value 17 comes
            // before the id, since the id follows the numbers there.
            return s.WriteTable5_16(r.id, v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5), v(r, 6), v(r, 7), v(r, 8),
                                    v(r, 9), v(r, 10), v(r, 11), v(r, 12), v(r, 13), v(r, 14), v(r, 15), v(r, 16),
                                    v(r, 17));
          },
          [](const Row& r) { return fileId(r) + F(r, 1, 16); },
          [](const Row& r) { return F(r, 1, 16) + Z(4) + recordId(r); }, &L::ReadTable5_16, &L::Table5_16Size,
          &L::Table5_16At),
      // The character is one byte between the integers in the file, and last in the record.
      table(
          "[5_17]", 11, 48,
          [](L& s, const Row& r) {
            // The letter counts as position 3, so the numbers go on with 4. In the file it takes
            // payload byte 8 and pushes the next integer to byte 9, which leaves the rest of the
            // row unaligned.
            return s.WriteTable5_17(v(r, 1), n(r, 2), r.ch, n(r, 4), v(r, 5), v(r, 6), v(r, 7), v(r, 8), v(r, 9),
                                    v(r, 10), v(r, 11), v(r, 12), v(r, 13), v(r, 14));
          },
          [](const Row& r) { return F(r, 1, 1) + I(r, 2) + C(r.ch) + I(r, 4) + F(r, 5, 14); },
          [](const Row& r) { return F(r, 1, 1) + I(r, 2) + I(r, 4) + F(r, 5, 14) + recordChar(r.ch); },
          &L::ReadTable5_17, &L::Table5_17Size, &L::Table5_17At),
  };
}

// The four kinds share one writer, one reader and one record type, and differ in the chain they
// use. Kind 0 has its slot at offset 32 of record 12 and kind 3 at 32 + 8 * 3 = 56.
TableCase guyTension(int32_t kind) {
  static const char* const names[] = {"guy tension, swing", "guy tension, pulse", "guy tension, tangent intercept",
                                      "guy tension, direct reading"};
  // Positions start at 2 because the id counts as the first. Integers at 3, 5 and 7 alternate with
  // the reals; together the nine numbers take 36 bytes in file and record alike.
  const auto numbers = [](const Row& r) {
    return F(r, 2, 2) + I(r, 3) + F(r, 4, 4) + I(r, 5) + F(r, 6, 6) + I(r, 7) + F(r, 8, 10);
  };
  return {names[kind],
          12,
          32 + 8 * kind,
          [kind](CLadrix& s, const Row& r) {
            // The kind is an argument of the call but not part of the expected bytes: a row can be
            // told apart by its chain alone.
            return s.WriteGuyTension(r.id, v(r, 2), n(r, 3), v(r, 4), n(r, 5), v(r, 6), n(r, 7), v(r, 8), v(r, 9),
                                     v(r, 10), kind, r.ch);
          },
          [numbers](const Row& r) { return fileId(r) + numbers(r) + C(r.ch); },
          [numbers](const Row& r) { return numbers(r) + recordId(r) + recordChar(r.ch); },
          [](CLadrix& s) { return s.ReadTableGuyTension(); },
          [kind](const CLadrix& s) { return s.GuyTensionSize(kind); },
          recordBytes<g_structures::GuyTension>(
              [kind](const CLadrix& s, int32_t i, g_structures::GuyTension& r) { return s.GuyTensionAt(i, r, kind); })};
}

// The slots here are not packed as tightly as those of the formula tables. Record 12 leaves offset
// 16 free, and record 13 has the print flags and an odd-placed slot in the middle; the round-trip
// test checks the gaps.
std::vector<TableCase> measurementTables() {
  using L = CLadrix;
  return {
      table(
          "transit location", 12, 0,
          [](L& s, const Row& r) { return s.WriteTransitLocation(r.id, v(r, 1), v(r, 2), v(r, 3), v(r, 4), n(r, 5)); },
          [](const Row& r) { return fileId(r) + F(r, 1, 4) + I(r, 5); },
          [](const Row& r) { return F(r, 1, 4) + I(r, 5) + recordId(r); }, &L::ReadTableTransitLocation,
          &L::TransitLocationSize, &L::TransitLocationAt),
      table(
          "transit readings", 12, 8,
          [](L& s, const Row& r) { return s.WriteTransitRead(r.id, v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5)); },
          [](const Row& r) { return fileId(r) + F(r, 1, 5); }, [](const Row& r) { return F(r, 1, 5) + recordId(r); },
          &L::ReadTableTransitRead, &L::TransitReadSize, &L::TransitReadAt),
      // The construct text is cut or padded to 6 bytes; the TR letter sits between the numbers.
      table(
          "guy assemblies", 12, 24,
          [](L& s, const Row& r) {
            // The row is 8 + 8 + 1 + 4 + 6 + 20 = 47 bytes with letter and text between the
            // numbers. The record gathers the eight numbers first, then text, id and letter.
            return s.WriteGuyAssembl(r.id, v(r, 1), v(r, 2), r.ch, v(r, 3), r.text, v(r, 4), v(r, 5), v(r, 6), v(r, 7),
                                     v(r, 8));
          },
          [](const Row& r) { return fileId(r) + F(r, 1, 2) + C(r.ch) + F(r, 3, 3) + T(r.text, 6) + F(r, 4, 8); },
          [](const Row& r) { return F(r, 1, 8) + T(r.text, 6) + Z(1) + recordId(r) + recordChar(r.ch); },
          &L::ReadTableGuyAssembl, &L::GuyAssemblSize, &L::GuyAssemblAt),
      guyTension(0),
      guyTension(1),
      guyTension(2),
      guyTension(3),
      table(
          "guy spread at TR", 12, 64,
          [](L& s, const Row& r) { return s.WriteGuySpreadAtTR(r.id, v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5)); },
          [](const Row& r) { return fileId(r) + F(r, 1, 5); }, [](const Row& r) { return F(r, 1, 5) + recordId(r); },
          &L::ReadTableGuySpreadAtTR, &L::GuySpreadAtTRSize, &L::GuySpreadAtTRAt),
      table(
          "readings from IP2, part 1", 12, 72,
          [](L& s, const Row& r) { return s.WriteReadingFromIP2Part1(r.id, r.ch, v(r, 1), v(r, 2), v(r, 3), v(r, 4)); },
          [](const Row& r) { return fileId(r) + C(r.ch) + F(r, 1, 4); },
          [](const Row& r) { return F(r, 1, 4) + recordId(r) + recordChar(r.ch); },
          &L::ReadTableReadingFromIP2Part1, &L::ReadingFromIP2Part1Size, &L::ReadingFromIP2Part1At),
      table(
          "readings from IP2, part 2", 13, 64,
          [](L& s, const Row& r) {
            // Apart from the fifth number this is the layout of part 1, but the slot is in the
            // next directory record.
            return s.WriteReadingFromIP2Part2(r.id, r.ch, v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5));
          },
          [](const Row& r) { return fileId(r) + C(r.ch) + F(r, 1, 5); },
          [](const Row& r) { return F(r, 1, 5) + recordId(r) + recordChar(r.ch); },
          &L::ReadTableReadingFromIP2Part2, &L::ReadingFromIP2Part2Size, &L::ReadingFromIP2Part2At),
      table(
          "readings from IP2 on AC", 13, 72,
          [](L& s, const Row& r) {
            // Two letters per row: ch directly behind the id and ch2 between the second and third
            // number. In the record they stand side by side at the end, with a terminator each.
            return s.WriteReadingFromIP2OnAC(r.id, r.ch, v(r, 1), v(r, 2), r.ch2, v(r, 3), v(r, 4), v(r, 5));
          },
          [](const Row& r) { return fileId(r) + C(r.ch) + F(r, 1, 2) + C(r.ch2) + F(r, 3, 5); },
          [](const Row& r) { return F(r, 1, 5) + recordId(r) + recordChar(r.ch) + recordChar(r.ch2); },
          &L::ReadTableReadingFromIP2OnAC, &L::ReadingFromIP2OnACSize, &L::ReadingFromIP2OnACAt),
      table(
          "verticality and straightness", 13, 0,
          [](L& s, const Row& r) {
            return s.WriteTowerVertStrnes(v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5), v(r, 6), v(r, 7));
          },
          [](const Row& r) { return F(r, 1, 7); }, [](const Row& r) { return F(r, 1, 7); },
          &L::ReadTableTowerVertStrnes, &L::TowerVertStrnesSize, &L::TowerVertStrnesAt),
      table(
          "tower twist", 13, 8,
          [](L& s, const Row& r) { return s.WriteTowerTwist(v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5)); },
          [](const Row& r) { return F(r, 1, 5); }, [](const Row& r) { return F(r, 1, 5); }, &L::ReadTableTowerTwist,
          &L::TowerTwistSize, &L::TowerTwistAt),
      table(
          "tension temperature pulse", 13, 50,
          [](L& s, const Row& r) {
            // This slot starts at offset 50, which is not a multiple of 8, because the print flags
            // occupy part of the same record.
            return s.WriteGuyPulseSwing(v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5), n(r, 6), v(r, 7), v(r, 8),
                                        v(r, 9), v(r, 10));
          },
          [](const Row& r) { return F(r, 1, 5) + I(r, 6) + F(r, 7, 10); },
          [](const Row& r) { return F(r, 1, 5) + I(r, 6) + F(r, 7, 10); }, &L::ReadGuyPulseSwing,
          &L::GuyPulseSwingSize, &L::GuyPulseSwingAt),
      // The text is cut or padded to 15 bytes.
      table(
          "measured guy tensions", 13, 16,
          [](L& s, const Row& r) {
            // The text stands between the first number and the other six in the file: 8 + 4 + 15 +
            // 24 + 1 = 52 bytes. In the record it follows all seven numbers and gets a terminator.
            return s.WriteMesGuyTens(r.id, v(r, 1), r.text, v(r, 2), v(r, 3), v(r, 4), v(r, 5), v(r, 6), v(r, 7), r.ch);
          },
          [](const Row& r) { return fileId(r) + F(r, 1, 1) + T(r.text, 15) + F(r, 2, 7) + C(r.ch); },
          [](const Row& r) { return F(r, 1, 7) + T(r.text, 15) + Z(1) + recordId(r) + recordChar(r.ch); },
          &L::ReadTableMesGuyTens, &L::MesGuyTensSize, &L::MesGuyTensAt),
      table(
          "measured turnbuckle gap", 13, 24,
          [](L& s, const Row& r) {
            return s.WriteMesTurnGap(r.id, v(r, 1), v(r, 2), v(r, 3), v(r, 4), v(r, 5), v(r, 6), v(r, 7), v(r, 8));
          },
          [](const Row& r) { return fileId(r) + F(r, 1, 8); }, [](const Row& r) { return F(r, 1, 8) + recordId(r); },
          &L::ReadTableMesTurnGap, &L::MesTurnGapsSize, &L::MesTurnGapAt),
  };
}

std::vector<TableCase> allTables() {
  std::vector<TableCase> all = formulaTables();
  // The temporary vector lives until the loop ends, so its cases can be moved out of it.
  for (TableCase& c : measurementTables()) all.push_back(std::move(c));
  return all;
}

// Every table with its two rows, written interleaved so that no chain is contiguous.
void writeAll(CLadrix& store, const std::vector<TableCase>& tables) {
  // Rows are the outer loop, so all 33 tables write their first row before any writes its second.
  // With records handed out from 51, the first table gets 51 and 84. A failed ASSERT leaves this
  // helper only, and the calling test carries on.
  for (const Row& r : kRows)
    for (const TableCase& t : tables) ASSERT_EQ(t.write(store, r), 0) << t.name;
}

TEST(InspectionTables, RowsRoundTripThroughTheFile) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("inspection.brv");
  const std::vector<TableCase> tables = allTables();
  {
    auto store = createStore(path, refs);
    // The store is closed at the end of this scope, before the file is read as bytes.
    writeAll(*store, tables);
  }

  const std::string bytes = readFile(path);
  for (const TableCase& t : tables) {
    const auto first = valueAt<int32_t>(bytes, t.slotRecord, t.slotOffset);
    const auto last = valueAt<int32_t>(bytes, t.slotRecord, t.slotOffset + 4);
    // An empty slot holds 0, which would give a position before the start of the file in the code
    // below, so the test stops here.
    ASSERT_GE(first, 50) << t.name;
    // Bytes 0 to 3 of a row link to the previous row and bytes 4 to 7 to the next, with 0 at
    // either end. For two rows, the links must name each other.
    EXPECT_EQ(valueAt<int32_t>(bytes, first, 0), 0) << t.name;
    EXPECT_EQ(valueAt<int32_t>(bytes, first, 4), last) << t.name;
    EXPECT_EQ(valueAt<int32_t>(bytes, last, 0), first) << t.name;
    EXPECT_EQ(valueAt<int32_t>(bytes, last, 4), 0) << t.name;
    const int32_t records[] = {first, last};
    for (int k = 0; k < 2; ++k) {
      // Record numbers are 1-based and 80 bytes long, and the 8 link bytes are skipped, leaving 72
      // of payload.
      std::string payload = bytes.substr(static_cast<size_t>(records[k] - 1) * 80 + 8, 72);
      payload.resize(72, '\0');  // the file ends behind the last row written
      const std::string want = t.payload(kRows[k]);
      EXPECT_EQ(payload.substr(0, want.size()), want) << t.name << " row " << k;
      // Rows shorter than the payload must leave zeros behind them, so leftovers of another row in
      // the write buffer would show here.
      EXPECT_EQ(payload.substr(want.size()), Z(72 - want.size())) << t.name << " writes behind its row";
    }
  }
  // Bytes of the directory records that belong to no table.
  EXPECT_EQ(bytes.substr(10 * 80 + 56, 24), Z(24));
  // The gap in record 12 between the transit readings slot and the guy assemblies slot.
  EXPECT_EQ(bytes.substr(11 * 80 + 16, 8), Z(8));
  // Record 13 between the print flags, which end at offset 41, and the pulse slot at 50.
  EXPECT_EQ(bytes.substr(12 * 80 + 42, 8), Z(8));
  // The six bytes from the end of the pulse slot to the slot at offset 64.
  EXPECT_EQ(bytes.substr(12 * 80 + 58, 6), Z(6));

  auto store = openStore(path, refs);
  for (const TableCase& t : tables) {
    // The four tension cases call the same reader, so it runs four times here; the size stays 2
    // because a read starts its lists afresh.
    ASSERT_EQ(t.read(*store), 0) << t.name;
    ASSERT_EQ(t.size(*store), 2) << t.name;
    for (int k = 0; k < 2; ++k) {
      std::string rec;
      ASSERT_EQ(t.at(*store, k, rec), 0) << t.name;
      // Compares the entire struct, its comment included. The store was made without comments, so
      // the blank default has to be there.
      EXPECT_EQ(rec, t.record(kRows[k]) + kNoComment) << t.name << " row " << k;
    }
  }
}

// Runs on one open store without reopening it, which shows that rows can be read back while the
// file is still being written. Tension rows of an earlier kind stay in the file, but each size
// call counts its own kind.
TEST(InspectionTables, ListsShowTheLastReadOnly) {
  ReferenceFolder refs;
  TempDir dir;
  auto store = createStore(dir.file("lists.brv"), refs);
  for (const TableCase& t : allTables()) {
    ASSERT_EQ(t.read(*store), 0) << t.name;
    EXPECT_EQ(t.size(*store), 0) << t.name;
    std::string untouched, rec;
    // An index of -1 is out of range, so this captures the filled sentinel in the size of this
    // table's record. The call at index 0 of the empty list must leave the same bytes.
    t.at(*store, -1, untouched);
    EXPECT_EQ(t.at(*store, 0, rec), -1) << t.name;
    EXPECT_EQ(rec, untouched) << t.name;

    ASSERT_EQ(t.write(*store, kRows[0]), 0) << t.name;
    EXPECT_EQ(t.size(*store), 0) << t.name << ": a write does not reach the list";
    ASSERT_EQ(t.read(*store), 0) << t.name;
    EXPECT_EQ(t.size(*store), 1) << t.name;
    ASSERT_EQ(t.read(*store), 0) << t.name;
    EXPECT_EQ(t.size(*store), 1) << t.name << ": a read replaces the list";
    // With one row, index 1 is the first past the end.
    EXPECT_EQ(t.at(*store, 1, rec), -1) << t.name;
  }
}

TEST(InspectionTables, WritersRefuseAfterAFailedConstruction) {
  ReferenceFolder refs(true, false);
  TempDir dir;
  const std::string path = dir.file("failed.brv");
  auto store = createStore(path, refs);
  ASSERT_EQ(store->GetConstructorReturnCode(), -4);
  // Taken after the failed construction, so whatever that left at the path is the state the
  // refused writers must preserve.
  const std::string before = readFile(path);
  // No table may be exempt: a writer without the construction check would return something other
  // than -100 or change the file.
  for (const TableCase& t : allTables()) EXPECT_EQ(t.write(*store, kRows[0]), -100) << t.name;
  EXPECT_EQ(readFile(path), before);
}

TEST(InspectionTables, RowsCarryTheirCommentRecords) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("comments.brv");
  {
    // Comments have to be switched on when the store is made; a comment then belongs to the row
    // written just before it.
    auto store = createStore(path, refs, {.comments = true});
    ASSERT_EQ(store->WriteTable5_15(1, 2, 3, 4, 5, 6), 0);
    ASSERT_EQ(store->WriteComment("measured twice"), 0);
    ASSERT_EQ(store->WriteTable5_15(7, 8, 9, 10, 11, 12), 0);
    ASSERT_EQ(store->WriteComment("switched off"), 0);
    // Marks the latest row, so the second one reads back as "Y" and the first keeps its "N".
    ASSERT_EQ(store->WriteRecordComment(), 0);
  }
  auto store = openStore(path, refs);
  ASSERT_EQ(store->ReadTable5_15(), 0);
  ASSERT_EQ(store->Table5_15Size(), 2);
  g_structures::BRVREC515 first{}, second{};
  ASSERT_EQ(store->Table5_15At(0, first), 0);
  ASSERT_EQ(store->Table5_15At(1, second), 0);
  EXPECT_EQ(float{first.value6}, 6.0f);
  EXPECT_EQ(float{second.value1}, 7.0f);
  // 14 characters and 66 blanks make the fixed width of 80. Building a string from the bare
  // pointer also relies on the terminator behind them.
  EXPECT_EQ(std::string(first.comment.text), "measured twice" + std::string(66, ' '));
  EXPECT_STREQ(first.comment.isComment, "N");
  EXPECT_EQ(std::string(second.comment.text), "switched off" + std::string(68, ' '));
  EXPECT_STREQ(second.comment.isComment, "Y");
}

// A row read exactly to its length: the file may end right behind it.
TEST(InspectionTables, FileMayEndRightBehindARow) {
  ReferenceFolder refs;
  RecordFileBuilder b;
  const Row r = kRows[1];
  // The chain is built by hand, without the writer, so that the file can be cut at an exact byte.
  // Slot 10/56 belongs to table [5_8].
  const int32_t rec = b.appendToChain(10, 56, fileId(r) + F(r, 1, 13));
  // Keeps the 8 link bytes and the 60 bytes of the row, and drops the last 12 bytes of the 80-byte
  // record. A reader that insisted on whole records would fail here.
  b.truncate(static_cast<size_t>(rec - 1) * 80 + 8 + 60);
  b.writeTo(refs.file("short.brv"));
  auto store = openStore(refs.file("short.brv"), refs);
  ASSERT_EQ(store->ReadTable5_8(), 0);
  g_structures::BRVREC58 row{};
  ASSERT_EQ(store->Table5_8At(0, row), 0);
  EXPECT_STREQ(row.ID, "Guy-Line");
  // The last four bytes before the end of the file, 113 for this row.
  EXPECT_EQ(float{row.value13}, v(r, 13));
}

TEST(InspectionTables, PulseTableAndReportPrintFlagsShareRecord13) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("record13.brv");
  {
    auto store = createStore(path, refs);
    // The flags go in first, so the two later updates of the pulse slot in the same record have to
    // leave them intact.
    ASSERT_EQ(store->WriteInspecReportTblPrint(-1, 0, -1, 1, 2), 0);
    ASSERT_EQ(store->WriteGuyPulseSwing(1, 2, 3, 4, 5, 6, 7, 8, 9, 10), 0);
    ASSERT_EQ(store->WriteGuyPulseSwing(11, 12, 13, 14, 15, 16, 17, 18, 19, 20), 0);
  }
  const std::string bytes = readFile(path);
  // Record 13 starts at byte 12 * 80 = 960, and the flags at offset 32 make 992. Five 16-bit
  // numbers are stored as given, 2 and -1 included, and not reduced to yes or no.
  EXPECT_EQ(bytes.substr(992, 10), Bytes().i16(-1).i16(0).i16(-1).i16(1).i16(2).str());
  // 960 + 50 = 1010. The first pulse row is in record 51, so the flags took no record of their
  // own.
  EXPECT_EQ(bytes.substr(1010, 8), Bytes().i32(51).i32(52).str());

  auto store = openStore(path, refs);
  int16_t p[5] = {};
  ASSERT_EQ(store->ReadInspecReportTblPrint(p[0], p[1], p[2], p[3], p[4]), 0);
  EXPECT_EQ(std::vector<int16_t>(p, p + 5), (std::vector<int16_t>{-1, 0, -1, 1, 2}));
  ASSERT_EQ(store->ReadGuyPulseSwing(), 0);
  g_structures::GuyPulseSwing row{};
  ASSERT_EQ(store->GuyPulseSwingAt(1, row), 0);
  // Value 6 is the integer of this row, the sixth number of 11 to 20.
  EXPECT_EQ(int32_t{row.value6}, 16);
  EXPECT_EQ(float{row.value10}, 20.0f);
}

// --- guy tensions ---

int32_t writeGuyTension(CLadrix& store, int32_t kind, char tr = 'L', const char* id = "G1") {
  // The numbers are fixed halves and integers that a float holds exactly, so plain equality works.
  // Callers vary the kind, the letter and the id.
  return store.WriteGuyTension(id, 1.5f, 2, 3.5f, 4, 5.5f, 6, 7.5f, 8.5f, 9.5f, kind, tr);
}

TEST(GuyTension, EachKindHasItsOwnChain) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("kinds.brv");
  {
    auto store = createStore(path, refs);
    ASSERT_EQ(writeGuyTension(*store, 2), 0);
  }
  const std::string bytes = readFile(path);
  for (int32_t kind = 0; kind < 4; ++kind) {
    const auto first = valueAt<int32_t>(bytes, 12, 32 + 8 * kind);
    // Kind 2 has its slot at 32 + 16 = 48. The other three must stay 0, since a shared slot would
    // show 51 in more than one place.
    EXPECT_EQ(first, kind == 2 ? 51 : 0) << kind;
  }
  auto store = openStore(path, refs);
  ASSERT_EQ(store->ReadTableGuyTension(), 0);
  // One read call covers the four kinds, and kinds without rows get empty lists.
  for (int32_t kind = 0; kind < 4; ++kind) EXPECT_EQ(store->GuyTensionSize(kind), kind == 2 ? 1 : 0) << kind;
  g_structures::GuyTension row{};
  ASSERT_EQ(store->GuyTensionAt(0, row, 2), 0);
  // The id is ID1, so the eighth member holds the seventh number, 7.5.
  EXPECT_EQ(float{row.ID8}, 7.5f);
  // Kinds below and above 0 to 3 must not reach another list: the size is 0, and the accessor
  // fails without touching the record.
  for (int32_t kind : {-1, 4, 5}) {
    EXPECT_EQ(store->GuyTensionSize(kind), 0) << kind;
    g_structures::GuyTension untouched{};
    untouched.ID3 = 77;
    EXPECT_EQ(store->GuyTensionAt(0, untouched, kind), -1) << kind;
    EXPECT_EQ(int32_t{untouched.ID3}, 77);
  }
}

// A kind without a chain used to be reported written while the row went nowhere.
TEST(GuyTension, KindWithoutAChainIsRefused) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("refused.brv");
  auto store = createStore(path, refs);
  const std::string before = readFile(path);
  for (int32_t kind : {-1, 4}) {
    EXPECT_EQ(writeGuyTension(*store, kind), -1) << kind;
    // A refused kind must be noticed before a record is taken, or the numbering would have a hole.
    EXPECT_EQ(store->Get_NextAvilable_RecInPLM(), 51) << kind;
  }
  EXPECT_EQ(readFile(path), before);
  // The store stays usable after the refusals, and the valid row gets the record 51 they left
  // free.
  ASSERT_EQ(writeGuyTension(*store, 0), 0);
  EXPECT_EQ(store->Get_NextAvilable_RecInPLM(), 52);
}

// Inspection files of version 400 kept the rows of the flagged kind in the kind-0 chain.
TEST(GuyTension, Version400ReadsTheFlaggedKindFromTheSwingChain) {
  struct Case {
    int16_t projectType;
    // Just 400 together with project type 1 switches the source of the flagged kind; the cases
    // with 401 and with types 0 and 2 show the ordinary reading.
    int32_t version;
    // Names the kind that is read from the kind-0 chain. A flag of 0 names that chain itself and
    // so changes nothing.
    int16_t flag;
    // Expected list sizes by kind. With flag 2 the third is 2 instead of 3: the flagged list shows
    // the rows of kind 0 in place of its own, not in addition, and kind 0 still lists them too.
    int32_t sizes[4];
  };
  // Chains as written: kind 0 two rows, kind 1 one, kind 2 three, kind 3 four.
  const Case cases[] = {
      {1, 400, 2, {2, 1, 2, 4}}, {1, 400, 0, {2, 1, 3, 4}}, {1, 400, 3, {2, 1, 3, 2}},
      {1, 401, 2, {2, 1, 3, 4}}, {2, 400, 2, {2, 1, 3, 4}}, {0, 400, 2, {2, 1, 3, 4}},
  };
  for (const Case& c : cases) {
    ReferenceFolder refs;
    TempDir dir;
    auto store = createStore(dir.file("v400.brv"), refs);
    // Type, version and flag are in place before the read, which depends on them. The rows are
    // written to their own chains in any case.
    ASSERT_EQ(store->WriteProjType(c.projectType), 0);
    ASSERT_EQ(store->WriteFileVersion(c.version), 0);
    ASSERT_EQ(store->WriteGuyTensBRVflag(c.flag), 0);
    // Four different counts, so a list taken from the wrong chain has a wrong size.
    const int rows[4] = {2, 1, 3, 4};
    for (int32_t kind = 0; kind < 4; ++kind)
      for (int i = 0; i < rows[kind]; ++i) ASSERT_EQ(writeGuyTension(*store, kind, 'L', kind == 0 ? "swing" : "own"), 0);
    ASSERT_EQ(store->ReadTableGuyTension(), 0);
    for (int32_t kind = 0; kind < 4; ++kind)
      EXPECT_EQ(store->GuyTensionSize(kind), c.sizes[kind])
          << "type " << c.projectType << " version " << c.version << " flag " << c.flag << " kind " << kind;
    // Selects the two cases in which the replacement happens, flag 2 and flag 3 under type 1 and
    // version 400. In the others the flagged kind is 0 or has its own three rows.
    if (c.sizes[c.flag] == 2 && c.flag != 0) {
      g_structures::GuyTension row{};
      ASSERT_EQ(store->GuyTensionAt(1, row, c.flag), 0);
      // The size alone would not show where the rows came from, so the id does: "swing" was given
      // to kind 0 rows only, and it reads back blank-filled to 8.
      EXPECT_STREQ(row.ID1, "swing   ");
    }
  }
}

// The TR letter of guy tensions and measured guy tensions is L, N or R; the other tables keep theirs.
TEST(GuyTension, SideLettersOtherThanLNRReadAsN) {
  ReferenceFolder refs;
  TempDir dir;
  const std::string path = dir.file("letters.brv");
  // Three accepted letters first, then an unknown one, a zero byte and a lower-case l, which does
  // not count as L. The position in this array is also the row index in the four tables.
  const char letters[] = {'L', 'N', 'R', 'X', '\0', 'l'};
  {
    auto store = createStore(path, refs);
    for (char tr : letters) {
      ASSERT_EQ(writeGuyTension(*store, 1, tr), 0);
      ASSERT_EQ(store->WriteMesGuyTens("M", 1, "t", 2, 3, 4, 5, 6, 7, tr), 0);
      ASSERT_EQ(store->WriteGuyAssembl("A", 1, 2, tr, 3, "c", 4, 5, 6, 7, 8), 0);
      // The 'S' is the first letter of this row; the varied one is the second, which is the TR of
      // the record.
      ASSERT_EQ(store->WriteReadingFromIP2OnAC("P", 'S', 1, 2, tr, 3, 4, 5), 0);
    }
  }
  {
    auto store = openStore(path, refs);
    ASSERT_EQ(store->ReadTableGuyTension(), 0);
    ASSERT_EQ(store->ReadTableMesGuyTens(), 0);
    ASSERT_EQ(store->ReadTableGuyAssembl(), 0);
    ASSERT_EQ(store->ReadTableReadingFromIP2OnAC(), 0);
    for (int i = 0; i < static_cast<int>(sizeof letters); ++i) {
      const char tr = letters[i];
      // The settling rule restated: L, N and R pass, and anything else becomes N.
      const char settled = (tr == 'L' || tr == 'N' || tr == 'R') ? tr : 'N';
      g_structures::GuyTension tension{};
      g_structures::MesuredGuyTensions measured{};
      g_structures::GuyAssemblies assembly{};
      g_structures::ReadFromIP2OnAC onAC{};
      ASSERT_EQ(store->GuyTensionAt(i, tension, 1), 0);
      ASSERT_EQ(store->MesGuyTensAt(i, measured), 0);
      ASSERT_EQ(store->GuyAssemblAt(i, assembly), 0);
      ASSERT_EQ(store->ReadingFromIP2OnACAt(i, onAC), 0);
      // The two tension tables apply the rule when reading, while the next two must return the
      // letter unchanged, the zero byte included.
      EXPECT_EQ(tension.TR[0], settled) << i;
      EXPECT_EQ(measured.TR[0], settled) << i;
      EXPECT_EQ(assembly.TR[0], tr) << i;
      EXPECT_EQ(onAC.TR[0], tr) << i;
      EXPECT_EQ(tension.TR[1], '\0');
    }
  }
  const std::string log = readFile(refs.file("LadrixError.log"));
  // The replacement leaves a note with the letter that was found; it is looked up in the log in
  // the reference folder.
  EXPECT_NE(log.find("Guytension.TR = X"), std::string::npos);
  // The file keeps the letter as written.
  const std::string bytes = readFile(path);
  // Offset 40 is the slot of kind 1, the kind written above.
  const auto first = valueAt<int32_t>(bytes, 12, 40);
  int32_t rec = first;
  // Three steps along the next links lead from the first row to the fourth, the one with 'X'.
  for (int i = 0; i < 3; ++i) rec = valueAt<int32_t>(bytes, rec, 4);
  // The letter follows the 8-byte id and nine 4-byte numbers, 44 bytes into the payload, behind
  // the 8 link bytes.
  EXPECT_EQ(bytes[static_cast<size_t>(rec - 1) * 80 + 8 + 44], 'X');
}

}  // namespace
