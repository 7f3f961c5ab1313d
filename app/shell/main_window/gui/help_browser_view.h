// A help browser on screen: a QTextBrowser that shows topic files and reports every navigation,
// the program's own and the user's clicks, before it follows it.
#pragma once

#include "help_topics.h"

#include <QTextBrowser>

#include <functional>

class HelpBrowserView : public QTextBrowser, public HelpBrowser {
public:
  explicit HelpBrowserView(QWidget* parent = nullptr);

  // A file path with an anchor or none, or a file address.
  void Navigate(const std::string& address) override;
  int ReadyState() const override { return 4; }  // files load before Navigate returns
  void ProcessEvents() override;
  std::vector<std::string> AnchorNames() const override;

  // The address of each navigation, before it is followed.
  std::function<void(const std::string& address)> BeforeNavigate;

private:
  void follow(const QUrl& url);
};
