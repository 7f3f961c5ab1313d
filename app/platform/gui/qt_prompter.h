// The program's Prompter: Qt message boxes, input boxes and file dialogs over a parent window.
#pragma once

#include "prompter.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class QWidget;

enum class FileChoice { OpenOne, OpenMany, Save };

// The program's file dialog, starting in that folder (or on that file), over a prompter's file
// filter ("Desc|*.KRX|All|*.*", shown as "Desc (*.KRX)" and "All (*.*)"): each filter lists its
// files in any letter case. The paths chosen; none when the user cancelled.
QStringList ChooseFiles(QWidget* parent, const QString& title, const QString& start, std::string_view filter,
                        FileChoice choice);

// True, after telling the user so, when the typed or chosen name holds a letter the program's
// texts cannot hold: it would be written with a "?" in its place.
bool RefusesLetters(QWidget* parent, const QString& name);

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
  std::optional<std::string> taken(const QString& text) const;
  QString title_;
  std::function<std::string()> startFolder_;
  QWidget* parent_;
};
