// The network of a project as the drawing window draws it: the rows of "NETWORK NODES" and
// "CABLE ELEMENTS" copied into arrays (index 0 empty, entries up to the sheet's last used row, rows
// read from 1 without gaps), and the lookup of a node's drawing point by its number.
#pragma once

#include "geometry_records.h"
#include "network_arrays.h"

#include <cstdint>
#include <vector>

class frmPelmora;

namespace cable_network {

// One cable element: its number and its two end nodes' numbers.
struct DrawElement {
  std::int16_t id = 0;
  std::int16_t node1 = 0;
  std::int16_t node2 = 0;
};

// The drawing point (Y, X, Z as x, y, z) of the first entry from 1 upward with that number;
// (0, 0, 0) when none has it.
Point3D getNodebyID(const std::vector<NodePos>& nodes, std::int16_t id);

}  // namespace cable_network

namespace modDataToColeection {

// A missing table leaves the array as it is; an error is shown and keeps the entries read before.
void collectNetworkNodesData(frmPelmora& win, std::vector<cable_network::NodePos>& nodes);
void collectCableElements(frmPelmora& win, std::vector<cable_network::DrawElement>& elements);

}  // namespace modDataToColeection
