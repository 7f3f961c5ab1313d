/*
 * Shows a PropertyGrid as a two-column tree and carries edits back to it. The items hold keys and
 * captions, by which the delegate finds the row in the grid each time it makes, fills or reads an
 * editor. An edited value goes to the grid through commit, and the grid's notice of a change comes
 * back through PropertyGridChanged. Outside a commit the tree is rebuilt at once; during one the
 * notice is only noted, and afterwards the values go into the existing items, or a rebuild is
 * queued when the rows differ.
 */
#include "property_grid_view.h"

#include "qt_text.h"
#include "vb_rules.h"

#include <QColorDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Held in column 0: the category's key on a heading, the row's own key on a row.
constexpr int kKeyRole = Qt::UserRole;
// Set on rows only, so an item without it is known to be a heading.
constexpr int kCaptionRole = Qt::UserRole + 1;
const QColor kGridLine(0x80, 0x80, 0x80);

// The grid's lines under every row and between the two columns.
class GridTree : public QTreeWidget {
public:
  using QTreeWidget::QTreeWidget;

protected:
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The row is drawn first, or its background would cover the lines.
    QTreeWidget::drawRow(painter, option, index);
    painter->save();
    painter->setPen(kGridLine);
    const QRect r = option.rect;
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    // Asked of the header at each drawing, so the line stays with the column's edge when the
    // widths change.
    const int split = header()->sectionViewportPosition(1);
    painter->drawLine(split, r.top(), split, r.bottom());
    painter->restore();
  }
};

// A text box that lets through only what its row accepts.
class RowLineEdit : public QLineEdit {
public:
  RowLineEdit(const PropertyRow& row, QWidget* parent) : QLineEdit(parent), row_(row) {
    // A length of 0 means no limit of the row's own: the line edit keeps its default.
    if (const size_t most = MaxLength(row)) setMaxLength(int(most));
  }

protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QString typed = event->text();
    // Only a single printable ASCII character is put to the row's rule. Cursor keys, Backspace,
    // shortcuts and characters above 0x7f go to the line edit as usual; the bound also keeps the
    // cast to char below exact.
    if (typed.size() != 1 || !typed.at(0).isPrint() || typed.at(0).unicode() > 0x7f) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    // The rule judges the text as it will be with the selection gone: in 12345 with 234 selected,
    // typing 9 asks about a 9 at position 1 of 15.
    QString rest = text();
    int at = cursorPosition();
    if (hasSelectedText()) {
      at = selectionStart();
      rest.remove(at, selectedText().size());
    }
    const auto c = TypedCharacter(row_, FromQString(rest), size_t(at), char(typed.at(0).unicode()));
    // A refused character counts as handled too, so it does not travel on to the parent widget.
    event->accept();
    // What goes in is the character the rule returned, and insert replaces the selection that was
    // left out of rest above.
    if (c) insert(QString(QChar(*c)));
  }

private:
  PropertyRow row_;
};

// A colour row's value as a colour (red in the low byte of the value).
QColor RowColour(const PropertyRow& row) {
  // For example 33023, which is 0x80FF, gives red 255, green 128 and blue 0.
  const auto v = uint32_t(VB::CLng(VB::Val(row.value)));
  return QColor(int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF));
}

QIcon Swatch(const QColor& colour) {
  QPixmap swatch(16, 12);
  swatch.fill(colour);
  QPainter painter(&swatch);
  painter.setPen(Qt::black);
  // A one-pixel outline covers one pixel more than the given width and height, so 15 by 11 frames
  // the whole 16 by 12 pixmap.
  painter.drawRect(0, 0, 15, 11);
  return QIcon(swatch);
}

// A row's value column: its text, and a colour row's swatch.
void ShowValue(QTreeWidgetItem* item, const PropertyRow& row) {
  // Both rebuild and showValues come through here, so a row looks the same whichever way its value
  // arrives.
  item->setText(1, ToQString(row.value));
  if (row.kind == PropertyKind::Colour) item->setIcon(1, Swatch(RowColour(row)));
}

}  // namespace

