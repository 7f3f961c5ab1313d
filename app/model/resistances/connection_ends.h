// The two ends of a member's bolted connections as the connection routines walk them: at each end
// (the start connection, then the end connection) the groups of connection rows 1 and 2 are sides
// 1 and 2, and a group takes part only when its line reference is positive.
#pragma once

#include "member_records.h"
#include "prompter.h"

#include <array>
#include <vector>

namespace modResistancesCalc {

using EndGroups = std::array<const BoltGroupRec*, 2>;

// The two sides of the left (start) or right (end) connection; a missing row is error 9.
EndGroups BoltGroupsAtEnd(const std::vector<TowerComponentRec>& rows, bool leftEnd);

// Every bolt line of the sides that take part, in order.
template <class Visit>
void ForEachBoltLine(const EndGroups& sides, Visit visit) {
  for (const BoltGroupRec* group : sides)
    if (group->lineRef > 0)
      for (const BoltLineRec& line : group->lines) visit(line);
}

// The governing value of the two ends: the smaller, an end of 0 taking the other's.
float GoverningEnd(Prompter& prompter, double left, double right);

}  // namespace modResistancesCalc
