// Torsion-resistor effect tables: per level of the torsion-resistor chain, six effect tables per
// load case and their maxima over all load cases, located through effect directory records.
// Every level keeps its table, empty when the level has no entry, so table t is always level t.

#include "table_engine.h"

using namespace torvix;

namespace {

constexpr int64_t kTorsionResistorChain = 400;  // first and last record of the levels' chain
// Levels count from 1, so level 1's entry is at 416 and level 3's at 432.
constexpr int64_t kMaxEffectEntries = 408;      // entry of level n at 408 + 8n
constexpr int16_t kShiftedDirectoryStandard = 2;

// The azimuths of a three-legged mast's numbered members: member m lies in a face between two legs.
struct MemberPlace {
  // Both count from 1; 0 stands for neither, and getFaceAzimuth and getLegAzimuth answer it with 0
  // degrees.
  int32_t face, leg;
};
// Indexed by member number less one: member 4 gives {2, 3}, so face 2 at 180 degrees and leg 3 at
// 240, before the conversion to true azimuth.
constexpr MemberPlace kMemberPlaces[] = {{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 1}};

// Each effect kind is described by such a struct for readEffectTable: Row is what it collects,
// kKind picks the pair of words in the directory record, kPerCase tells a load case's table from a
// maxima table, kName goes to the trace, and build turns one record into a row.
struct OutrigMember {
  using Row = TREffectinMember;
  static constexpr int kKind = 0;
  static constexpr bool kPerCase = true;
  static constexpr const char* kName = "ReadEffOutrigMember";
  static Row build(CTorvix& t, const uint8_t* d) {
    const int32_t m = valueAt<int32_t>(d, 0);
    // The number comes from the file, so it is checked before it indexes the table; any other
    // number keeps its row, with both azimuths converted from 0.
    const MemberPlace place = m >= 1 && m <= 6 ? kMemberPlaces[m - 1] : MemberPlace{0, 0};
    // Record bytes 4 to 11 go to row bytes 8 to 15. The member number in bytes 0 to 3 is not
    // copied; it survives only as the two azimuths.
    Row row = rowFrom<Row>(d, {{8, 4, 8}});
    row.faceAzim = t.ConvertToTrueAzim(CTorvix::getFaceAzimuth(place.face, 3));
    row.legAzim = t.ConvertToTrueAzim(CTorvix::getLegAzimuth(place.leg, 3));
    return row;
  }
};

// val5 repeats the third value, as the rows have always carried it; the seventh value is not kept.
struct ConOnLeg {
  using Row = TREffectinConctonLeg;
  static constexpr int kKind = 1;
  static constexpr bool kPerCase = true;
  static constexpr const char* kName = "ReadEffConOnLeg";
  static Row build(CTorvix& t, const uint8_t* d) {
    // Record bytes 16 to 19 land twice, at row bytes 16 and 24, which pushes the rest back by
    // four: record bytes 24 to 31 go to row bytes 28 to 35.
    Row row = rowFrom<Row>(d, {{0, 0, 4}, {8, 8, 16}, {24, 16, 4}, {28, 24, 8}});
    row.legAzim = t.ConvertToTrueAzim(CTorvix::getLegAzimuth(valueAt<int32_t>(d, 4), 3));
    return row;
  }
};

struct ConOnFace {
  using Row = TREffectinConctonFace;
  static constexpr int kKind = 2;
  static constexpr bool kPerCase = true;
  static constexpr const char* kName = "ReadEffConOnFace";
  static Row build(CTorvix& t, const uint8_t* d) {
    // Equal offsets on both sides; record bytes 4 to 11 are left out because they hold the leg and
    // face numbers, which become azimuths below.
    Row row = rowFrom<Row>(d, {{0, 0, 4}, {12, 12, 16}});
    row.faceAzim = t.ConvertToTrueAzim(CTorvix::getFaceAzimuth(valueAt<int32_t>(d, 8), 3));
    row.legAzim = t.ConvertToTrueAzim(CTorvix::getLegAzimuth(valueAt<int32_t>(d, 4), 3));
    return row;
  }
};

// Named arrays rather than literals, since a string literal cannot be a template argument and
// StoredEffect takes its name as one.
constexpr char kMastLegName[] = "ReadEffinMastleg";
constexpr char kMastDiagName[] = "ReadEffinMastDiag";
constexpr char kMastHorizName[] = "ReadEffinMastHoriz";
constexpr char kMaxMembName[] = "ReadMaxEffInOutrigMemb";
constexpr char kMaxConLegName[] = "ReadMaxEffInConLeg";
constexpr char kMaxConFaceName[] = "ReadMaxEffInConFace";
constexpr char kMaxMastLegName[] = "ReadMaxEffInMastLeg";
constexpr char kMaxMastDiagName[] = "ReadMaxEffInMastDiag";
constexpr char kMaxMastHorizName[] = "ReadMaxEffInMastHoriz";

// Effect kinds whose rows are the record's leading bytes as stored.
template <class R, int Kind, bool PerCase, uint16_t Bytes, const char* Name> struct StoredEffect {
  using Row = R;
  // A maxima table has the same kind number as its per-case counterpart, because both sorts of
  // directory record keep a kind's block at the same words.
  static constexpr int kKind = Kind;
  static constexpr bool kPerCase = PerCase;
  static constexpr const char* kName = Name;
  static Row build(CTorvix&, const uint8_t* d) { return leadingBytes<Row>(d, Bytes); }
};

using MastLeg = StoredEffect<TREffectinMastLeg, 3, true, 28, kMastLegName>;
using MastDiag = StoredEffect<TREffectinMastDiag, 4, true, 28, kMastDiagName>;
using MastHoriz = StoredEffect<TREffectinMastHoriz, 5, true, 24, kMastHorizName>;
// The maxima rows: the values and their marks as stored, then a NUL.
using MaxMemb = StoredEffect<MaxEffOutrMemb, 0, false, 20, kMaxMembName>;
using MaxConLeg = StoredEffect<MaxEffConOnLegFace, 1, false, 34, kMaxConLegName>;
using MaxConFace = StoredEffect<MaxEffConOnLegFace, 2, false, 34, kMaxConFaceName>;
using MaxMastLeg = StoredEffect<MaxEffConOnMastLegDiag, 3, false, 24, kMaxMastLegName>;
using MaxMastDiag = StoredEffect<MaxEffConOnMastLegDiag, 4, false, 24, kMaxMastDiagName>;
using MaxMastHoriz = StoredEffect<MaxEffConOnMastHoriz, 5, false, 20, kMaxMastHorizName>;

}  // namespace

