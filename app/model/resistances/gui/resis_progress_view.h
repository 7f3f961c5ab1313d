// The messages window of a resistance run on screen: shows a dlgResisProgress and forwards its
// buttons to it. Modeless; closing it (OK or the close box) unloads the logic.
#pragma once

#include <QDialog>

class Clipboard;
class Prompter;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class dlgResisProgress;

class dlgResisProgressView : public QDialog {
public:
  dlgResisProgressView(dlgResisProgress& dlg, Clipboard& clipboard, Prompter& prompter, QWidget* owner);
  ~dlgResisProgressView() override;

  // Shows the logic's state now: the run does not yield to the event loop.
  void Refresh();

  QTreeWidget* list() const { return list_; }
  QPushButton* copyButton() const { return copy_; }
  QPushButton* okButton() const { return ok_; }
  QLabel* completeLabel() const { return complete_; }
  QProgressBar* progress() const { return progress_; }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  dlgResisProgress& dlg_;
  QProgressBar* progress_;
  QTreeWidget* list_;
  QLabel* complete_;
  QPushButton* copy_;
  QPushButton* ok_;
};
