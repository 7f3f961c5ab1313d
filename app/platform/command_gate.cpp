#include "command_gate.h"

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

namespace CommandGate {

namespace {

struct Waiting {
  std::string procedure;
  const void* owner;
  std::function<void()> action;
};

// The window's thread is the only one that dispatches commands.
struct State {
  int depth = 0;
  std::uint64_t requests = 0;
  std::deque<Waiting> waiting;
  bool drainPosted = false;
  Reporter reporter;
  std::function<void()> tellRefused;
  std::function<void(std::function<void()>)> poster;
  std::function<bool()> endEdit;
  // Handlers running (Trap), and what waits for the request's end (AfterRequest).
  int handling = 0;
  std::vector<std::function<void()>> afterRequest;
  bool afterPosted = false;
};

State& state() {
  static State s;
  return s;
}

void report(std::string_view form, std::string_view procedure, const std::exception& e) {
  if (state().reporter) state().reporter(form, procedure, e);
}

void drain();
void postAfterRequest();

// From the event loop: what waits for the request's end runs, unless the request is still at work
// (a box or a progress window of its own let the loop run); its end posts this again.
void runAfterRequest() {
  State& s = state();
  s.afterPosted = false;
  if (s.depth > 0 || s.handling > 0) return;
  for (const std::function<void()>& action : std::exchange(s.afterRequest, {})) Trap("AfterRequest", action);
}

void postAfterRequest() {
  State& s = state();
  if (s.afterRequest.empty() || s.afterPosted || !s.poster) return;
  s.afterPosted = true;
  s.poster(runAfterRequest);
}

// Runs the command as the one running, unless one runs already.
bool start(std::string_view procedure, const std::function<void()>& command) {
  if (Busy()) {
    TellRefused();
    return false;
  }
  Hold running;
  Trap(procedure, command);
  return true;
}

// The gate has just come free: what waits is started.
void freed() {
  State& s = state();
  if (s.depth == 0) postAfterRequest();
  if (s.depth != 0 || s.waiting.empty() || s.drainPosted) return;
  s.drainPosted = true;
  if (s.poster) s.poster(drain);
  else drain();
}

void drain() {
  State& s = state();
  // One at a time: an action may start a command of its own that holds the gate again, and then
  // the rest wait for that one. The actions' own ends start no second drain: this one goes on.
  while (s.depth == 0 && !s.waiting.empty()) {
    Waiting next = std::move(s.waiting.front());
    s.waiting.pop_front();
    start(next.procedure, next.action);
  }
  s.drainPosted = false;
}

}  // namespace

bool Busy() { return state().depth > 0; }

std::uint64_t Request() { return state().requests; }

void CountRequest() {
  if (!Busy()) ++state().requests;
}

void Trap(std::string_view procedure, const std::function<void()>& handler, std::string_view form) {
  State& s = state();
  struct Handling {
    State& s;
    explicit Handling(State& state) : s(state) { ++s.handling; }
    ~Handling() {
      if (--s.handling == 0 && s.depth == 0) postAfterRequest();
    }
  } handling(s);
  try {
    handler();
  } catch (const std::exception& e) {
    report(form, procedure, e);
  } catch (...) {
    report(form, procedure, std::runtime_error("Unknown error"));
  }
}

bool Run(std::string_view procedure, const std::function<void()>& command) {
  if (!Busy() && !EndOpenEdit()) return false;
  return start(procedure, command);
}

bool EndOpenEdit() {
  State& s = state();
  if (Busy() || !s.endEdit) return true;
  bool ended = false;
  Trap("EndOpenEdit", [&] { ended = s.endEdit(); });
  // The entry is the user's own step, as Enter would have made it: what the command then changes
  // is another.
  if (ended) ++s.requests;
  return ended;
}

void SetEditEnder(std::function<bool()> end) { state().endEdit = std::move(end); }

void WhenIdle(std::string procedure, std::function<void()> action, const void* owner) {
  State& s = state();
  if (!Busy()) {
    start(procedure, action);
    return;
  }
  for (const Waiting& w : s.waiting)
    if (w.owner == owner && w.procedure == procedure) return;
  s.waiting.push_back({std::move(procedure), owner, std::move(action)});
}

void Forget(const void* owner) {
  auto& waiting = state().waiting;
  std::erase_if(waiting, [owner](const Waiting& w) { return w.owner == owner; });
}

Hold::Hold() { ++state().depth; }

Hold::~Hold() {
  --state().depth;
  freed();
}

void TellRefused() {
  if (state().tellRefused) state().tellRefused();
}

void SetRefusalTeller(std::function<void()> tell) { state().tellRefused = std::move(tell); }

void SetReporter(Reporter reporter) { state().reporter = std::move(reporter); }

void SetPoster(std::function<void(std::function<void()>)> poster) {
  State& s = state();
  s.poster = std::move(poster);
  // What the old poster held is gone with it.
  s.afterPosted = false;
  if (!s.poster) s.afterRequest.clear();
}

void AfterRequest(std::function<void()> action) {
  if (!state().poster) return;
  state().afterRequest.push_back(std::move(action));
  postAfterRequest();
}

void Post(std::function<void()> action) {
  if (state().poster) state().poster(std::move(action));
}

}  // namespace CommandGate
