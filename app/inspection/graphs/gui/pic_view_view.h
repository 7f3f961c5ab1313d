// frmPicView on screen: the fixed "Project Attachments" dialog with the thumbnail list, the
// preview panel, the description box, the report categories and the buttons of its mode.
#pragma once

#include "pic_view.h"

#include <QDialog>

#include <filesystem>
#include <string>

class Prompter;
class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QWidget;
class ThumbnailList;

class frmPicViewView : public QDialog {
public:
  frmPicViewView(frmPicView& window, QWidget* owner = nullptr);

  // Shows the window's state; closes the dialog once the window has closed.
  void refresh();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void act(void (frmPicView::*handler)());
  void takeEdits();

  frmPicView& win_;
  bool activating_ = false, activated_ = false;
  bool descriptionEdited_ = false, ticksEdited_ = false;
  ThumbnailList* list_ = nullptr;
  QLabel* panel_ = nullptr;
  QLabel* preview_ = nullptr;
  QLabel* descriptionLabel_ = nullptr;
  QTextEdit* description_ = nullptr;
  QPushButton* applyToAll_ = nullptr;
  QLabel* categoryLabel_ = nullptr;
  QListWidget* categories_ = nullptr;
  QLabel* message_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QWidget* inspectionButtons_ = nullptr;
  QWidget* drawingButtons_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* continue_ = nullptr;
  QCheckBox* selectAll_ = nullptr;
};

// The desktop's icons and default programs for the window.
class DesktopServices : public PicViewServices {
public:
  explicit DesktopServices(QWidget* owner) : owner_(owner) {}
  RasterImage FileIcon(const std::string& path) override;
  void OpenDocument(const std::string& path) override;
  std::optional<std::string> PickFiles(std::string_view title, std::string_view filter) override;
  // The dialogs' owner: the attachments window once it is up.
  QWidget* owner_;
};

// Opens the attachments window modally over the owner: loaded, given the properties, shown; the
// list it hands back. Without the picture library the window is not shown and the list stays.
struct PicViewRequest {
  std::string PicPath, WorkSpacePath, ProjectName, AllPics;
  bool IsOrlistan = false, IsCategoryShow = false;
};
std::string RunPicView(QWidget* owner, Prompter& prompter, const std::filesystem::path& programFolder,
                       const PicViewRequest& request);
