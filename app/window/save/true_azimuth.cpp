/*
 * Turns an entered azimuth into one measured from the true azimuth: with 50 as true azimuth, 30
 * gives 340 and -30 gives -340.
 */
#include "true_azimuth.h"

#include "pelmora.h"

#include <cmath>

float AdjusttoPelmoraAzim(const frmPelmora& win, float a, bool keep) {
  if (keep) return a;
  float d = std::fabs(a) - win.PrjTrueAzim;
  if (d < 0.0f) d = 360.0f - std::fabs(d);
  if (a < 0.0f) d = -d;
  return d;
}
