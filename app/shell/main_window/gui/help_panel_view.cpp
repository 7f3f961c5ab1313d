#include "help_panel_view.h"

#include <QCloseEvent>

frmHelpDockPanelView::frmHelpDockPanelView(modBringHelpPart::HelpDocument& help, QWidget* parent, AddressOpener open)
    : QDockWidget(QStringLiteral("Help"), parent), browser_(new HelpBrowserView(this)),
      panel_(help, *browser_, std::move(open)) {
  setObjectName(QStringLiteral("frmHelpDockPanel"));
  setWidget(browser_);
  browser_->BeforeNavigate = [this](const std::string& address) { panel_.webHelpPanel_BeforeNavigate2(address); };
}

void frmHelpDockPanelView::closeEvent(QCloseEvent* event) {
  if (!Closing) return QDockWidget::closeEvent(event);
  event->ignore();
  Closing();
}