// One effect table of one level: the closed block of the kind in directory record D.
template <class Kind> int32_t CTorvix::readEffectTable(Tables<typename Kind::Row>& tables, int32_t D) {
  return guarded(kTableTrace, Kind::kName, [&]() -> int32_t {
    // Nothing is appended here, so a caller that needs table t to be level t has to add the empty
    // table itself. A D of 0 counts as success, a negative one is handed back as the result.
    if (Kind::kPerCase && D <= 0) return D;
    // Record numbers start at 1: with 80-byte records, D = 5 gives base 320.
    const int64_t base = (int64_t{D} - 1) * ladrix::kRecordSize;
    // The words are the first and last record, the last one included: kind 3 has them at bytes 24
    // and 28 of the directory record. There is no fallback word, so a 0 in either gives a table
    // without rows, which is still appended.
    const Run block{8 * Kind::kKind, 8 * Kind::kKind + 4, true};
    // The rows are complete before the append, so a run that fails part way adds no table.
    tables.push_back(collectRun<typename Kind::Row>(base, block, [&](const uint8_t* d) { return Kind::build(*this, d); }));
    return 0;
  });
}

// In the six per-case readers t is the caller's list for one load case, with one table per level,
// and D the number of the level's effect directory record.
int32_t CTorvix::ReadEffOutrigMember(Tables<TREffectinMember>& t, int32_t D) { return readEffectTable<OutrigMember>(t, D); }
int32_t CTorvix::ReadEffConOnLeg(Tables<TREffectinConctonLeg>& t, int32_t D) { return readEffectTable<ConOnLeg>(t, D); }
int32_t CTorvix::ReadEffConOnFace(Tables<TREffectinConctonFace>& t, int32_t D) { return readEffectTable<ConOnFace>(t, D); }
int32_t CTorvix::ReadEffinMastleg(Tables<TREffectinMastLeg>& t, int32_t D) { return readEffectTable<MastLeg>(t, D); }
int32_t CTorvix::ReadEffinMastDiag(Tables<TREffectinMastDiag>& t, int32_t D) { return readEffectTable<MastDiag>(t, D); }
int32_t CTorvix::ReadEffinMastHoriz(Tables<TREffectinMastHoriz>& t, int32_t D) { return readEffectTable<MastHoriz>(t, D); }
// The six maxima readers append straight to the member lists and do not clear them;
// ReadAllMaximumOutriggerTables does that before its walk.
int32_t CTorvix::ReadMaxEffInOutrigMemb(int32_t D) { return readEffectTable<MaxMemb>(m_maxEffInOutrigMemb, D); }
int32_t CTorvix::ReadMaxEffInConLeg(int32_t D) { return readEffectTable<MaxConLeg>(m_maxEffInConLeg, D); }
int32_t CTorvix::ReadMaxEffInConFace(int32_t D) { return readEffectTable<MaxConFace>(m_maxEffInConFace, D); }
int32_t CTorvix::ReadMaxEffInMastLeg(int32_t D) { return readEffectTable<MaxMastLeg>(m_maxEffInMastLeg, D); }
int32_t CTorvix::ReadMaxEffInMastDiag(int32_t D) { return readEffectTable<MaxMastDiag>(m_maxEffInMastDiag, D); }
int32_t CTorvix::ReadMaxEffInMastHoriz(int32_t D) { return readEffectTable<MaxMastHoriz>(m_maxEffInMastHoriz, D); }

