/*
 * Puts the state of an attachments window on screen and feeds the user's actions back into it. The
 * window object win_ holds the data and the widgets mirror it. A button click goes through act():
 * pending edits are taken over, the window's handler runs, and refresh() copies the resulting
 * state to the widgets and ends the dialog once the window is closed. Widgets whose change signals
 * write back to win_ are silenced while refresh() fills them. RunPicView() ties it together: it
 * loads the window, runs the dialog modally and returns the window's picture list.
 */
#include "pic_view_view.h"

#include "path_helpers.h"
#include "qt_prompter.h"
#include "qt_text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace {

constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Twips of the old form as pixels.
constexpr int Px(int twips) { return twips / 15; }

QImage ImageOf(const RasterImage& picture) {
  if (picture.Width <= 0 || picture.Height <= 0) return {};
  // The QImage built first only borrows the picture's bytes; copy() gives the result its own, so
  // it stays valid after the picture is gone.
  return QImage(picture.Bgra.data(), picture.Width, picture.Height, picture.Width * 4, QImage::Format_ARGB32).copy();
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left, int top, int width = 1290,
                    int height = 375) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(Px(left), Px(top), Px(width), Px(height));
  return b;
}

}  // namespace

// The thumbnail list: large icons, several selected, files dropped from the desktop.
class ThumbnailList : public QListWidget {
public:
  using QListWidget::QListWidget;
  // Receives the local paths of a drop and the effects its source offered, as a sum of bits.
  std::function<void(const std::vector<std::string>&, int)> dropped;

protected:
  void dragEnterEvent(QDragEnterEvent* event) override { acceptFiles(event); }
  void dragMoveEvent(QDragMoveEvent* event) override { acceptFiles(event); }
  void dropEvent(QDropEvent* event) override {
    // URLs that name no local file are left out, so this list can be empty; it is passed on even
    // then.
    std::vector<std::string> files;
    for (const QUrl& url : event->mimeData()->urls())
      if (url.isLocalFile()) files.push_back(FromQString(url.toLocalFile()));
    const Qt::DropActions offered = event->possibleActions();
    // Copy counts 1, move 2 and link 4: a source offering copy and move gives 3.
    const int effects = (offered & Qt::CopyAction ? 1 : 0) | (offered & Qt::MoveAction ? 2 : 0) |
                        (offered & Qt::LinkAction ? 4 : 0);
    // Reporting a copy tells the source to keep its files, even when it offered a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (dropped) dropped(files, effects);
  }

private:
  // Answers both the entering and the moving drag, so the same test holds over the whole list: the
  // data must have URLs and the source must allow copying.
  void acceptFiles(QDropEvent* event) {
    if (event->mimeData()->hasUrls() && (event->possibleActions() & Qt::CopyAction)) {
      event->setDropAction(Qt::CopyAction);
      event->accept();
    } else {
      event->ignore();
    }
  }
};