// The editors of the value column, by row kind.
class PropertyValueDelegate : public QStyledItemDelegate {
public:
  explicit PropertyValueDelegate(PropertyGridView& view) : QStyledItemDelegate(&view), view_(view) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const PropertyRow* row = rowOf(index);
    // Null opens no editor: headings and the caption column end here, Label rows below.
    if (!row || index.column() != 1) return nullptr;
    switch (row->kind) {
      case PropertyKind::YesNo:
      case PropertyKind::Choice: {
        auto* box = new QComboBox(parent);
        for (const std::string& choice : row->choices) box->addItem(ToQString(choice));
        // Chosen here because setEditorData has no branch for combo boxes.
        box->setCurrentIndex(InitialChoice(*row));
        // The activated signal comes from the user's choice and not from setCurrentIndex, so
        // filling the box commits nothing. The casts are needed because createEditor is const and
        // the signals are not.
        connect(box, &QComboBox::activated, this, [this, box] {
          emit const_cast<PropertyValueDelegate*>(this)->commitData(box);
          emit const_cast<PropertyValueDelegate*>(this)->closeEditor(box);
        });
        return box;
      }
      case PropertyKind::Angle: {
        auto* spin = new QSpinBox(parent);
        const auto [lower, upper] = AngleRange(*row);
        spin->setRange(lower, upper);
        spin->setSingleStep(AngleStep(*row));
        return spin;
      }
      case PropertyKind::Colour: {
        auto* dialog = new QColorDialog(parent);
        dialog->setObjectName("colourDialog");
        dialog->setWindowFlag(Qt::Window);
        // Cancelling must close the editor as well, or the view would go on holding it; only
        // acceptance commits first.
        connect(dialog, &QColorDialog::finished, this, [this, dialog](int result) {
          if (result == QDialog::Accepted) emit const_cast<PropertyValueDelegate*>(this)->commitData(dialog);
          emit const_cast<PropertyValueDelegate*>(this)->closeEditor(dialog);
        });
        // Unlike exec, open returns at once, so the view receives the dialog as its editor and can
        // then give it the row's colour through setEditorData.
        dialog->open();
        return dialog;
      }
      case PropertyKind::Label:
        return nullptr;
      default:
        return new RowLineEdit(*row, parent);
    }
  }

  // The colour dialog's keys and focus are its own; it commits when it is accepted.
  bool eventFilter(QObject* editor, QEvent* event) override {
    // The base filter would take Enter, Escape or a loss of focus as the end of the edit; false
    // lets the dialog handle them itself.
    return !qobject_cast<QColorDialog*>(editor) && QStyledItemDelegate::eventFilter(editor, event);
  }

  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The colour dialog is a window of its own, not a box in the cell.
    if (!qobject_cast<QColorDialog*>(editor)) QStyledItemDelegate::updateEditorGeometry(editor, option, index);
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const PropertyRow* row = rowOf(index);
    if (!row) return;
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3, and the spin box then holds the result
    // within the range set in createEditor.
    if (auto* spin = qobject_cast<QSpinBox*>(editor)) spin->setValue(int(std::lround(VB::Val(row->value))));
    else if (auto* colour = qobject_cast<QColorDialog*>(editor)) colour->setCurrentColor(RowColour(*row));
    else if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setText(ToQString(row->value));
  }

  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    const PropertyRow* row = rowOf(index);
    if (!row) return;
    std::string value;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      // With nothing chosen the text would be empty and would overwrite the row's value.
      if (box->currentIndex() < 0) return;
      value = FromQString(box->currentText());
    } else if (auto* colour = qobject_cast<QColorDialog*>(editor)) {
      const QColor c = colour->currentColor();
      // The reverse of RowColour: red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023.
      // Alpha is dropped.
      value = VB::CStr(c.red() | c.green() << 8 | c.blue() << 16);
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
      value = VB::CStr(spin->value());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      value = FromQString(line->text());
    }
    view_.commit(row->key, row->caption, value);
  }

private:
  const PropertyRow* rowOf(const QModelIndex& index) const {
    // The index may be that of the value column, while both roles sit in column 0. Looking the row
    // up afresh means the delegate keeps no row pointer from one call to the next while the grid
    // may be refilled.
    const QModelIndex first = index.siblingAtColumn(0);
    if (!first.data(kCaptionRole).isValid()) return nullptr;
    return view_.grid_.Row(FromQString(first.data(kKeyRole).toString()), FromQString(first.data(kCaptionRole).toString()));
  }

  PropertyGridView& view_;
};

PropertyGridView::PropertyGridView(PropertyGrid& grid, QWidget* parent) : QWidget(parent), grid_(grid) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  tree_ = new GridTree(this);
  tree_->setColumnCount(2);
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(true);
  tree_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                         QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  // The tree does not take ownership of a delegate; this one belongs to the view through its
  // QObject parent.
  tree_->setItemDelegate(new PropertyValueDelegate(*this));
  tree_->header()->setSectionResizeMode(QHeaderView::Stretch);
  help_ = new QLabel(this);
  help_->setObjectName("help");
  help_->setWordWrap(true);
  column->addWidget(tree_, 1);
  column->addWidget(help_);
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { showHelp(); });
  // Comes after the tree and the help label are made, since a notice from the grid leads to
  // rebuild, which uses both.
  grid_.SetObserver(this);
  rebuild();
}

// The view does not own the grid, which may live on and must not notify a view that is gone.
PropertyGridView::~PropertyGridView() { grid_.SetObserver(nullptr); }

void PropertyGridView::PropertyGridChanged() {
  // The grid may be refilled by the handler of a commit while the editor still works on its item.
  if (committing_) pending_ = true;
  else rebuild();
}

