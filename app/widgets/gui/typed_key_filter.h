// A text box's key filter on screen: the typed character of a line edit handed to a filter of the
// logic, which lets it through, drops it or types another one instead.
#pragma once

#include "key_filter.h"

#include <cstdint>
#include <functional>

class QEvent;
class QLineEdit;

// What the numeric key filter reads of a line edit.
TextBoxState BoxStateOf(const QLineEdit& edit);
// Runs a filter on a typed character; a refused one is dropped, a changed one typed instead. True
// when the event was taken.
using KeyFilter = std::function<std::int16_t(const TextBoxState&, std::int16_t)>;
bool FilterTypedKey(QLineEdit& edit, QEvent* event, const KeyFilter& filter);
