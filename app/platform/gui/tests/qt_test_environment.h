// One QApplication for a whole test run of Qt widgets, ended before the program's exit handlers
// (Qt's input devices must go while the application still lives).
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

class QtEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "qt_widgets_test";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

private:
  std::unique_ptr<QApplication> app_;
};
