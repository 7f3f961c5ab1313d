// The one progress window of the program ("Progress Status"). Long operations open it with a
// message, may drive its bar and close it when done. It is a passive display: the caller changes
// it and asks for a repaint; nothing updates on its own. The program wires a Qt window
// (dlgWaitView); tests use ScriptedWaitDialog, which records what was shown. While it is up, the
// work it shows runs as a command: it lets events run to paint, and nothing may start in them.
#pragma once

#include "command_gate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class dlgWait {
public:
  // What the window shows; an opening on a closed dialog starts from these design values.
  struct State {
    std::string message = "Please wait...";
    bool secondRowVisible = false;
    std::string secondRow = "This process can take a few minutes ....";
    bool barVisible = true;
    std::int32_t min = 0;
    std::int32_t max = 1000;
    std::int32_t value = 0;
  };

  dlgWait() = default;
  // A copy open holds the gate on its own.
  dlgWait(const dlgWait& other);
  dlgWait& operator=(const dlgWait& other);
  virtual ~dlgWait() = default;

  // Shows the dialog. A second opening keeps the one window and its current state.
  void show();
  // Closes it; the next opening starts from the design values again.
  void unload();
  bool isOpen() const { return open_; }

  void setMessage(std::string_view text) { state_.message = std::string(text); }
  void setSecondRowVisible(bool visible) { state_.secondRowVisible = visible; }
  // The second row's text, for callers that tell their stage there.
  void setSecondRow(std::string_view text) { state_.secondRow = std::string(text); }
  void setBarVisible(bool visible) { state_.barVisible = visible; }
  void setMin(std::int32_t v) { state_.min = v; }
  void setMax(std::int32_t v) { state_.max = v; }
  // The bar's value as the caller sets it; the window clamps what it draws to min..max.
  void setValue(std::int32_t v) { state_.value = v; }
  // Sets min and max and puts the value at min: the start of a stage.
  void setRange(std::int32_t lo, std::int32_t hi);
  // Raises the value by a step, as loops do per row.
  void step(std::int32_t by) { state_.value += by; }

  const State& state() const { return state_; }
  const std::string& message() const { return state_.message; }
  std::int32_t min() const { return state_.min; }
  std::int32_t max() const { return state_.max; }
  std::int32_t value() const { return state_.value; }

  // Brings the window to the screen as it stands now (behind other dialogs, above the main
  // window, focused, pending paints done). Does nothing while the dialog is closed.
  void refresh();

protected:
  // The window's side of the operations above.
  virtual void opened() {}
  virtual void closed() {}
  virtual void repaint(const State&) {}

private:
  State state_;
  bool open_ = false;
  std::unique_ptr<CommandGate::Hold> hold_;
};
