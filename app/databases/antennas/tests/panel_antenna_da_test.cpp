/*
 * Drives the antenna and mount editor form through its event handlers and checks its grid,
 * drawing, prompts, clipboard and written files. The Editor fixture shares one model, canvas and
 * set of scripted services among the forms it opens; open() empties the model, reads an entry into
 * it if one is given, and takes the form through Form_Load and Form_Activate. Tests then type
 * rows, send keys and clicks, and read back cells, members or the file. Typed rows reach the model
 * on a rebuild, such as the one btnSyncDataToDraw_Click starts. Smaller tests cover the centre
 * point dialog and the file name filter.
 */
#include "antenna_fixture.h"
#include "antenna_readers.h"
#include "app_cntr_dialog.h"
#include "canvas.h"
#include "discrete_app.h"
#include "file_name_filter.h"
#include "mount_member_picker.h"
#include "fixed_catalogue.h"
#include "panel_antenna_da.h"
#include "pelmora.h"
#include "scripted_editor.h"
#include "tower_model.h"
#include "vb_rules.h"

#include <cmath>
#include <numbers>

namespace {

// Outlines counted by colour: red for a selected member, black for the others.
struct OutlineCounts {
  int red = 0, black = 0;
};

// Stands in for a drawing surface and keeps no pixels: polygons and lines raise a counter chosen
// by their pen colour, the other calls do nothing.
class CountingSurface : public PixelSurface {
public:
  explicit CountingSurface(OutlineCounts& counts) : counts_(counts) {}
  // A surface made for off-screen drawing counts into the same OutlineCounts, so outlines are seen
  // whichever surface they are drawn on. As copyFrom counts nothing, copying the result over does
  // not count them twice.
  std::unique_ptr<PixelSurface> createCompatible(int32_t, int32_t) const override {
    return std::make_unique<CountingSurface>(counts_);
  }
  void frameRectangle(int32_t, int32_t, int32_t, int32_t) override {}
  void polygon(const std::vector<PixelPoint>&, int32_t pen, std::optional<int32_t>) override { count(pen); }
  void line(PixelPoint, PixelPoint, int32_t colour) override { count(colour); }
  void filledEllipse(int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void copyFrom(const PixelSurface&, int32_t, int32_t) override {}

private:
  // The nested conditional yields a reference to one of three counters, which is then incremented.
  // 0xFF is pure red, as the low byte holds red; colours other than red and black go to other_,
  // which keeps them out of the comparison.
  void count(int32_t colour) { ++(colour == 0xFF ? counts_.red : colour == 0 ? counts_.black : other_); }
  OutlineCounts& counts_;
  int other_ = 0;
};

class ColourCanvas : public Canvas {
public:
  int32_t pixelWidth() const override { return 300; }
  int32_t pixelHeight() const override { return 300; }
  PixelSurface* device() override { return &surface_; }
  void Line(float, float, float, float, int32_t) override {}
  void Circle(float, float, float, std::optional<int32_t>) override {}
  int32_t pixel(int32_t, int32_t) const override { return -1; }
  void setPixel(int32_t, int32_t, int32_t) override {}
  // The counts cover what was drawn since the last clear, so a redraw that starts with a clear
  // does not add to the one before it.
  void clear() override { counts = {}; }
  OutlineCounts counts;
  // References into counts, so they show 0 again after clear() without being updated themselves.
  int& red = counts.red;
  int& black = counts.black;

private:
  CountingSurface surface_{counts};
};

// Entry lines: row, shape, v, h, t, flange, unit weight, elevation, distance (in), azimuth, plan and
// vertical orientation (deg), length (in), and for mounts the element type and id.
const std::string kVerticalPipe = "1,PIPE,2,2,0.1,0,490,120,0,0,0,90,48\n";

// Order matters among the members: services takes canvas, and the form takes prompter, model and
// services by reference. The form is declared after them and so is destroyed before them.
struct Editor : AntennaFolder {
  TowerModel model{prompter};
  ColourCanvas canvas;
  ScriptedEditorServices services{canvas};
  std::unique_ptr<frmPanelAntennaDA> form;
  int beeps = 0;

