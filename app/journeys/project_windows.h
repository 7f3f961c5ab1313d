// More than one project window in the main window: another mast made with Project > New, and a
// press on a window's tab in the main window's strip.
#pragma once

#include "journey.h"

#include "main_view.h"
#include "pelmora.h"
#include "tab_strip_view.h"

#include <QTest>

#include <string>

// The name of the project in front; empty with none.
inline std::string ActiveName(Journey& j) { return j.Active() ? j.Active()->prjName : std::string(); }

// A new mast of standard G in imperial units, made with Project > New in the workspace open: its
// window once it is in front, or none.
inline frmPelmora* NewMast(Journey& j, const QString& name) {
  j.WhenNewProjectDialogs(std::string("G"), name, 1, 0);
  j.RunMenu("mnuFileNew");
  if (!j.StepsDone()) ADD_FAILURE() << ::testing::PrintToString(j.StepsLeft());
  Journey::WaitUntil([&] { return ActiveName(j) == name.toStdString(); });
  return ActiveName(j) == name.toStdString() ? j.Active() : nullptr;
}

// The middle of the window's tab of that caption in the main window's strip.
inline QPoint TabPoint(Journey& j, const std::string& caption) {
  jcMDITabsView* strip = j.view().tabStrip();
  jcMDITabs& t = strip->tabs();
  for (std::size_t i = 0; i < t.m_colTabs.size() && i < t.m_aTabRects.size(); ++i)
    if (t.GetCaption(t.m_colTabs[i]) == caption) {
      const TabRect& r = t.m_aTabRects[i];
      // A strip x is a row x less the scroll offset, plus 1.
      return {(r.left + r.right) / 2 - t.m_lScrollOffset + 1, (r.top + r.bottom) / 2};
    }
  ADD_FAILURE() << "no tab " << caption;
  return {};
}

// A click on the middle of the window's tab of that caption.
inline void PressTab(Journey& j, const std::string& caption) {
  QTest::mouseClick(j.view().tabStrip(), Qt::LeftButton, {}, TabPoint(j, caption));
}
