// Plain model records without faces: a material grade, a pole joint, a wind load case and a
// tower component. A new record holds 0 and empty texts everywhere.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

class clsMaterialProperties {
public:
  float thermalcoeff = 0, fy = 0, fu = 0, unitweight = 0, elasticmodulus = 0;
  int16_t MatId = 0;

  std::string ToStringTitle(std::ostream* out) const;
  // id,modulus,unit weight,fu,fy,thermal coefficient
  std::string ToString(std::ostream* out) const;
};

class clsPoleAssembly {
public:
  int16_t bolthreadth = 0;
  float boltstrength = 0, boltdiam = 0;
  std::string bolttype;
  int16_t numbolts = 0;
  float baseelev = 0;
  std::string sectionname;

  std::string ToStringTitle(std::ostream* out) const;
  // name,base,bolts,bolt type,diameter,strength,thread, // (texts cleaned)
  std::string ToString(std::ostream* out) const;
};

class clsWindLoading {
public:
  std::string windtitle;  // not part of the row
  float iceloadfactor = 0, deadloadfactor = 0, windloadfactor = 0;
  int16_t typeofantload = 0, typeofstandard = 0, typeofexposure = 0;
  float icedensity = 0, iceradius = 0, windpressure = 0, windspeed = 0, windazimuth = 0;

  std::string ToStringTitle(std::ostream* out) const;
  // azimuth,speed,pressure,ice radius,ice density,exposure,standard,antenna load,wind,dead and
  // ice factors, each followed by a comma, then " // "
  std::string ToString(std::ostream* out) const;
};

class clsTowerComponents {
public:
  float stitchSpecing = 0;
  std::string connEndID, connMidID, connSrtID, flange;
  float Length = 0, lengthoffset = 0;
  int16_t materID = 0;  // the "MATERIAL TYPES" id
  int16_t id = 0;
};
