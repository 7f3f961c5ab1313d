/*
 * Runs the window that lists a project's attachments, shows a preview and edits the description
 * and report categories. Form_Load resets the state, Form_Activate opens the folder and index and
 * builds the thumbnails, and the closing buttons all end in close(), which decides what list the
 * caller gets back. pbAllPicsStr carries that list: bare names on the way in and out, full paths
 * while the window is open. A second mode, switched by pbIsOrlistan, shows PNG files to be ticked
 * for the report instead of a preview. File, metadata and index work is left to store.
 */
#include "pic_view.h"

#include "attachment_pictures.h"
#include "file_system.h"
#include "graph_files.h"
#include "path_helpers.h"
#include "project_images_index.h"
#include "project_names.h"
#include "vb_rules.h"
#include "workspace_paths.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;
using namespace AttachmentPictures;

// The array length is fixed by kReportCategoryCount: too many names fail to compile, while too few
// would leave blank entries at the end.
const std::array<std::string_view, kReportCategoryCount> frmPicView::kReportCategories = {
    "Overall Tower", "Structural Members", "Connections", "Antennas", "Transmission Lines",
    "Conduit and Lighting", "Ladders", "Painting", "Galvanizing and Anti-Corrosion Treatment", "Foundation",
    "Guys and Guy Hardware", "Grounding", "Site Conditions", "Other"};

namespace {

// The picture fitted into a square box, at least one pixel each way.
Bitmap FitInto(const Bitmap& picture, int box) {
  // The longer side gets the box size. A 300 x 600 picture in a box of 100 becomes 50 wide; one of
  // 5 x 2000 would round to 0 wide, which the next line raises to 1.
  const int width = picture.Width() <= picture.Height() ? VB::CLng(double(picture.Width()) * box / picture.Height()) : box;
  return Rescale(picture, std::max(width, 1), std::max(HeightFor(picture, std::max(width, 1)), 1));
}

}  // namespace

frmPicView::frmPicView(Prompter& prompter, PicViewServices& services, fs::path programFolder)
    : store(prompter, std::move(programFolder)), prompter_(prompter), services_(services) {}

// Clears pbAllPicsStr and pbIsOrlistan, so the caller must set them after this call and before
// Form_Activate. False means the picture library is missing and nothing but OkPressed was reset.
bool frmPicView::Form_Load() {
  OkPressed = false;
  if (!GraphFiles::FreeImageAvailable()) {
    prompter_.tell("The FreeImage.dll is not installed on this computer.\r\n"
                   "Please contact technical support to have the picture library installed.",
                   {}, PromptIcon::None);
    return false;
  }
  pbAllPicsStr.clear();
  pbIsOrlistan = false;
  imgPreview.Visible = false;
  EnableEditing(false);
  return true;
}

void frmPicView::Form_Activate() {
  // Every close hands back the list given in unless Ok was pressed, also a close before the
  // activation got so far.
  OrigPicsStr = pbAllPicsStr;
  try {
    const auto folder = AttachmentStore::AttachmentFolder(pbPicPath, pbWorkSpacePath, pbProjectName);
    // No folder has two causes: missing names, which get their own message, and a path that is
    // refused, which goes through the handler below. Both close the window.
    if (!folder) {
      if (pbPicPath.empty() && (pbWorkSpacePath.empty() || pbProjectName.empty())) {
        prompter_.tell("The workspace directory or project name variables can't be empty", {}, PromptIcon::None);
        close();
        return;
      }
      throw VB::Error(75);  // the folder would lie outside the workspace
    }
    store.PicFolder = *folder;
    std::error_code ec;
    const fs::path dir = platform::ToPath(store.PicFolder);
    // The folder must exist before the index is opened.
    if (!platform::MakePrivateFolders(dir, ec)) throw VB::Error(76);
    store.OpenIndex();
    InspectionButtonsVisible = !pbIsOrlistan;
    if (pbIsOrlistan) {
      ListLeft = kPanelLeft;
      ListWidth = kInnerWidth - ListLeft;
      CanvasWidth = ListWidth / 2 - 10;
      CanvasHeight = kListHeight / 2 - 50;
    }
    CategoriesVisible = pbIsCategoryShow && !pbIsOrlistan;
    // Read even when the picture list is empty, and before the thumbnails, because
    // ShowOrlistanThumbnails asks isChkFile for each tick.
    createCheckFilesList();
    if (VB::Trim(pbAllPicsStr).empty()) return;
    const std::string prefix = store.PicFolder + "/";
    // With the folder /w/p, "a.jpg;b.jpg" becomes "/w/p/a.jpg;/w/p/b.jpg". These full paths become
    // the thumbnail keys, and DelFilesNotInPicStr later looks for the keys in this string.
    pbAllPicsStr = prefix + MRegistry::ReplaceAll(pbAllPicsStr, ";", ";" + prefix);
    const std::vector<std::string> list = store.StripItem(pbAllPicsStr, ";", true, false);
    if (pbIsOrlistan)
      ShowOrlistanThumbnails(list);
    else
      ShowThumbnails(list, false);
  } catch (const std::exception& e) {
    store.ReportError(e, "Form_Activate");
    // A window without its folder would hand back an empty list: it closes instead.
    close();
  }
}

