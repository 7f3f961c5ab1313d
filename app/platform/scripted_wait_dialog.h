// A dlgWait for tests: keeps every state that a caller asked to be shown, and how often the
// dialog was opened and closed.
#pragma once

#include "wait_dialog.h"

#include <vector>

class ScriptedWaitDialog : public dlgWait {
public:
  const std::vector<State>& repaints() const { return repaints_; }
  int openings() const { return openings_; }
  int closings() const { return closings_; }

protected:
  void opened() override { ++openings_; }
  void closed() override { ++closings_; }
  void repaint(const State& s) override { repaints_.push_back(s); }

private:
  std::vector<State> repaints_;
  int openings_ = 0;
  int closings_ = 0;
};
