// Keeps a window's widgets in step with the control states its logic class holds. Each binding
// shows its state; a user's change goes into the state, the handler runs, and then every widget
// shows its state again, since one handler changes many controls. Changes made by code never
// come back as user events.
#pragma once

#include <QObject>

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "control_states.h"
#include "tower_orientation.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTextEdit;
class QWidget;

class ControlBindings : public QObject {
public:
  // focused: the logic's focus, a control state that a handler hands the focus to.
  ControlBindings(QWidget* window, const void*& focused);

  // A user's edit writes Text and runs changed.
  void bind(QLineEdit* box, DialogTextBox& state, std::function<void()> changed = {});
  void bind(QLineEdit* box, ControlState& state, std::function<void()> changed = {});
  void bind(QTextEdit* box, DialogTextBox& state, std::function<void()> changed = {});
  // A user's choice selects the item (which runs the list's Click), then clicked.
  void bind(QComboBox* list, DropDownList& state, std::function<void()> clicked = {});
  // A user's click sets the value (which runs the box's Click), then clicked.
  void bind(QCheckBox* box, CheckBoxState& state, std::function<void()> clicked = {});
  // A user's click runs clicked, which selects the option in the state.
  void bind(QRadioButton* option, OptionState& state, std::function<void()> clicked);
  // Labels, frames and buttons: shown, enabled and, for labels and buttons, their text.
  void bind(QWidget* widget, const ControlState& state, bool withText = false);
  // Visibility alone, of a widget the logic shows and hides by a flag.
  void bindVisible(QWidget* widget, const bool& visible);
  // Any other showing of a state; the widget takes the focus the logic hands to the state.
  void bindCustom(QWidget* widget, const void* state, std::function<void()> show) {
    add(widget, state, std::move(show));
  }

  // Key presses go through the filter first; true from it refuses the key with a beep, and a key
  // it changed is typed in its place.
  void filterKeys(QLineEdit* box, DialogTextBox* selection, std::function<bool(std::int16_t&)> filter);
  // The box lost the focus to another control of the window.
  void onLostFocus(QWidget* widget, std::function<void()> handler);

  // Runs a handler of the logic, then shows every state. An error it lets out goes to onError
  // with the name of the event.
  void run(const std::function<void()>& handler, const char* event = "Click");
  std::function<void(const std::exception& error, const char* event)> onError;
  void refresh();
  // Runs after every refresh: the window's own follow-up (its tab, its closing).
  std::function<void()> afterRefresh;

  QWidget* widgetOf(const void* state) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Binding {
    QWidget* widget;
    const void* state;
    std::function<void()> show;
  };
  struct KeyFilter {
    QLineEdit* box;
    DialogTextBox* selection;
    std::function<bool(std::int16_t&)> filter;
  };
  struct FocusHandler {
    QWidget* widget;
    std::function<void()> handler;
  };
  void add(QWidget* widget, const void* state, std::function<void()> show);
  void showColour(QWidget* widget, ColourValue colour) const;
  bool keyPress(const KeyFilter& filter, QEvent* event);

  QWidget* window_;
  const void*& focused_;
  void focus(const void* state);
  int depth_ = 0;
  bool inFocusOut_ = false;
  std::vector<Binding> bindings_;
  std::vector<KeyFilter> keyFilters_;
  std::vector<FocusHandler> focusHandlers_;
  std::vector<std::pair<QLineEdit*, const DialogTextBox*>> selections_;
};