void frmPicView::addThumb(const std::string& path, RasterImage image, std::string caption) {
  // The path is the identity of a thumbnail. A path already listed keeps its first image and
  // ticks, and the new image is dropped.
  if (std::any_of(lvPic.begin(), lvPic.end(), [&](const PicThumb& t) { return t.Key == path; })) return;
  lvPic.push_back({path, std::move(caption), std::move(image), false, false});
}

void frmPicView::ShowThumbnails(std::vector<std::string> list, bool copy) {
  if (copy) {
    // A negative index from the store hides the progress display, and the value and maximum are
    // kept from going below 0.
    store.CopytoLocal(list, [this](int index, int last) {
      progress = {index >= 0, std::max(index, 0), std::max(last, 0)};
    });
    // A file that did not come into the folder is not listed: its thumbnail would hand back a
    // name the folder does not hold, and Cancel would delete the file where it came from.
    std::erase_if(list, [&](const std::string& path) {
      return CommonFunctions::GetFolderPath(path) != store.PicFolder + "/";
    });
  }
  imgPreview.Visible = false;
  for (const std::string& path : list) {
    try {
      // Empty for a file that is not a JPEG, which then gets the icon of its file type.
      Bitmap picture = LoadJpeg(path);
      if (picture) {
        std::string comment = Comment(picture);
        // Brings the index in line with the description held in the picture, since showPicture
        // reads the description from the index.
        store.AddToXML(path, store.convertStrToMataStruct(comment).Description);
      } else {
        picture = FromPixels(services_.FileIcon(path));
        if (!picture) continue;
      }
      const Bitmap thumb = FitInto(picture, kThumbBox);
      if (!thumb) continue;
      RasterImage canvas = WhiteImage(CanvasWidth, CanvasHeight);
      // The thumbnail is centred, so all canvases have one size whatever the shape of the picture.
      Paste(canvas, Pixels(thumb), (CanvasWidth - thumb.Width()) / 2, (CanvasHeight - thumb.Height()) / 2);
      addThumb(path, std::move(canvas), MRegistry::FileNameToPrjName(mWorkspace::GetFileNamePart(path)));
    } catch (const std::exception&) {
      // A file that cannot be drawn is left without a thumbnail.
    }
  }
  EnableEditing(!lvPic.empty());
  if (!lvPic.empty()) lvPic_ItemClick(0);
  imgPreview.Visible = true;
}

