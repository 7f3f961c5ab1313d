// The reader object: construction, the load-case services, the azimuth and antenna-axis operations,
// and the header pointers of the maximum tables.

#include <algorithm>
#include <cmath>

#include "ladrix/azimuth.h"
#include "mast_file.h"

namespace {

constexpr double kDegToRad = 0.01745329264577537;
constexpr double kRadToDeg = 57.2957791;

// The caller's folder ends with its separator; the log lies inside it.
std::string logPath(const char* logDir) {
  std::string path = logDir;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + "SelrixError.log";
}

// asin and acos of values that rounding has pushed just past +-1.
double clampedAsin(double v) { return std::asin(std::clamp(v, -1.0, 1.0)); }
double clampedAcos(double v) { return std::acos(std::clamp(v, -1.0, 1.0)); }

}  // namespace

CSelrix::CSelrix(const char* outFile, const char*, const char* logDir, bool, int16_t, char, bool)
    : m_log(std::make_unique<ladrix::TraceLog>()), m_file(std::make_unique<ladrix::OutputFile>()) {
  if (!outFile || !m_file->open(outFile)) {
    m_ctorCode = -1;  // the log is not open yet, so the failure line goes nowhere
    return;
  }
  if (logDir) m_log->open(logPath(logDir));
  if (!m_log->is_open()) {
    m_ctorCode = -1;  // no log to write the failure line to
    return;
  }
  ReadTrueTowerAzim(m_truazim);
}

CSelrix::~CSelrix() = default;

int32_t CSelrix::storedCaseCount() { return m_file->get<int32_t>(selrix::kCaseCountByte); }

int32_t CSelrix::loadCaseBlock(int lc) { return m_file->loadCaseBlock(selrix::kDirectory, lc); }

int CSelrix::ReadTrueTowerAzim(float& azim) {
  try {
    azim = m_file->get<float>(selrix::kTrueAzimuthByte);
  } catch (const selrix::RecordFileError&) {
    return -1;
  }
  trace("trueazim = ", azim);
  return 0;
}

int CSelrix::ReadNumberOfLoadingC(int& n) {
  try {
    const int32_t stored = storedCaseCount();
    // Every case has a record of its own: a count the file has no room for is damage, not a count.
    if (stored < 0 || stored >= m_file->recordCount()) return -1;
    n = stored;
    // The analysis program may enter one case more than it counts.
    if (loadCaseBlock(n + 1) > 0) ++n;
    return 0;
  } catch (const selrix::RecordFileError&) {
    return -1;
  }
}

int CSelrix::Get_LoadCondition_Ptr(int lc) {
  try {
    return loadCaseBlock(lc);
  } catch (const selrix::RecordFileError&) {
    return 0;
  }
}

int CSelrix::CheckLC(int lc) {
  try {
    return lc >= 1 && lc <= storedCaseCount() ? 0 : -2;
  } catch (const selrix::RecordFileError&) {
    return -2;  // a count that cannot be read confirms no load case
  }
}

int CSelrix::ReadLoadingTitle(int lc, char& title) {
  try {
    if (lc < 1 || lc > storedCaseCount()) return -2;
    const int32_t block = loadCaseBlock(lc);
    trace("ReadLoadingTitle LC - pointer = ", lc, " - ", block);
    char text[selrix::kTitleSize];
    m_file->read(m_file->at(block), text, sizeof text);
    trace("ReadLoadingTitle LC title = ", title ? std::string(1, title) : std::string());
    const size_t n = strnlen(text, sizeof text);
    char* out = &title;
    std::memcpy(out, text, n);
    out[n] = '\0';
    return 0;
  } catch (const selrix::RecordFileError&) {
    return -1;
  }
}

float CSelrix::ConvertToTrueAzim(float a) {
  return ladrix::tracedTrueAzim(a, m_truazim, [&](const auto&... parts) { trace(parts...); });
}

float CSelrix::XYtoAzim(float a, float b, float c) { return ladrix::xyToAzim(a, b, c); }

void CSelrix::axsrot(double x, double y, double z, double a1, double a2, double& ox, double& oy, double& oz) {
  ox = std::cos(a1) * x - std::sin(a1) * y;
  const double t = std::sin(a1) * x + std::cos(a1) * y;
  oy = std::cos(a2) * t + std::sin(a2) * z;
  oz = std::cos(a2) * z - std::sin(a2) * t;
}

void CSelrix::antdev(float elevAngle, float azimuth, float rot2, float rot1, float rot3, float& pitch, float& yaw,
                     float& roll, float& deviation) {
  const double a = elevAngle * kDegToRad, b = azimuth * kDegToRad;
  const double phi = -rot2 * kDegToRad, theta = rot1 * kDegToRad, psi = rot3 * kDegToRad;
  const double cf = std::cos(phi), sf = std::sin(phi), ct = std::cos(theta), st = std::sin(theta);
  const double cp = std::cos(psi), sp = std::sin(psi);
  // Direction cosines of the node rotations: psi about the vertical, then theta, then phi.
  const double m[3][3] = {{ct * cp, ct * sp, -st},
                          {sf * st * cp - cf * sp, sf * st * sp + cf * cp, sf * ct},
                          {cf * st * cp + sf * sp, cf * st * sp - sf * cp, cf * ct}};
  auto transposed = [&](const double (&in)[3], double (&out)[3]) {
    for (int j = 0; j < 3; ++j) out[j] = m[0][j] * in[0] + m[1][j] * in[1] + m[2][j] * in[2];
  };

  const double v[3] = {std::cos(a) * std::sin(b), std::cos(a) * std::cos(b), std::sin(a)};
  double q[3];
  axsrot(v[0], v[1], v[2], b, a, q[0], q[1], q[2]);
  const double cross[3] = {std::cos(b), -std::sin(b), 0};
  double w[3], u[3];
  transposed(v, w);
  transposed(cross, u);
  trace("axsrot = ", w[0], ",", w[1], ",", w[2], ",", u[0], ",", u[1], ",", u[2], ",", a, ",", b);

  double p[3];
  axsrot(w[0], w[1], w[2], b, a, p[0], p[1], p[2]);
  trace("pitch = asin(", p[2], ")");
  pitch = static_cast<float>(clampedAsin(p[2]) * kRadToDeg);
  yaw = 0;
  const double h = std::sqrt(p[0] * p[0] + p[1] * p[1]);
  if (h > 0.0001) yaw = static_cast<float>(clampedAcos(p[1] / h) * kRadToDeg);
  deviation = static_cast<float>(clampedAcos(p[0] * q[0] + p[1] * q[1] + p[2] * q[2]) * kRadToDeg);
  double s[3];
  axsrot(u[0], u[1], u[2], b, a, s[0], s[1], s[2]);
  roll = static_cast<float>(clampedAsin(s[2]) * kRadToDeg);
}

int CSelrix::GetPtrToMaxFoundLoads() { return m_file->headerPointer(selrix::kMaxFoundLoadsByte, -1); }
int CSelrix::GetPtrToMaxForces() { return m_file->headerPointer(selrix::kMaxForcesFirstByte, -1); }
int CSelrix::GetNumOfMaxForces() { return m_file->headerPointer(selrix::kMaxForcesLastByte, -2); }
int CSelrix::GetPtrToMaxAntennaRot() { return m_file->headerPointer(selrix::kMaxAntennaFirstByte, -1); }
int CSelrix::GetNumOfMaxAntennaRot() { return m_file->headerPointer(selrix::kMaxAntennaLastByte, -2); }
