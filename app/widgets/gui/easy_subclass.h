// CEasySubclass_v1: watches chosen events of one object it does not own. Events on the before
// list reach the sink before the object (the sink may consume them with a result of its own),
// events on the after list reach it once the object has handled them; others pass untouched.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <initializer_list>
#include <vector>

class ISubclassingSink {
public:
  virtual ~ISubclassingSink() = default;
  virtual void After(long& lReturn, QObject* hWnd, QEvent* event) = 0;
  virtual void Before(bool& bHandled, long& lReturn, QObject* hWnd, QEvent* event) = 0;
};

class CEasySubclass_v1 : public QObject {
public:
  ~CEasySubclass_v1() override { UnSubClass(); }

  QObject* hWnd() const { return target_.data(); }
  // True only when every type was new to the list.
  bool AddBeforeMsgs(std::initializer_list<QEvent::Type> types) { return add(before_, types); }
  bool AddAfterMsgs(std::initializer_list<QEvent::Type> types) { return add(after_, types); }
  // False when an object is watched already.
  bool SubClass(QObject* hWnd, ISubclassingSink* sink);
  // False when nothing is watched.
  bool UnSubClass();
  // Delivers an event to the watched object past the sink; false when nothing is watched.
  bool CallOrigWndProc(QEvent* event);
  // The result of the last event the sink saw.
  long lastResult() const { return lastResult_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  static bool add(std::vector<QEvent::Type>& list, std::initializer_list<QEvent::Type> types);
  static bool has(const std::vector<QEvent::Type>& list, QEvent::Type type);

  QPointer<QObject> target_;
  ISubclassingSink* sink_ = nullptr;
  std::vector<QEvent::Type> before_, after_;
  bool passing_ = false;
  long lastResult_ = 0;
};
