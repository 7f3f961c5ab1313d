// The "Print" dialog on screen, and the modal run that asks the Print command for its range.
#pragma once

#include "modal_result_view.h"
#include "print_to_editor.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <string>

class dlgPrintToTxtEditorView : public ModalResultView {
public:
  // The caller has run the logic's Form_Load.
  dlgPrintToTxtEditorView(dlgPrintToTxtEditor& dlg, QWidget* owner);
  QLineEdit* txtFileName() const { return file_; }
  QPushButton* BrowseButton() const { return browse_; }
  // The range options, by their index 1 to 3.
  QRadioButton* optrange(PrintRange range) const;

private:
  dlgPrintToTxtEditor& dlg_;
  QLineEdit* file_;
  QPushButton* browse_;
  QButtonGroup* range_;
};

namespace frmMainProjects {

// Shows "Print" modally over the owner with "All Tables" chosen: after OK the text editor setting
// becomes the dialog's editor and the range chosen comes back; nothing after Cancel, Esc or the
// close box, the setting unchanged.
std::optional<PrintRange> RunPrintToTxtEditor(QWidget* owner, Prompter& prompter, std::string& TextEditorPath);

}  // namespace frmMainProjects
