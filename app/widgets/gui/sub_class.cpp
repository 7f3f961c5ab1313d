#include "sub_class.h"

#include <QCoreApplication>

#include <algorithm>

namespace mSubClass {

namespace {

struct SubclassEntry {
  QPointer<QObject> window;
  cSubClass* Owner;
};

// One process-wide table, touched only from the user-interface thread.
std::vector<SubclassEntry>& Table() {
  static std::vector<SubclassEntry> table;
  return table;
}

std::vector<SubclassEntry>::iterator Find(const QObject* window) {
  auto& t = Table();
  // A window that has gone takes its entry with it.
  t.erase(std::remove_if(t.begin(), t.end(), [](const SubclassEntry& e) { return !e.window; }),
          t.end());
  if (!window) return t.end();
  return std::find_if(t.begin(), t.end(), [&](const SubclassEntry& e) { return e.window == window; });
}

}  // namespace

void AttachWindow(cSubClass& owner) {
  QObject* window = owner.hWnd();
  if (!window || Find(window) != Table().end()) return;
  Table().push_back({window, &owner});
  window->installEventFilter(&owner);
}

void DetachWindow(cSubClass& owner) {
  const auto at = Find(owner.hWnd());
  if (at == Table().end()) return;
  if (at->window) at->window->removeEventFilter(at->Owner);
  Table().erase(at);
}

cSubClass* OwnerOf(const QObject* window) {
  const auto at = Find(window);
  return at == Table().end() ? nullptr : at->Owner;
}

}  // namespace mSubClass

cSubClass::~cSubClass() {
  messages_.clear();
  if (window_) mSubClass::DetachWindow(*this);
}

void cSubClass::setHWnd(QObject* hWndValue) {
  if (!hWndValue) return;
  if (window_) mSubClass::DetachWindow(*this);
  window_ = hWndValue;
  mSubClass::AttachWindow(*this);
}

void cSubClass::AttachMessage(QEvent::Type m) {
  if (!message(m)) messages_.push_back(m);
}

void cSubClass::DetachMessage(QEvent::Type m, bool) {
  messages_.erase(std::remove(messages_.begin(), messages_.end(), m), messages_.end());
}

bool cSubClass::message(QEvent::Type m) const {
  return std::find(messages_.begin(), messages_.end(), m) != messages_.end();
}

long cSubClass::callPrevious(QObject* window, QEvent* event) {
  passing_ = true;
  const bool accepted = QCoreApplication::sendEvent(window, event);
  passing_ = false;
  return accepted ? 1 : 0;
}

bool cSubClass::eventFilter(QObject* watched, QEvent* event) {
  // Events reach only the object entered for their window, and only those it listed.
  if (passing_ || mSubClass::OwnerOf(watched) != this || !message(event->type())) return false;
  long nResult = mode_ == 0 ? callPrevious(watched, event) : 0;
  if (handler_) handler_(event->type(), event, nResult);
  if (mode_ == 1) nResult = callPrevious(watched, event);
  lastResult_ = nResult;
  // The window has had the event as the mode says; Qt must not deliver it again.
  return true;
}
