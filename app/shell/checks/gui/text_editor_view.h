// dlgEditor on screen: "Editor", the program box with "Browse...", "OK" and "Cancel". The view
// forwards the buttons to dlgEditor; Esc and the close box are Cancel.
#pragma once

#include "text_editor_choice.h"

#include <QDialog>

class QLineEdit;

class dlgEditorView : public QDialog {
public:
  dlgEditorView(std::string& TextEditorPath, Prompter& prompter, QWidget* parent = nullptr);
  dlgEditor& logic() { return editor_; }
  QLineEdit* txtFileName() const { return txtFileName_; }

  void accept() override;
  void reject() override;

private:
  dlgEditor editor_;
  QLineEdit* txtFileName_ = nullptr;
};

// The Tools menu's "Text Editor...": the dialog modal over the owner; the setting changes only
// after OK.
void RunEditorDialog(QWidget* owner, std::string& TextEditorPath, Prompter& prompter);
