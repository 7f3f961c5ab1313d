// The loading tables of each load case: mast loading (distributed and concentrated), guy loading,
// special factors and exposure factors, located in the case's block.

#include "table_engine.h"

using namespace torvix;

namespace {

// Offsets from the start of record R+1, R being the case's block.
constexpr int64_t kConcentratedSlot = 0;
constexpr int64_t kDistributedSlot = 16;
constexpr int64_t kSpecialFactorsSlot = 48;
constexpr int64_t kGuyLoadingValues = 112;  // record R+2, bytes 32 to 63
constexpr int64_t kGuyLoadingTail = 192;    // record R+3, bytes 32 to 43
constexpr int64_t kExposureFactorsSlot = 204;

// A chain's length is known only once walked: room for as many rows as the case read before, which
// the cases of one file mostly share.
template <class Row> CTorvix::Rows<Row> likeTheLastCase(const CTorvix::CaseRows<Row>& lists) {
  CTorvix::Rows<Row> rows;
  if (!lists.empty()) rows.reserve(lists.back().size());
  return rows;
}

MastLoading loadRow(const uint8_t* values, uint16_t bytes, const char* type) {
  MastLoading row = leadingBytes<MastLoading>(values, bytes);
  std::memcpy(row.loadType, type, sizeof row.loadType);
  return row;
}

}  // namespace

int32_t CTorvix::ReadMastLoading(int32_t lc) {
  return caseReader(kLoadingTrace, "ReadMastLoading", lc, [&](int32_t block) {
    Rows<MastLoading> rows = likeTheLastCase(m_mastLoading);
    // A distributed record holds two rows of 7 values; a concentrated one a row of 8 and a spare.
    walkSlotChain(caseBase(block) + kDistributedSlot, [&](const uint8_t* p) {
      trace(" start reading distributed loads...");
      rows.push_back(loadRow(p, 28, "D "));
      rows.push_back(loadRow(p + 28, 28, "D "));
    });
    trace("start reading concentrated loads...");
    walkSlotChain(caseBase(block) + kConcentratedSlot, [&](const uint8_t* p) { rows.push_back(loadRow(p, 32, "C ")); });
    trace("end reading concentrated loads");
    m_mastLoading.push_back(std::move(rows));
  });
}

int32_t CTorvix::ReadGuyLoading(int32_t lc) {
  return caseReader(kSilent, "ReadGuyLoading", lc, [&](int32_t block) {
    uint8_t head[32], tail[12];
    m_file.read(caseBase(block) + kGuyLoadingTail, tail, sizeof tail);
    m_file.read(caseBase(block) + kGuyLoadingValues, head, sizeof head);
    GuyLoading row = rowFrom<GuyLoading>(head, {{0, 0, 28}});
    copySpans(row, tail, {{36, 0, 12}});
    row.azim = ConvertToTrueAzim(row.azim);
    row.int1 = valueAt<int16_t>(head, 28);
    row.int2 = valueAt<int16_t>(head, 30);
    m_guyLoading.push_back({row});
  });
}

int32_t CTorvix::ReadSpecialFactors(int32_t lc) {
  return caseReader(kLoadingTrace, "ReadSpecialFactors", lc, [&](int32_t block) {
    Rows<SpecialFactors> rows = likeTheLastCase(m_specialFactors);
    walkSlotChain(caseBase(block) + kSpecialFactorsSlot, [&](const uint8_t* p) {
      SpecialFactors row = leadingBytes<SpecialFactors>(p, 32);
      row.val2 = ConvertToTrueAzim(row.val2);
      row.val3 = ConvertToTrueAzim(row.val3);
      rows.push_back(row);
    });
    m_specialFactors.push_back(std::move(rows));
  });
}

int32_t CTorvix::ReadExposureFactors(int32_t lc) {
  return caseReader(kLoadingTrace, "ReadExposureFactors", lc, [&](int32_t block) {
    Rows<ExposureFactor> rows = likeTheLastCase(m_exposureFactors);
    walkSlotChain(caseBase(block) + kExposureFactorsSlot,
                  [&](const uint8_t* p) { rows.push_back(leadingBytes<ExposureFactor>(p, 44)); });
    m_exposureFactors.push_back(std::move(rows));
  });
}

TORVIX_CASE_ACCESSORS(MastLoading, m_mastLoading, MastLoading)
TORVIX_CASE_ACCESSORS(GuyLoading, m_guyLoading, GuyLoading)
TORVIX_CASE_ACCESSORS(SpecialFactors, m_specialFactors, SpecialFactors)
TORVIX_CASE_ACCESSORS(ExposureFactors, m_exposureFactors, ExposureFactor)