void frmPicView::ShowOrlistanThumbnails(const std::vector<std::string>& list) {
  // One handler covers the whole loop, so a failure ends the remaining pictures too, unlike in
  // ShowThumbnails.
  try {
    ContinueEnabled = false;
    progress = {true, 0, std::max(int(list.size()) - 1, 0)};
    const int height = CanvasHeight - 5;
    for (std::size_t i = 0; i < list.size(); ++i) {
      progress.Value = int(i);
      const std::string& path = list[i];
      if (!IsPng(path)) continue;
      const Bitmap picture = Load(path);
      const Bitmap thumb = Rescale(picture, std::max(WidthFor(picture, height), 1), height);
      if (!thumb) continue;
      // Each canvas is as wide as its own picture, so CanvasWidth changes with every thumbnail.
      CanvasWidth = thumb.Width();
      RasterImage canvas = WhiteImage(CanvasWidth, CanvasHeight);
      Paste(canvas, Pixels(thumb), 0, 0);
      const std::size_t before = lvPic.size();
      addThumb(path, std::move(canvas), {});
      // addThumb adds nothing for a duplicate, and back() would then be some other thumbnail.
      if (lvPic.size() > before) lvPic.back().Checked = isChkFile(path);
    }
  } catch (const std::exception& e) {
    store.ReportError(e, "ShowOrlistanThumbnails");
  }
  progress.Visible = false;
  // Set outside the handler, so Continue comes back after a failure as well.
  ContinueEnabled = true;
}

// Uses the preview's current size, so it must follow any change of Width or Height.
void frmPicView::centrePreview() {
  imgPreview.Left = kPanelLeft + (kPanelWidth - imgPreview.Width) / 2;
  imgPreview.Top = kPanelTop + (kPanelHeight - imgPreview.Height) / 2;
}

void frmPicView::showPicture(int index) {
  const std::string& path = lvPic.at(std::size_t(index)).Key;
  Bitmap picture = LoadJpeg(path);
  const bool jpeg = bool(picture);
  if (!jpeg) picture = FromPixels(services_.FileIcon(path));
  if (!picture) throw VB::Error(481);  // invalid picture
  // The longer side fills kPreviewSide and the other follows in proportion: a 400 x 100 picture is
  // shown a quarter as high as it is wide. A square takes the second branch and fills both.
  if (picture.Width() > picture.Height()) {
    imgPreview.Width = kPreviewSide;
    imgPreview.Height = VB::CLng(double(kPreviewSide) * picture.Height() / picture.Width());
  } else {
    imgPreview.Height = kPreviewSide;
    imgPreview.Width = VB::CLng(double(kPreviewSide) * picture.Width() / picture.Height());
  }
  centrePreview();
  imgPreview.Picture = Pixels(Rescale(picture, std::max(imgPreview.Width, 1), std::max(imgPreview.Height, 1)));
  imgPreview.Visible = true;
  rtbPicDescription = store.ReadFromXML(path);
  // Cleared first so that the ticks of the picture shown before do not carry over. Only a JPEG has
  // categories to read back.
  lstRepCat = {};
  if (jpeg) {
    std::string comment = Comment(picture);
    const AttachmentMeta meta = store.convertStrToMataStruct(comment);
    for (std::size_t i = 0; i < lstRepCat.size(); ++i) lstRepCat[i] = meta.Categories[i] != 0;
  }
  // The two tags tell the validate methods and the double click which file the fields belong to.
  rtbPicDescriptionTag = path;
  imgPreview.Tag = path;
}

void frmPicView::lvPic_ItemClick(int index) {
  if (index < 0 || index >= int(lvPic.size())) return;
  for (std::size_t i = 0; i < lvPic.size(); ++i) lvPic[i].Selected = int(i) == index;
  // del_Click works on this item, not on the Selected flags.
  SelectedItem = index;
  if (pbIsOrlistan) return;
  imgPreview.Visible = false;
  try {
    showPicture(index);
  } catch (const std::exception&) {
    // A picture that cannot be shown raises no message; the preview is centred at whatever size it
    // has by then and made visible again.
    centrePreview();
    imgPreview.Visible = true;
  }
  ApplyToAllVisible = false;
}

// Replaces the whole selection and skips indexes out of range. SelectedItem is left alone.
// Applying to all is offered from two selected thumbnails up; an index given twice counts once.
void frmPicView::SetSelected(const std::vector<int>& indexes) {
  for (PicThumb& t : lvPic) t.Selected = false;
  for (int i : indexes)
    if (i >= 0 && i < int(lvPic.size())) lvPic[std::size_t(i)].Selected = true;
  ApplyToAllVisible = !pbIsOrlistan && std::count_if(lvPic.begin(), lvPic.end(), [](const PicThumb& t) { return t.Selected; }) > 1;
}