  // The editor as the browser opens it on an entry of the user database (none: a new entry).
  frmPanelAntennaDA& open(std::int32_t kind = 1, const std::string& members = {}, frmPelmora* win = nullptr,
                          const std::string& marker = "User") {
    // A test may call open() several times; without this the members and materials of the entry
    // opened before would still be in the model.
    model.colDiscreteApp.Clear();
    model.colMaterialTypes.Clear();
    std::filesystem::create_directories(dir / "UserAntennasDB/G");
    std::string path;
    if (!members.empty()) {
      path = entry("UserAntennasDB/G/E.txt", marker + ",Panel\n" + members);
      std::string m, type;
      float uw = 0;
      // The entry is read into the model before the form is loaded, so that the form finds its
      // members there. The last three arguments receive values that are not used further here.
      modDataToColeection::readAntennaFileToDA(model, path, "I", 0, 0xFF0000, true, m, type, uw);
    }
    // This destroys the form of an earlier open(), so a reference returned by that call must not
    // be used afterwards.
    form = std::make_unique<frmPanelAntennaDA>(prompter, model, services);
    form->beep = [this] { ++beeps; };
    form->CurrForm = win;
    form->dbType = kind;
    form->noMembers = members.empty();
    form->Form_Load();
    // The place, name and unit weight are set after Form_Load and before Form_Activate, which
    // shows them: the metric test finds the 490 given here already converted in the weight box.
    form->mountpath = platform::FromPath(dir / "UserAntennasDB/G");
    form->mountname = members.empty() ? "" : "E";
    form->antunitweight = 490;
    form->Form_Activate();
    return *form;
  }
  // Rows typed into the grid, cell by cell ("" leaves a cell empty); the grid then has just these.
  void rows(const std::vector<std::vector<std::string>>& cells) {
    Workbook& g = form->F1Book;
    // Setting the row count first drops rows left from an earlier call and makes room for the new
    // ones.
    g.SetMaxRow(static_cast<std::int32_t>(cells.size()));
    for (std::size_t r = 0; r < cells.size(); ++r)
      for (std::int32_t c = 1; c <= g.MaxCol(); ++c) {
        const std::size_t k = static_cast<std::size_t>(c - 1);
        // SetEntryRC takes the text as an entry, so "1" becomes a number and "PIPE" stays text. A
        // list shorter than the grid leaves its remaining columns empty, and {} gives an empty
        // row.
        g.SetEntryRC(static_cast<std::int32_t>(r + 1), c, k < cells[r].size() ? cells[r][k] : "");
      }
  }
  // A vertical pipe standing on the elevation at the east coordinate, 4 long.
  static std::vector<std::string> pipeAt(double east, const std::string& length = "4") {
    return {"0", "PIPE", "2", "2", "0.1", length, VB::CStr(std::fabs(east)), east < 0 ? "270" : "90", "0", "90"};
  }
  std::string cell(std::int32_t r, std::int32_t c) const { return form->F1Book.TextRC(r, c); }
  double number(std::int32_t r, std::int32_t c) const { return form->F1Book.NumberRC(r, c); }
  std::vector<std::string> column1() const {
    std::vector<std::string> out;
    for (std::int32_t r = 1; r <= form->F1Book.MaxRow(); ++r) out.push_back(cell(r, 1));
    return out;
  }
};

// Gives the first field of the first line, which tells a user's entry from a program's; a file
// without lines gives an empty string.
std::string MarkerOfFile(const std::filesystem::path& file) {
  const auto lines = AntennaDBFile::ReadLines(file);
  return lines.empty() ? std::string() : std::string(lines[0][0]);
}

// A project window with its own prompter, so prompts raised by the window do not mix with those
// the editor tests count.
struct ProjectWindow {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  // A "MATERIAL TYPES" table: name, number (its key), elements, orientation, vertical,
  // horizontal and thickness a row.
  void materials(const std::vector<std::vector<std::string>>& rows) {
    Workbook& book = win.bvGenTbls;
    book.SetSheetName(1, "MATERIAL TYPES");
    book.SetFixedRows(1);
    book.SetMaxCol(12);
    // Row 1 holds the table's heading, so three materials need four rows and the first of them
    // stands in row 2.
    book.SetMaxRow(1 + static_cast<std::int32_t>(rows.size()));
    book.SetTextRC(1, 1, "MATERIAL TYPES");
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        book.SetEntryRC(static_cast<std::int32_t>(r + 2), static_cast<std::int32_t>(c + 1), rows[r][c]);
  }
  // Fills just the name and number columns, enough where a test asks only whether a number is a
  // material's key.
  void materials(std::initializer_list<int> ids) {
    std::vector<std::vector<std::string>> rows;
    for (int id : ids) rows.push_back({"PIPE", std::to_string(id)});
    materials(rows);
  }
};

// Kind 1 is an antenna with 10 columns; kind 2, a mount, has two more for the element type and id.
// A new entry still gets one row, since the grid needs a place to type the first member.
TEST_F(Editor, ANewEntryOpensWithOneEmptyRowOfItsKindsColumns) {
  struct Case {
    std::int32_t kind;
    std::int32_t cols;
    const char* caption;
    bool elementCaption;
  };
  for (const Case c : {Case{1, 10, "Antenna", false}, Case{2, 12, "Antenna Mount", true}}) {
    frmPanelAntennaDA& f = open(c.kind);
    EXPECT_EQ(f.F1Book.MaxCol(), c.cols);
    EXPECT_EQ(f.F1Book.MaxRow(), 1);
    EXPECT_TRUE(f.F1Book.BlankSRC(1, 1, 1));
    EXPECT_EQ(f.caption, c.caption);
    EXPECT_EQ(f.elementCaptionShown, c.elementCaption);
    EXPECT_EQ(f.saveCaption, "Save");
    EXPECT_EQ(f.cancelCaption, "Cancel");
    EXPECT_TRUE(f.cancelShown);
    EXPECT_EQ(f.columnHeadings[0], "Elevation(ft)");
    EXPECT_EQ(f.columnHeadings[2], "v");
    EXPECT_EQ(f.txtDrawUnits, "10");
    EXPECT_FLOAT_EQ(canvas.ScaleWidth, 10);
    // Without a project window: imperial units and centre points.
    EXPECT_EQ(f.dispUnits, "I");
    EXPECT_EQ(f.cmbPntLoc, 0);
  }
  EXPECT_TRUE(prompter.prompts().empty()) << ::testing::PrintToString(prompter.texts());
}

// A first field other than User marks the entry as the program's own. The save button then reads
// Exit and just hides the form, and Cancel is not shown.
TEST_F(Editor, AProgramEntryIsShownWithExitAloneAndItsMembers) {
  frmPanelAntennaDA& f = open(1, kVerticalPipe + "2,PL,12,6,0.5,0,490,0,24,90,0,0,96\n", nullptr, "Torvale");
  EXPECT_EQ(f.saveCaption, "Exit");
  EXPECT_FALSE(f.cancelShown);
  EXPECT_EQ(f.txtAntName, "E");
  EXPECT_EQ(f.txtAntType, "Panel");
  EXPECT_EQ(f.txtAntWt, "490");
  ASSERT_EQ(f.F1Book.MaxRow(), 2);
  EXPECT_EQ(cell(1, 2), "PIPE");
  EXPECT_EQ(cell(2, 2), "PL");
  EXPECT_EQ(cell(2, 6), "8");   // 96 in
  EXPECT_EQ(cell(2, 3), "12");  // section sizes stay in inches
  f.cmdSave_Click();
  EXPECT_TRUE(f.hidden);
}

TEST_F(Editor, CentrePointsAreShownAndEndPointsRestoreTheStoredValues) {
  // A pipe standing on 10 ft, 4 ft high: its centre is 2 ft higher; a 6 ft bar pointing east
  // from the axis has its centre 3 ft east.
  frmPanelAntennaDA& f = open(1, kVerticalPipe + "2,PIPE,2,2,0.1,0,490,0,0,0,90,0,72\n");
  ASSERT_EQ(f.cmbPntLoc, 0);
  EXPECT_NEAR(number(1, 1), 12, 1e-5);
  EXPECT_NEAR(number(2, 7), 3, 1e-5);
  EXPECT_NEAR(number(2, 8), 90, 1e-4);
  f.cmbPntLoc_Click(1);
  EXPECT_NEAR(number(1, 1), 10, 1e-5);
  EXPECT_NEAR(number(2, 7), 0, 1e-5);
  EXPECT_EQ(f.prevPntLoc, 1);
  // The same index again converts nothing.
  f.F1Book.SetNumberRC(1, 1, 50);
  f.cmbPntLoc_Click(1);
  EXPECT_EQ(number(1, 1), 50);
}

// The entry is shown in centre points and then converted back. At a tilt of 30, the 50 in pipe has
// half a length of 2.083 ft, so its centre shows at 3 + 1.042 = 4.042 ft and must return to 3. At
// 90 and -90 the bar has no horizontal extent, yet the stored plan angle of 25 must come back too.
TEST_F(Editor, EndPointsComeBackWithinSinglePrecisionForTiltsUpTo90Degrees) {
  for (const double tilt : {-90.0, -45.0, 0.0, 30.0, 89.0, 90.0}) {
    frmPanelAntennaDA& f = open(1, "1,PIPE,2,2,0.1,0,490,36,30,40,25," + VB::CStr(tilt) + ",50\n");
    f.cmbPntLoc_Click(1);
    const double stored[] = {3, 2.5, 40, 25, tilt};  // elevation, distance (ft), azimuth, plan, tilt
    const std::int32_t cols[] = {1, 7, 8, 9, 10};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(number(1, cols[k]), stored[k], 2e-4) << "tilt " << tilt << " col " << cols[k];
  }
}

TEST_F(Editor, TheConversionSkipsEmptyRows) {
  frmPanelAntennaDA& f = open();
  // Switches to end points first, so that the typed rows count as end points and the switch to
  // index 0 below has something to convert: elevation 0 with length 4 becomes 2.
  f.cmbPntLoc_Click(1);
  rows({pipeAt(2), {}, pipeAt(3)});
  f.cmbPntLoc_Click(0);
  EXPECT_NEAR(number(1, 1), 2, 1e-5);
  EXPECT_NEAR(number(3, 1), 2, 1e-5);
  // An empty row must stay blank and not be filled with zeros, because a row holding values no
  // longer counts as empty.
  for (std::int32_t c = 1; c <= 10; ++c) EXPECT_TRUE(f.F1Book.BlankSRC(1, 2, c)) << c;
}

TEST_F(Editor, TabOrDownInTheLastRowAddsARowUnlessTheRowIsEmpty) {
  struct Case {
    int key;
    std::int32_t col;  // of the current cell in the last row
    bool consumed;
  };
  // Key codes: 9 is Tab, 39 Right, 40 Down, 13 Enter and 38 Up. Tab and Right add a row just from
  // the last column, 10; Down and Enter do so from the columns tried here, 3 and 1; Up adds none.
  const Case cases[] = {{9, 10, true}, {39, 10, true}, {9, 4, false}, {40, 3, true}, {13, 1, true}, {38, 1, false}};
  for (const Case c : cases) {
    frmPanelAntennaDA& f = open();
    rows({pipeAt(1)});
    f.F1Book.SetSelection(1, c.col, 1, c.col);
    EXPECT_EQ(f.F1Book_KeyDown(c.key), c.consumed) << c.key;
    EXPECT_EQ(f.F1Book.MaxRow(), c.consumed ? 2 : 1) << c.key;
    if (c.consumed) {
      EXPECT_EQ(f.F1Book.Row(), 2);
      EXPECT_EQ(f.F1Book.Col(), 1);
      // Again in the new, empty row: a beep and no row.
      f.F1Book.SetSelection(2, 10, 2, 10);
      EXPECT_TRUE(f.F1Book_KeyDown(c.key));
      EXPECT_EQ(f.F1Book.MaxRow(), 2);
    }
  }
  // Four of the six keys were consumed, and each beeped once, on its second press in the empty
  // row.
  EXPECT_EQ(beeps, 4);
}

TEST_F(Editor, LettersTypedIntoTheGridArriveInCapitals) {
  frmPanelAntennaDA& f = open();
  // The capitals depend on this flag: with the focus outside the grid, as in the name box, a typed
  // letter keeps its case.
  f.gridHasFocus = true;
  EXPECT_EQ(f.Form_KeyPress('p'), 'P');
  EXPECT_EQ(f.Form_KeyPress('z'), 'Z');
  EXPECT_EQ(f.Form_KeyPress('P'), 'P');
  EXPECT_EQ(f.Form_KeyPress('1'), '1');
  f.gridHasFocus = false;
  EXPECT_EQ(f.Form_KeyPress('p'), 'p');
}

TEST_F(Editor, TheMountGridsTypeColumnShowsItsListAndTakesNoTyping) {
  frmPanelAntennaDA& f = open(2);
  rows({pipeAt(1), pipeAt(2)});
  f.F1Book.SetSelection(2, 11, 2, 11);
  f.F1Book_SelChange();
  ASSERT_TRUE(f.elementListShown);
  // -1 means that no list line is chosen, as the cell is still empty.
  EXPECT_EQ(f.elementListValue, -1);
  // For the cell in row 2, column 11 the list reaches from one row above to three rows below, and
  // from the column before it to its own.
  EXPECT_EQ(f.elementListPlace, (CellRange{.Row1 = 1, .Col1 = 10, .Row2 = 5, .Col2 = 11}));
  // True refuses the edit. In the type column the value comes from the list, so typing is turned
  // away there and allowed again in column 10.
  EXPECT_TRUE(f.F1Book_StartEdit());
  f.elementList_Click(1);
  EXPECT_EQ(cell(2, 11), "Supporting Pipe");
  f.F1Book.SetSelection(2, 10, 2, 10);
  f.F1Book_SelChange();
  EXPECT_FALSE(f.elementListShown);
  EXPECT_FALSE(f.F1Book_StartEdit());
  // A copy or a paste refuses the next edit once.
  f.pasteKeyHandled = true;
  EXPECT_TRUE(f.F1Book_StartEdit());
  EXPECT_FALSE(f.F1Book_StartEdit());
}

TEST_F(Editor, TheCurrentRowsMemberIsDrawnRedTheOthersBlack) {
  frmPanelAntennaDA& f = open();
  f.cmbPntLoc_Click(1);
  rows({pipeAt(-3), pipeAt(0), pipeAt(3)});
  f.F1Book.SetSelection(2, 1, 2, 1);
  // The selection change rebuilds the members from the grid and redraws them, so the three typed
  // pipes are in the model without the sync button.
  f.F1Book_SelChange();
  ASSERT_EQ(model.colDiscreteApp.Count(), 3);
  EXPECT_FALSE(model.colDiscreteApp.item(1)->Selected);
  EXPECT_TRUE(model.colDiscreteApp.item(2)->Selected);
  EXPECT_GT(canvas.red, 0);
  // The three pipes are alike and should draw equally many outlines, so the two unselected ones
  // give at least twice the red count. It is a lower bound, which leaves room for other black
  // lines.
  EXPECT_GE(canvas.black, 2 * canvas.red) << "two black members";
  // The members keep the grid's values: the rebuild changes no cell.
  EXPECT_EQ(cell(3, 7), "3");
}

// The model holds end points while the grid shows centres, so a rebuild has to convert and leave
// the displayed values unchanged. The tilted and turned bar makes all the angles take part.
TEST_F(Editor, ARebuildInCentrePointsLeavesTheGridAsItWas) {
  frmPanelAntennaDA& f = open();
  ASSERT_EQ(f.cmbPntLoc, 0);
  rows({{"5", "PIPE", "2", "2", "0.1", "4", "2", "30", "45", "60"}});
  f.btnSyncDataToDraw_Click();
  const double want[] = {5, 4, 2, 30, 45, 60};
  const std::int32_t cols[] = {1, 6, 7, 8, 9, 10};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(number(1, cols[k]), want[k], 1e-4) << cols[k];
  // The member itself stands at its end point.
  EXPECT_LT(model.colDiscreteApp.item(1)->elevation, 5);
}

TEST_F(Editor, AClickPicksTheMembersOwnRow) {
  frmPanelAntennaDA& f = open(2);
  f.cmbPntLoc_Click(1);
  // Both pipes stand at the same place, so position alone cannot tell them apart; their types and
  // ids show which one the click took.
  auto first = pipeAt(2), second = pipeAt(2);
  first.insert(first.end(), {"Supporting Pipe", "1"});
  second.insert(second.end(), {"Mounting Pipe", "2"});
  rows({first, second, pipeAt(-3)});
  f.btnSyncDataToDraw_Click();
  // The cursor starts on row 3, away from both candidates, so a click that picks nothing would be
  // noticed.
  f.F1Book.SetSelection(3, 1, 3, 1);
  f.picProfile_MouseDown(1, 2, 2);
  EXPECT_EQ(f.F1Book.Row(), 2) << "overlapping members: the lower row";
  EXPECT_EQ(f.clickeditemId, 2);
  ASSERT_TRUE(f.clickedDA);
  EXPECT_EQ(f.clickedDA->elementtype, "Mounting Pipe");
  // A point beside the pipes and above their top at 4, so it touches no member.
  f.picProfile_MouseDown(1, 0.8f, 4.5f);
  EXPECT_EQ(f.F1Book.Row(), 2) << "empty surface keeps the row";

  // A member of no length is not drawn: the next row's member still picks its own row.
  rows({pipeAt(-3, "0"), pipeAt(2)});
  f.btnSyncDataToDraw_Click();
  ASSERT_EQ(model.colDiscreteApp.Count(), 1);
  f.F1Book.SetSelection(1, 1, 1, 1);
  f.picProfile_MouseDown(1, 2, 2);
  EXPECT_EQ(f.F1Book.Row(), 2);
  EXPECT_EQ(f.memberRows(), std::vector<std::int32_t>{2});
}

TEST_F(Editor, AClickOnAMemberFarDownScrollsItsRowToTheTop) {
  frmPanelAntennaDA& f = open();
  f.cmbPntLoc_Click(1);
  // Rows 1 to 39 are the same pipe in the west and row 40 is the lone pipe in the east, so a click
  // at 3 east can mean just row 40.
  std::vector<std::vector<std::string>> many(39, pipeAt(-3));
  many.push_back(pipeAt(3));
  rows(many);
  f.btnSyncDataToDraw_Click();
  f.F1Book.SetTopRow(1);
  f.picProfile_MouseDown(1, 3, 1);
  EXPECT_EQ(f.F1Book.Row(), 40);
  // Scrolled as well as selected: the member's row becomes the top row of the view.
  EXPECT_EQ(f.F1Book.TopRow(), 40);
}

TEST_F(Editor, ARightClickWithoutMovingOpensTheMenuADragDoesNot) {
  frmPanelAntennaDA& f = open();
  f.picProfile_MouseDown(2, 1, 1);
  // A move event with the same coordinates as the press does not count as a drag, so the menu
  // still opens.
  f.picProfile_MouseMove(2, 1, 1);
  EXPECT_TRUE(f.picProfile_MouseUp(2));
  f.picProfile_MouseDown(2, 1, 1);
  // There is no tolerance: a shift of 0.01 is already a drag.
  f.picProfile_MouseMove(2, 1.01f, 1);
  EXPECT_FALSE(f.picProfile_MouseUp(2));
  // A drag back to where it started has moved.
  f.picProfile_MouseDown(2, 1, 1);
  f.picProfile_MouseMove(2, 1, 1.5f);
  // The drag has to be remembered between moves. Comparing the release point with the press point
  // alone would take this for a click.
  f.picProfile_MouseMove(2, 1, 1);
  EXPECT_FALSE(f.picProfile_MouseUp(2));
  // The left button opens no menu, whether or not the mouse moved.
  EXPECT_FALSE(f.picProfile_MouseUp(1));
}

// The chosen point is 2 across and 10 up on the surface, and the view decides what that means. In
// view 0 it is 2 east and 10 high, so elevation 20 becomes 10 and east becomes -2. In view 1 it is
// 2 east and 10 north, with elevation untouched. In view 2 it is 2 north and 10 high.
TEST_F(Editor, SetAsCenterMovesTheMembersSoThatThePointIsTheOrigin) {
  struct Case {
    int view;
    double elevation, east, north;  // of a member standing on 20 at the axis, afterwards
  };
  const Case cases[] = {{0, 10, -2, 0}, {1, 20, -2, -10}, {2, 10, 0, -2}};
  for (const Case c : cases) {
    frmPanelAntennaDA& f = open();
    f.cmbPntLoc_Click(1);
    rows({{"20", "PIPE", "2", "2", "0.1", "4", "0", "0", "0", "90"}});
    f.cmdViews_Click(c.view);
    // The right button press records the point that the menu command then uses as the new origin,
    // so it has to come first.
    f.picProfile_MouseDown(2, 2, 10);
    f.mnuDrawPopUpSetCntr_Click();
    // Azimuth runs clockwise from north, so east is d sin a and north is d cos a. Comparing these
    // instead of the raw cells allows any azimuth that gives the same place.
    const double a = number(1, 8) * std::numbers::pi / 180, d = number(1, 7);
    EXPECT_NEAR(number(1, 1), c.elevation, 1e-5) << c.view;
    EXPECT_NEAR(d * std::sin(a), c.east, 1e-4) << c.view;
    EXPECT_NEAR(d * std::cos(a), c.north, 1e-4) << c.view;
  }
}

TEST_F(Editor, TheWidthBoxSetsTheSurfaceAroundTheOrigin) {
  frmPanelAntennaDA& f = open();
  std::int16_t enter = 13;
  f.txtDrawUnits = "20";
  f.txtDrawUnits_KeyPress({}, enter);
  EXPECT_FLOAT_EQ(canvas.ScaleWidth, 20);
  EXPECT_FLOAT_EQ(canvas.ScaleLeft, -10);
  EXPECT_FLOAT_EQ(canvas.ScaleTop, 10);
  // The height is negative because the scale grows upward: the top is 10 and the bottom is 10 - 20
  // = -10, with the origin in the middle.
  EXPECT_FLOAT_EQ(canvas.ScaleHeight, -20);
  // Zero, negative and non-numeric widths are ignored, so the surface keeps the last valid width
  // of 20.
  for (const char* text : {"0", "-5", "abc"}) {
    f.txtDrawUnits = text;
    f.txtDrawUnits_LostFocus();
    EXPECT_FLOAT_EQ(canvas.ScaleWidth, 20) << text;
  }
  std::int16_t minus = '-';
  // Setting the key to 0 cancels the keystroke, here a minus typed after the 2.
  f.txtDrawUnits_KeyPress({.Text = "2", .SelStart = 1}, minus);
  EXPECT_EQ(minus, 0);
}

// The step grows with each notch: 10 x 1.01 = 10.1, then x 1.02 = 10.302, and after the tenth x
// 1.10 the width is about 17.02.
TEST_F(Editor, TenWheelNotchesOutWidenTheSurfaceStepByStep) {
  frmPanelAntennaDA& f = open();
  double want = 10;
  for (int k = 1; k <= 10; ++k) {
    f.MouseWheel(0, -120, 0, 0, true);
    want *= 1 + 0.01 * k;
  }
  EXPECT_NEAR(canvas.ScaleWidth, want, 1e-3);
  EXPECT_NEAR(VB::Val(f.txtDrawUnits), want, 0.005);
  // The point and at most two decimals: the box shows a rounded width, while the surface keeps the
  // finer one.
  EXPECT_LE(f.txtDrawUnits.size() - f.txtDrawUnits.find('.'), 3u) << f.txtDrawUnits;
  // Away from the drawing the wheel does nothing.
  f.MouseWheel(0, -120, 0, 0, false);
  EXPECT_NEAR(canvas.ScaleWidth, want, 1e-3);
}

TEST_F(Editor, AMetricProjectShowsMetricValuesAndAUnitSwitchKeepsTheNumbers) {
  ProjectWindow project;
  project.win.prjUnits = "M";
  // Format 1 opens the editor on end points, so the elevation below is the stored one and not
  // shifted to the pipe's centre.
  project.win.PrjOMFormat = 1;
  frmPanelAntennaDA& f = open(1, "1,PIPE,2,2,0.1,0,490,120,24,0,0,90,48\n", &project.win);
  EXPECT_EQ(f.cmbPntLoc, 1);
  EXPECT_EQ(f.columnHeadings[0], "Elevation(m)");
  EXPECT_EQ(f.columnHeadings[5], "Length(m)");
  EXPECT_EQ(f.columnHeadings[3], "h");
  // 120 in are 10 ft, or 3.048 m. Lengths and positions are shown in metres but section sizes in
  // millimetres, so 2 in gives 50.8.
  EXPECT_EQ(cell(1, 1), "3.048");
  EXPECT_EQ(cell(1, 3), "50.8");
  EXPECT_EQ(cell(1, 7), "0.6096");
  EXPECT_EQ(f.lblUW, "(kg/m3)");
  EXPECT_EQ(f.lblMat, "Material (mm)");
  EXPECT_EQ(f.lblDrawUnits, "(m)");
  EXPECT_NEAR(VB::Val(f.txtAntWt), 490 * 16.018463, 0.01);

  // The rebuild left the members in metres: activation shows them as they are.
  f.Form_Activate();
  EXPECT_EQ(cell(1, 1), "3.048");
  EXPECT_EQ(cell(1, 3), "50.8");

  const std::string weight = f.txtAntWt;
  // Changes the headings, labels and weight factor but not the values: 3.048 now reads as feet.
  f.optunits_Click(0);
  EXPECT_EQ(f.columnHeadings[0], "Elevation(ft)");
  EXPECT_EQ(f.lblUW, "(pcf)");
  EXPECT_EQ(f.lblMat, "Material (in)");
  EXPECT_EQ(f.unitWeightFactor, 1);
  EXPECT_EQ(cell(1, 1), "3.048");
  EXPECT_EQ(f.txtAntWt, weight);
}

struct RowCase {
  int mode;
  std::vector<std::string> before;  // elevations of the rows; "" an empty row
  std::int32_t row;
  std::vector<std::string> after;
};

TEST_F(Editor, RowCommandsCopyInsertAndAppendRows) {
  using M = frmPanelAntennaDA;
  // An empty last row is used instead of adding another: CopyAppend on 1, 2, blank fills the
  // blank, and AppendBlank on 1, blank changes nothing. InsertBlank puts the new row above the
  // current one, CopyInsert puts the copy directly below it.
  const RowCase cases[] = {
      {M::CopyInsert, {"1", "2", "3"}, 2, {"1", "2", "2", "3"}},
      {M::CopyAppend, {"1", "2", ""}, 1, {"1", "2", "1"}},
      {M::CopyAppend, {"1", "2"}, 1, {"1", "2", "1"}},
      {M::InsertBlank, {"1", "2", "3"}, 2, {"1", "", "2", "3"}},
      {M::AppendBlank, {"1", ""}, 1, {"1", ""}},
      {M::AppendBlank, {"1", "2"}, 2, {"1", "2", ""}},
  };
  for (const RowCase& c : cases) {
    frmPanelAntennaDA& f = open();
    std::vector<std::vector<std::string>> cells;
    for (const auto& e : c.before) cells.push_back(e.empty() ? std::vector<std::string>{} : std::vector<std::string>{e, "PIPE"});
    rows(cells);
    f.F1Book.SetSelection(c.row, 2, c.row, 2);
    f.rowOperation(c.mode);
    EXPECT_EQ(column1(), c.after) << "mode " << c.mode;
    // The cursor stays on the row and column it was on, even when a row was inserted at that
    // place.
    EXPECT_EQ(f.F1Book.Row(), c.row);
    EXPECT_EQ(f.F1Book.Col(), 2);
    if (c.mode == M::CopyInsert || c.mode == M::CopyAppend) {
      // An appended copy is in the last row whether a new row was added or an empty one filled.
      const std::int32_t copy = c.mode == M::CopyInsert ? c.row + 1 : f.F1Book.MaxRow();
      EXPECT_EQ(cell(copy, 2), "PIPE");
      EXPECT_TRUE(std::holds_alternative<double>(f.F1Book.ValueRC(copy, 1))) << "a number stays a number";
    }
  }
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Editor, ARowCommandOnAnEmptyRowSaysSo) {
  frmPanelAntennaDA& f = open();
  rows({{"1", "PIPE"}, {}});
  int focused = 0;
  f.focusGrid = [&] { ++focused; };
  // The selected row 2 is empty, so each of the four modes leaves the table alone, prompts once
  // and gives the focus back to the grid.
  for (int mode = 0; mode < 4; ++mode) {
    f.F1Book.SetSelection(2, 1, 2, 1);
    f.rowOperation(mode);
    EXPECT_EQ(column1(), (std::vector<std::string>{"1", ""}));
  }
  EXPECT_EQ(prompter.texts(), std::vector<std::string>(4, "Empty Row"));
  EXPECT_EQ(focused, 4);
}

TEST_F(Editor, DeleteRowAndClearTable) {
  frmPanelAntennaDA& f = open();
  rows({{"1", "PIPE"}});
  f.mnuEditdeleteRow_Click();
  // The grid keeps at least one row, so deleting the only one leaves it empty.
  EXPECT_EQ(column1(), std::vector<std::string>{""});

  rows({{"1", "PIPE"}, {"2", "PIPE"}, {"3", "PIPE"}, {"4", "PIPE"}, {"5", "PIPE"}});
  // Columns 3 and 4 are selected, but whole rows go: every row touched by the selection is
  // deleted.
  f.F1Book.SetSelection(2, 3, 3, 4);
  f.mnuEditdeleteRow_Click();
  EXPECT_EQ(column1(), (std::vector<std::string>{"1", "4", "5"}));
  f.F1Book.SetSelection(1, 1, 1, 1);
  // Two separate ranges, rows 1 and 3 of the elevations 1, 4, 5, must leave 4. Row numbers have to
  // refer to the table before the deletion, since removing row 1 moves the old row 3 up to row 2.
  f.F1Book.AddSelection(3, 1, 3, 1);
  f.mnuEditdeleteRow_Click();
  EXPECT_EQ(column1(), std::vector<std::string>{"4"});

  rows({{"1", "PIPE"}, {"2", "PIPE"}});
  prompter.answerQuestion(PromptAnswer::No);
  f.mnuEditDeleteAll_Click();
  EXPECT_EQ(column1(), (std::vector<std::string>{"1", "2"}));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Delete the entire table?");
  EXPECT_EQ(prompter.prompts()[0].title, "Confirmation");
  EXPECT_EQ(prompter.prompts()[0].buttons, PromptButtons::YesNo);
  // Starts away from the first cell, so the check below shows that clearing moves the cursor to
  // row 1, column 1.
  f.F1Book.SetSelection(2, 5, 2, 5);
  prompter.answerQuestion(PromptAnswer::Yes);
  f.mnuEditDeleteAll_Click();
  EXPECT_EQ(column1(), std::vector<std::string>{""});
  EXPECT_EQ(f.F1Book.Row(), 1);
  EXPECT_EQ(f.F1Book.Col(), 1);
}

TEST_F(Editor, ClearTableLeavesTheLastDrawing) {
  frmPanelAntennaDA& f = open();
  f.cmbPntLoc_Click(1);
  rows({pipeAt(1), pipeAt(2)});
  f.btnSyncDataToDraw_Click();
  prompter.answerQuestion(PromptAnswer::Yes);
  f.mnuEditDeleteAll_Click();
  // Clearing empties the grid without a rebuild, so the two members and their outlines stay until
  // the next one.
  EXPECT_EQ(model.colDiscreteApp.Count(), 2);
  EXPECT_GT(canvas.black, 0);
}

TEST(EditorMaterialIds, AWholeNumberOfTheProjectsMaterialTypesIsAnId) {
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  ColourCanvas canvas;
  ScriptedEditorServices services{canvas};
  frmPanelAntennaDA f(prompter, model, services);
  EXPECT_FALSE(f.isCellMaterialID("3.0")) << "no project window asked";
  EXPECT_FALSE(f.isCellMaterialID("PIPE"));
  // A whole number has to be looked up in the project's table, so without a window this throws.
  // "3.0" and "PIPE" are turned down by their text alone and need no window, which is why these
  // checks come before CurrForm is set.
  EXPECT_THROW(f.isCellMaterialID("3"), std::exception);
  ProjectWindow project;
  project.materials({3, 7});
  f.CurrForm = &project.win;
  struct Case {
    const char* text;
    bool id;
  };
  for (const Case c : {Case{"3", true}, Case{"7", true}, Case{"4", false}, Case{"3.0", false}, Case{"3.", false},
                       Case{"", false}, Case{"x3", false}})
    EXPECT_EQ(f.isCellMaterialID(c.text), c.id) << c.text;
}

TEST(CentrePointDialog, BoxesStartAtZeroAndShowTheEditorsUnit) {
  dlgAppCntr dlg;
  dlg.Form_Load();
  EXPECT_EQ(dlg.txtVert, "0");
  EXPECT_EQ(dlg.txtHorNrth, "0");
  EXPECT_EQ(dlg.txtHorEst, "0");
  dlg.unit = "M";
  dlg.Form_Activate();
  EXPECT_EQ(dlg.lblunit, (std::array<std::string, 3>{"(m)", "(m)", "(m)"}));
  dlg.unit = "I";
  dlg.Form_Activate();
  EXPECT_EQ(dlg.lblunit, (std::array<std::string, 3>{"(ft)", "(ft)", "(ft)"}));
  const TextBoxState empty;
  std::int16_t key = '-';
  // The vertical box takes no minus sign, while both horizontal boxes do, for points to the south
  // or west.
  dlg.txtVert_KeyPress(empty, key);
  EXPECT_EQ(key, 0);
  for (auto filter : {&dlgAppCntr::txtHorNrth_KeyPress, &dlgAppCntr::txtHorEst_KeyPress}) {
    key = '-';
    (dlg.*filter)(empty, key);
    EXPECT_EQ(key, '-');
  }
  key = '4';
  // The caret stands behind the third decimal, so a further digit is cancelled.
  dlg.txtVert_KeyPress({.Text = "1.234", .SelStart = 5}, key);
  EXPECT_EQ(key, 0) << "three decimals at most";
}

// ---- saving ----

struct SaveCase {
  std::int32_t kind;
  const char* name;
  const char* weight;
  std::vector<std::vector<std::string>> rows;
  const char* fault;  // empty: the entry may be saved
};

// The checks run in a fixed order and stop at the first fault: name, unit weight, members, then
// the material and the numbers of the rows. Rows and columns in the messages count from 1.
TEST_F(Editor, TheChecksNameTheFirstFault) {
  const std::vector<std::string> pipe = {"1", "PIPE", "2", "2", "0.1", "4", "0", "0", "0", "90"};
  // Column 9, the plan orientation, may stay empty, as the case without it shows; text in a number
  // column, as in textIn7, may not.
  auto without9 = pipe;
  without9[8].clear();
  auto textIn7 = pipe;
  textIn7[6] = "far";
  auto mounting = pipe, supporting = pipe;
  mounting.insert(mounting.end(), {"Mounting Pipe", "1"});
  supporting.insert(supporting.end(), {"Supporting Pipe", "2"});
  auto unknown = pipe;
  unknown[1] = "XYZ";
  const SaveCase cases[] = {
      {1, "   ", "490", {pipe}, "Input Antenna name."},
      {2, "", "490", {pipe}, "Input Antenna Mount name."},
      {1, "A", "0", {pipe}, "Input Antenna unit weight."},
      {1, "A", "heavy", {pipe}, "Input Antenna unit weight."},
      {1, "A", "490", {{}}, "Input Antenna members information."},
      {1, "A", "490", {pipe, {}, pipe}, "Wrong Material Type in row = 2"},
      {1, "A", "490", {pipe, pipe, pipe, unknown}, "Wrong Material Type in row = 4"},
      {1, "A", "490", {textIn7}, "Invalid data in row = 1 col = 7"},
      {1, "A", "490", {without9}, ""},
      {2, "A", "490", {mounting, supporting}, ""},
  };
  for (const SaveCase& c : cases) {
    frmPanelAntennaDA& f = open(c.kind);
    rows(c.rows);
    f.txtAntName = c.name;
    f.txtAntWt = c.weight;
    // The prompter is shared by all cases and keeps its prompts, so each case compares with the
    // number before its own check.
    const std::size_t told = prompter.prompts().size();
    EXPECT_EQ(f.isDataValid(), std::string(c.fault).empty()) << c.fault;
    if (std::string(c.fault).empty()) {
      EXPECT_EQ(prompter.prompts().size(), told);
    } else {
      ASSERT_EQ(prompter.prompts().size(), told + 1) << c.fault;
      EXPECT_EQ(prompter.prompts().back().text, c.fault);
      EXPECT_EQ(prompter.prompts().back().icon, PromptIcon::Critical);
    }
  }
}

// The member lines of a written entry, each split at ",".
std::vector<AntennaDBFile::Fields> Written(const std::filesystem::path& file) {
  const AntennaDBFile::EntryLines read = AntennaDBFile::ReadLines(file);
  std::vector<AntennaDBFile::Fields> lines;
  for (std::size_t i = 0; i < read.size(); ++i) lines.push_back(AntennaDBFile::SplitAt(read[i].text(), ','));
  while (!lines.empty() && lines.back() == AntennaDBFile::Fields{""}) lines.pop_back();
  return lines;
}

// Traces each unit: 3.048 m gives 120 in, 25.4 and 50.8 mm give 1 and 2 in, 2.54 mm gives 0.1 in,
// and the length 0.3048 m gives 12 in, moved to the end of the line. 16.018463 kg/m3 is 1 pound
// per cubic foot. Blanks around the type are trimmed and those inside reduced to one.
TEST_F(Editor, AMetricEntryIsWrittenInInchesAndPounds) {
  ProjectWindow project;
  project.win.prjUnits = "M";
  project.win.PrjOMFormat = 1;
  frmPanelAntennaDA& f = open(1, {}, &project.win);
  rows({{"3.048", "PIPE", "25.4", "50.8", "2.54", "0.3048", "0.6096", "45", "10", "90"}});
  f.txtAntName = "Metric One";
  f.txtAntType = "  Panel  Antenna ";
  f.txtAntWt = "16.018463";
  f.cmdSave_Click();
  EXPECT_TRUE(f.hidden);
  EXPECT_EQ(f.mountname, "Metric One");
  const auto lines = Written(dir / "UserAntennasDB/G/Metric One.txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (AntennaDBFile::Fields{"User", "Panel Antenna"}));
  EXPECT_EQ(lines[1], (AntennaDBFile::Fields{"1", "PIPE", "1", "2", "0.1", "0", "1", "120", "24", "45", "10", "90", "12"}));
  EXPECT_FALSE(std::filesystem::exists(dir / "UserAntennasDB/G/Metric One.txt.new"));
}

TEST_F(Editor, SectionsAreRoundedToThreeDecimalsAndMountsEndWithTheirElement) {
  frmPanelAntennaDA& f = open(2);
  f.cmbPntLoc_Click(1);
  rows({{"1", "PIPE", "1.23456", "0.0625", "0.1", "4", "0", "0", "0", "90", "Mounting Pipe", "2"}, {},
        {"2", "PIPE", "1", "1", "0.1", "4", "0", "0", "0", "90", "Supporting Pipe", "3"}});
  f.txtAntName = "M";
  f.txtAntWt = "490";
  f.F1Book.SetMaxRow(3);
  // The empty row is a fault of its own: the rows are saved without it.
  rows({{"1", "PIPE", "1.23456", "0.0625", "0.1", "4", "0", "0", "0", "90", "Mounting Pipe", "2"}});
  f.cmdSave_Click();
  ASSERT_TRUE(f.hidden) << ::testing::PrintToString(prompter.texts());
  const auto lines = Written(dir / "UserAntennasDB/G/M.txt");
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[1].size(), 15u);
  EXPECT_EQ(lines[1][2], "1.235");
  // 0.0625 is exactly halfway between 0.062 and 0.063, and the tie goes to the even last digit, so
  // it is not rounded up.
  EXPECT_EQ(lines[1][3], "0.062");
  EXPECT_EQ(lines[1][13], "Mounting Pipe");
  EXPECT_EQ(lines[1][14], "2");

  // Opening the antenna form destroys the mount form behind f; from here only a may be used.
  frmPanelAntennaDA& a = open(1);
  a.cmbPntLoc_Click(1);
  rows({{"1", "PIPE", "1", "1", "0.1", "4", "0", "0", "0", "90"}});
  a.txtAntName = "A";
  a.txtAntWt = "490";
  a.cmdSave_Click();
  const auto antenna = Written(dir / "UserAntennasDB/G/A.txt");
  ASSERT_EQ(antenna.size(), 2u);
  // An antenna's line ends with the length, its 13th field; the element type and id belong to
  // mounts alone.
  EXPECT_EQ(antenna[1].size(), 13u);
}

TEST_F(Editor, CentrePointsShownAreWrittenAsEndPoints) {
  frmPanelAntennaDA& f = open(1, kVerticalPipe);
  ASSERT_EQ(f.cmbPntLoc, 0);
  ASSERT_NEAR(number(1, 1), 12, 1e-5);
  f.txtAntName = "Centred";
  // Saving turns the grid to end points for writing and then back to centres: 12 ft shown, 10 ft
  // or 120 in written, 12 ft shown again.
  f.cmdSave_Click();
  const auto lines = Written(dir / "UserAntennasDB/G/Centred.txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1][7], "120") << "the end point, 10 ft";
  EXPECT_NEAR(number(1, 1), 12, 1e-5) << "the grid shows the centre again";
}

TEST_F(Editor, SavingOverAnEntryAsksAndAProgramEntryIsNeverOverwritten) {
  frmPanelAntennaDA& f = open(1, kVerticalPipe);
  const std::filesystem::path file = dir / "UserAntennasDB/G/E.txt";
  // 8 ft would be written as 96 in. The length field tells whether the file was replaced: 48 after
  // the answer No, 96 after Yes.
  f.F1Book.SetNumberRC(1, 6, 8);
  prompter.answerQuestion(PromptAnswer::No);
  f.cmdSave_Click();
  EXPECT_EQ(prompter.texts().back(),
            "Antenna with the name you specified already exists.\r\nDo you want to replace the existing Antenna information?");
  EXPECT_FALSE(f.hidden);
  EXPECT_EQ(Written(file)[1][12], "48");
  prompter.answerQuestion(PromptAnswer::Yes);
  f.cmdSave_Click();
  EXPECT_TRUE(f.hidden);
  EXPECT_EQ(Written(file)[1][12], "96");

  entry("UserAntennasDB/G/Original.txt", "Torvale,Panel\n" + kVerticalPipe);
  // The save before hid the form, so the flag is reset to show that this attempt leaves it open.
  f.hidden = false;
  f.txtAntName = "Original";
  f.cmdSave_Click();
  EXPECT_EQ(prompter.texts().back(), "This antenna is part of the Original DB and can't be modified.\r\n"
                                     "Please change the Antenna Name and Save again");
  EXPECT_FALSE(f.hidden);
  // The first field is still the program's marker; an overwritten file would begin with User.
  EXPECT_EQ(MarkerOfFile(dir / "UserAntennasDB/G/Original.txt"), "Torvale");
}

TEST_F(Editor, ANameThatLeavesTheGroupIsRefused) {
  // The first three would lead out of the group folder or into another one; x_y holds an
  // underscore, which the name filter does not allow either.
  for (const char* name : {"../Up", "a/b", "..", "x_y"}) {
    frmPanelAntennaDA& f = open(1, kVerticalPipe);
    f.txtAntName = name;
    f.cmdSave_Click();
    EXPECT_FALSE(f.hidden) << name;
    EXPECT_EQ(prompter.texts().back(), std::string(modFileNameTextBox::kRefusedMessage)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "UserAntennasDB/Up.txt"));
  frmPanelAntennaDA& f = open(1, kVerticalPipe);
  // Outer blanks are trimmed and inner runs reduced to one before the name is used, so the file
  // and mountname agree.
  f.txtAntName = "  Outer  Blanks ";
  f.cmdSave_Click();
  EXPECT_TRUE(std::filesystem::exists(dir / "UserAntennasDB/G/Outer Blanks.txt"));
  EXPECT_EQ(f.mountname, "Outer Blanks");
}

TEST_F(Editor, AnEntryThatCannotBeWrittenSaysSoAndStaysOpen) {
  frmPanelAntennaDA& f = open(1, kVerticalPipe);
  // No folder of that name exists and the save does not create it, so the writing fails.
  f.mountpath = platform::FromPath(dir / "UserAntennasDB/Gone");
  f.cmbPntLoc_Click(0);
  f.cmdSave_Click();
  EXPECT_EQ(prompter.texts().back(), "Antenna information can't be saved.");
  EXPECT_FALSE(f.hidden);
  // The name of the entry changes only after a successful save, so it is still E.
  EXPECT_EQ(f.mountname, "E");
  EXPECT_NEAR(number(1, 1), 12, 1e-5) << "the grid back in centre points";

  // Replacing an entry that cannot be written leaves the old one whole.
  frmPanelAntennaDA& again = open(1, kVerticalPipe);
  const std::filesystem::path file = dir / "UserAntennasDB/G/E.txt";
  const std::string before = AntennaDBFile::ReadPlainText(file);
  // A folder with something in it occupies the name E.txt.part next to the entry, which makes the
  // save fail. Since the old file is compared byte for byte, it must not have been touched before
  // the failure.
  std::filesystem::create_directories(dir / "UserAntennasDB/G/E.txt.part/blocked");
  again.F1Book.SetNumberRC(1, 6, 8);
  prompter.answerQuestion(PromptAnswer::Yes);
  again.cmdSave_Click();
  EXPECT_EQ(prompter.texts().back(), "Antenna information can't be saved.");
  EXPECT_FALSE(again.hidden);
  EXPECT_EQ(AntennaDBFile::ReadPlainText(file), before);
}

TEST(NameFilter, TheElevenCharactersAreRefusedAndABlankPasses) {
  for (const char c : std::string_view("\"*/:<>?\\_|~")) {
    std::int16_t key = c;
    EXPECT_EQ(modFileNameTextBox::FilterFileNameKey(key),
              "Antenna name can't contain any of the following characters: \r\n\\ / : * ?  < > | _ ~")
        << c;
    // Key 0 cancels the keystroke, and the returned message says why. For an allowed character the
    // message is empty and the key unchanged.
    EXPECT_EQ(key, 0) << c;
  }
  for (const char c : std::string_view(" aZ9.-'")) {
    std::int16_t key = c;
    EXPECT_EQ(modFileNameTextBox::FilterFileNameKey(key), "") << c;
    EXPECT_EQ(key, c);
  }
}

TEST_F(Editor, SetAcceptsAClickedMountingPipeOnly) {
  // A supporting pipe 2 ft east and a mounting pipe 2 ft west share the element id 1, as they may
  // in a mount's entry: the member clicked decides, not its id.
  frmPanelAntennaDA& f = open(2, "1,PIPE,2,2,0.1,0,490,0,24,90,0,90,48,Supporting Pipe,1\n"
                                 "2,PIPE,2,2,0.1,0,490,0,24,270,0,90,48,Mounting Pipe,1\n");
  // open() has already activated the form as a normal editor, so Form_Activate must run again for
  // these two flags to hide the grid and turn Cancel into Set.
  f.isOnlyDrawing = true;
  f.isSetBtnOn = true;
  f.Form_Activate();
  EXPECT_EQ(f.cancelCaption, "Set");
  EXPECT_FALSE(f.gridPanelShown);
  const std::string refused = "Antenna can be connected to a Mounting Pipe only. Please select a Mounting Pipe and then "
                              "click 'Set' button again";
  // Nothing has been clicked yet, so Set has no member to accept and the same message appears as
  // for a supporting pipe.
  f.cmdCancel_Click();
  ASSERT_EQ(prompter.texts().size(), 1u);
  EXPECT_EQ(prompter.texts().back(), refused);
  f.picProfile_MouseDown(1, 2, 2);
  // Id 1 belongs to both pipes, so a test by id would accept this click; clickedDA names the
  // member itself.
  ASSERT_EQ(f.clickeditemId, 1);
  f.cmdCancel_Click();
  EXPECT_EQ(prompter.texts().size(), 2u) << "the supporting pipe refused";
  EXPECT_FALSE(f.hidden);
  // The mounting pipe's azimuth of 270 puts it at -2 across, on the other side of the origin.
  f.picProfile_MouseDown(1, -2, 2);
  ASSERT_NE(f.clickedDA, nullptr);
  EXPECT_EQ(f.clickedDA->elementtype, "Mounting Pipe");
  f.cmdCancel_Click();
  EXPECT_TRUE(f.hidden);
  EXPECT_EQ(prompter.texts().size(), 2u);
}

TEST_F(Editor, TheMountMemberPickerTakesTheUsersMountFirst) {
  entry("AntennaMountsDB/Arms/Side Arm.txt", "Torvale,Arm\n1,PIPE,2,2,0.1,0,490,0,24,90,0,90,48,Mounting Pipe,1\n");
  // Unlike the program's entry, the user's has two members, so the number of members read shows
  // which file was taken.
  entry("UserAntennaMountsDB/Mine/Side Arm.txt", "User,Arm\n1,PIPE,2,2,0.1,0,490,0,24,90,0,0,48,Supporting Pipe,1\n"
                                                 "2,PIPE,4,3,0.2,0,490,0,24,270,0,90,48,Mounting Pipe,1\n");
  frmPanelAntennaDA picker(prompter, model, services);
  // The name is given in capitals, and the entry is found regardless of case.
  ASSERT_TRUE(PrepareMountMemberPicker(picker, model, folders, nullptr, "SIDE ARM"));
  // The trailing slash matters: mountpath ends with a separator, and paths with and without one
  // compare as different.
  EXPECT_EQ(platform::ToPath(picker.mountpath), dir / "UserAntennaMountsDB/Mine/");
  EXPECT_TRUE(picker.isOnlyDrawing);
  EXPECT_TRUE(picker.isSetBtnOn);
  EXPECT_EQ(picker.dbType, 2);
  ASSERT_EQ(model.colDiscreteApp.Count(), 2);
  // The second pipe measures 4 by 3, so the result also shows that the vertical size is taken and
  // not the horizontal one.
  EXPECT_FLOAT_EQ(MemberSectionHeight(model, *model.colDiscreteApp.item(2)), 4.0f / 12) << "the 4 in pipe, in feet";
  EXPECT_FLOAT_EQ(MemberSectionHeight(model, *model.colDiscreteApp.item(1)), 2.0f / 12);

  // No entry of that name anywhere: the members read before stay.
  frmPanelAntennaDA none(prompter, model, services);
  EXPECT_FALSE(PrepareMountMemberPicker(none, model, folders, nullptr, "0"));
  EXPECT_EQ(model.colDiscreteApp.Count(), 2);

  // Before the user made a mount database, the program's entry is taken without a word.
  std::filesystem::remove_all(dir / "UserAntennaMountsDB");
  frmPanelAntennaDA program(prompter, model, services);
  ASSERT_TRUE(PrepareMountMemberPicker(program, model, folders, nullptr, "Side Arm"));
  EXPECT_EQ(platform::ToPath(program.mountpath), dir / "AntennaMountsDB/Arms/");
  EXPECT_EQ(model.colDiscreteApp.Count(), 1);
  EXPECT_TRUE(prompter.prompts().empty()) << ::testing::PrintToString(prompter.texts());
}

// ---- the clipboard ----

TEST_F(Editor, APasteAppendsTheRowsItNeeds) {
  frmPanelAntennaDA& f = open();
  rows({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}});
  // Four rows pasted from row 5 need 5 + 4 - 1 = 8 rows; the grid has 6, so two are added, and the
  // old rows 5 and 6 are overwritten.
  f.F1Book.SetSelection(5, 1, 5, 1);
  services.clipboard.text = "10\tSR\r\n11\tSR\r\n12\tSR\r\n13\tSR\r\n";
  // 22 is the character Ctrl+V sends, 3 the one for Ctrl+C.
  std::int16_t paste = 22;
  f.F1Book_KeyPress(paste);
  EXPECT_EQ(f.ClipRowCount, 4);
  EXPECT_EQ(column1(), (std::vector<std::string>{"1", "2", "3", "4", "10", "11", "12", "13"}));
  EXPECT_EQ(cell(8, 2), "SR");
  EXPECT_TRUE(f.pasteKeyHandled);
  EXPECT_TRUE(f.F1Book_StartEdit()) << "the paste refuses the next edit";

  // Rows as the desktop's programs end them: a value with no line end is one row, line ends alone none.
  services.clipboard.text = "99";
  f.F1Book.SetSelection(1, 1, 1, 1);
  f.F1Book_KeyPress(paste);
  EXPECT_EQ(f.ClipRowCount, 1);
  EXPECT_EQ(cell(1, 1), "99");
  services.clipboard.text = "\n\n";
  f.F1Book.SetSelection(2, 1, 2, 1);
  f.F1Book_KeyPress(paste);
  EXPECT_EQ(f.ClipRowCount, 0);
  EXPECT_EQ(cell(2, 1), "2") << "line ends alone, nothing pasted";
  services.clipboard.text = "20\tSR\n21\tSR";
  // Two rows from row 8 overwrite the last one, 13, and add a ninth. The last line of the text has
  // no line end and still counts as a row.
  f.F1Book.SetSelection(8, 1, 8, 1);
  f.F1Book_KeyPress(paste);
  EXPECT_EQ(f.ClipRowCount, 2);
  EXPECT_EQ(column1(), (std::vector<std::string>{"99", "2", "3", "4", "10", "11", "12", "20", "21"}));
}

// Pasted members are drawn at once, in a new entry too; the current row's one in red.
TEST_F(Editor, PastedMembersAreDrawnAtOnce) {
  frmPanelAntennaDA& f = open();
  ASSERT_TRUE(f.noMembers);
  std::string text;
  for (const double east : {-3.0, 3.0}) {
    for (const std::string& c : pipeAt(east)) text += c + "\t";
    // Replaces the last tab, so a row ends in a carriage return and line feed without an extra
    // empty cell.
    text.back() = '\r';
    text += "\n";
  }
  services.clipboard.text = text;
  f.F1Book.SetSelection(1, 1, 1, 1);
  std::int16_t paste = 22;
  f.F1Book_KeyPress(paste);
  EXPECT_EQ(model.colDiscreteApp.Count(), 2);
  // Both pasted members are linked to their grid rows, so a click on the drawing can find them at
  // once.
  EXPECT_EQ(f.memberRows(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_GT(canvas.red, 0) << "row 1's member, selected";
  EXPECT_GT(canvas.black, 0) << "row 2's member";
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(Editor, CopyPutsTheSelectedCellsOnTheClipboard) {
  frmPanelAntennaDA& f = open();
  rows({{"1", "PIPE"}, {"2", "SR"}});
  f.F1Book.SetSelection(1, 1, 2, 2);
  std::int16_t copy = 3;
  f.F1Book_KeyPress(copy);
  // Cells are parted by tabs, and each row, the last included, ends with a carriage return and
  // line feed.
  EXPECT_EQ(services.clipboard.text, "1\tPIPE\r\n2\tSR\r\n");
  EXPECT_EQ(f.ClipRowCount, 2);
  EXPECT_TRUE(f.copyKeyHandled);
}

TEST_F(Editor, AppurtenanceRowsBecomeMembersAroundTheCentrePoint) {
  ProjectWindow project;
  project.materials({{"PIPE", "3", "1", "0", "2.375", "2.375", "0.154"}});
  frmPanelAntennaDA& f = open(1, {}, &project.win);
  // Switches off the question whether the rows come from the appurtenance table, so the conversion
  // starts directly.
  f.isShowDAMsg = false;
  services.centre = [](dlgAppCntr& dlg) {
    dlg.txtVert = "100";
    dlg.txtHorEst = "1";
    dlg.btnOK_Click();
  };
  const std::string unknown = "50\t8\t2\t0\t0\t0\t0\t0\t0\t\r\n";
  services.clipboard.text = "100\t3\t2.5\t0\t0\t0\t0\t0\t0\t\r\n" + unknown;
  f.F1Book.SetSelection(1, 1, 1, 1);
  f.adjustClipboard();
  EXPECT_EQ(services.centreShown, 1);
  // Elevation 100 less the centre's 100 gives 0, material 3 is replaced by its shape and sizes
  // from the project table, and the east distance of 1 becomes 1 at 90 degrees. The second row's
  // material 8 is not in the table, so that row stays as it was.
  EXPECT_EQ(services.clipboard.text, "0\tPIPE\t2.375\t2.375\t0.154\t2.5\t1\t90\t0\t0\r\n" + unknown);

  // The dialog closed with its close box: no distances.
  services.centre = [](dlgAppCntr&) {};
  services.clipboard.text = "100\t3\t2.5\t2\t90\t0\t0\t0\t0\t\r\n";
  f.adjustClipboard();
  EXPECT_EQ(services.clipboard.text, "100\tPIPE\t2.375\t2.375\t0.154\t2.5\t2\t90\t0\t0\r\n");

  // A first row of an unknown material, or the editor's own rows, are pasted as they are.
  for (const std::string& text : {unknown, std::string("1\tPIPE\t2\t2\t0.1\t4\t0\t0\t0\t90\r\n")}) {
    services.clipboard.text = text;
    f.adjustClipboard();
    EXPECT_EQ(services.clipboard.text, text);
  }
  EXPECT_EQ(services.centreShown, 2);
  EXPECT_TRUE(prompter.prompts().empty()) << ::testing::PrintToString(prompter.texts());
}

TEST_F(Editor, AppurtenanceRowsAreConvertedOnlyWhenTheUserSaysSo) {
  ProjectWindow project;
  project.materials({{"PIPE", "3", "1", "0", "2.375", "2.375", "0.154"}});
  frmPanelAntennaDA& f = open(1, {}, &project.win);
  const std::string text = "100\t3\t2.5\t0\t0\t0\t0\t0\t0\t\r\n";
  services.clipboard.text = text;
  // Here the question is left on. After No the clipboard text must stay exactly as it was.
  prompter.answerQuestion(PromptAnswer::No);
  f.adjustClipboard();
  EXPECT_EQ(services.clipboard.text, text);
  ASSERT_EQ(prompter.prompts().size(), 1u);
  EXPECT_EQ(prompter.prompts()[0].text, "Are your bringing data from Discrete Appurtenances table?");
  EXPECT_EQ(prompter.prompts()[0].title, "Data Type");
  // Not from column 1: no question.
  f.F1Book.SetSelection(1, 2, 1, 2);
  f.adjustClipboard();
  EXPECT_EQ(prompter.prompts().size(), 1u);
}

}  // namespace
