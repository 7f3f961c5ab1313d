// A read rich-text document into a QTextDocument, the one place its formatting meets Qt's.
#pragma once

#include <QTextDocument>

#include "rtf_reader.h"

void FillTextDocument(QTextDocument& target, const RichTextDocument& source);
