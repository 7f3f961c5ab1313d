/*
 * Drives frmPicView through its event handlers, with FakeDesktop in place of the real icon,
 * file-opening and file-dialog services. A test puts source files on disk, queues dialog answers,
 * opens the window and calls handlers in the order a user would cause them. It then compares the
 * thumbnail keys, the returned pbAllPicsStr and the files left in the picture folder. Two modes
 * are covered: project attachments, which can be added, described and deleted, and the drawing
 * selection, whose ticks are kept in ReportFilesList.txt. In both, Form_Load comes first, then the
 * pb fields, then Form_Activate, which acts on those fields.
 */
#include "pic_view.h"

#include "attachment_fixture.h"
#include "failing_calls.h"
#include "file_test.h"
#include "vb_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

namespace {

// Records each request so that a test can check what was asked and in which order, and answers
// file dialogs from a queue filled beforehand.
class FakeDesktop : public PicViewServices {
public:
  RasterImage FileIcon(const std::string& path) override {
    iconsAsked.push_back(path);
    // A square icon of 4096 bytes, four per pixel. Being square, it must fill a square preview,
    // which the test with the PDF relies on.
    RasterImage icon{32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 0x40)};
    return icon;
  }
  void OpenDocument(const std::string& path) override { opened.push_back(path); }
  std::optional<std::string> PickFiles(std::string_view title, std::string_view filter) override {
    dialogs.push_back(std::string(title) + " " + std::string(filter));
    // A dialog the test did not plan for stops it with an exception. Returning nullopt here would
    // look like a user's cancel and hide the mistake.
    if (picks.empty()) throw std::logic_error("no files picked for the Add dialog");
    auto pick = picks.front();
    picks.pop_front();
    return pick;
  }
  std::vector<std::string> iconsAsked, opened, dialogs;
  // One entry per expected dialog, used front first; nullopt stands for a cancelled dialog.
  std::deque<std::optional<std::string>> picks;
};

class AttachmentsWindow : public AttachmentFolder {
protected:
  void SetUp() override {
    AttachmentFolder::SetUp();
    workspace = root / "ws";
    // The name must be pbProjectName as set in open() plus "_pic". The folder is not created here,
    // so a test can see the window create it; tests that need files in it beforehand make it
    // themselves.
    folder = workspace / "Site 7_pic";
    fs::create_directories(workspace);
  }
  // The window loaded and given the project's attachments, as the attachments button opens it.
  frmPicView& open(const std::string& list, bool categories = false) {
    // A second call replaces the window and destroys the former one, so a reference returned
    // earlier must not be used after it.
    window = std::make_unique<frmPicView>(prompter, desktop, program);
    EXPECT_TRUE(window->Form_Load());
    window->pbPicPath = "";
    window->pbIsCategoryShow = categories;
    window->pbProjectName = "Site 7";
    window->pbWorkSpacePath = platform::FromPath(workspace);
    window->pbAllPicsStr = list;
    window->pbIsOrlistan = false;
    window->Form_Activate();
    return *window;
  }
  // The Add dialog's answer: the folder, then each name after a NUL.
  void answerAdd(std::initializer_list<const char*> names) {
    std::string answer = platform::FromPath(root / "source");
    // The NUL is built as a one-character string because appending the literal "\0" would add
    // nothing. For a.png and b.bmp the answer is the folder, NUL, a.png, NUL, b.bmp.
    for (const char* n : names) answer += std::string(1, '\0') + n;
    desktop.picks.push_back(answer);
  }
  // Keys are full paths inside the picture folder, in list order; in() builds the same form for
  // comparison.
  std::vector<std::string> keys() const {
    std::vector<std::string> k;
    for (const PicThumb& t : window->lvPic) k.push_back(t.Key);
    return k;
  }
  std::string in(const std::string& name) const { return platform::FromPath(folder / name); }

  fs::path workspace, folder;
  FakeDesktop desktop;
  // Declared last, so it is destroyed before the desktop and the base class's prompter and program
  // that it was constructed with.
  std::unique_ptr<frmPicView> window;
};

