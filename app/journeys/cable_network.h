// The cable network the journeys type: a new project of the cable-network edition from the first
// start, and a network of one cable typed into it, with the tests' solver in the program folder.
#pragma once

#include "journey.h"

#include "pelmora.h"
#include "workbook_view.h"

#include "build_paths.h"

#include <filesystem>

inline frmPelmora* NewNetwork(Journey& j, const QString& name) {
  return j.NewProjectAtFirstStart(j.root() / "Networks", std::nullopt, name, 0, 0);
}

// A network of one cable typed into a new project: node 1 at (3, 4, 10), node 2 at the origin.
struct OneCableNetwork {
  static constexpr const char* kNodes[2][4] = {{"1", "3", "4", "10"}, {"2", "0", "0", "0"}};
  frmPelmora* made = nullptr;
  int firstNode = 0, firstElement = 0;

  OneCableNetwork(Journey& j, const QString& name) {
    const std::filesystem::path programs = j.root() / "program";
    std::filesystem::remove(programs / "Tensavilo.EXE");
    std::filesystem::copy_file(STAND_IN_SOLVER, programs / "Tensavilo.EXE");
    made = NewNetwork(j, name);
    if (!made) return;
    j.PickNode(*made, "NETWORK NODES");
    WorkbookView* nodes = j.ShownGrid(*made);
    firstNode = Journey::FirstDataRow(*nodes);
    for (int r = 0; r < 2; ++r) {
      // A row is appended below a filled one.
      if (r > 0) j.RunMenu("mnuEditAppendBlankRow");
      for (int c = 0; c < 4; ++c) Journey::TypeIntoCell(*nodes, firstNode + r, c + 1, kNodes[r][c]);
    }
    j.PickNode(*made, "CABLE ELEMENTS");
    WorkbookView* elements = j.ShownGrid(*made);
    const QStringList cable = {"1", "1", "2", "SP", "0.5", "0", "0"};
    firstElement = Journey::FirstDataRow(*elements);
    for (int c = 0; c < 7; ++c) Journey::TypeIntoCell(*elements, firstElement, c + 1, cable[c]);
  }
};


