/*
 * Lets the user pick a text editor and a print range, in a window built over a logic object that
 * the caller has already loaded. The constructor copies the logic's fields into the widgets once;
 * after that, edits are written straight back, so the logic holds the current answer at any
 * moment. The function at the end owns both objects for one modal run and turns their final state
 * into the caller's result.
 */
#include "print_to_editor_view.h"

#include "qt_text.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

dlgPrintToTxtEditorView::dlgPrintToTxtEditorView(dlgPrintToTxtEditor& dlg, QWidget* owner)
    : ModalResultView(dlg, HandlersOf(dlg), owner),
      dlg_(dlg) {
  setWindowTitle(ToQString(dlg.Caption));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(ToQString(dlg.lblEditor), this));
  auto* editor = new QHBoxLayout;
  file_ = new QLineEdit(ToQString(dlg.txtFileName), this);
  file_->setMinimumWidth(300);
  if (dlg.txtFileNameSelected) file_->selectAll();
  browse_ = new QPushButton("Browse...", this);
  editor->addWidget(file_, 1);
  editor->addWidget(browse_);
  layout->addLayout(editor);

  auto* frame = new QGroupBox("Range", this);
  auto* options = new QVBoxLayout(frame);
  range_ = new QButtonGroup(this);
  struct Option {
    const char* caption;
    PrintRange range;
  };
  for (const Option o : {Option{"All Tables", PrintRange::AllTables}, Option{"Selected Tables", PrintRange::SelectedTables},
                         Option{"Current Table", PrintRange::CurrentTable}}) {
    auto* button = new QRadioButton(o.caption, frame);
    // The button's id is the enumerator's value, so the toggle handler and optrange() get from one
    // to the other with a plain cast.
    range_->addButton(button, static_cast<int>(o.range));
    options->addWidget(button);
  }
  range_->button(static_cast<int>(dlg.optrange))->setChecked(true);
  layout->addWidget(frame);

  layout->addLayout(okCancelRow());

  // textEdited comes from typing only: the setText() after Browse does not send it, so that text
  // is not written back a second time.
  connect(file_, &QLineEdit::textEdited, this, [this](const QString& text) { dlg_.txtFileName = FromQString(text); });
  connect(range_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    // A change of range toggles two buttons, the old one off and the new one on; only the second
    // is stored.
    if (on) dlg_.optrange = static_cast<PrintRange>(id);
  });
  connect(browse_, &QPushButton::clicked, this, [this] {
    dlg_.cmdBrowse_Click();
    file_->setText(ToQString(dlg_.txtFileName));
  });
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QRadioButton* dlgPrintToTxtEditorView::optrange(PrintRange range) const {
  return static_cast<QRadioButton*>(range_->button(static_cast<int>(range)));
}

namespace frmMainProjects {

std::optional<PrintRange> RunPrintToTxtEditor(QWidget* owner, Prompter& prompter, std::string& TextEditorPath) {
  dlgPrintToTxtEditor dlg(prompter);
  dlg.Form_Load(TextEditorPath);
  dlg.optrange = PrintRange::AllTables;
  dlgPrintToTxtEditorView view(dlg, owner);
  view.exec();
  // Runs however the dialog ended; an empty result leaves the caller's path as it was.
  if (const auto editor = dlg.Form_Unload()) TextEditorPath = *editor;
  if (!dlg.Confirmed()) return std::nullopt;
  return dlg.optrange;
}

}  // namespace frmMainProjects