// File offset of level n's entry for the case whose block is lcRec. With block 10 and level 1 it
// is 16 * 80 + 16 = 1296, or 1376 for the shifted standard. Level 8 has the last entry of that
// record; level 9 falls at byte 0 of the next.
int64_t CTorvix::trLcEntry(int32_t lcRec, int32_t n) const {
  const int64_t directory = int64_t{lcRec} + (m_standard == kShiftedDirectoryStandard ? 7 : 6);
  return directory * ladrix::kRecordSize + 8 + 8 * int64_t{n};
}

// Gives 0 for a missing entry, and for a negative one too, so that a negative result of getTrLcRec
// can only come from guarded's failure path.
int32_t CTorvix::trLcRec(int32_t lcRec, int32_t n) const {
  if (lcRec < 1 || n < 1) return 0;
  const int32_t v = m_file.get<int32_t>(trLcEntry(lcRec, n));
  return v >= 1 ? v : 0;
}

int32_t CTorvix::trMaxRec(int32_t n) const {
  if (n < 1) return 0;
  const int32_t v = m_file.get<int32_t>(kMaxEffectEntries + 8 * int64_t{n});
  return v >= 1 ? v : 0;
}

// A traced form of trLcRec for callers outside a guarded frame: kSilent suppresses guarded's own
// lines, but a file error still marks the file failed and yields -1.
int32_t CTorvix::getTrLcRec(int32_t lcRec, int32_t n) {
  trace("Start getTrLcRec");
  trace(m_standard == kShiftedDirectoryStandard ? "USG standard" : "NOT USG standard");
  const int32_t r = guarded(kSilent, "", [&] { return trLcRec(lcRec, n); });
  trace("end getTrLcRec = ", r);
  return r;
}

int32_t CTorvix::getTrMaxRec(int32_t n) {
  trace("Start getTrMaxRec");
  const int32_t r = guarded(kSilent, "", [&] { return trMaxRec(n); });
  trace("end getTrMaxRec = ", r);
  return r;
}

// Degrees before the conversion to true azimuth: 45, 135, 225, 315 for four legs, and 0, 120, 240
// for any other numLegs. A leg out of range gives 0, which cannot be told from leg 1 of three.
float CTorvix::getLegAzimuth(int32_t leg, int32_t numLegs) {
  if (numLegs == 4) return leg >= 1 && leg <= 4 ? 45.0f + 90.0f * static_cast<float>(leg - 1) : 0.0f;
  return leg >= 1 && leg <= 3 ? 120.0f * static_cast<float>(leg - 1) : 0.0f;
}

// A face lies midway between its leg and the next: face 1 of three is at 60, between legs at 0 and
// 120. With four legs, face 4 gives 360, not 0.
float CTorvix::getFaceAzimuth(int32_t face, int32_t numLegs) {
  if (numLegs == 4) return face >= 1 && face <= 4 ? 90.0f * static_cast<float>(face) : 0.0f;
  return face >= 1 && face <= 3 ? 60.0f + 120.0f * static_cast<float>(face - 1) : 0.0f;
}

