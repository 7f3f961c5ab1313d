// One command at a time. A command may let the window's events run while it works (its progress
// window repaints, a question waits for an answer); what those events would start must not run
// inside it and change the data it holds. What the user asks then is refused; what a timer or
// another program asks runs once the command has ended.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace CommandGate {

// The form whose procedures the commands are.
inline constexpr std::string_view kMainForm = "frmMain";

// True while a command runs (or the progress window is up).
bool Busy();

// Runs the command the user asked for as the one running, unless one runs already: then false, the
// refusal told and nothing done. The open edit is ended first (EndOpenEdit); an entry it refuses
// keeps the command from starting, false too. An error of the command goes to the reporter under
// the procedure's name; none leaves this call.
bool Run(std::string_view procedure, const std::function<void()>& command);

// Before what the user asks for starts (a command, a press on the tab strip, the close of a
// window; a click that takes the keyboard from the cell ends its edit as it takes it): the cell
// being edited ends as Enter ends it, its entry checked and entered. False when the check refuses
// it: its message is told, its editor stays open with the text, and what was asked must not
// start. True with no edit open, or while a command runs (it ended the edit).
bool EndOpenEdit();
// Who ends the open edit: the program's grids.
void SetEditEnder(std::function<bool()> end);

// Runs a handler of a window's events (a grid's, a tree's) as it comes, inside a command or not:
// its error goes to the reporter under the procedure's name and its form's, as a command's does,
// and none leaves this call.
void Trap(std::string_view procedure, const std::function<void()>& handler, std::string_view form = kMainForm);

// Runs the action as a command now when none runs, else once the running one has ended. An action
// already waiting under the same procedure and owner waits once. The program's own work: an edit
// open meanwhile is left open.
void WhenIdle(std::string procedure, std::function<void()> action, const void* owner = nullptr);

// Drops what the owner left waiting: it is going.
void Forget(const void* owner);

// Holds the gate while it lives, as a running command does, without refusing anything itself:
// for work that is no dispatched command but lets events run (the progress window).
class Hold {
public:
  Hold();
  ~Hold();
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
};

// The user's requests: one more at each key, click or wheel turn given while no command runs (a
// command and the questions it asks are one request). What one request changes in a table is
// one step of the table's undo.
std::uint64_t Request();
void CountRequest();

// Tells the user that what was just asked is refused, a command running (the program writes it in
// its status bar): a refused command does, and so does a key or click the running one refuses.
void TellRefused();
void SetRefusalTeller(std::function<void()> tell);

// Where a command's error goes (the program shows its procedure's standard message).
using Reporter = std::function<void(std::string_view form, std::string_view procedure, const std::exception& error)>;
void SetReporter(Reporter reporter);
// Runs the action from the event loop once the event being handled is done (what a write sets
// going and must see written); without a poster it is not run.
void Post(std::function<void()> action);
// Runs the action from the event loop once the request being handled has done its last write: after
// the command, or the handler of a window's event, that is running, never from the events that its
// message boxes or its progress window let run meanwhile. Without a poster it is not run.
void AfterRequest(std::function<void()> action);
// How the waiting actions are started once the gate is free: the program posts them to its event
// loop, so that they run from the loop itself and not from inside what freed the gate. Without
// one they run there and then.
void SetPoster(std::function<void(std::function<void()>)> poster);

}  // namespace CommandGate
