// The reader object, the load-case directory, and the azimuth and guy-elevation services.

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "ladrix/azimuth.h"
#include "table_engine.h"

namespace {

constexpr int64_t kCaseCountWord = 92;
constexpr int64_t kMaxFoundLoadsWord = 128;
constexpr int64_t kMaxForcesWord = 132;
constexpr int64_t kNumOfMaxForcesWord = 136;
constexpr int64_t kTrueAzimuth = 385;
// The directory: 26 entries from byte 160, the link to the first continuation record at byte 264.
constexpr ladrix::LoadCaseDirectory kDirectory{160, 26, 264};
constexpr int32_t kGuyElevationCount = 16;

}  // namespace

CTorvix::CTorvix(const char* outFile, const char* /*progDir*/, const char* logDir, bool forRead, int16_t standard,
                 char /*units*/, bool isMonopole)
    : m_standard(standard), m_isMonopole(isMonopole), m_claims(std::make_unique<torvix::RecordClaims>()) {
  if (!outFile || !logDir || !m_file.open(outFile)) {
    m_ctorCode = -1;
    return;
  }
  if (!m_log.open((std::filesystem::path(logDir) / "TorvixError.log").string())) {
    m_ctorCode = -1;
    return;
  }
  ReadTrueTowerAzim(m_truazim);  // a file too short for it leaves the object failed, not unbuilt
  trace("IsMonopole = ", isMonopole, "=", m_isMonopole);
  trace("ForRead = ", forRead);
}

CTorvix::~CTorvix() = default;

// The file is held whole and never changes: its count is read once, and every later call still fails
// once the file has failed.
int32_t CTorvix::storedCaseCount() const {
  m_file.guard();
  if (m_caseCount < 0) {
    const int32_t n = std::max(m_file.get<int32_t>(kCaseCountWord), 0);
    // Every case has a block of its own, its title record at least: more cases than records is damage.
    if (n > m_file.recordCount()) m_file.fail("more load cases than the file has records");
    m_caseCount = n;
  }
  return m_caseCount;
}

int32_t CTorvix::caseBlock(int32_t lc) const { return m_file.loadCaseBlock(kDirectory, lc); }

int64_t CTorvix::recordStart(int64_t wordPosition) const {
  return (int64_t{m_file.checkedRecord(m_file.get<int32_t>(wordPosition))} - 1) * ladrix::kRecordSize;
}

int32_t CTorvix::requireCaseBlock(int32_t lc) const {
  const int32_t block = caseBlock(lc);
  if (block < 1) throw ladrix::RecordFileError("load case without a block");
  return m_file.checkedRecord(block);
}

int32_t CTorvix::Get_LoadCondition_Ptr(int32_t lc) {
  return guarded(kSilent, "", [&] { return caseBlock(lc); });
}

int32_t CTorvix::CheckLC(int32_t lc) {
  // Every row accessor asks: once the count is known, a file that has not failed answers at once.
  if (m_caseCount >= 0 && !m_file.failed()) return lc >= 1 && lc <= m_caseCount ? 0 : -2;
  return guarded(kSilent, "", [&] {
    const int32_t n = storedCaseCount();
    return lc >= 1 && lc <= n ? 0 : -2;
  });
}

// The count is the one stored in the header, the same that every per-case operation accepts: a
// directory entry past it is not a case the readers could read.
int32_t CTorvix::ReadNumberOfLoadingC(int32_t& n) {
  int32_t count = 0;
  const int32_t code = guarded(kSilent, "", [&] {
    count = storedCaseCount();
    return 0;
  });
  if (code == 0) n = count;
  return code;
}

int32_t CTorvix::ReadLoadingTitle(int32_t lc, char* title) {
  if (!title) return -1;
  return guarded({nullptr, nullptr, "Error in reading Loading Title"}, "", [&] {
    if (lc < 1 || lc > storedCaseCount()) return -2;
    const int32_t block = caseBlock(lc);
    trace("ReadLoadingTitle LC - pointer = ", lc, " - ", block);
    char text[ladrix::kRecordSize] = {};
    m_file.read((int64_t{block} - 1) * ladrix::kRecordSize, text, ladrix::kRecordSize - 1);
    trace("ReadLoadingTitle LC title = ", "=", text);
    std::memcpy(title, text, std::strlen(text) + 1);
    trace("copy loading title");
    return 0;
  });
}

int32_t CTorvix::ReadNumberOfIterations(int32_t lc, int32_t& n) {
  return guarded(kSilent, "", [&] {
    if (lc < 1 || lc > storedCaseCount()) return -2;
    const int32_t block = requireCaseBlock(lc);
    trace("ReadNumberOfIterations LC - pointer = ", lc, " - ", block);
    n = m_file.get<int8_t>(int64_t{block} * ladrix::kRecordSize + 64);
    trace("ReadNumberOfIterations LC Iterations = ", n);
    return 0;
  });
}

int32_t CTorvix::ReadTrueTowerAzim(float& azim) {
  return guarded(kSilent, "", [&] {
    azim = m_file.get<float>(kTrueAzimuth);
    trace("trueazim = ", azim);
    return 0;
  });
}

float CTorvix::ConvertToTrueAzim(float azimuth) {
  return ladrix::tracedTrueAzim(azimuth, m_truazim, [&](const auto&... parts) { trace(parts...); });
}

float CTorvix::XYtoAzim(float a, float b, float c) { return ladrix::xyToAzim(a, b, c); }

bool CTorvix::isGuyElev(float elev) {
  trace("start isGuyElev  = ", elev);
  bool found = false;
  const int32_t code = guarded({nullptr, nullptr, "error isGuyElev  "}, "", [&] {
    const int32_t guyRecord = m_file.get<int32_t>(torvix::kGuyRecordWord);
    trace("guyrec  = ", guyRecord);
    float elevs[kGuyElevationCount];
    m_file.read((int64_t{guyRecord} - 1) * ladrix::kRecordSize + 16, elevs, sizeof elevs);
    m_log << "guyelevs =   ";
    for (int k = 0; k < 10; ++k) m_log << elevs[k] << " = ";
    m_log << '\n';
    found = std::any_of(std::begin(elevs), std::end(elevs), [&](float e) { return std::fabs(elev - e) < 0.01f; });
    if (found) trace("guy elevs found   ");
    return 0;
  });
  return code == 0 && found;
}

int32_t CTorvix::GetPtrToMaxFoundLoads() { return m_file.headerPointer(kMaxFoundLoadsWord, -1); }
int32_t CTorvix::GetPtrToMaxForces() { return m_file.headerPointer(kMaxForcesWord, -1); }
int32_t CTorvix::GetNumOfMaxForces() { return m_file.headerPointer(kNumOfMaxForcesWord, -2); }
