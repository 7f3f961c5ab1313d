// frmHelpDockPanelView: the main window's docked "Help" panel, a help browser in a dock that
// hands its navigations to frmHelpDockPanel.
#pragma once

#include "help_browser_view.h"
#include "help_links.h"

#include <QDockWidget>

#include <memory>

class frmHelpDockPanelView : public QDockWidget {
public:
  frmHelpDockPanelView(modBringHelpPart::HelpDocument& help, QWidget* parent = nullptr,
                       AddressOpener open = modOpenDefaultBrowser::OpenInDefaultBrowser);

  HelpBrowserView& webHelpPanel() { return *browser_; }
  frmHelpDockPanel& panel() { return panel_; }

private:
  HelpBrowserView* browser_;
  frmHelpDockPanel panel_;
};
