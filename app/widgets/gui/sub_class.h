// cSubClass: lets an object watch chosen events of one window, after the window's own handling
// (mode 0), before it (mode 1) or instead of it (any other mode), raising WndProc for each. The
// process-wide table (mSubClass) gives a window at most one watcher: a second object set to a
// window already watched gets no entry, and releasing either ends the watching of that window.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <vector>

class cSubClass : public QObject {
public:
  // The watched event, and the result that the window's caller gets back (the window's own
  // handling gives 1 when it accepted the event, 0 otherwise).
  using Handler = std::function<void(QEvent::Type message, QEvent* event, long& nResult)>;

  explicit cSubClass(Handler handler) : handler_(std::move(handler)) {}
  ~cSubClass() override;

  int32_t MessageProcessing() const { return mode_; }
  void setMessageProcessing(int32_t nValue) { mode_ = nValue; }
  QObject* hWnd() const { return window_.data(); }
  // Watches that window (null is ignored); a window watched before is let go first.
  void setHWnd(QObject* hWndValue);

  void AttachMessage(QEvent::Type message);
  // bHook has no effect.
  void DetachMessage(QEvent::Type message, bool bHook = false);
  bool message(QEvent::Type message) const;

  // The last result returned for a watched event.
  long lastResult() const { return lastResult_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The window's own handling of the event; 1 when it accepted it.
  long callPrevious(QObject* window, QEvent* event);

  Handler handler_;
  QPointer<QObject> window_;
  int32_t mode_ = 0;
  std::vector<QEvent::Type> messages_;
  bool passing_ = false;
  long lastResult_ = 0;
};

namespace mSubClass {

// Enters the owner's window in the table, once per window.
void AttachWindow(cSubClass& owner);
// Removes the entry of the owner's window, whichever object it belongs to.
void DetachWindow(cSubClass& owner);
// The object that receives the window's events; null when none.
cSubClass* OwnerOf(const QObject* window);

}  // namespace mSubClass
