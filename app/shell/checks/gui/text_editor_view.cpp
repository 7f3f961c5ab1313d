/*
 * Shows a modal box for choosing an editor program and keeps its line edit and the editor_ object
 * in step. Typed text is copied into editor_.txtFileName; browsing runs the logic first and then
 * copies its text back into the box. OK and Cancel reach the logic through the overridden accept
 * and reject, and RunEditorDialog calls Form_Unload once the dialog has ended, whichever way it
 * ended.
 */
#include "text_editor_view.h"

#include "qt_text.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlgEditorView::dlgEditorView(std::string& TextEditorPath, Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      editor_(TextEditorPath, prompter) {
  setWindowTitle("Editor");
  setModal(true);
  auto* grid = new QGridLayout(this);
  txtFileName_ = new QLineEdit(ToQString(editor_.txtFileName), this);
  txtFileName_->setObjectName("txtFileName");
  txtFileName_->selectAll();
  auto* browse = new QPushButton("Browse...", this);
  auto* ok = new QPushButton("OK", this);
  auto* cancel = new QPushButton("Cancel", this);
  ok->setDefault(true);
  grid->addWidget(new QLabel("Choose the editor:", this), 0, 0, 1, 3);
  grid->addWidget(txtFileName_, 1, 0, 1, 2);
  grid->addWidget(browse, 1, 2);
  grid->addWidget(ok, 2, 1);
  grid->addWidget(cancel, 2, 2);

  // textEdited reports only the user's own edits, so the setText after browsing does not come back
  // through this handler.
  connect(txtFileName_, &QLineEdit::textEdited, this,
          [this](const QString& text) { editor_.txtFileName = FromQString(text); });
  connect(browse, &QPushButton::clicked, this, [this] {
    editor_.cmdBrowse_Click();
    txtFileName_->setText(ToQString(editor_.txtFileName));
  });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void dlgEditorView::accept() {
  editor_.cmdOK_Click();
  QDialog::accept();
}

void dlgEditorView::reject() {
  editor_.cmdCancel_Click();
  QDialog::reject();
}

void RunEditorDialog(QWidget* owner, std::string& TextEditorPath, Prompter& prompter) {
  dlgEditorView dialog(TextEditorPath, prompter, owner);
  dialog.exec();
  dialog.logic().Form_Unload();
}
