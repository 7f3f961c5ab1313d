/*
 * Puts a help browser in a dock, passes each navigation to the panel's logic before the browser
 * follows it, and lets the owner take over the close button.
 */
#include "help_panel_view.h"

#include "command_gate.h"
#include <QCloseEvent>

namespace {

// In average character widths: at 7 pixels each the preferred width is 392 and the browser's
// minimum, half of it, 196.
constexpr int kReadableLetters = 56;

}  // namespace

frmHelpDockPanelView::frmHelpDockPanelView(modBringHelpPart::HelpDocument& help, QWidget* parent, AddressOpener open)
    : QDockWidget(QStringLiteral("Help"), parent), browser_(new HelpBrowserView(this)),
      panel_(help, *browser_, std::move(open)) {
  setObjectName(QStringLiteral("frmHelpDockPanel"));
  setWidget(browser_);
  // Narrower than this, a topic's lines break after a word or two.
  browser_->setMinimumWidth(fontMetrics().averageCharWidth() * kReadableLetters / 2);
  browser_->BeforeNavigate = [this](const std::string& address) {
    CommandGate::Trap("webHelpPanel_BeforeNavigate2", [&] { panel_.webHelpPanel_BeforeNavigate2(address); }, "frmHelpDockPanel");
  };
}

QSize frmHelpDockPanelView::sizeHint() const {
  return {fontMetrics().averageCharWidth() * kReadableLetters, QDockWidget::sizeHint().height()};
}

void frmHelpDockPanelView::closeEvent(QCloseEvent* event) {
  if (!Closing) return QDockWidget::closeEvent(event);
  // Ignoring the event leaves the dock open, so Closing alone decides whether it is hidden.
  event->ignore();
  Closing();
}
