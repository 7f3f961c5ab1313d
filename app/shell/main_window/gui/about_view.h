// frmAboutView: the About window, a fixed tool window over the main window with the title, the
// running program's version, the rights notice and the maker's web address as a link.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class frmAboutView : public QDialog {
public:
  // openWebSite runs when the link is clicked; with no web address the website line is left out.
  frmAboutView(const std::string& appTitle, const std::string& webSite, std::function<void()> openWebSite,
               QWidget* owner);
};