void PropertyGridView::commit(const std::string& key, const std::string& caption, const std::string& value) {
  // While this is set, however many notices the grid sends, they leave only the pending_ mark, and
  // one refresh follows.
  committing_ = true;
  grid_.Commit(key, caption, value);
  committing_ = false;
  // Without a notice the item keeps its old text, because setModelData passes the value to the
  // grid and never writes to the tree's model.
  if (!pending_) return;
  pending_ = false;
  // New values go into the items in place; new rows wait until the editor has let go of its item.
  if (!showValues()) QTimer::singleShot(0, this, [this] { rebuild(); });
}

// Works in two passes: the first only compares, the second writes. A false result therefore leaves
// every item as it was. Order counts too: the same captions in another order are a difference.
bool PropertyGridView::showValues() {
  const auto& categories = grid_.Categories();
  if (tree_->topLevelItemCount() != int(categories.size())) return false;
  for (int k = 0; k < tree_->topLevelItemCount(); ++k) {
    QTreeWidgetItem* heading = tree_->topLevelItem(k);
    const auto rows = grid_.RowsOf(categories[size_t(k)].key);
    if (heading->data(0, kKeyRole).toString() != ToQString(categories[size_t(k)].key) ||
        heading->childCount() != int(rows.size()))
      return false;
    for (int r = 0; r < heading->childCount(); ++r)
      if (heading->child(r)->data(0, kCaptionRole).toString() != ToQString(rows[size_t(r)]->caption)) return false;
  }
  for (int k = 0; k < tree_->topLevelItemCount(); ++k) {
    QTreeWidgetItem* heading = tree_->topLevelItem(k);
    const auto rows = grid_.RowsOf(categories[size_t(k)].key);
    for (int r = 0; r < heading->childCount(); ++r) ShowValue(heading->child(r), *rows[size_t(r)]);
  }
  return true;
}

void PropertyGridView::rebuild() {
  help_->setVisible(grid_.HelpVisible);
  // Deletes every item, so pointers obtained earlier from categoryItem or rowItem are no longer
  // valid.
  tree_->clear();
  for (const PropertyCategory& category : grid_.Categories()) {
    auto* heading = new QTreeWidgetItem(tree_, {ToQString(category.title)});
    heading->setData(0, kKeyRole, ToQString(category.key));
    // Takes effect only on an item already in a tree, which passing tree_ to the constructor has
    // seen to.
    heading->setFirstColumnSpanned(true);
    heading->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QFont bold = heading->font(0);
    bold.setBold(true);
    heading->setFont(0, bold);
    for (const PropertyRow* row : grid_.RowsOf(category.key)) {
      auto* item = new QTreeWidgetItem(heading, {ToQString(row->caption)});
      ShowValue(item, *row);
      item->setData(0, kKeyRole, ToQString(row->key));
      item->setData(0, kCaptionRole, ToQString(row->caption));
      Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      // The flag holds for the whole item, not one column; createEditor is what keeps the caption
      // column from being edited.
      if (row->kind != PropertyKind::Label) flags |= Qt::ItemIsEditable;
      item->setFlags(flags);
    }
    heading->setExpanded(category.expanded);
  }
  // Clearing the tree dropped the current item, so this empties the help text until an item is
  // chosen.
  showHelp();
}

QTreeWidgetItem* PropertyGridView::categoryItem(const std::string& key) const {
  for (int k = 0; k < tree_->topLevelItemCount(); ++k)
    if (tree_->topLevelItem(k)->data(0, kKeyRole).toString() == ToQString(key)) return tree_->topLevelItem(k);
  return nullptr;
}

QTreeWidgetItem* PropertyGridView::rowItem(const std::string& key, const std::string& caption) const {
  QTreeWidgetItem* heading = categoryItem(key);
  // The test of heading covers an unknown category; of rows with the same caption the first is
  // returned.
  for (int k = 0; heading && k < heading->childCount(); ++k)
    if (heading->child(k)->data(0, kCaptionRole).toString() == ToQString(caption)) return heading->child(k);
  return nullptr;
}

void PropertyGridView::editRow(const std::string& key, const std::string& caption) {
  QTreeWidgetItem* item = rowItem(key, caption);
  if (!item) return;
  // Making the row current first also brings its description into the help pane, through
  // currentItemChanged.
  tree_->setCurrentItem(item, 1);
  tree_->editItem(item, 1);
}

void PropertyGridView::showHelp() {
  QTreeWidgetItem* item = tree_->currentItem();
  QString text;
  if (item) {
    // A top-level item is its own category; a row's category is its parent.
    QTreeWidgetItem* heading = item->parent() ? item->parent() : item;
    const std::string key = FromQString(heading->data(0, kKeyRole).toString());
    for (const PropertyCategory& category : grid_.Categories())
      if (category.key == key) text = ToQString(category.title + "\n" + category.description);
    const QVariant caption = item->data(0, kCaptionRole);
    // The category's text is already set and stays for a heading or a row without a description; a
    // described row replaces it.
    const PropertyRow* row = caption.isValid() ? grid_.Row(key, FromQString(caption.toString())) : nullptr;
    if (row && !row->description.empty()) text = ToQString(row->caption + "\n" + row->description);
  }
  help_->setText(text);
}
