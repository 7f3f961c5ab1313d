#include "qt_prompter.h"

#include "command_gate_filter.h"
#include "qt_text.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

namespace {

QMessageBox::Icon BoxIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Critical: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::Exclamation: return QMessageBox::Warning;
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QString First(const QStringList& paths) { return paths.isEmpty() ? QString() : paths.front(); }

// Qt takes a filter's patterns from the last parentheses of its text, separated by blanks, where
// the program writes semicolons ("Input Files (*.dat; *.eri)"): each filter is the program's text
// followed by the patterns as Qt reads them, and the dialog hides that second pair. "*.*" is every
// file, as on the program's first platform; Qt's would want a dot in the name.
QStringList FiltersOf(std::string_view filter) {
  const QStringList parts = ToQString(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    QStringList patterns, matched;
    for (const QString& written : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      const QString pattern = written.trimmed();
      patterns << pattern;
      matched << (pattern == "*.*" ? "*" : pattern);
    }
    const QString shown = description.contains('(') ? description : description + " (" + patterns.join(' ') + ")";
    out << shown + " (" + matched.join(' ') + ")";
  }
  return out;
}

}  // namespace

QStringList ChooseFiles(QWidget* parent, const QString& title, const QString& start, std::string_view filter,
                        FileChoice choice) {
  // Qt's own dialog on every desktop: a native one matches the patterns in the letter case they
  // are written in, where the program's readers take a file's name in any.
  QFileDialog dialog(parent, title, start);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  QDir::Filters entries = dialog.filter();
  entries.setFlag(QDir::CaseSensitive, false);
  dialog.setFilter(entries);
  dialog.setAcceptMode(choice == FileChoice::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(choice == FileChoice::Save       ? QFileDialog::AnyFile
                     : choice == FileChoice::OpenMany ? QFileDialog::ExistingFiles
                                                      : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  const QStringList filters = FiltersOf(filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

bool RefusesLetters(QWidget* parent, const QString& name) {
  QString letters;
  for (QChar ch : name)
    if (!FitsCodePage(QString(ch)) && !letters.contains(ch)) letters += ch;
  if (letters.isEmpty()) return false;
  QMessageBox box(QMessageBox::Critical, "Input Error!",
                  "The name \"" + name + "\" cannot be used: the program's files cannot hold the letter \"" + letters +
                      "\".\r\nSpecify a name without it.",
                  QMessageBox::Ok, parent);
  box.exec();
  return true;
}

std::optional<std::string> QtPrompter::taken(const QString& text) const {
  if (text.isEmpty() || RefusesLetters(parent_, text)) return std::nullopt;
  return FromQString(text);
}

QString QtPrompter::titleOr(std::string_view title) const { return title.empty() ? title_ : ToQString(title); }

QString QtPrompter::startIn(std::string_view initialFolder) const {
  if (!initialFolder.empty()) return ToQString(initialFolder);
  if (startFolder_) {
    const QString folder = ToQString(startFolder_());
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  }
  return QDir::homePath();
}

void QtPrompter::tell(std::string_view text, std::string_view title, PromptIcon icon) {
  // Held when told inside a pause of long work, which takes no answer: the box comes once it ends.
  CommandGateFilter::AfterPause(
      [icon, caption = titleOr(title), message = ToQString(text), parent = QPointer<QWidget>(parent_)] {
        QMessageBox box(BoxIcon(icon), caption, message, QMessageBox::Ok, parent);
        box.exec();
      });
}

PromptAnswer QtPrompter::ask(std::string_view text, PromptButtons buttons, PromptIcon icon, std::string_view title) {
  using B = QMessageBox::StandardButton;
  QMessageBox::StandardButtons set;
  switch (buttons) {
    case PromptButtons::Ok: set = B::Ok; break;
    case PromptButtons::OkCancel: set = B::Ok | B::Cancel; break;
    case PromptButtons::AbortRetryIgnore: set = B::Abort | B::Retry | B::Ignore; break;
    case PromptButtons::YesNoCancel: set = B::Yes | B::No | B::Cancel; break;
    case PromptButtons::YesNo: set = B::Yes | B::No; break;
    case PromptButtons::RetryCancel: set = B::Retry | B::Cancel; break;
  }
  QMessageBox box(BoxIcon(icon), titleOr(title), ToQString(text), set, parent_);
  switch (box.exec()) {
    case B::Ok: return PromptAnswer::Ok;
    case B::Abort: return PromptAnswer::Abort;
    case B::Retry: return PromptAnswer::Retry;
    case B::Ignore: return PromptAnswer::Ignore;
    case B::Yes: return PromptAnswer::Yes;
    case B::No: return PromptAnswer::No;
    default: return PromptAnswer::Cancel;
  }
}

std::optional<std::string> QtPrompter::input(std::string_view prompt, std::string_view title,
                                             std::string_view defaultText) {
  // A name refused for a letter comes back in the box as typed, to be mended or given up.
  for (QString shown = ToQString(defaultText);;) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, titleOr(title), ToQString(prompt), QLineEdit::Normal, shown, &ok);
    if (!ok) return std::nullopt;
    if (!RefusesLetters(parent_, text)) return FromQString(text);
    shown = text;
  }
}

std::optional<std::string> QtPrompter::openFile(std::string_view title, std::string_view filter,
                                                std::string_view initialFolder) {
  return taken(First(ChooseFiles(parent_, titleOr(title), startIn(initialFolder), filter, FileChoice::OpenOne)));
}

std::optional<std::string> QtPrompter::saveFile(std::string_view title, std::string_view filter,
                                                std::string_view initialFolder, std::string_view defaultName) {
  QString start = startIn(initialFolder);
  if (!defaultName.empty()) start += "/" + ToQString(defaultName);
  return taken(First(ChooseFiles(parent_, titleOr(title), start, filter, FileChoice::Save)));
}

std::optional<std::string> QtPrompter::pickFolder(std::string_view title, std::string_view initialFolder) {
  return taken(QFileDialog::getExistingDirectory(parent_, titleOr(title), startIn(initialFolder)));
}