// The box around the pixels that are not white.
struct Box {
  // The limits start inside out, so the first dark pixel sets all four. An image without one
  // leaves a negative width and height, which cannot match an expected size.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};
Box Drawn(const RasterImage& image) {
  Box b;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      // Rows follow each other without padding, four bytes per pixel: in an image 82 wide, pixel
      // x=2, y=1 starts at byte (82 + 2) * 4 = 336. Widening y first keeps the product out of int
      // arithmetic.
      const std::uint8_t* p = &image.Bgra[(std::size_t(y) * image.Width + x) * 4];
      // A pixel counts when its blue, green and red are all below 128, so light greys blended in
      // at the edges by scaling do not enlarge the box.
      if (p[0] < 128 && p[1] < 128 && p[2] < 128) {
        b.left = std::min(b.left, x), b.top = std::min(b.top, y);
        b.right = std::max(b.right, x), b.bottom = std::max(b.bottom, y);
      }
    }
  return b;
}

}  // namespace

TEST_F(AttachmentsWindow, OkOnAnEmptyListGivesNothingAndMakesTheFolder) {
  frmPicView& w = open("");
  EXPECT_TRUE(fs::is_directory(folder));
  // The project's pictures are the user's alone, whatever the umask.
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  EXPECT_FALSE(w.EditingEnabled);
  desktop.picks.push_back(std::nullopt);  // the Add dialog cancelled
  w.cmdPicLoad_Click();
  EXPECT_TRUE(w.lvPic.empty());
  w.cmdOk_Click();
  EXPECT_TRUE(w.Closed);
  EXPECT_EQ(w.pbAllPicsStr, "");
}

TEST_F(AttachmentsWindow, AddedPicturesComeBackAsJpegNames) {
  MakePicture(sourceFile("a.png"), 400, 300, FIF_PNG);
  MakePicture(sourceFile("b.bmp"), 100, 100, FIF_BMP);
  frmPicView& w = open("");
  answerAdd({"a.png", "b.bmp"});
  w.cmdPicLoad_Click();
  EXPECT_EQ(desktop.dialogs, std::vector<std::string>{"Add Pictures All Files|*.*|Picture Files|*.jpg;*.bmp;*.png;*.ico|"
                                                     "PDF Files|*.pdf|Autocad Files|*.dwg;*dxf|"});
  // The keys name the converted copies in the project folder, not the picked sources.
  EXPECT_EQ(keys(), (std::vector<std::string>{in("a.jpg"), in("b.jpg")}));
  EXPECT_EQ(w.lvPic[0].Caption, "a");
  EXPECT_TRUE(w.EditingEnabled);
  EXPECT_EQ(w.SelectedItem, 0);
  // The tag holds the key of the picture that the description box currently belongs to; after an
  // Add that is the first picture added.
  EXPECT_EQ(w.rtbPicDescriptionTag, in("a.jpg"));
  w.cmdOk_Click();
  EXPECT_EQ(w.pbAllPicsStr, "a.jpg;b.jpg");
  // The sources are 400 and 100 pixels wide and both are stored 800 wide, so smaller pictures are
  // enlarged as well.
  EXPECT_EQ(FactsOf(folder / "a.jpg").width, 800);
  EXPECT_EQ(FactsOf(folder / "b.jpg").width, 800);
}

