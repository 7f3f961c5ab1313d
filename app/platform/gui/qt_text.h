// The one crossing between the program's Windows-1252 byte text and Qt's Unicode strings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

QString ToQString(std::string_view text);
// Characters outside Windows-1252 become "?".
std::string FromQString(const QString& text);
// True when FromQString keeps every character of the text.
bool FitsCodePage(const QString& text);