// Returns the number of levels, -1 when elevs is null or too small for them, or -2 when the
// reading fails. On -1 the elevations that fitted have been stored.
int32_t CTorvix::GetNumberOfTR(float* elevs, int32_t capacity) {
  trace("start GetNumberOfTR  ");
  int32_t count = 0;
  bool overflow = false;
  const int32_t code = guarded({nullptr, nullptr, "error GetNumberOfTR  "}, "", [&] {
    const int32_t first = m_file.get<int32_t>(kTorsionResistorChain);
    trace("srtptr  =", first);
    // The end pointer is only traced; the walk starts at first and follows the forward links.
    trace("endptr  =", m_file.get<int32_t>(kTorsionResistorChain + 4));
    m_file.walkForward(first, [&](int32_t n) {
      const float elev = m_file.get<float>((int64_t{n} - 1) * ladrix::kRecordSize + 8);
      trace("TRelev[trcount]  =", elev);
      // The walk goes on after an overflow, so damage further along the chain is still found and
      // reported as -2.
      if (!elevs || count >= capacity) overflow = true;
      else elevs[count] = elev;
      ++count;
    });
    return 0;
  });
  // Tested before overflow, so a failure wins over lack of room; guarded's -1 becomes -2 because
  // -1 has the other meaning here.
  if (code != 0) return -2;
  if (overflow) return -1;  // more levels than the caller has room for
  trace("end GetNumberOfTR  ");
  return count;
}

// Appends one entry to each of the six lists, whatever lc is, while the accessors look tables up
// by lc. The cases therefore have to be read once each and in ascending order, into lists that
// start empty.
int32_t CTorvix::ReadAllOutriggerTables(int32_t lc) {
  return guarded(kSilent, "", [&]() -> int32_t {
    if (lc < 1 || lc > storedCaseCount()) return -2;
    // Gathered locally and appended after the walk, so a walk that throws leaves no partial case
    // in the member lists.
    CaseTables<TREffectinMember>::value_type member;
    CaseTables<TREffectinConctonLeg>::value_type conLeg;
    CaseTables<TREffectinConctonFace>::value_type conFace;
    CaseTables<TREffectinMastLeg>::value_type mastLeg;
    CaseTables<TREffectinMastDiag>::value_type mastDiag;
    CaseTables<TREffectinMastHoriz>::value_type mastHoriz;
    const int32_t first = m_file.get<int32_t>(kTorsionResistorChain);
    const int32_t block = caseBlock(lc);
    // A case without a block skips the walk but still gets its empty entries below, which keeps
    // later cases at their places.
    if (block > 0) {
      int32_t level = 0;
      m_file.walkForward(first, [&](int32_t) {
        // The level is the position in the chain, counted from 1; the chain record's own number is
        // not used.
        const int32_t D = trLcRec(block, ++level);
        // The entries of the levels lie in the case's own records, so the levels of all cases
        // together are bounded by the file.
        m_claims->claimRecord(kTorsionEntries, trLcEntry(block, level) / ladrix::kRecordSize + 1, lc,
                              m_file.recordCount());
        // Tested after the claim, so that levels without an entry are bounded by the file as well.
        if (D <= 0) {
          member.emplace_back(), conLeg.emplace_back(), conFace.emplace_back();
          mastLeg.emplace_back(), mastDiag.emplace_back(), mastHoriz.emplace_back();
          return;
        }
        // The readers' results are not examined: a failed one leaves the file failed, which ends the walk
        // at its next step.
        readAsUnit(levelUnit(lc, level), 0, [&] {
          // Claims are kept per pair of words, so two kinds may name the same records, but another
          // level or case naming them for the same kind is refused.
          ReadEffOutrigMember(member, D), ReadEffConOnLeg(conLeg, D), ReadEffConOnFace(conFace, D);
          ReadEffinMastleg(mastLeg, D), ReadEffinMastDiag(mastDiag, D), ReadEffinMastHoriz(mastHoriz, D);
        });
      });
    }
    m_effOutrigMember.push_back(std::move(member));
    m_effConOnLeg.push_back(std::move(conLeg));
    m_effConOnFace.push_back(std::move(conFace));
    m_effinMastleg.push_back(std::move(mastLeg));
    m_effinMastDiag.push_back(std::move(mastDiag));
    m_effinMastHoriz.push_back(std::move(mastHoriz));
    return 0;
  });
}

