// jcMDITabs: the strip of tabs above the main window's project windows, one tab per window, with
// scroll buttons (or a drop-down button), a close button and drag-to-reorder. This is its state
// and its rules; the Qt view paints it in one of the drawing styles and forwards the mouse.
#pragma once

#include "colour_arithmetic.h"
#include "property_bag.h"
#include "timers.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using WindowHandle = std::uintptr_t;

// Edges included.
struct TabRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
  bool operator==(const TabRect&) const = default;
};

// What the strip needs of the window that holds the project windows.
class MdiHost {
public:
  virtual ~MdiHost() = default;
  // The project windows, in a stable order (new ones last).
  virtual std::vector<WindowHandle> childWindows() const = 0;
  virtual WindowHandle activeChild() const = 0;
  virtual void activate(WindowHandle window) = 0;
  virtual void closeActive() = 0;
  virtual void setPainting(bool on) = 0;
  virtual std::string caption(WindowHandle window) const = 0;
  // Width of the client window's rectangle, strip and border included.
  virtual int windowWidth() const = 0;
  virtual void setCapture(bool on) = 0;
  // Invalidates the client window with its children and gives it the keyboard focus.
  virtual void focusClient() = 0;
  // The main window's About window, modeless.
  virtual void ShowAbout() = 0;
};

// A font description: the face name, the size in points and the style.
struct FontSpec {
  std::string Name = "MS Sans Serif";
  double Size = 8;
  bool Bold = false;
  bool Italic = false, Underline = false, Strikethrough = false;
  int16_t Charset = 0;
  // The stroke weight (400 normal, 700 bold); when unset Bold decides, when set it wins.
  std::optional<int16_t> Weight = std::nullopt;
  int16_t EffectiveWeight() const { return Weight.value_or(Bold ? 700 : 400); }
};

enum TabPart { PartNone = 0, PartScrollLeft = 1, PartScrollRight = 2, PartClose = 3, PartDropdown = 4 };

class jcMDITabs {
public:
  jcMDITabs(MdiHost& host, SystemTimers& timers, const SystemColours& colours);

  // ---- properties ----
  int32_t Style() const { return m_Style; }
  void setStyle(int32_t value);
  const FontSpec& Font() const { return m_Font; }
  void setFont(const FontSpec& font);
  bool ShowFocusRect() const { return m_ShowFocusRect; }
  void setShowFocusRect(bool value);
  bool DrawIcons() const { return m_DrawIcons; }
  void setDrawIcons(bool value);
  int32_t NavigationStyle() const { return m_NavigationStyle; }
  void setNavigationStyle(int32_t value);

  // Creation on a running host: properties read, the surfaces and timer made, the scheme set.
  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;

  // ---- public members ----
  void RedrawNow() { DrawTabs(); }
  void About() { host_.ShowAbout(); }

  // ---- routines for the drawing styles ----
  void DrawTabs();
  void SyncTabList();
  // Tab number (1-based), -1 over a button, 0 elsewhere; part = the button part.
  int HitTest(int clientX, int clientY, int& part) const;
  bool CanScrollLeft() const { return m_lScrollOffset > 0; }
  bool CanScrollRight() const;
  void ScrollLeft();
  void ScrollRight();
  void ClampScrollOffset();
  void MoveTab(int from, int to);
  void SetColorScheme();
  std::string GetCaption(WindowHandle window) const { return host_.caption(window); }
  // 1-based position of the host's active child among the tabs, 0 when none.
  int ActiveTab(WindowHandle& active) const;
  // The colour of tab i's slot.
  ColourValue& TabColour(int i) { return m_aTabColors[m_colTabColors[i - 1] - 1]; }
  // The row layout of the frame: x from startX, width text + 12 (+ 20 with icons), the next tab
  // at right - overlap. textWidth measures a caption, bold or not.
  void LayoutTabs(WindowHandle active, int startX, int overlap,
                  const std::function<int(const std::string&, bool)>& textWidth);
  // Raises ColorChanged and brings the active tab into view when the active child changed, then
  // scrolls back while the row ends short of the buttons.
  void FollowActive(WindowHandle active, int activeTab, ColourValue& colour);

  // ---- mouse, in client coordinates (origin 3 right of and 25 below the window's corner) ----
  void MouseMove(int clientX, int clientY);
  void LeftButtonDown(int clientX, int clientY);
  void ButtonUp(int button, int clientX, int clientY);
  void SetFrameActive(bool active);
  bool captured() const { return captured_; }

  // ---- events ----
  std::function<void(int button, int x, int y)> TabBarClick;
  std::function<void(WindowHandle tab, int button, int x, int y)> TabClick;
  std::function<void(ColourValue& newColor)> ColorChanged;
  std::function<void()> DropdownButtonClick;
  std::function<void(const char* property)> PropertyChanged;
  // The painter of the current style; DrawTabs does nothing while none is attached.
  std::function<void()> Painter;
  // Asks the holder for one drawing once its events next run, however often it is asked before
  // then: a property set and the frame's activation come in bursts. Without it they draw at once.
  std::function<void()> DrawSoon;

  // ---- state read and written by the drawing styles ----
  std::vector<WindowHandle> m_colTabs;
  std::vector<int> m_colTabColors;  // colour slot 1..8 per tab
  std::vector<TabRect> m_aTabRects;
  std::array<ColourValue, 8> m_aTabColors;
  int m_lNextColor = 0;
  ColourValue m_lClrBack = 0, m_lClrTab = 0, m_lClrGradient = 0, m_lClrText = 0,
              m_lClrTextInactive = 0, m_lClrLight = 0, m_lClrBorderLight = 0, m_lClrBorderMid = 0,
              m_lClrBorder = 0, m_lClrGlyph = 0, m_lClrButtonLight = 0, m_lClrButtonDark = 0,
              m_lClrSeparator = 0, m_lClrHot = 0;
  TabRect m_rcScrollLeft, m_rcScrollRight, m_rcClose, m_rcDropdown;
  int m_lHotPart = 0, m_lPressedPart = 0, m_lButtonsWidth = 0;
  int m_lScrollOffset = 0;
  int m_lDragTab = 0;
  bool m_bDragPending = false;
  int m_ptDragStartX = 0;
  const int m_lStripHeight = 25;
  bool m_bFrameActive = false;
  WindowHandle m_hWndLastActive = 0;
  CTimer m_oTimer;
  const SystemColours& colours;

private:
  void redrawSoon();
  void raiseClickColour(int tab);
  void setCapture(bool on);
  void changed(const char* property) { if (PropertyChanged) PropertyChanged(property); }

  MdiHost& host_;
  int32_t m_Style = 5;
  FontSpec m_Font;
  bool m_ShowFocusRect = false;
  bool m_DrawIcons = true;
  int32_t m_NavigationStyle = 0;
  bool created_ = false;
  bool captured_ = false;
  int cursorX_ = 0;
};

// GetThemeColorName and getWindowThemeName: without visual styles the answer is "Classic".
namespace ModTheme {
extern std::string m_sThemeColor;
void GetThemeColorName(WindowHandle window);
}  // namespace ModTheme
namespace modGetXpThemeName {
std::string getWindowThemeName();
}  // namespace modGetXpThemeName
