// frmHelpDockPanelView: the main window's docked "Help" panel, a help browser in a dock that
// hands its navigations to frmHelpDockPanel.
#pragma once

#include "help_browser_view.h"
#include "help_links.h"

#include <QDockWidget>

#include <functional>
#include <memory>

class frmHelpDockPanelView : public QDockWidget {
public:
  frmHelpDockPanelView(modBringHelpPart::HelpDocument& help, QWidget* parent = nullptr,
                       AddressOpener open = modOpenDefaultBrowser::OpenInDefaultBrowser);

  HelpBrowserView& webHelpPanel() { return *browser_; }
  frmHelpDockPanel& panel() { return panel_; }

  // Run in place of the dock's own hiding when its close button is pressed, so that the close
  // goes through the View menu's switch; none leaves the dock to hide itself.
  std::function<void()> Closing;

  // Wide enough to read a help topic's lines.
  QSize sizeHint() const override;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  HelpBrowserView* browser_;
  frmHelpDockPanel panel_;
};