int32_t CTorvix::ReadAllMaximumOutriggerTables() {
  return guarded(kSilent, "", [&] {
    // Cleared first, so unlike the per-case lists these can be read again without doubling.
    m_maxEffInOutrigMemb.clear(), m_maxEffInConLeg.clear(), m_maxEffInConFace.clear();
    m_maxEffInMastLeg.clear(), m_maxEffInMastDiag.clear(), m_maxEffInMastHoriz.clear();
    int32_t level = 0;
    m_file.walkForward(m_file.get<int32_t>(kTorsionResistorChain), [&](int32_t) {
      const int32_t D = trMaxRec(++level);
      if (D <= 0) {
        m_maxEffInOutrigMemb.emplace_back(), m_maxEffInConLeg.emplace_back(), m_maxEffInConFace.emplace_back();
        m_maxEffInMastLeg.emplace_back(), m_maxEffInMastDiag.emplace_back(), m_maxEffInMastHoriz.emplace_back();
        return;
      }
      // Bit 62 sets these units apart from those of the cases' levels. The word pairs are the
      // same, so a run already taken by a case's table of that kind is refused here.
      readAsUnit(maxLevelUnit(level), 0, [&] {
        ReadMaxEffInOutrigMemb(D), ReadMaxEffInConLeg(D), ReadMaxEffInConFace(D);
        ReadMaxEffInMastLeg(D), ReadMaxEffInMastDiag(D), ReadMaxEffInMastHoriz(D);
      });
    });
    return 0;
  });
}

// Here lc picks the case, t the level's table and i the row. Table is pasted into the names, so
// EffConOnLeg yields EffConOnLegNumTbls, EffConOnLegTblSize and EffConOnLegAt.
#define TORVIX_EFFECT_ACCESSORS(Table, list, Row)                                                  \
  int32_t CTorvix::Table##NumTbls(int32_t lc) { return tableCount(list, lc); }                     \
  int32_t CTorvix::Table##TblSize(int32_t lc, int32_t t) { return tableSize(list, lc, t); }        \
  int32_t CTorvix::Table##At(int32_t lc, int32_t t, int32_t i, Row& row) { return tableAt(list, lc, t, i, row); }

TORVIX_EFFECT_ACCESSORS(EffOutrigMember, m_effOutrigMember, TREffectinMember)
TORVIX_EFFECT_ACCESSORS(EffConOnLeg, m_effConOnLeg, TREffectinConctonLeg)
TORVIX_EFFECT_ACCESSORS(EffConOnFace, m_effConOnFace, TREffectinConctonFace)
TORVIX_EFFECT_ACCESSORS(EffinMastleg, m_effinMastleg, TREffectinMastLeg)
TORVIX_EFFECT_ACCESSORS(EffinMastDiag, m_effinMastDiag, TREffectinMastDiag)
TORVIX_EFFECT_ACCESSORS(EffinMastHoriz, m_effinMastHoriz, TREffectinMastHoriz)
#undef TORVIX_EFFECT_ACCESSORS

#define TORVIX_MAX_EFFECT_ACCESSORS(Table, list, Row)                                              \
  int32_t CTorvix::Table##Size(int32_t t) const {                                                  \
    const auto* rows = element(list, t);                                                           \
    return rows ? rowCount(*rows) : 0;                                                             \
  }                                                                                                \
  int32_t CTorvix::Table##At(int32_t i, int32_t t, Row& row) const {                               \
    const auto* rows = element(list, t);                                                           \
    return rows ? rowAt(*rows, i, row) : -1;                                                     \
  }

TORVIX_MAX_EFFECT_ACCESSORS(MaxEffInOutrigMemb, m_maxEffInOutrigMemb, MaxEffOutrMemb)
TORVIX_MAX_EFFECT_ACCESSORS(MaxEffInConLeg, m_maxEffInConLeg, MaxEffConOnLegFace)
TORVIX_MAX_EFFECT_ACCESSORS(MaxEffInConFace, m_maxEffInConFace, MaxEffConOnLegFace)
TORVIX_MAX_EFFECT_ACCESSORS(MaxEffInMastLeg, m_maxEffInMastLeg, MaxEffConOnMastLegDiag)
TORVIX_MAX_EFFECT_ACCESSORS(MaxEffInMastDiag, m_maxEffInMastDiag, MaxEffConOnMastLegDiag)
TORVIX_MAX_EFFECT_ACCESSORS(MaxEffInMastHoriz, m_maxEffInMastHoriz, MaxEffConOnMastHoriz)
#undef TORVIX_MAX_EFFECT_ACCESSORS