// The window is kept by reference and must outlive the dialog. The widgets are children of the
// dialog, which deletes them.
frmPicViewView::frmPicViewView(frmPicView& window, QWidget* owner) : QDialog(owner, kFixedDialog), win_(window) {
  setObjectName("frmPicView");
  setWindowTitle("Project Attachments");
  // At 15 twips to a pixel, 11355 by 8535 becomes 757 by 569 pixels.
  setFixedSize(Px(11355), Px(8535));

  panel_ = new QLabel(this);
  panel_->setObjectName("Shape1");
  panel_->setGeometry(Px(90), Px(90), Px(3495), Px(3855));
  panel_->setAutoFillBackground(true);
  panel_->setStyleSheet("background-color: palette(highlighted-text);");
  preview_ = new QLabel(this);
  preview_->setObjectName("imgPreview");
  preview_->setCursor(Qt::CrossCursor);
  preview_->setScaledContents(true);
  // QLabel has no double-click signal, so eventFilter() picks the event up.
  preview_->installEventFilter(this);

  descriptionLabel_ = new QLabel("File Description:", this);
  descriptionLabel_->move(Px(90), Px(3960));
  description_ = new QTextEdit(this);
  description_->setObjectName("rtbPicDescription");
  description_->setAcceptRichText(false);
  description_->setGeometry(Px(90), Px(4170), Px(3495), Px(705));
  description_->installEventFilter(this);
  applyToAll_ = Button(this, "cmdApplyToAll", "Apply to Selected", 1530, 4920, 1395, 345);
  categoryLabel_ = new QLabel("Report Categories:", this);
  categoryLabel_->move(Px(90), Px(5040));
  categories_ = new QListWidget(this);
  categories_->setObjectName("lstRepCat");
  categories_->setGeometry(Px(90), Px(5250), Px(3495), Px(3180));
  // A row's number later serves as the index into win_.lstRepCat, so rows must keep the order of
  // kReportCategories.
  for (std::string_view name : frmPicView::kReportCategories) {
    auto* item = new QListWidgetItem(ToQString(name), categories_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  categories_->installEventFilter(this);
  message_ = new QLabel("Please select images to be included in the final report.", this);
  message_->setGeometry(Px(90), Px(7920), Px(3525), Px(435));
  message_->setStyleSheet("color: blue;");
  message_->setWordWrap(true);

  list_ = new ThumbnailList(this);
  list_->setObjectName("lvPic");
  list_->setViewMode(QListView::IconMode);
  list_->setResizeMode(QListView::Adjust);
  list_->setMovement(QListView::Static);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setAcceptDrops(true);
  list_->setDropIndicatorShown(true);
  list_->setWordWrap(true);
  list_->installEventFilter(this);
  list_->dropped = [this](const std::vector<std::string>& files, int effects) {
    win_.lvPic_OLEDragDrop(files, effects);
    refresh();
  };

  progress_ = new QProgressBar(this);
  progress_->setObjectName("XP_ProgressBar");
  progress_->setGeometry(Px(4260), Px(7560), Px(7005), Px(225));
  progress_->setTextVisible(false);
  progress_->setStyleSheet("QProgressBar::chunk { background-color: green; }");

  inspectionButtons_ = new QWidget(this);
  inspectionButtons_->setObjectName("frmBtnInspection");
  inspectionButtons_->setGeometry(Px(5820), Px(7830), Px(5445), Px(615));
  delete_ = Button(inspectionButtons_, "cmdDelete", "&Delete", 30, 150);
  auto* add = Button(inspectionButtons_, "cmdPicLoad", "&Add", 1380, 150);
  auto* ok = Button(inspectionButtons_, "cmdOk", "Ok", 2745, 150);
  auto* cancel = Button(inspectionButtons_, "cmdCancel", "Cancel", 4095, 150);
  drawingButtons_ = new QWidget(this);
  drawingButtons_->setObjectName("frmBtnOrlistan");
  // Both button groups take the same place; refresh() shows at most one of them.
  drawingButtons_->setGeometry(Px(5820), Px(7830), Px(5445), Px(615));
  selectAll_ = new QCheckBox("Select All", drawingButtons_);
  selectAll_->setObjectName("chkSelectAll");
  selectAll_->setGeometry(Px(150), Px(240), Px(1035) + 20, Px(285));
  continue_ = Button(drawingButtons_, "cmdContinue", "Continue >>", 4110, 150);

  connect(delete_, &QPushButton::clicked, this, [this] { act(&frmPicView::del_Click); });
  connect(add, &QPushButton::clicked, this, [this] { act(&frmPicView::cmdPicLoad_Click); });
  connect(ok, &QPushButton::clicked, this, [this] { act(&frmPicView::cmdOk_Click); });
  connect(cancel, &QPushButton::clicked, this, [this] { act(&frmPicView::cmdCancel_Click); });
  connect(continue_, &QPushButton::clicked, this, [this] { act(&frmPicView::cmdContinue_Click); });
  connect(applyToAll_, &QPushButton::clicked, this, [this] { act(&frmPicView::cmdApplyToAll_Click); });
  // The clicked signal comes from the user and not from setChecked(), so refresh() can set the box
  // without running this handler again.
  connect(selectAll_, &QCheckBox::clicked, this, [this](bool on) {
    win_.chkSelectAll_Click(on);
    refresh();
  });
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // Pending edits go first, so that their validation runs before the window handles the click on
    // another thumbnail.
    takeEdits();
    win_.lvPic_ItemClick(list_->row(item));
    std::vector<int> rows;
    for (QListWidgetItem* selected : list_->selectedItems()) rows.push_back(list_->row(selected));
    // The item click reports a single row; a selection of several is handed over afterwards,
    // before refresh() sets the list's selection from the window's state.
    if (rows.size() > 1) win_.SetSelected(rows);
    refresh();
  });
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    // Ticks go straight into the window's state without a refresh. The signal also fires for other
    // changes of an item, and row() gives -1 for an item outside the list, hence the bounds test.
    if (row >= 0 && row < int(win_.lvPic.size())) win_.lvPic[std::size_t(row)].Checked = item->checkState() == Qt::Checked;
  });
  // Connected after the rows were filled, so that building them does not count as an edit. The
  // window gets the tick at once, but its validation waits for takeEdits().
  connect(categories_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int row = categories_->row(item);
    if (row >= 0 && row < int(win_.lstRepCat.size())) win_.lstRepCat[std::size_t(row)] = item->checkState() == Qt::Checked;
    ticksEdited_ = true;
  });
  connect(description_, &QTextEdit::textChanged, this, [this] { descriptionEdited_ = true; });
  refresh();
}

