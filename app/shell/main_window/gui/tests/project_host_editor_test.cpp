/*
 * Drives the 3-D editor through the running program, from project files written for the test to
 * the pixels of the editor's canvases. EditorRows fills three tables of a project, and the first
 * test follows those rows into the editor's model, its drawing and a mouse selection. The second
 * test follows which project window the editor belongs to as projects are opened and closed. Its
 * steps build on each other, so their order matters.
 */
#include "project_host_program.h"

#include "canvas_widget.h"
#include "graphics_editor.h"
#include "graphics_editor_view.h"

#include <QAction>
#include <QToolBar>

namespace {

// A lattice of three legs from 0 to 40, a ladder from 5 to 35 and a dish at 30.
void EditorRows(Workbook& book) {
  // Fills the first data row of the named table, growing the sheet only if it has no such row yet.
  // The ASSERT leaves just this lambda, so after a missing table the later rows are still written.
  auto row = [&book](const char* title, std::vector<CellValue> cells) {
    const std::int32_t sheet = FindTblInWBook(book, title);
    ASSERT_GT(sheet, 0) << title;
    book.SetSheet(sheet);
    const std::int32_t r = book.FixedRows() + 1;
    if (book.MaxRow() < r) book.SetMaxRow(r);
    for (size_t c = 0; c < cells.size(); ++c) {
      // Cells count from 1 in the workbook, so cells[0] goes to column 1. A value that is neither
      // a double nor a string leaves its cell untouched, which is why the rows below write 3.0 and
      // std::string("A").
      if (const auto* d = std::get_if<double>(&cells[c])) book.SetNumberRC(r, std::int32_t(c) + 1, *d);
      if (const auto* t = std::get_if<std::string>(&cells[c])) book.SetTextRC(r, std::int32_t(c) + 1, *t);
    }
  };
  row("LATTICE PANEL GEOMETRY", {std::string("A"), 3.0, 1.0, 0.0, 40.0, 4.0, 4.0, 10.0});
  row("LADDER GEOMETRY", {5.0, 35.0, 1.5, 1.0, 2.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  row("MICROWAVE PARABOLIC ANTENNAS", {std::string("STD"), 30.0, 0.0, 4.0, 3.0, 90.0, 0.0});
}

// Looks only at toolbars now visible, so a button on a hidden bar counts as absent and gives null.
QAction* EditorButton(Program& p) {
  for (QToolBar* bar : p.view.findChildren<QToolBar*>())
    for (QAction* a : bar->actions())
      if (a->text() == "3-D Editor" && bar->isVisible()) return a;
  return nullptr;
}

// Counts the pixels that are not pure white, leaving out the outermost one on each side: of a 100
// x 100 image, 98 x 98 are examined.
int Drawn(const QImage& image) {
  int n = 0;
  // Inside the picture's frame.
  for (int y = 1; y + 1 < image.height(); ++y)
    for (int x = 1; x + 1 < image.width(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

TEST(ProjectHostEditor, ToolbarCommandShowsTheActiveProjectsModel) {
  Program p;
  QAction* button = EditorButton(p);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isEnabled());  // no project
  frmPelmora* win = p.Open(p.WriteProject("Mast A", 20, EditorRows));
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(button->isEnabled());
  button->trigger();
  frm3DGraphicsView* editor = p.host.EditorView();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->parentWidget(), &p.view);
  EXPECT_TRUE(editor->isWindow());
  EXPECT_FALSE(editor->isModal());
  EXPECT_EQ(editor->windowTitle(), "Graphics");
  frm3DGraphics& form = *p.host.Editor();
  EXPECT_EQ(form.CurrForm, win);
  EXPECT_EQ(form.model().colMastGeometry.Count(), 4);
  EXPECT_EQ(form.model().colLadders.Count(), 1);
  EXPECT_EQ(form.model().colMicrowave.Count(), 1);
  EXPECT_GT(Drawn(editor->convas(1)->canvas().image()), 100);
  // front() is evaluated only when the expectation fails, so an empty list is never read.
  EXPECT_TRUE(p.Told().empty()) << p.Told().front();

  // "Select single object", then a click on the dish in the plan view: it is drawn red.
  CanvasWidget* plan = editor->convas(2);
  auto reds = [plan] {
    int n = 0;
    const QImage& image = plan->canvas().image();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(255, 0, 0);
    return n;
  };
  // Red may already be in the picture, so the selection is judged by the increase.
  const int before = reds();
  QToolBar* selection = editor->selectionBar();
  QTest::mouseClick(selection->widgetForAction(selection->findChild<QAction*>("selectsingle")), Qt::LeftButton);
  QTest::mouseClick(plan, Qt::LeftButton, {}, plan->pixelPoint(3, 0.4).toPoint());
  ASSERT_EQ(form.SelObjects.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<std::shared_ptr<clsMicrowave>>(form.SelObjects.front()));
  EXPECT_GT(reds(), before + 50);
}

TEST(ProjectHostEditor, TheEditorStaysWithItsProjectWindow) {
  Program p;
  // The second project gets no editor rows, so its mast geometry count of 0 tells its model from
  // the first one's.
  const fs::path first = p.WriteProject("Mast A", 20, EditorRows), second = p.WriteProject("Mast B", 30);
  frmPelmora* a = p.Open(first);
  ASSERT_NE(a, nullptr);
  p.main.ToolbarButtonClick("cMainToolbar", "3ddraw");
  // A QPointer turns null when its widget is destroyed, which lets the test see the window go.
  QPointer<frm3DGraphicsView> shown = p.host.EditorView();
  ASSERT_TRUE(shown);
  // Again for the same project: the same window, raised.
  p.main.ToolbarButtonClick("cMainToolbar", "3ddraw");
  EXPECT_EQ(p.host.EditorView(), shown.data());
  EXPECT_TRUE(p.Told().empty());

  frmPelmora* b = p.Open(second);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(a, b);
  // The answer has to be set beforehand, because the question is put while the command runs.
  p.prompter.answerQuestion(PromptAnswer::No);
  p.main.ToolbarButtonClick("cMainToolbar", "3ddraw");
  ASSERT_EQ(p.Told().size(), 1u);
  EXPECT_NE(p.Told().front().find("\"Mast A\""), std::string::npos);
  EXPECT_EQ(p.host.EditorView(), shown.data());
  EXPECT_EQ(p.host.Editor()->CurrForm, a);

  p.prompter.answerQuestion(PromptAnswer::Yes);
  p.main.ToolbarButtonClick("cMainToolbar", "3ddraw");
  QApplication::processEvents();
  EXPECT_FALSE(shown);  // the old window is gone
  ASSERT_NE(p.host.EditorView(), nullptr);
  EXPECT_EQ(p.host.Editor()->CurrForm, b);
  EXPECT_EQ(p.host.Editor()->model().colMastGeometry.Count(), 0);

  // Closing the other project leaves the editor; closing its own closes it first.
  EXPECT_TRUE(p.host.UnloadProjectWindow(*a));
  ASSERT_NE(p.host.EditorView(), nullptr);
  // The pointer went null with the first window, so it is set anew to watch the second.
  shown = p.host.EditorView();
  p.prompter.answerQuestion(PromptAnswer::No);  // not saved
  EXPECT_TRUE(p.host.UnloadProjectWindow(*b));
  EXPECT_EQ(p.host.EditorView(), nullptr);
  // The form outlives its view: it can still be reached here, but no longer refers to a project
  // window.
  EXPECT_EQ(p.host.Editor()->CurrForm, nullptr);
  QApplication::processEvents();
  EXPECT_FALSE(shown);
}

}  // namespace
