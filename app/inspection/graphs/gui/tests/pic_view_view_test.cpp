// The attachments window on screen, driven by clicks and keys: a picture added with the Add
// button, described in the box and ticked under a category, Ok; Escape hands back the old list;
// the Delete key removes the picture under the cursor.
#include "pic_view_view.h"

#include "attachment_fixture.h"
#include "file_test.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

// Replaces the desktop services: icons are empty, opening a document does nothing, and the file
// picker answers with pick, which holds no value until a test sets it.
class NoDesktop : public PicViewServices {
public:
  RasterImage FileIcon(const std::string&) override { return {}; }
  void OpenDocument(const std::string&) override {}
  std::optional<std::string> PickFiles(std::string_view, std::string_view) override { return pick; }
  std::optional<std::string> pick;
};

class AttachmentsView : public AttachmentFolder {
protected:
  void SetUp() override {
    AttachmentFolder::SetUp();
    fs::create_directories(root / "ws");
    MakePicture(sourceFile("mast.png"), 200, 100, FIF_PNG, 0x2040A0);
    window.Form_Load();
    window.pbWorkSpacePath = platform::FromPath(root / "ws");
    window.pbProjectName = "Site";
    window.pbIsCategoryShow = true;
  }
  // The list must be set before the view is built and shown. The second wait runs the event loop
  // until the window has picked names or closed, so that a test does not click too early.
  void showWith(const std::string& list) {
    window.pbAllPicsStr = list;
    view = std::make_unique<frmPicViewView>(window);
    view->show();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.PickedNames.empty() || window.Closed; }));
  }
  QPushButton* button(const char* name) { return view->findChild<QPushButton*>(name); }
  QListWidget* list(const char* name) { return view->findChild<QListWidget*>(name); }

  // Members are destroyed in reverse order: the view goes before the window it refers to, and the
  // window before its desktop.
  NoDesktop desktop;
  frmPicView window{prompter, desktop, program};
  std::unique_ptr<frmPicViewView> view;
};

}  // namespace

TEST_F(AttachmentsView, APictureAddedDescribedAndTickedComesBackWithOk) {
  showWith("");
  EXPECT_EQ(view->windowTitle(), "Project Attachments");
  desktop.pick = platform::FromPath(root / "source" / "mast.png");  // picked in the program's text
  QTest::mouseClick(button("cmdPicLoad"), Qt::LeftButton);
  QListWidget* thumbs = list("lvPic");
  ASSERT_EQ(thumbs->count(), 1);
  // The new thumbnail shows the name without its extension, although the list handed back further
  // down says mast.jpg.
  EXPECT_EQ(thumbs->item(0)->text(), "mast");
  auto* description = view->findChild<QTextEdit*>("rtbPicDescription");
  description->setFocus();
  QTest::keyClick(description, Qt::Key_A, Qt::ControlModifier);  // the blank description it shows
  // The semicolon is typed on purpose: it separates the fields of the stored comment, so the text
  // is expected back as "Top, guys".
  QTest::keyClicks(description, "Top; guys");
  QListWidget* categories = list("lstRepCat");
  ASSERT_TRUE(categories->isVisible());
  categories->setFocus();  // the description is validated as it loses the focus
  const QRect tick = categories->visualItemRect(categories->item(3));
  // Item rectangles are in viewport coordinates, so the click goes to the viewport. Ten pixels
  // from the left edge lands on the check box rather than on the text.
  QTest::mouseClick(categories->viewport(), Qt::LeftButton, {}, QPoint(tick.left() + 10, tick.center().y()));
  ASSERT_EQ(categories->item(3)->checkState(), Qt::Checked);
  QTest::mouseClick(button("cmdOk"), Qt::LeftButton);  // the category list loses the focus first
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(window.pbAllPicsStr, "mast.jpg");
  const std::string comment = FactsOf(root / "ws" / "Site_pic" / "mast.jpg").comment;
  // The fields are the source path, the description and the category values. Item 3 was ticked, so
  // the fourth value is -1 and the three before it are 0.
  EXPECT_EQ(comment,
            platform::FromPath(root / "source" / "mast.png") + ";Top, guys;0\\0\\0\\-1\\" + DescriptionValues(11));
}

TEST_F(AttachmentsView, EscapeHandsBackTheOldListAndDeleteRemovesAFile) {
  fs::create_directories(root / "ws" / "Site_pic");
  MakePicture(root / "ws" / "Site_pic" / "a.jpg", 30, 30, FIF_JPEG);
  MakePicture(root / "ws" / "Site_pic" / "b.jpg", 30, 30, FIF_JPEG);
  showWith("a.jpg;b.jpg");
  QListWidget* thumbs = list("lvPic");
  ASSERT_EQ(thumbs->count(), 2);
  // The click makes b.jpg current, which is the picture Delete then acts on.
  QTest::mouseClick(thumbs->viewport(), Qt::LeftButton, {}, thumbs->visualItemRect(thumbs->item(1)).center());
  QTest::keyClick(thumbs, Qt::Key_Delete);
  // The file is gone at once, before the window is closed.
  EXPECT_FALSE(fs::exists(root / "ws" / "Site_pic" / "b.jpg"));
  ASSERT_EQ(thumbs->count(), 1);
  EXPECT_EQ(thumbs->item(0)->text(), "a.jpg");
  QTest::keyClick(view.get(), Qt::Key_Escape);
  EXPECT_FALSE(view->isVisible());
  // Escape gives back the list as it was passed in, including the name of the deleted picture.
  EXPECT_EQ(window.pbAllPicsStr, "a.jpg;b.jpg");
}