void frmPicView::rtbPicDescription_Validate() {
  // An empty tag means no picture has been shown yet, so there is no file to write to.
  if (rtbPicDescriptionTag.empty()) return;
  try {
    store.SaveMetaToPicture(rtbPicDescriptionTag, &rtbPicDescription, lstRepCat);
    store.AddToXML(rtbPicDescriptionTag, rtbPicDescription);
  } catch (const std::exception& e) {
    store.ReportError(e, "rtbPicDescription_Validate");
  }
}

void frmPicView::lstRepCat_Validate() {
  try {
    // Categories are read back from the picture's own comment, so there is no index entry to
    // update here.
    store.SaveMetaToPicture(rtbPicDescriptionTag, &rtbPicDescription, lstRepCat);
  } catch (const std::exception& e) {
    store.ReportError(e, "lstRepCat_Validate");
  }
}

void frmPicView::cmdApplyToAll_Click() {
  try {
    // Passes no description, since the text box belongs to one picture and only the ticks are
    // shared. The first failure stops the loop, and pictures already written stay written.
    for (const PicThumb& t : lvPic)
      if (t.Selected) store.SaveMetaToPicture(t.Key, nullptr, lstRepCat);
  } catch (const std::exception& e) {
    store.ReportError(e, "cmdApplyToAll_Click");
  }
}

void frmPicView::cmdPicLoad_Click() {
  try {
    const auto chosen = services_.PickFiles(
        "Add Pictures", "All Files|*.*|Picture Files|*.jpg;*.bmp;*.png;*.ico|PDF Files|*.pdf|Autocad Files|*.dwg;*dxf|");
    if (!chosen || chosen->empty()) return;
    // The picked names are separated by a zero character. The length 1 has to be given, because a
    // view made from the literal alone would end at the zero and be empty.
    ShowThumbnails(store.StripItem(VB::Trim(*chosen), std::string_view("\0", 1), false, true), true);
  } catch (const std::exception& e) {
    store.ReportError(e, "cmdPicLoad_Click");
  }
}

void frmPicView::lvPic_OLEDragDrop(const std::vector<std::string>& files, int effects) {
  // Dropped files are always copied, so a source that offers copying is enough.
  if (!(effects & 1) || files.empty()) return;
  try {
    std::vector<std::string> pictures;
    for (const std::string& file : files)
      if (IsPicture(file)) pictures.push_back(file);
    // Only pictures are taken from a drop, whereas the file dialog accepts other types too.
    if (!pictures.empty()) ShowThumbnails(std::move(pictures), true);
  } catch (const std::exception& e) {
    store.ReportError(e, "lvPic_OLEDragDrop");
  }
}

void frmPicView::del_Click() {
  imgPreview.Visible = false;
  if (lvPic.empty() || SelectedItem < 0 || SelectedItem >= int(lvPic.size())) return;
  try {
    const std::string key = lvPic[std::size_t(SelectedItem)].Key;
    // For /w/p/a.jpg this is /w/p/doc_a.jpg, which is removed together with the picture.
    const std::string companion =
        CommonFunctions::GetFolderPath(key) + "doc_" + CommonFunctions::GetFileNameFromPath(key);
    std::error_code ec;
    bool deleted = false;
    if (fs::exists(platform::ToPath(companion), ec)) {
      deleted = fs::remove(platform::ToPath(companion), ec);
      deleted = fs::remove(platform::ToPath(key), ec) || deleted;
    } else {
      deleted = fs::remove(platform::ToPath(key), ec);
    }
    // The removals report through ec and do not throw on a file error. The index entry goes if
    // either file was removed; the thumbnail goes in any case.
    if (deleted) store.RemoveFromXML(key);
    lvPic.erase(lvPic.begin() + SelectedItem);
    for (PicThumb& t : lvPic) {
      t.Caption = mWorkspace::GetFileNamePart(t.Key);
      t.Selected = false;
    }
    EnableEditing(!lvPic.empty());
    // The first thumbnail becomes current without lvPic_ItemClick, so the preview stays hidden
    // until the next click.
    SelectedItem = lvPic.empty() ? -1 : 0;
    if (!lvPic.empty()) lvPic.front().Selected = true;
  } catch (const std::exception& e) {
    store.ReportError(e, "del_Click");
  }
}

