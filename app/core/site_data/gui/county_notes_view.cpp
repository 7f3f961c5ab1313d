/*
 * Shows a dlgCountyNotes in a fixed-size dialog and prints its text. Showing the window or
 * returning to it runs activate(), which has the logic read the document again and then refills
 * the text widget from the result. Printing takes the widget's plain text and lays it out afresh
 * for the printer, page by page.
 */
#include "county_notes_view.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>

#include "qt_text.h"
#include "rich_text_document.h"

dlgCountyNotesView::dlgCountyNotesView(dlgCountyNotes& notes, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      notes_(notes),
      rtNotes_(new QTextEdit(this)),
      cmdPrint_(new QPushButton("Print...", this)),
      cmdClose_(new QPushButton("Close", this)) {
  setWindowTitle(ToQString(notes.Caption));
  rtNotes_->setReadOnly(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdPrint_);
  buttons->addWidget(cmdClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rtNotes_);
  layout->addLayout(buttons);
  resize(560, 420);
  setFixedSize(size());
  connect(cmdPrint_, &QPushButton::clicked, this, [this] { print(); });
  connect(cmdClose_, &QPushButton::clicked, this, [this] { close(); });
}

void dlgCountyNotesView::showEvent(QShowEvent* event) {
  activate();
  QDialog::showEvent(event);
}

void dlgCountyNotesView::changeEvent(QEvent* event) {
  // The event comes both when the window gains and when it loses activation; the second test keeps
  // the reload to the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) activate();
  QDialog::changeEvent(event);
}

void dlgCountyNotesView::activate() {
  notes_.Form_Activate();
  FillTextDocument(*rtNotes_->document(), notes_.rtNotes);
}

void dlgCountyNotesView::print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  // A cancelled dialog or a failed print ends the command without a message.
  if (dialog.exec() != QDialog::Accepted) return;
  PrintNotesText(printer, rtNotes_->toPlainText());
}

bool dlgCountyNotesView::PrintNotesText(QPrinter& printer, const QString& text) {
  QTextDocument document;
  // Text has to be measured in the printer's pixels, the unit of the page size below; with screen
  // metrics the line and page breaks would not fit the paper.
  document.documentLayout()->setPaintDevice(&printer);
  document.setPlainText(text);
  const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  document.setPageSize(page.size());
  // A printer that cannot make copies itself gets the pages as many times as it is set to.
  const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  for (int copy = 0; copy < copies; ++copy) {
    for (int number = 0; number < document.pageCount(); ++number) {
      // begin() has already opened the first page, so two copies of three pages need five calls.
      if (copy > 0 || number > 0) printer.newPage();
      painter.save();
      // The document is one tall strip. With pages 1000 high, number 2 moves it up by 2000 and
      // draws the part from 2000 to 3000.
      painter.translate(0, -page.height() * number);
      document.drawContents(&painter, page.translated(0, page.height() * number));
      painter.restore();
    }
  }
  return painter.end() && printer.printerState() != QPrinter::Error;
}

void QtCountyNotesWindow::ShowCountyNotes(const std::string& documentPath, const std::string& caption) {
  // The view keeps a reference to notes, so notes is declared first and destroyed last; exec()
  // returns once the dialog is closed.
  dlgCountyNotes notes;
  notes.Caption = caption;
  notes.DocumentPath = documentPath;
  dlgCountyNotesView view(notes, owner_);
  view.exec();
}
