#include "easy_subclass.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class Watched : public QObject {
public:
  bool event(QEvent* e) override {
    seen.push_back(e->type());
    QObject::event(e);
    return true;
  }
  std::vector<QEvent::Type> seen;
};

class Sink : public ISubclassingSink {
public:
  void After(long& lReturn, QObject*, QEvent* e) override {
    log.push_back("after " + std::to_string(e->type()) + " " + std::to_string(lReturn));
  }
  void Before(bool& handled, long& lReturn, QObject*, QEvent* e) override {
    log.push_back("before " + std::to_string(e->type()));
    if (e->type() == consume) {
      handled = true;
      lReturn = 7;
    }
  }
  QEvent::Type consume = QEvent::None;
  std::vector<std::string> log;
};

TEST(CEasySubclass, BeforeAndAfterLists) {
  Watched target;
  Sink sink;
  CEasySubclass_v1 sub;
  EXPECT_TRUE(sub.AddBeforeMsgs({QEvent::User, QEvent::Type(QEvent::User + 1)}));
  EXPECT_FALSE(sub.AddBeforeMsgs({QEvent::User, QEvent::Type(QEvent::User + 2)}));  // one was there
  EXPECT_TRUE(sub.AddAfterMsgs({QEvent::Type(QEvent::User + 3)}));
  EXPECT_FALSE(sub.CallOrigWndProc(nullptr));  // nothing watched
  EXPECT_TRUE(sub.SubClass(&target, &sink));
  EXPECT_FALSE(sub.SubClass(&target, &sink));  // hooking twice is refused
  sink.consume = QEvent::Type(QEvent::User + 1);

  QEvent plain(QEvent::User), consumed(QEvent::Type(QEvent::User + 1)), after(QEvent::Type(QEvent::User + 3)),
      other(QEvent::Type(QEvent::User + 9));
  QCoreApplication::sendEvent(&target, &plain);
  QCoreApplication::sendEvent(&target, &consumed);
  QCoreApplication::sendEvent(&target, &after);
  QCoreApplication::sendEvent(&target, &other);
  EXPECT_EQ(sink.log, (std::vector<std::string>{"before 1000", "before 1001", "after 1003 1"}));
  EXPECT_EQ(sub.lastResult(), 1);
  // the consumed event never reached the object; the after event reached it once
  EXPECT_EQ(target.seen, (std::vector<QEvent::Type>{QEvent::User, QEvent::Type(QEvent::User + 3),
                                                    QEvent::Type(QEvent::User + 9)}));
  EXPECT_TRUE(sub.UnSubClass());
  EXPECT_FALSE(sub.UnSubClass());  // only a watched object is let go
}

TEST(CEasySubclass, ObjectDestroyedWhileWatched) {
  Sink sink;
  CEasySubclass_v1 sub;
  auto* target = new Watched;
  sub.SubClass(target, &sink);
  delete target;
  EXPECT_EQ(sub.hWnd(), nullptr);
  EXPECT_FALSE(sub.UnSubClass());
}

}  // namespace