// The handler may close the window; refresh() then ends the dialog, so nothing that needs it open
// should follow here.
void frmPicViewView::act(void (frmPicView::*handler)()) {
  takeEdits();
  std::invoke(handler, win_);
  refresh();
}

// An edited description or changed ticks are stored as the box or the list loses the focus, and
// before anything else is clicked, even where no focus moves.
void frmPicViewView::takeEdits() {
  // The text is copied even when unedited, so a handler run by act() finds the box's current
  // content; validation runs just after an edit.
  win_.rtbPicDescription = FromQString(description_->toPlainText());
  if (descriptionEdited_) {
    // The flag is cleared before the call: should validation move the focus, the nested
    // takeEdits() does not validate the same edit twice.
    descriptionEdited_ = false;
    win_.rtbPicDescription_Validate();
  }
  if (ticksEdited_) {
    ticksEdited_ = false;
    win_.lstRepCat_Validate();
  }
}

void frmPicViewView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can be shown more than once, but the window is activated on the first showing alone.
  if (activating_) return;
  activating_ = true;
  // Activated once the dialog runs its own loop, so that a window that closes at once can.
  QTimer::singleShot(0, this, [this] {
    win_.Form_Activate();
    activated_ = true;
    refresh();
  });
}

void frmPicViewView::refresh() {
  // The window gives the list's left edge, width and icon size in pixels already; the fixed values
  // are twips.
  list_->setGeometry(win_.ListLeft, Px(90), win_.ListWidth, Px(7395));
  list_->setIconSize(QSize(win_.CanvasWidth, win_.CanvasHeight));
  {
    // Without this, setting texts and ticks would fire itemChanged and write half-filled rows back
    // into win_.lvPic.
    const QSignalBlocker quiet(list_);
    // A changed count rebuilds the whole list. With an equal count, rows are replaced just where
    // the key differs, which spares converting the pictures of the others.
    if (list_->count() != int(win_.lvPic.size())) list_->clear();
    for (std::size_t i = 0; i < win_.lvPic.size(); ++i) {
      const PicThumb& thumb = win_.lvPic[i];
      QListWidgetItem* item = list_->item(int(i));
      if (!item || item->data(Qt::UserRole).toString() != ToQString(thumb.Key)) {
        // Deleting an item also takes it out of the list, so the new one goes into the same row.
        // After a clear() the pointer is null and the delete does nothing.
        delete item;
        item = new QListWidgetItem;
        list_->insertItem(int(i), item);
        item->setData(Qt::UserRole, ToQString(thumb.Key));
        item->setIcon(QIcon(QPixmap::fromImage(ImageOf(thumb.Image))));
      }
      item->setText(ToQString(thumb.Caption));
      item->setSelected(thumb.Selected);
      if (win_.pbIsOrlistan) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(thumb.Checked ? Qt::Checked : Qt::Unchecked);
      }
    }
  }
  // The buttons come with the activation, which fills the list.
  const bool inspection = win_.InspectionButtonsVisible;
  inspectionButtons_->setVisible(activated_ && inspection);
  drawingButtons_->setVisible(activated_ && !inspection);
  message_->setVisible(!inspection);
  panel_->setVisible(inspection);
  descriptionLabel_->setVisible(inspection);
  description_->setVisible(inspection);
  categoryLabel_->setVisible(win_.CategoriesVisible);
  categories_->setVisible(win_.CategoriesVisible);
  applyToAll_->setVisible(inspection && win_.ApplyToAllVisible);
  delete_->setEnabled(win_.EditingEnabled);
  description_->setEnabled(win_.EditingEnabled);
  categories_->setEnabled(win_.EditingEnabled);
  continue_->setEnabled(win_.ContinueEnabled);
  selectAll_->setChecked(win_.SelectAll);
  progress_->setVisible(win_.progress.Visible);
  // The range comes before the value, because QProgressBar ignores a value outside its range.
  progress_->setRange(0, win_.progress.Max);
  progress_->setValue(win_.progress.Value);

  const auto& p = win_.imgPreview;
  preview_->setVisible(inspection && p.Visible && p.Width > 0);
  preview_->setGeometry(p.Left, p.Top, p.Width, p.Height);
  preview_->setPixmap(QPixmap::fromImage(ImageOf(p.Picture)));
  // While the user is typing, the box is left alone; otherwise it is rewritten just when the text
  // differs. The blocker keeps this from being marked as an edit.
  if (!description_->hasFocus() && FromQString(description_->toPlainText()) != win_.rtbPicDescription) {
    const QSignalBlocker quiet(description_);
    description_->setPlainText(ToQString(win_.rtbPicDescription));
  }
  {
    // Keeps the ticks set here from raising ticksEdited_. win_.lstRepCat needs an entry for each
    // row, as the index is not checked.
    const QSignalBlocker quiet(categories_);
    for (int i = 0; i < categories_->count(); ++i)
      categories_->item(i)->setCheckState(win_.lstRepCat[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
  }
  // Comes last, once the widgets match the final state. The handlers themselves close the window
  // object, and the dialog follows here.
  if (win_.Closed) done(win_.OkPressed ? QDialog::Accepted : QDialog::Rejected);
}

bool frmPicViewView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && (watched == description_ || watched == categories_)) {
    // The event is not consumed: it goes on to the base filter below, so the widget still handles
    // losing its focus.
    takeEdits();
  } else if (event->type() == QEvent::MouseButtonDblClick && watched == preview_) {
    win_.imgPreview_DblClick();
    return true;
  } else if (event->type() == QEvent::KeyPress && watched == list_ &&
             static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    act(&frmPicView::del_Click);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Escape, and the close box.
void frmPicViewView::reject() {
  // A window that closed itself is not told again. For an open one the edits are taken over before
  // CloseBox(), while it can still store them.
  if (!win_.Closed) {
    takeEdits();
    win_.CloseBox();
  }
  QDialog::reject();
}

void frmPicViewView::closeEvent(QCloseEvent* event) {
  // The base handler calls reject() on a visible dialog, whose own test of Closed spares a closed
  // window a second CloseBox().
  if (!win_.Closed) win_.CloseBox();
  QDialog::closeEvent(event);
}

RasterImage DesktopServices::FileIcon(const std::string& path) {
  const QIcon icon = QFileIconProvider().icon(QFileInfo(ToQString(path)));
  if (icon.isNull()) return {};
  // The parts the icon leaves uncovered are white.
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, 32, 32));
  }
  RasterImage picture{32, 32, {}};
  // Rows of a 32-bit image have no padding, so the pixels are one block of 32 * 32 * 4 = 4096
  // bytes. The painter's scope has ended by now, so the drawing is complete.
  picture.Bgra.assign(image.constBits(), image.constBits() + 32 * 32 * 4);
  return picture;
}

