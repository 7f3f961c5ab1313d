// frmPicView, the modal "Project Attachments" window, without its widgets: the attachments of a
// project, a table row or an antenna entry as thumbnails that are added, deleted, described and
// put under report categories; or, in drawing-selection mode, the drawing pictures of the
// inspection report ticked for the report. Its view (gui/) shows this state and forwards events.
#pragma once

#include "attachment_store.h"
#include "picture_surface.h"
#include "prompter.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the window asks of the desktop.
class PicViewServices {
public:
  virtual ~PicViewServices() = default;
  // The file's icon as the desktop shows it, 32 × 32; an empty image when it has none.
  virtual RasterImage FileIcon(const std::string& path) = 0;
  // Opens the file with its default program.
  virtual void OpenDocument(const std::string& path) = 0;
  // Files to add, chosen in an open-file dialog of several files: one file as its path, more as
  // their folder and then each name, separated by NUL characters; nothing when cancelled.
  virtual std::optional<std::string> PickFiles(std::string_view title, std::string_view filter) = 0;
};

// One item of the thumbnail list with its image.
struct PicThumb {
  std::string Key;  // full path of the file
  std::string Caption;
  RasterImage Image;
  bool Checked = false;
  bool Selected = false;
};

class frmPicView {
public:
  // The report categories of the category list, in slot order.
  static const std::array<std::string_view, kReportCategoryCount> kReportCategories;
  // Measures in pixels: the window's inner width, the thumbnail list, the preview panel, the
  // thumbnail canvas and its box, the preview's longer side.
  static constexpr int kInnerWidth = 757, kListLeft = 244, kListTop = 6, kListWidth = 509, kListHeight = 493;
  static constexpr int kPanelLeft = 6, kPanelTop = 6, kPanelWidth = 233, kPanelHeight = 257;
  static constexpr int kCanvasSize = 82, kThumbBox = 75, kPreviewSide = 220;

  frmPicView(Prompter& prompter, PicViewServices& services, std::filesystem::path programFolder);

  // ---- properties: set after Form_Load, pbAllPicsStr read after the close ----
  std::string pbPicPath, pbWorkSpacePath, pbProjectName, pbAllPicsStr;
  bool pbIsOrlistan = false, pbIsCategoryShow = false;

  // ---- state ----
  bool OkPressed = false;
  std::string OrigPicsStr;
  std::vector<std::string> PickedNames;
  AttachmentStore store;

  // ---- what the controls show ----
  std::vector<PicThumb> lvPic;  // the list view with the image list beside it
  int SelectedItem = -1;        // 0-based; -1 none
  struct Preview {
    bool Visible = false;
    RasterImage Picture;  // drawn stretched over the box
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string Tag;
  } imgPreview;
  std::string rtbPicDescription, rtbPicDescriptionTag;
  CategoryTicks lstRepCat{};
  bool CategoriesVisible = false, ApplyToAllVisible = false, EditingEnabled = false;
  bool InspectionButtonsVisible = true;  // frmBtnInspection, else frmBtnOrlistan and the message
  bool ContinueEnabled = true, SelectAll = false;
  struct Progress {
    bool Visible = false;
    int Value = 0, Max = 0;
  } progress;
  int CanvasWidth = kCanvasSize, CanvasHeight = kCanvasSize;
  int ListLeft = kListLeft, ListWidth = kListWidth;
  // The window has asked to close (and its closing has run).
  bool Closed = false;

  // ---- events ----
  // False: FreeImage is missing; the window closes without being shown.
  bool Form_Load();
  void Form_Activate();
  // A click on an item: it alone is selected and shown.
  void lvPic_ItemClick(int index);
  // The selection made with the keyboard or the mouse's modifiers; the clicked item goes to
  // lvPic_ItemClick.
  void SetSelected(const std::vector<int>& indexes);
  void rtbPicDescription_Validate();
  void lstRepCat_Validate();
  void cmdApplyToAll_Click();
  void cmdPicLoad_Click();
  // Files dropped on the list, with the drop effects the source offers (1 copy, 2 move, 4 link).
  void lvPic_OLEDragDrop(const std::vector<std::string>& files, int effects);
  void del_Click();
  void imgPreview_DblClick();
  void chkSelectAll_Click(bool checked);
  void cmdOk_Click();
  void cmdCancel_Click();
  void cmdContinue_Click();
  // Escape, or the close box.
  void CloseBox();

  // ---- procedures ----
  void ShowThumbnails(std::vector<std::string> list, bool copy);
  void ShowOrlistanThumbnails(const std::vector<std::string>& list);
  void SelectedFilesList();
  void FillUpPicStr();
  void DelFilesNotInPicStr();
  void createCheckFilesList();
  bool isChkFile(std::string_view path) const;
  void EnableEditing(bool enabled);

private:
  void close();
  void Form_QueryUnload();
  void addThumb(const std::string& path, RasterImage image, std::string caption);
  void showPicture(int index);
  void centrePreview();

  Prompter& prompter_;
  PicViewServices& services_;
};
