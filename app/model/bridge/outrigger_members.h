// The members of a torsion resistor at a guy level: from each guy attachment point before a
// tower face, one pair of members to the face's two legs at the upper connection elevation and
// one pair at the lower, each placed like a discrete appurtenance by its midpoint.
#pragma once

#include <cstdint>
#include <vector>

class TowerModel;
class Workbook;
class frmPelmora;

struct OutrigMemberRec {
  float elevation = 0;  // of the midpoint
  int32_t MatId = 0;
  int32_t numofElem = 0;
  float Length = 0;
  float distance = 0;    // of the midpoint from the tower axis
  float azimuth = 0;     // of the midpoint, degrees
  float hororient = 0;   // plan direction from the leg end toward the guy end
  float vertorient = 0;  // slope, positive when the leg end lies below the guy end
  float rollorient = 0;
};

// What a layout is built from.
struct OutrigLayout {
  int16_t legs = 3;  // 3: faces at 60, 180, 300; any other count: at 90, 180, 270, 360
  float faceWidth = 0;
  float spread = 0;
  float guyElevation = 0, upperElevation = 0, lowerElevation = 0;
  int32_t upperMatId = 0, lowerMatId = 0;
  int16_t membersPerHalf = 6;
  bool upperFirst = false;  // the upper half's records come first
};

// The records of both halves, the members of each half in pairs per face.
std::vector<OutrigMemberRec> LayOutrigMembers(const OutrigLayout& layout);

namespace modDataToColeection {

// 2 r sin 60 for six guys within 0.01 of the elevation, 2 r sin 45 for eight, else 0; r is the
// attachment radius of the last of them in the length unit.
float GetGuySpreadFromCollect(const TowerModel& model, float elevation);

// The twelve members of a three-legged layout from the model's face width and guy spread at the
// guy elevation, upper members first; 0 when built, -1 (none) when the width or the spread is 0
// or on a failure, which is reported.
int16_t GetOutrigCompFromCollect(const TowerModel& model, float guyElevation,
                                 float upperElevation, float lowerElevation, int16_t lowerMatId,
                                 int16_t upperMatId, std::vector<OutrigMemberRec>& members);

}  // namespace modDataToColeection

// The guys of "GUY GEOMETRY" within 0.1 of the elevation are added to nGuys; spread as on the
// model, the attachment radius taken in millimetres in metric projects. True when the table has
// no data row or on a failure, which is told with the error's description.
bool GetGuySpread(frmPelmora& win, Workbook& Book, float cElev, float fw, int16_t& nGuys,
                  float& spread);

// The members of one "DESCRIPTION OF OUTRIGGER" row from the tables, lower members first, a pair
// per face and guy pair; 0 when built, -1 when the row yields none (a guy count other than 6 or
// 8 is told).
int16_t GenerateOutrigMembers(frmPelmora& win, Workbook& book, int16_t sheet, int16_t row,
                              std::vector<OutrigMemberRec>& members);
