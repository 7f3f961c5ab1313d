#include "help_browser_view.h"

#include "qt_text.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>

HelpBrowserView::HelpBrowserView(QWidget* parent) : QTextBrowser(parent) {
  // Links are followed here, after the navigation handler saw them.
  setOpenLinks(false);
  // As a web page's: a bar that came and went with each new page laid the page out twice, at the
  // two widths.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { follow(source().resolved(url)); });
}

void HelpBrowserView::Navigate(const std::string& address) {
  const QString text = ToQString(address);
  if (text.contains("://")) return follow(QUrl(text));
  const qsizetype hash = text.indexOf('#');
  QUrl url = QUrl::fromLocalFile(hash < 0 ? text : text.left(hash));
  if (hash >= 0) url.setFragment(text.mid(hash + 1));
  follow(url);
}

void HelpBrowserView::follow(const QUrl& url) {
  if (BeforeNavigate) BeforeNavigate(FromQString(url.toString()));
  // Only help pages are shown inside; a web address is left to the default browser.
  if (!url.isLocalFile() && !url.isRelative()) return;
  // The browser gives the document the new page's base before the page, which laid the page on
  // display out once more: a new page goes into an empty document.
  if (url.adjusted(QUrl::RemoveFragment) != source().adjusted(QUrl::RemoveFragment)) document()->clear();
  setSource(url);
}

void HelpBrowserView::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); }

std::vector<std::string> HelpBrowserView::AnchorNames() const {
  std::vector<std::string> names;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    for (const QString& name : block.charFormat().anchorNames()) names.push_back(FromQString(name));
    for (auto it = block.begin(); !it.atEnd(); ++it)
      for (const QString& name : it.fragment().charFormat().anchorNames()) names.push_back(FromQString(name));
  }
  return names;
}
