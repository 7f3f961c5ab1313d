// "3ddraw" of the main and the inspection toolbar: the one 3-D editor window, modeless over the
// main window, showing the model of one project window. Its Apply writes into that window, so the
// two are kept together: the same project raises the editor, another one replaces it only when
// the user agrees, and closing the project window closes its editor first.
#include "project_host.h"

#include "file_test.h"
#include "graphics_editor.h"
#include "graphics_editor_view.h"
#include "pelmora.h"
#include "pelmora_view.h"
#include "shape_list_window.h"

#include <QGuiApplication>
#include <QWindow>

frm3DGraphicsView* ProjectHost::EditorView() const { return editorView_.data(); }

void ProjectHost::addEditorCommand(MainWindowServices& services) {
  services.ProjectCommands["Show3DGraphics"] = [this](frmPelmora& win) {
    if (find(win)) show3DEditor(win);
  };
}

void ProjectHost::show3DEditor(frmPelmora& win) {
  // The project windows' pickers float over their grids: the editor in front hides them.
  ClosePickers();
  if (!editor_)
    editor_ = std::make_unique<frm3DGraphics>(
        prompter_, Wait(),
        frm3DGraphics::Folders{platform::ToPath(main_.UserAppDir), platform::ToPath(main_.ProgramDir), main_.env.UserAntennaDBDir});
  if (editorView_) {
    if (editor_->CurrForm == &win) {
      editorView_->raise();
      editorView_->activateWindow();
      return;
    }
    const std::string shown = editor_->CurrForm ? editor_->CurrForm->prjName : std::string();
    const std::string text = "The 3-D editor shows the project \"" + shown + "\". Close it and open it for \"" +
                             win.prjName + "\"? Changes not applied in the editor are lost.";
    if (prompter_.ask(text, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) return;
    editorView_->close();
    editorView_ = nullptr;
  }
  editor_->CurrForm = &win;
  editor_->CurrFormTables = TableCommands(win);
  editor_->RefreshCurrForm = [this, &win] {
    if (frmPelmoraView* v = View(win)) v->Refresh();
  };
  editorView_ = new frm3DGraphicsView(*editor_, &view_);
  editorView_->setShapeList(NewShapeListWindow(main_.UserAppDir, main_.Shapes, editorView_));
  editorView_->open();
  // A picker that a late activation of the main window brought up meanwhile goes when the editor
  // comes to the front with the keyboard, as at any later time it does.
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, editorView_, [this](QWindow* now) {
    if (editorView_ && now && now == editorView_->windowHandle()) ClosePickers();
  });
  // In front with the keyboard, as when it is raised again: its keys reach it at once.
  editorView_->activateWindow();
}

void ProjectHost::close3DEditor(const frmPelmora& win) {
  if (!editorView_ || !editor_ || editor_->CurrForm != &win) return;
  editorView_->close();
  editorView_ = nullptr;
  editor_->CurrForm = nullptr;
  editor_->CurrFormTables = nullptr;
  editor_->RefreshCurrForm = nullptr;
}
