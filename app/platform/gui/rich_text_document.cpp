/*
 * Rebuilds the target from scratch, each paragraph a block and each run text in its own format.
 */
#include "rich_text_document.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include "qt_text.h"

void FillTextDocument(QTextDocument& target, const RichTextDocument& source) {
  target.clear();
  QTextCursor cursor(&target);
  bool first = true;
  for (const RichTextParagraph& paragraph : source.Paragraphs) {
    // A cleared document already has one empty block, which the first paragraph fills.
    if (!first) cursor.insertBlock(QTextBlockFormat());
    first = false;
    for (const RichTextRun& run : paragraph.Runs) {
      QTextCharFormat format;
      format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
      format.setFontItalic(run.Italic);
      format.setFontPointSize(run.HalfPoints / 2.0);
      QString text = ToQString(run.Text);
      // insertText would start a new block at a newline; a line separator stays within the
      // paragraph.
      text.replace(QChar('\n'), QChar::LineSeparator);
      cursor.insertText(text, format);
    }
  }
}
