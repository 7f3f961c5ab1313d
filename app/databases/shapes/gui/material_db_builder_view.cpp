#include "material_db_builder_view.h"

#include "material_db_builder.h"
#include "qt_text.h"
#include "shape_pictures.h"
#include "titled_header.h"
#include "twips_per_pixel.h"
#include "workbook_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

dlgCreateMaterialDBDirectlyView::dlgCreateMaterialDBDirectlyView(dlgCreateMaterialDBDirectly& dlg, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      dlg_(dlg),
      book_(new WorkbookView(dlg.Booki, this)),
      titles_(new TitledHeader(*book_)),
      txtAdd_(new QLineEdit(this)) {
  setObjectName("dlgCreateMaterialDBDirectly");
  setWindowTitle("Dialog Caption");
  book_->setObjectName("Booki");
  txtAdd_->setObjectName("txtAdd");
  auto* pictures = new QHBoxLayout;
  pictures_ = AddShapePictures(this, *pictures, [this](std::int16_t i) {
    dlg_.pbMaterialTypes_Click(i);
    showState();
  });
  auto* commands = new QVBoxLayout;
  auto* add = new QHBoxLayout;
  struct Command {
    const char* caption;
    void (dlgCreateMaterialDBDirectly::*handler)();
  };
  const Command kCommands[] = {{"Copy", &dlgCreateMaterialDBDirectly::Command3_Click},
                               {"Add", &dlgCreateMaterialDBDirectly::Command1_Click},
                               {"Paste", &dlgCreateMaterialDBDirectly::Command2_Click},
                               {"Convert US->SI", &dlgCreateMaterialDBDirectly::cmdConvert_Click}};
  for (const Command& c : kCommands) {
    auto* b = new QPushButton(c.caption, this);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, handler = c.handler] {
      dlg_.txtAdd = FromQString(txtAdd_->text());
      std::invoke(handler, dlg_);
      showState();
    });
    if (c.handler == &dlgCreateMaterialDBDirectly::Command1_Click) {
      add->addWidget(b);
      add->addWidget(txtAdd_);
      commands->addLayout(add);
    } else {
      commands->addWidget(b);
    }
  }
  commands->addStretch();
  auto* save = new QPushButton("Save All", this);
  auto* cancel = new QPushButton("Cancel", this);
  save->setAutoDefault(false);
  save->setEnabled(dlg.SaveAllEnabled);
  connect(save, &QPushButton::clicked, this, [this] { dlg_.cmdSave_Click(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  commands->addWidget(save);
  commands->addWidget(cancel);
  auto* grid = new QGridLayout(this);
  grid->addLayout(pictures, 0, 0, 1, 2);
  grid->addWidget(book_, 1, 0);
  grid->addLayout(commands, 1, 1);
  grid->setColumnStretch(0, 1);  // the sheet takes the width the buttons leave
  resize(9720 / kTwipsPerPixel, 7890 / kTwipsPerPixel);
  showState();
}

void dlgCreateMaterialDBDirectlyView::showState() {
  Workbook& b = dlg_.Booki;
  const std::array<std::string, 6> headings = dlg_.ColumnHeadings();
  const int digit = std::max(1, book_->fontMetrics().horizontalAdvance('0'));
  // Each column twice as wide as its heading.
  for (int c = 1; c <= 6; ++c)
    b.SetColWidth(c, fontMetrics().horizontalAdvance(ToQString(headings[c - 1])) * 2 * 256 / digit);
  titles_->SetTitles(headings);
  ShowChosenPicture(pictures_, dlg_.SelectedTypeIndex);
  b.Repaint();
}
