// The plan-view elevation dialog and the tower wizard on screen; each shows its logic's state and
// hands the buttons to it.
#pragma once

#include "plan_view_elevations.h"
#include "tower_wizard.h"

#include <QDialog>
#include <QTimer>

#include <array>

class QFrame;
class QLineEdit;
class QProgressBar;
class QPushButton;

class dlgPlanViewElevView : public QDialog {
public:
  // A dialog of its owner, the editor's window: over the editor, behind whatever is in front of it.
  explicit dlgPlanViewElevView(QWidget* owner);

  dlgPlanViewElev& logic() { return logic_; }
  QLineEdit* bottom() const { return bottom_; }
  QLineEdit* top() const { return top_; }

private:
  void hideWith(bool confirmed);

  dlgPlanViewElev logic_;
  QLineEdit *bottom_ = nullptr, *top_ = nullptr;
};

class dlgTowerWizardView : public QDialog {
public:
  dlgTowerWizardView(Prompter& prompter, QWidget* owner);

  dlgTowerWizard& logic() { return logic_; }
  QPushButton* button(const char* name) const;
  QProgressBar* bar() const { return bar_; }
  QFrame* step(int16_t index) const { return steps_.at(size_t(index)); }
  // The step timer's pass.
  void tick();

private:
  void showState();

  dlgTowerWizard logic_;
  QWidget* page_ = nullptr;
  std::array<QFrame*, 6> steps_{};
  QProgressBar* bar_ = nullptr;
  QPushButton *back_ = nullptr, *next_ = nullptr;
  QTimer timer_;
};