TEST_F(AttachmentsWindow, CancelDeletesAddedFilesButNotDeletions) {
  MakePicture(sourceFile("old.png"), 50, 50, FIF_PNG);
  MakePicture(sourceFile("new.png"), 50, 50, FIF_PNG);
  fs::create_directories(folder);
  {
    // The store puts old.jpg in place before the window exists, so the window meets it as an
    // earlier attachment and not as one added in this session.
    AttachmentStore store(prompter, program);
    store.PicFolder = platform::FromPath(folder);
    std::vector<std::string> list = {source("old.png")};
    store.CopytoLocal(list);
  }
  frmPicView& w = open("old.jpg");
  ASSERT_EQ(keys(), std::vector<std::string>{in("old.jpg")});
  w.lvPic_ItemClick(0);
  w.del_Click();
  // The deletion reaches the disk at once, before OK or Cancel is pressed.
  EXPECT_FALSE(fs::exists(folder / "old.jpg"));
  answerAdd({"new.png"});
  w.cmdPicLoad_Click();
  ASSERT_EQ(keys(), std::vector<std::string>{in("new.jpg")});
  w.cmdCancel_Click();
  // Cancel returns the list as it was passed in. It removes new.jpg, added in this session, but
  // does not bring back old.jpg.
  EXPECT_EQ(w.pbAllPicsStr, "old.jpg");
  EXPECT_FALSE(fs::exists(folder / "new.jpg"));
  EXPECT_FALSE(fs::exists(folder / "old.jpg"));
  EXPECT_EQ(desktop.iconsAsked, std::vector<std::string>{});  // both were JPEG files
}

TEST_F(AttachmentsWindow, EscapeKeepsAddedFilesAndReturnsTheOldList) {
  MakePicture(sourceFile("a.png"), 50, 50, FIF_PNG);
  frmPicView& w = open("");
  answerAdd({"a.png"});
  w.cmdPicLoad_Click();
  // Unlike cmdCancel_Click, closing this way leaves the added copy on disk, though both return the
  // list that was passed in.
  w.CloseBox();
  EXPECT_TRUE(w.Closed);
  EXPECT_EQ(w.pbAllPicsStr, "");
  EXPECT_TRUE(fs::exists(folder / "a.jpg"));
}

TEST_F(AttachmentsWindow, AFileThatStayedOutsideIsNeitherListedNorDeleted) {
  // The eight bytes are the PNG signature, so the file announces itself as a PNG but holds no
  // picture data that could be converted.
  WriteBytes(sourceFile("broken.png"), std::string("\x89PNG\r\n\x1a\n", 8) + "truncated");
  frmPicView& w = open("");
  answerAdd({"broken.png"});
  w.cmdPicLoad_Click();
  EXPECT_TRUE(w.lvPic.empty());
  // Cancel deletes what was added. Had the source path been kept as an added picture, the user's
  // own file would be deleted here.
  w.cmdCancel_Click();
  EXPECT_TRUE(fs::exists(sourceFile("broken.png")));
}

TEST_F(AttachmentsWindow, ThumbnailAndPreviewOfAWidePicture) {
  MakePicture(sourceFile("wide.png"), 1000, 500, FIF_PNG, 0x000000);
  frmPicView& w = open("");
  answerAdd({"wide.png"});
  w.cmdPicLoad_Click();
  ASSERT_EQ(w.lvPic.size(), 1u);
  const RasterImage& canvas = w.lvPic[0].Image;
  EXPECT_EQ(std::pair(canvas.Width, canvas.Height), std::pair(82, 82));
  const Box thumb = Drawn(canvas);
  // The longer side is scaled to 75, and the shorter follows at 75 / 2 = 37.5, rounded to 38.
  // Centred on the 82 by 82 canvas, the picture starts at (3, 22).
  EXPECT_EQ(std::pair(thumb.width(), thumb.height()), std::pair(75, 38));
  EXPECT_EQ(std::pair(thumb.left, thumb.top), std::pair((82 - 75) / 2, (82 - 38) / 2));
  EXPECT_TRUE(w.imgPreview.Visible);
  // The same 2:1 shape with its longer side at 220, centred in the preview panel.
  EXPECT_EQ(std::pair(w.imgPreview.Width, w.imgPreview.Height), std::pair(220, 110));
  EXPECT_EQ(w.imgPreview.Left, frmPicView::kPanelLeft + (frmPicView::kPanelWidth - 220) / 2);
  EXPECT_EQ(w.imgPreview.Top, frmPicView::kPanelTop + (frmPicView::kPanelHeight - 110) / 2);
  EXPECT_EQ(std::pair(w.imgPreview.Picture.Width, w.imgPreview.Picture.Height), std::pair(220, 110));
}

