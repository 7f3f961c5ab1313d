// The member section type of the tower model: one row of "MATERIAL TYPES", its shape kind, its
// dimensions in model length units, its row text and the 3-D solid of a member of this section.
#pragma once

#include "geometry_records.h"
#include "prompter.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// A point inside a non-convex solid behind one outline side: that side's face is turned away
// from it.
struct SideReference {
  int16_t side = 0;
  Point3D point;
};

class clsMaterialTypes {
public:
  bool isnewadded = false;  // made by the editor's material lookup, not yet a table row
  std::string units = "I";  // "I": inches and pounds per cubic foot; else millimetres, kg/m3
  float orientation = 0;
  int16_t MatId = 0;
  int16_t numofelements = 1;
  std::string materialname = "SR";
  float flange = 0;
  float thickness = 0;
  float density = 0;
  float vertical = 1;
  float horizontal = 1;

  // "MATERIAL TYPES"; written as one line to out when out is given.
  std::string ToStringTitle(std::ostream* out) const;
  // name,id,elements,orientation,vertical,horizontal,thickness,flange,0,0; a section named
  // exactly "TRUSSLEG" gives an empty row and writes nothing. A name that would break the row
  // (a comma, blank, tab or "/") is error 5 and nothing is written.
  std::string ToString(std::ostream* out) const;

  // The shape kind in upper case: "SOLID ROUND", "TUBE", "PLATE", "HOLLOW SECTION", "ANGLE",
  // "CHANNEL", "TEE", "WIDE FLANGE", "2ANGLE", "3ANGLE", "4ANGLE", "2CHANNEL" or "SANGLE".
  std::string GetType() const;
  // The dimensions in feet (units "I") or metres (any other units).
  float GetV() const;
  float GetH() const;
  float GetT() const;
  float GetF() const;

  // Replaces faces by the closed solid of a member of this section and the given length along
  // the z axis, from z = -length/2 to +length/2. isLeg and isThreeLegged choose the leg shapes of
  // an angle. Failures are reported through the prompter with the faces made so far kept.
  // Always false.
  bool getMatFaceCoord(Prompter& prompter, float length, std::vector<Face3D>& faces, bool isLeg,
                       bool isThreeLegged) const;

  // The Schifler angle of a three-legged leg: twelve faces from the ten-point outline, its apex at
  // (0, -V/2). points receives the twenty outline points. Always false.
  bool coordSchifferLeg(Prompter& prompter, float L, float V, float H, float T, float F,
                        std::vector<Point3D>& points, std::vector<Face3D>& faces) const;

  // Appends the count side faces of a prism whose first outline is points 1..count and second
  // count+1..2count (positions 0..2count-1), side k between outline points k and k+1, each normal
  // turned away from its side's reference point or the origin. references holds the entries 1..m
  // of the reference list; they are searched only when there are at least two.
  void connectFaces(Prompter& prompter, int32_t count, const std::vector<Point3D>& points,
                    std::vector<Face3D>& faces, const std::vector<SideReference>& references) const;

private:
  float modelUnits() const;
};