void frmPicView::imgPreview_DblClick() {
  if (!imgPreview.Tag.empty()) services_.OpenDocument(imgPreview.Tag);
}

// Checked decides what goes into the report list; Selected, used for editing, is a separate flag
// and stays as it is.
void frmPicView::chkSelectAll_Click(bool checked) {
  SelectAll = checked;
  for (PicThumb& t : lvPic) t.Checked = checked;
}

void frmPicView::EnableEditing(bool enabled) { EditingEnabled = enabled; }

// Writes bare names joined by semicolons, the form in which Form_Activate expects the list next
// time.
void frmPicView::FillUpPicStr() {
  try {
    std::string list;
    for (std::size_t i = 0; i < lvPic.size(); ++i) list += (i ? ";" : "") + mWorkspace::GetFileNamePart(lvPic[i].Key);
    pbAllPicsStr = list;
  } catch (const std::exception& e) {
    store.ReportError(e, "FillUpPicStr");
  }
}

// Looks for full paths, so it works only while pbAllPicsStr holds the expanded list. Files listed
// at the start are kept and those added since are deleted.
void frmPicView::DelFilesNotInPicStr() {
  try {
    std::error_code ec;
    for (const PicThumb& t : lvPic)
      if (pbAllPicsStr.find(t.Key) == std::string::npos) fs::remove(platform::ToPath(t.Key), ec);
  } catch (const std::exception& e) {
    store.ReportError(e, "DelFilesNotInPicStr");
  }
}

void frmPicView::SelectedFilesList() {
  try {
    // No thumbnails at all removes the list file, while thumbnails without a tick still write a
    // list, an empty one.
    if (lvPic.empty()) {
      std::error_code ec;
      fs::remove(platform::ToPath(store.PicFolder) / kReportFilesList, ec);
      return;
    }
    std::vector<std::string> ticked;
    for (const PicThumb& t : lvPic)
      if (t.Checked) ticked.push_back(t.Key);
    AttachmentStore::WriteReportFilesList(store.PicFolder, ticked);
  } catch (const std::exception& e) {
    store.ReportError(e, "SelectedFilesList");
  }
}

void frmPicView::createCheckFilesList() {
  // Leaves a single blank entry when there is no list file, which isChkFile counts as nothing
  // picked.
  PickedNames = {std::string()};
  if (!General::FileExists(store.PicFolder + "/" + std::string(kReportFilesList))) return;
  PickedNames = AttachmentStore::ReadReportFilesList(store.PicFolder);
}

bool frmPicView::isChkFile(std::string_view path) const {
  if (PickedNames.size() <= 1) return false;
  // Compares the bare file name, exactly and with case, because the list is not matched by folder.
  const std::string name = CommonFunctions::GetFileNameFromPath(path);
  return std::find(PickedNames.begin(), PickedNames.end(), name) != PickedNames.end();
}

void frmPicView::cmdOk_Click() {
  // Both steps must come before close(), which otherwise puts the original list back.
  OkPressed = true;
  FillUpPicStr();
  close();
}

void frmPicView::cmdCancel_Click() {
  OkPressed = false;
  // Must run before close(): that restores the bare names, in which no full path would be found,
  // and every listed file would be deleted.
  DelFilesNotInPicStr();
  close();
}

void frmPicView::cmdContinue_Click() {
  // OkPressed stays false, so the caller gets its original picture list back; the result of this
  // button is the report list file.
  SelectedFilesList();
  close();
}

void frmPicView::CloseBox() {
  OkPressed = false;
  close();
}

void frmPicView::close() {
  // Lets the unload run only once, however many paths ask for the close.
  if (Closed) return;
  Closed = true;
  Form_QueryUnload();
}

void frmPicView::Form_QueryUnload() {
  // OrigPicsStr was taken before the folder was put in front of the names, so the caller never
  // sees the full paths.
  if (!OkPressed) pbAllPicsStr = OrigPicsStr;
  store.CloseIndex();
}
