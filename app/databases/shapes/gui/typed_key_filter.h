// A line edit's typed characters handed to a key filter of the window's logic, with the box's text,
// caret and selection: a character set to 0 is dropped, a changed one is typed in its place.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>

class QLineEdit;
struct TextBoxState;

class TypedKeyFilter : public QObject {
public:
  using Filter = std::function<void(const TextBoxState& box, std::int16_t& keyAscii)>;
  // The filter lives as long as the box.
  static void Install(QLineEdit& box, Filter filter);

protected:
  bool eventFilter(QObject* target, QEvent* event) override;

private:
  TypedKeyFilter(QLineEdit& box, Filter filter);
  QLineEdit& box_;
  Filter filter_;
};
