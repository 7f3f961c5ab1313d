// The cable network the journeys type: a new project of the cable-network edition from the first
// start, and one cable between node 1 at (3, 4, 10) and node 2 at the origin typed into its tables
// with the keys.
#pragma once

#include "journey.h"
#include "main_view.h"

#include "pelmora.h"
#include "workbook_view.h"

#include <QAction>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>

inline frmPelmora* NewNetwork(Journey& j, const QString& name, const std::filesystem::path& workspace = {}) {
  return j.NewProjectAtFirstStart(workspace.empty() ? j.root() / "Networks" : workspace, std::nullopt, name, 0, 0);
}

// Where the rows went: the first data rows of the node and the element tables.
struct TypedNetwork {
  static constexpr const char* kNodes[2][4] = {{"1", "3", "4", "10"}, {"2", "0", "0", "0"}};
  int firstNode = 0, firstElement = 0;
};

inline TypedNetwork TypeOneCableNetwork(Journey& j, frmPelmora& made) {
  TypedNetwork typed;
  j.PickNode(made, "NETWORK NODES");
  WorkbookView* nodes = j.ShownGrid(made);
  typed.firstNode = Journey::FirstDataRow(*nodes);
  for (int r = 0; r < 2; ++r) {
    // A row is appended below a filled one.
    if (r > 0) j.RunMenu("mnuEditAppendBlankRow");
    for (int c = 0; c < 4; ++c) Journey::TypeIntoCell(*nodes, typed.firstNode + r, c + 1, TypedNetwork::kNodes[r][c]);
  }
  j.PickNode(made, "CABLE ELEMENTS");
  WorkbookView* elements = j.ShownGrid(made);
  const QStringList cable = {"1", "1", "2", "SP", "0.5", "0", "0"};
  typed.firstElement = Journey::FirstDataRow(*elements);
  for (int c = 0; c < 7; ++c) Journey::TypeIntoCell(*elements, typed.firstElement, c + 1, cable[c]);
  return typed;
}

// The button of the cable-network toolbar with that caption.
inline QToolButton* NetworkButton(frmMainView& view, const QString& text) {
  for (QToolBar* bar : view.findChildren<QToolBar*>())
    for (QAction* a : bar->actions())
      if (a->text() == text && bar->isVisible())
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a))) return button;
  return nullptr;
}

// The given solver in the program folder of a journey started with "Tensavilo" among its programs.
inline void UseSolver(Journey& j, const std::filesystem::path& solver) {
  const std::filesystem::path programs = j.root() / "program";
  std::filesystem::remove(programs / "Tensavilo.EXE");
  std::filesystem::copy_file(solver, programs / "Tensavilo.EXE");
}

// A network of one cable typed into a new project, with the given solver in the program folder.
struct OneCableNetwork : TypedNetwork {
  frmPelmora* made = nullptr;

  OneCableNetwork(Journey& j, const QString& name, const std::filesystem::path& solver,
                  const std::filesystem::path& workspace = {}) {
    UseSolver(j, solver);
    made = NewNetwork(j, name, workspace);
    if (made) static_cast<TypedNetwork&>(*this) = TypeOneCableNetwork(j, *made);
  }

  // CABLE ELEMENTS shown and the text typed into the cable's cell of that column: its grid.
  WorkbookView* TypeIntoCable(Journey& j, int col, const QString& text) const {
    j.PickNode(*made, "CABLE ELEMENTS");
    WorkbookView* elements = j.ShownGrid(*made);
    if (elements) Journey::TypeIntoCell(*elements, firstElement, col, text);
    return elements;
  }
};
