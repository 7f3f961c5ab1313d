// The program's Prompter: Qt message boxes, input boxes and file dialogs over a parent window.
#pragma once

#include "prompter.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

// A prompter's file filter as Qt writes filters: "Desc|*.KRX|All|*.*" as "Desc (*.KRX);;All (*.*)".
QString QtFileFilter(std::string_view filter);

class QtPrompter : public Prompter {
public:
  explicit QtPrompter(QString appTitle, QWidget* parent = nullptr) : title_(std::move(appTitle)), parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  // Where a file dialog asked for no folder of its own starts: this folder when it gives an
  // existing one (the current workspace), else the user's home, never the program's working folder.
  void setStartFolder(std::function<std::string()> folder) { startFolder_ = std::move(folder); }

  void tell(std::string_view text, std::string_view title, PromptIcon icon) override;
  PromptAnswer ask(std::string_view text, PromptButtons buttons, PromptIcon icon, std::string_view title) override;
  std::optional<std::string> input(std::string_view prompt, std::string_view title,
                                   std::string_view defaultText) override;
  std::optional<std::string> openFile(std::string_view title, std::string_view filter,
                                      std::string_view initialFolder) override;
  std::optional<std::string> saveFile(std::string_view title, std::string_view filter, std::string_view initialFolder,
                                      std::string_view defaultName) override;
  std::optional<std::string> pickFolder(std::string_view title, std::string_view initialFolder) override;

private:
  QString titleOr(std::string_view title) const;
  QString startIn(std::string_view initialFolder) const;
  QString title_;
  std::function<std::string()> startFolder_;
  QWidget* parent_;
};
