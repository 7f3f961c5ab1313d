#include "picker_windows.h"

#include "picture_picker_view.h"

#include <QMainWindow>
#include <QRect>

#include <iterator>
#include <optional>
#include <utility>

namespace {

template <class Logic>
struct LogicOf {
  Logic logic;
};

// A picker window holding its own picker, so that a window unloaded takes its code along and a
// window closed from inside one of its handlers still has its picker until it is deleted.
template <class Logic, class View>
class OwningWindow : private LogicOf<Logic>, public View {
public:
  template <class... Rest>
  OwningWindow(PickerHost& host, Rest&&... rest) : View(LogicOf<Logic>::logic, host, std::forward<Rest>(rest)...) {}
};

struct FormName {
  PopUpPicker kind;
  std::string_view name;
};
constexpr FormName kForms[] = {{PopUpPicker::PanelTypes, "dlgPanelTypes"},
                               {PopUpPicker::MaterialTypes, "dlgMaterialTypes"},
                               {PopUpPicker::AntTypes, "dlgAntTypes"},
                               {PopUpPicker::PlanBracingTypes, "dlgPlanBracingTypes"}};

// A kind's window is kept at the kind's place in the forms.
std::optional<std::size_t> SlotOf(PopUpPicker kind) {
  for (std::size_t k = 0; k < std::size(kForms); ++k)
    if (kForms[k].kind == kind) return k;
  return std::nullopt;
}

PicturePickerView* NewWindow(PopUpPicker kind, PickerHost& host, QWidget* owner, ShapeListDialog* shapeList,
                             std::int16_t planBracingLegs) {
  switch (kind) {
    case PopUpPicker::PanelTypes: return new OwningWindow<dlgPanelTypes, PicturePickerView>(host, owner);
    case PopUpPicker::MaterialTypes:
      return new OwningWindow<dlgMaterialTypes, dlgMaterialTypesView>(host, shapeList, owner);
    case PopUpPicker::AntTypes: return new OwningWindow<dlgAntTypes, PicturePickerView>(host, owner);
    case PopUpPicker::PlanBracingTypes:
      return new OwningWindow<dlgPlanBracingTypes, dlgPlanBracingTypesView>(host, planBracingLegs, owner);
    case PopUpPicker::None: break;
  }
  return nullptr;
}

// The top of the main window's area for its windows, below its menu and toolbars.
int WindowsAreaTop(const QWidget* owner) {
  const QWidget* main = owner ? owner->window() : nullptr;
  if (const auto* m = qobject_cast<const QMainWindow*>(main); m && m->centralWidget())
    return m->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
  return main ? main->geometry().top() : 0;
}

}  // namespace

PickerWindows::PickerWindows(PickerHost& host, QWidget* owner, ShapeListDialog* shapeList)
    : host_(host), owner_(owner), shapeList_(shapeList) {}

PickerWindows::~PickerWindows() {
  // The windows call into the host, which goes with this set.
  for (auto& w : windows_) delete w.data();
}

PicturePickerView* PickerWindows::Window(PopUpPicker kind) const {
  const auto k = SlotOf(kind);
  return k ? windows_[*k].data() : nullptr;
}

bool PickerWindows::Visible(PopUpPicker kind) const {
  const PicturePickerView* w = Window(kind);
  return w && w->isVisible();
}

void PickerWindows::Show(PopUpPicker kind, const QRect& keepClear) {
  const auto k = SlotOf(kind);
  if (!k) return;
  QPointer<PicturePickerView>& w = windows_[*k];
  if (w && w->isVisible()) return;
  // Hidden by its own Escape: unloaded, and loaded again below.
  if (w) w->deleteLater();
  w = NewWindow(kind, host_, owner_, shapeList_, planBracingLegs_);
  w->setAttribute(Qt::WA_DeleteOnClose);
  // Before the place is taken: the arrows make the window taller.
  if (auto* materials = qobject_cast<dlgMaterialTypesView*>(w.data())) materials->ShowArrows(materialArrows_);
  // The grid keeps the focus and the main window stays the active one.
  w->setAttribute(Qt::WA_ShowWithoutActivating);
  // Not lowered: an owned window behind the others still stands over its owner, and lowering it
  // here would sink it under the main window.
  w->show();
  // The form's place is counted from the main window, which need not stand at the screen's corner.
  QRect place = w->frameGeometry();  // with the frame it has once shown
  if (owner_) place.translate(owner_->window()->frameGeometry().topLeft());
  // The headings the user reads to fill the cell stay in view: the picker goes above them, but
  // not over the main window's menu and toolbars. Too tall for that room, it starts at the room's
  // top and reaches over the first heading rows; with no room at all it goes below them.
  if (keepClear.isValid() && place.intersects(keepClear)) {
    const int ceiling = WindowsAreaTop(owner_);
    const int above = keepClear.top() - place.height();
    place.moveTop(above >= ceiling ? above : ceiling < keepClear.top() ? ceiling : keepClear.bottom() + 1);
  }
  w->move(place.topLeft());
}

void PickerWindows::Close(PopUpPicker kind) {
  const auto k = SlotOf(kind);
  if (!k || !windows_[*k]) return;
  // Deleted later: the close may come from inside one of the window's own handlers.
  QPointer<PicturePickerView> w = std::exchange(windows_[*k], nullptr);
  w->hide();
  w->deleteLater();
}

void PickerWindows::Unload(std::string_view formName) {
  for (const FormName& f : kForms)
    if (f.name == formName) Close(f.kind);
}

void PickerWindows::CloseAll() {
  for (const FormName& f : kForms) Close(f.kind);
}
