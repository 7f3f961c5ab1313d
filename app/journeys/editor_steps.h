// Steps of the 3-D editor's journeys that several of them take.
#pragma once

#include "graphics_editor_view.h"
#include "journey.h"
#include "property_grid_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The editor opened with the main window's toolbar button, once its window is on screen; none
// when the button is not offered.
inline frm3DGraphicsView* OpenEditor(Journey& j) {
  QToolButton* button = Journey::ToolbarButton(j.view(), "3-D Editor");
  if (!button || !button->isEnabled()) return nullptr;
  QTest::mouseClick(button, Qt::LeftButton);
  auto* editor = dynamic_cast<frm3DGraphicsView*>(j.view().findChild<QWidget*>("frm3DGraphics"));
  if (!editor || !QTest::qWaitForWindowExposed(editor->windowHandle())) return nullptr;
  return editor;
}

// The row of the property grid edited as a user edits it: its category opened, the row's editor
// brought up, the text typed over what it held and Enter pressed.
inline void TypeIntoPropertyRow(PropertyGridView& grid, const char* key, const char* caption, const char* text) {
  grid.categoryItem(key)->setExpanded(true);
  grid.editRow(key, caption);
  auto* box = grid.tree()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(box, nullptr) << caption;
  box->selectAll();
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
  QApplication::processEvents();
}