void DesktopServices::OpenDocument(const std::string& path) { General::OpenWithShell(path); }

std::optional<std::string> DesktopServices::PickFiles(std::string_view title, std::string_view filter) {
  const QStringList paths = ChooseFiles(owner_, ToQString(title), {}, filter, FileChoice::OpenMany);
  if (paths.isEmpty()) return std::nullopt;
  if (paths.size() == 1) return FromQString(paths.front());
  std::string joined = FromQString(QFileInfo(paths.front()).absolutePath());
  for (const QString& path : paths) joined += '\0' + FromQString(QFileInfo(path).fileName());
  return joined;
}

std::string RunPicView(QWidget* owner, Prompter& prompter, const std::filesystem::path& programFolder,
                       const PicViewRequest& request) {
  DesktopServices desktop(owner);
  // The services, the window and the view are declared in this order because each refers to the
  // one before and is destroyed ahead of it.
  frmPicView window(prompter, desktop, programFolder);
  if (!window.Form_Load()) return request.AllPics;
  window.pbPicPath = request.PicPath;
  window.pbWorkSpacePath = request.WorkSpacePath;
  window.pbProjectName = request.ProjectName;
  window.pbAllPicsStr = request.AllPics;
  window.pbIsOrlistan = request.IsOrlistan;
  window.pbIsCategoryShow = request.IsCategoryShow;
  // The properties are set by now, since the view's constructor already reads the window's state
  // through refresh().
  frmPicViewView view(window, owner);
  // From here on, file choosers open over the attachments window instead of its owner.
  desktop.owner_ = &view;
  view.exec();
  // The dialog's result code is not used: the window's own list is the answer, whether it was
  // closed by Ok or otherwise.
  return window.pbAllPicsStr;
}