TEST_F(AttachmentsWindow, DescriptionsAndTicksAreStoredAndShownAgain) {
  MakePicture(sourceFile("a.png"), 60, 40, FIF_PNG);
  MakePicture(sourceFile("b.png"), 60, 40, FIF_PNG);
  frmPicView& w = open("", true);
  EXPECT_TRUE(w.CategoriesVisible);
  answerAdd({"a.png", "b.png"});
  w.cmdPicLoad_Click();
  w.lvPic_ItemClick(1);
  w.rtbPicDescription = "South face; lower guys";
  w.lstRepCat[2] = true;
  // No control loses focus in a test, so the handler that stores the edit is called directly.
  w.rtbPicDescription_Validate();
  w.SetSelected({0, 1});
  EXPECT_TRUE(w.ApplyToAllVisible);
  // Picture b was given tick 2 above. Swapping it for 13 before applying to both shows that the
  // applied ticks replace the earlier ones and are not merged with them.
  w.lstRepCat[2] = false;
  w.lstRepCat[13] = true;
  w.cmdApplyToAll_Click();
  w.cmdOk_Click();
  ASSERT_EQ(w.pbAllPicsStr, "a.jpg;b.jpg");

  // The new window starts from the names alone, so the descriptions and ticks it shows must have
  // been stored outside the first window.
  frmPicView& again = open("a.jpg;b.jpg", true);
  again.lvPic_ItemClick(1);
  // The picture's own string is the master: its description comes back with the look-alike.
  EXPECT_EQ(again.rtbPicDescription, "South face, lower guys");
  CategoryTicks want{};
  want[13] = true;
  EXPECT_EQ(again.lstRepCat, want);
  again.lvPic_ItemClick(0);
  // Picture a received ticks but no description, and its description box then shows a single
  // space, not an empty string.
  EXPECT_EQ(again.rtbPicDescription, " ");
  EXPECT_EQ(again.lstRepCat, want);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(AttachmentsWindow, OtherFilesShowTheirIconAndKeepNoTicks) {
  WriteBytes(sourceFile("plan.pdf"), "%PDF-1.4");
  frmPicView& w = open("", true);
  answerAdd({"plan.pdf"});
  w.cmdPicLoad_Click();
  ASSERT_EQ(keys(), std::vector<std::string>{in("plan.pdf")});
  EXPECT_EQ(desktop.iconsAsked.front(), in("plan.pdf"));
  // The 32 by 32 icon is enlarged to the full 220 on both sides.
  EXPECT_EQ(std::pair(w.imgPreview.Width, w.imgPreview.Height), std::pair(220, 220));
  w.lstRepCat[0] = true;
  w.lstRepCat_Validate();
  // Ticks are not written into a file that is not a picture: the copy stays byte for byte the
  // same.
  EXPECT_EQ(Bytes(folder / "plan.pdf"), "%PDF-1.4");
  w.imgPreview_DblClick();
  EXPECT_EQ(desktop.opened, std::vector<std::string>{in("plan.pdf")});
}

TEST_F(AttachmentsWindow, DropsOfferingCopyAddPicturesOnly) {
  MakePicture(sourceFile("a.png"), 20, 20, FIF_PNG);
  WriteBytes(sourceFile("n.txt"), "text");
  frmPicView& w = open("");
  // The number is the set of drop effects the source offers: 4 is link and 1 is copy. Without the
  // copy bit nothing is taken.
  w.lvPic_OLEDragDrop({source("a.png"), source("n.txt")}, 4);  // link only
  EXPECT_TRUE(w.lvPic.empty());
  w.lvPic_OLEDragDrop({source("a.png"), source("n.txt")}, 1);
  EXPECT_EQ(keys(), std::vector<std::string>{in("a.jpg")});
  EXPECT_FALSE(fs::exists(folder / "n.txt"));
  EXPECT_TRUE(fs::exists(sourceFile("a.png")));  // copied, never moved
}

TEST_F(AttachmentsWindow, DeletingTakesTheCompanionAndShowsExtensions) {
  fs::create_directories(folder);
  MakePicture(folder / "a.jpg", 10, 10, FIF_JPEG);
  MakePicture(folder / "b.jpg", 10, 10, FIF_JPEG);
  // The companion carries the picture's name behind "doc_" and is not in the list, so it gets no
  // thumbnail of its own.
  WriteBytes(folder / "doc_a.jpg", "companion");
  frmPicView& w = open("a.jpg;b.jpg");
  ASSERT_EQ(w.lvPic.size(), 2u);
  EXPECT_EQ(w.lvPic[1].Caption, "b");
  w.lvPic_ItemClick(0);
  w.del_Click();
  EXPECT_FALSE(fs::exists(folder / "a.jpg"));
  EXPECT_FALSE(fs::exists(folder / "doc_a.jpg"));
  ASSERT_EQ(keys(), std::vector<std::string>{in("b.jpg")});
  // Captions are built without the extension when the window opens, but the list rebuilt after a
  // deletion shows it.
  EXPECT_EQ(w.lvPic[0].Caption, "b.jpg");
  EXPECT_FALSE(w.imgPreview.Visible);
  w.cmdOk_Click();
  EXPECT_EQ(w.pbAllPicsStr, "b.jpg");
}

// In this mode pbPicPath names the folder directly and no project name or workspace is needed, so
// open() is not used.
TEST_F(AttachmentsWindow, DrawingSelectionListsPngFilesTickedFromTheFile) {
  const fs::path drawings = workspace / "Site 7_BRV_picplm";
  fs::create_directories(drawings);
  MakePicture(drawings / "p1.png", 300, 200, FIF_PNG, 0x000000);
  MakePicture(drawings / "p2.png", 300, 200, FIF_PNG);
  MakePicture(drawings / "old.bmp", 30, 20, FIF_BMP);
  WriteBytes(drawings / "ReportFilesList.txt", "p2.png;\r\n");
  auto w = std::make_unique<frmPicView>(prompter, desktop, program);
  ASSERT_TRUE(w->Form_Load());
  // The folder is given with a trailing slash here and without one further down; both forms must
  // work.
  w->pbPicPath = platform::FromPath(drawings) + "/";
  w->pbAllPicsStr = "old.bmp;p1.png;p2.png;ReportFilesList.txt;";
  w->pbIsOrlistan = true;
  w->Form_Activate();
  EXPECT_FALSE(w->InspectionButtonsVisible);
  // Of the four names only the two PNG files become thumbnails. The ticks come from
  // ReportFilesList.txt, which names p2.png alone.
  ASSERT_EQ(w->lvPic.size(), 2u);
  EXPECT_FALSE(w->lvPic[0].Checked);
  EXPECT_TRUE(w->lvPic[1].Checked);
  // On a canvas half the list's height less 50, the drawing 5 pixels lower, keeping its shape.
  const RasterImage& canvas = w->lvPic[0].Image;
  EXPECT_EQ(canvas.Height, frmPicView::kListHeight / 2 - 50);
  EXPECT_EQ(Drawn(canvas).height(), canvas.Height - 5);
  EXPECT_EQ(std::pair(Drawn(canvas).left, Drawn(canvas).top), std::pair(0, 0));
  // The source is 300 by 200, so the width is 1.5 times the drawn height, rounded by CLng, which
  // takes halves to the even number.
  EXPECT_EQ(canvas.Width, VB::CLng((canvas.Height - 5) * 1.5));
  w->lvPic[0].Checked = true;
  w->cmdContinue_Click();
  // Ticked names are written in list order, each followed by a semicolon, with one line end after
  // the last.
  EXPECT_EQ(Bytes(drawings / "ReportFilesList.txt"), "p1.png;p2.png;\r\n");
  EXPECT_EQ(w->pbAllPicsStr, "old.bmp;p1.png;p2.png;ReportFilesList.txt;");

  // Nothing ticked writes an empty line; no drawings delete the file.
  auto none = std::make_unique<frmPicView>(prompter, desktop, program);
  none->Form_Load();
  none->pbPicPath = platform::FromPath(drawings);
  none->pbAllPicsStr = "p1.png;p2.png;";
  none->pbIsOrlistan = true;
  none->Form_Activate();
  // Ticking all and then unticking all also clears the ticks that were loaded from the file.
  none->chkSelectAll_Click(true);
  none->chkSelectAll_Click(false);
  none->cmdContinue_Click();
  EXPECT_EQ(Bytes(drawings / "ReportFilesList.txt"), "\r\n");
  auto empty = std::make_unique<frmPicView>(prompter, desktop, program);
  empty->Form_Load();
  empty->pbPicPath = platform::FromPath(drawings);
  empty->pbIsOrlistan = true;
  empty->Form_Activate();
  empty->cmdContinue_Click();
  EXPECT_FALSE(fs::exists(drawings / "ReportFilesList.txt"));
}

// The list written over an earlier one with each of its file calls failing in turn: the earlier
// list stays byte for byte and the message names the file and the cause.
TEST_F(AttachmentsWindow, EveryFailingFileCallOfTheDrawingSelectionKeepsTheEarlierList) {
  const fs::path drawings = workspace / "Site 7_BRV_picplm";
  fs::create_directories(drawings);
  MakePicture(drawings / "p1.png", 30, 20, FIF_PNG);
  const fs::path list = drawings / "ReportFilesList.txt";
  auto w = std::make_unique<frmPicView>(prompter, desktop, program);
  ASSERT_TRUE(w->Form_Load());
  w->pbPicPath = platform::FromPath(drawings);
  w->pbAllPicsStr = "p1.png;";
  w->pbIsOrlistan = true;
  w->Form_Activate();
  ASSERT_EQ(w->lvPic.size(), 1u);
  w->lvPic[0].Checked = true;
  std::size_t told = 0;
  // The first callback restores the earlier list and notes the prompt count, the second is the
  // save under test, and the third checks the outcome. When f.told is set, the old list must
  // remain with exactly one new message; otherwise the new list must be in place with none.
  platform_test::EveryCallFailing(
      [&] {
        WriteBytes(list, "earlier.png;\r\n");
        told = prompter.prompts().size();
      },
      [&] { w->SelectedFilesList(); },
      [&](const platform_test::FailedCall& f) {
        EXPECT_EQ(Bytes(list), f.told ? "earlier.png;\r\n" : "p1.png;\r\n");
        // ASSERT leaves just this callback, which is enough to keep back() from being called on an
        // empty prompt list.
        ASSERT_EQ(prompter.prompts().size(), told + (f.told ? 1 : 0));
        if (f.told) {
          const std::string& text = prompter.prompts().back().text;
          EXPECT_NE(text.find("The list of the report's pictures " + platform::FromPath(list) + " was not saved: " + f.cause),
                    std::string::npos)
              << text;
        }
        EXPECT_FALSE(fs::exists(list.string() + ".part"));
      });
}

TEST_F(AttachmentsWindow, WithoutWorkspaceOrNameTheWindowClosesKeepingTheList) {
  auto w = std::make_unique<frmPicView>(prompter, desktop, program);
  ASSERT_TRUE(w->Form_Load());
  w->pbProjectName = "Site 7";
  w->pbAllPicsStr = "a.jpg;b.jpg";
  // The workspace path was left unset, so activation gives one message and closes the window with
  // the list as passed in.
  w->Form_Activate();
  EXPECT_TRUE(w->Closed);
  EXPECT_EQ(w->pbAllPicsStr, "a.jpg;b.jpg");
  EXPECT_EQ(prompter.texts(), std::vector<std::string>{"The workspace directory or project name variables can't be empty"});
}
