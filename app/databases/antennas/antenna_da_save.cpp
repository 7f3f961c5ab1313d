// The data editor's checks and save, and its clipboard keys with the conversion of rows copied from
// a project's discrete appurtenance tables.
#include "panel_antenna_da.h"

#include "antenna_db_file.h"
#include "antenna_folders.h"
#include "antenna_readers.h"
#include "app_cntr_dialog.h"
#include "clip_text.h"
#include "clipboard.h"
#include "face_position.h"
#include "file_name_filter.h"
#include "file_test.h"
#include "form_errors.h"
#include "member_gatherers.h"
#include "pelmora.h"
#include "plane_position.h"
#include "table_queries.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <filesystem>

namespace {

using CommonFunctions::MaterialType;

constexpr std::string_view kSaveForm = "frmPanelAntennaDA";
// The character codes of Ctrl+C and Ctrl+V: C is the 3rd letter and V the 22nd.
constexpr std::int16_t kCopyKey = 3, kPasteKey = 22;
constexpr int kSectionDecimals = 3;
constexpr float kInchesPerFoot = 12;
// A copied row with fewer fields isn't taken for a discrete appurtenance row and is pasted as it
// is.
constexpr std::size_t kAppFieldsAtLeast = 8;

std::string SaveCleaned(const std::string& text) { return FileFunctions::CleanString(text, false); }

// Makes one clipboard row: the fields "a" and "b" become "a", a tab, "b" and a line end.
std::string JoinTabs(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t k = 0; k < fields.size(); ++k) out += (k ? "\t" : "") + fields[k];
  return out + "\r\n";
}

const std::string& FieldAt(const AntennaDBFile::Fields& fields, std::size_t k) { return AntennaDBFile::FieldOr(fields, k); }
// Val reads an empty or non-numeric field as 0, so a short row gives zeros and no error.
float FieldSingle(const AntennaDBFile::Fields& fields, std::size_t k) { return VB::CSng(VB::Val(FieldAt(fields, k))); }

}  // namespace

// Reports the first fault found and stops there. valid turns true only after the last check, so an
// error trapped on the way also counts as invalid.
bool frmPanelAntennaDA::isDataValid() {
  bool valid = false;
  TrappedInForm(prompter_, "isDataValid", kSaveForm, [&] {
    const auto fault = [&](const std::string& text) { prompter_.tell(text, {}, PromptIcon::Critical); };
    // The name is tested as it will be saved, so one that cleaning leaves empty is refused.
    if (SaveCleaned(txtAntName).empty()) return fault("Input " + caption + " name.");
    if (!(VB::Val(txtAntWt) > 0) || SaveCleaned(txtAntWt).empty()) return fault("Input " + caption + " unit weight.");
    if (F1Book.MaxRow() == 1 && isEmptyRow(1)) return fault("Input " + caption + " members information.");
    for (std::int32_t r = 1; r <= F1Book.MaxRow(); ++r)
      for (std::int32_t c = 1; c <= F1Book.MaxCol(); ++c) {
        if (c == 2) {
          if (!services_.IsMaterialShapeName(F1Book.TextRC(r, c)))
            return fault("Wrong Material Type in row = " + std::to_string(r));
          continue;
        }
        // Text in a numeric column would be written as 0: only the element type is text.
        if (c == kTypeCol || F1Book.BlankSRC(F1Book.Sheet(), r, c)) continue;
        // The cell must hold a number and also show one in its format. Blank cells were passed
        // over above.
        if (!std::holds_alternative<double>(F1Book.ValueRC(r, c)) || !VB::IsNumeric(F1Book.FormattedTextRC(r, c)))
          return fault("Invalid data in row = " + std::to_string(r) + " col = " + std::to_string(c));
      }
    valid = true;
  });
  return valid;
}

// Writes one member as a comma-separated line in the file's units, whatever units are shown. An
// elevation shown as 3.048 m is divided by its factor to 10 feet and written as 120 inches.
std::string frmPanelAntennaDA::memberLine(std::int32_t r) const {
  const auto shown = [&](std::int32_t c) { return cellSingle(r, c) / unitFactor[c]; };
  // Rounding to 3 decimals comes after the division, so the conversion leaves no stray digits:
  // 76.2 mm is written as 3.
  const auto section = [&](std::int32_t c) { return VB::CStr(VB::CSng(VB::Round(shown(c), kSectionDecimals))); };
  const auto inches = [&](std::int32_t c) { return VB::CStr(shown(c) * kInchesPerFoot); };
  // The field order is the file's and not the grid's: length, grid column 6, comes after the
  // angles. The first field is the grid row, so a blank row between members leaves a gap in the
  // numbers. The unit weight is the same on each line.
  std::vector<std::string> fields = {std::to_string(r),
                                     SaveCleaned(F1Book.TextRC(r, 2)),
                                     section(3),
                                     section(4),
                                     section(5),
                                     "0",
                                     VB::CStr(VB::CSng(VB::Val(txtAntWt)) / unitWeightFactor),
                                     inches(1),
                                     inches(7),
                                     VB::CStr(cellSingle(r, 8)),
                                     VB::CStr(cellSingle(r, 9)),
                                     VB::CStr(cellSingle(r, 10)),
                                     inches(6)};
  // Only this database type carries the element type and ID, as two further fields at the end.
  if (dbType == 2) {
    fields.push_back(F1Book.FormattedTextRC(r, kTypeCol));
    fields.push_back(F1Book.FormattedTextRC(r, kIdCol));
  }
  std::string line;
  for (std::size_t k = 0; k < fields.size(); ++k) line += (k ? "," : "") + fields[k];
  return line + "\n";
}

// Builds the whole text before touching the disk: a header line, then a line for each filled row.
// The header's "User" is the marker cmdSave_Click reads back to tell such an entry from one it
// must not replace.
bool frmPanelAntennaDA::writeEntry(const std::string& path) {
  std::string plain = "User," + SaveCleaned(txtAntType) + "\n";
  for (std::int32_t r = 1; r <= F1Book.MaxRow(); ++r)
    if (!isEmptyRow(r)) plain += memberLine(r);
  // The old entry stays until the new one is complete.
  try {
    AntennaDBFile::WritePlainText(platform::ToPath(path), plain);
    return true;
  } catch (const std::exception&) {
    // A failed write becomes false, so the caller can undo its conversion of the grid before it
    // tells the user.
    return false;
  }
}

// Checks the data, then the name, then any existing file, and only then writes. Every refusal
// returns with the form still shown and the grid as the user left it; mountname and hidden are set
// only once the file is written.
void frmPanelAntennaDA::cmdSave_Click() {
  // A program entry is shown, never written.
  if (saveCaption != "Save") {
    hidden = true;
    return;
  }
  if (!isDataValid()) return;
  // The name becomes a file name in the group's folder: cleaned, and nothing that leaves the folder.
  const std::string name = SaveCleaned(txtAntName);
  if (!modFileNameTextBox::IsFileNameText(name) || !AntennaDatabases::IsPlainName(name)) {
    prompter_.tell(std::string(modFileNameTextBox::kRefusedMessage), {}, PromptIcon::Information);
    return;
  }
  const std::string path = platform::FromPath(platform::ToPath(mountpath) / platform::ToPath(name + ".txt"));

  // The marker is read before the question is asked, so the user isn't offered a replacement that
  // would then be refused.
  if (General::FileExists(path)) {
    std::string marker, entryType;
    modDataToColeection::readAntennaDBTypeDef(prompter_, path, marker, entryType);
    if (VB::UCase(SaveCleaned(marker)) == "TORVALE") {
      prompter_.tell("This antenna is part of the Original DB and can't be modified.\r\nPlease change the " + caption +
                         " Name and Save again",
                     {}, PromptIcon::Critical);
      return;
    }
    if (prompter_.ask(caption + " with the name you specified already exists.\r\nDo you want to replace the existing " +
                          caption + " information?",
                      PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
      return;
  }
  const bool centres = cmbPntLoc == 0;
  // The rows are written between the two conversions, as btnSyncDataToDraw_Click reads them. The
  // second must run before the result is tested, or a failed write would leave the grid converted.
  if (centres) convertLocPnt(1);
  const bool written = writeEntry(path);
  if (centres) convertLocPnt(0);
  if (!written) {
    prompter_.tell("Antenna information can't be saved.", {}, PromptIcon::Critical);
    return;
  }
  mountname = name;
  hidden = true;
}

// Handles copy and paste in the grid; other keys pass through untouched. Copy takes the first
// selected range. Paste first lets adjustClipboard rewrite the clipboard, adds the rows that are
// lacking, and then fills the cells from the current one.
void frmPanelAntennaDA::F1Book_KeyPress(std::int16_t& KeyAscii) {
  TrappedInForm(prompter_, "F1Book_KeyPress", kSaveForm, [&] {
    Clipboard& clipboard = services_.EditorClipboard();
    if (KeyAscii == kCopyKey) {
      const std::string text = BlockClipText(F1Book, F1Book.GetSelection(1));
      ClipRowCount = ClipTextRowCount(text);
      clipboard.SetText(text);
      copyKeyHandled = true;
    } else if (KeyAscii == kPasteKey) {
      const std::int32_t r0 = F1Book.Row(), c0 = F1Book.Col();
      ClipRowCount = ClipTextRowCount(clipboard.Text());
      adjustClipboard();
      // The text is read again because adjustClipboard may have replaced it, and the row count
      // must match what is pasted.
      const std::string text = clipboard.Text();
      ClipRowCount = ClipTextRowCount(text);
      // Pasting 5 rows at row 8 of 10 finds room for 3, so 2 rows are added. With room enough the
      // number is zero or negative and the loop doesn't run.
      const std::int32_t missing = ClipRowCount - (F1Book.MaxRow() - r0 + 1);
      for (std::int32_t k = 0; k < missing; ++k) F1AddNewLine();
      // The selection is set back to the cell where the paste began, whatever adding rows did to
      // it.
      F1Book.SetSelection(r0, c0, r0, c0);
      if (ClipRowCount > 0) {
        PasteClipText(F1Book, r0, c0, text);
        pasteKeyHandled = true;
        // The drawing follows the grid: pasted members show at once, not at the next click.
        btnSyncDataToDraw_Click();
      }
    }
  });
}

// Turns rows copied from a discrete appurtenance table into rows of this grid, on the clipboard
// itself. It leaves the clipboard alone unless the paste starts in column 1 and the first row has
// enough fields and a known material number in its second. Offset rows are first brought to the
// polar layout, so the last conversion has one layout to read.
void frmPanelAntennaDA::adjustClipboard() {
  TrappedInForm(prompter_, "adjustClipboard", kSaveForm, [&] {
    Clipboard& clipboard = services_.EditorClipboard();
    // The rows are views into this text, so it has to stay alive while they are used.
    const std::string copied = clipboard.Text();
    const std::vector<std::string_view> rows = ClipTextRows(copied);
    const AntennaDBFile::Fields first = rows.empty() ? AntennaDBFile::Fields{} : AntennaDBFile::SplitAt(rows[0], '\t');
    if (F1Book.Col() != 1 || first.size() < kAppFieldsAtLeast || !isCellMaterialID(first[1])) return;
    MaterialType material;
    // CurrForm isn't null here: isCellMaterialID raises error 91 without it.
    frmPelmora& win = *CurrForm;
    // The lookup is true when the table has no row of that number.
    if (CommonFunctions::GetMaterialTypeByNum(win.bvGenTbls, VB::CLng(VB::Val(first[1])), material)) return;
    // With isShowDAMsg off there is no question and the conversion goes ahead.
    if (isShowDAMsg && prompter_.ask("Are your bringing data from Discrete Appurtenances table?", PromptButtons::YesNo,
                                     PromptIcon::Question, "Data Type") != PromptAnswer::Yes)
      return;
    // Each line of a known material becomes another; the others stay as copied. Each conversion
    // takes what the one before it left on the clipboard.
    const auto convert = [&](auto&& rowOf) {
      std::string text;
      const std::string before = clipboard.Text();
      for (const std::string_view line : ClipTextRows(before)) {
        const AntennaDBFile::Fields f = AntennaDBFile::SplitAt(line, '\t');
        MaterialType m;
        const bool known =
            f.size() > 1 && !CommonFunctions::GetMaterialTypeByNum(win.bvGenTbls, VB::CLng(VB::Val(f[1])), m);
        text += known ? JoinTabs(rowOf(f, m)) : std::string(line) + "\r\n";
      }
      clipboard.SetText(text);
    };
    // Fields 3 to 6 hold the face offsets. They become distance and azimuth in fields 3 and 4, and
    // the old fields 7 to 9 move down to 5 to 7, where the next conversion expects them.
    if (win.PrjIsAppOffset) {
      convert([&](const AntennaDBFile::Fields& f, const MaterialType&) {
        const float elevation = FieldSingle(f, 0);
        std::int16_t legs = 0;
        float faceWidth = 0, distance = 0, azimuth = 0;
        // The leg count and face width depend on the elevation, so they are looked up for each row
        // before the offset is converted.
        GetNumLegByElev(win, elevation, legs, nullptr);
        GetFWByElev(win, elevation, faceWidth, nullptr, false);
        CommonFunctions::ConvFaceOffsetToPolar(win.PrjTrueAzim, win.PrjTowerType, FieldSingle(f, 3), FieldSingle(f, 4),
                                               FieldSingle(f, 5), FieldSingle(f, 6), legs, faceWidth, distance, azimuth);
        return std::vector<std::string>{FieldAt(f, 0), FieldAt(f, 1), FieldAt(f, 2), VB::CStr(distance),
                                        VB::CStr(azimuth), FieldAt(f, 7), FieldAt(f, 8), FieldAt(f, 9)};
      });
    }
    dlgAppCntr centre;
    centre.Form_Load();
    centre.unit = dispUnits;
    services_.ShowAppCntr(centre);
    // Closed with its close box, the dialog gives no distances.
    const bool applied = centre.hidden;
    // Without applied distances the shifts are 0, but the rows are still converted, because the
    // grid needs its own column layout.
    const double up = applied ? VB::Val(centre.txtVert) : 0, north = applied ? VB::Val(centre.txtHorNrth) : 0,
                 east = applied ? VB::Val(centre.txtHorEst) : 0;
    // Shifts each member and lays it out for the grid. The vertical distance is subtracted from
    // the elevation, so 50 with 10 gives 40, while the horizontal ones are added to x and y.
    convert([&](const AntennaDBFile::Fields& f, const MaterialType& m) {
      double x = 0, y = 0;
      General::AzRadToXY(FieldSingle(f, 4), FieldSingle(f, 3), x, y);
      float azimuth = 0, distance = 0;
      General::XYtoAzRad(static_cast<float>(x + east), static_cast<float>(y + north), azimuth, distance);
      // The ten fields follow the grid columns from elevation to vertical angle. The material
      // number is replaced by the first 9 characters of its name and its three dimensions.
      return std::vector<std::string>{VB::CStr(VB::Val(FieldAt(f, 0)) - up),
                                      SaveCleaned(m.Name.substr(0, 9)),
                                      VB::CStr(m.VertDim),
                                      VB::CStr(m.HorDim),
                                      VB::CStr(m.Thickness),
                                      FieldAt(f, 2),
                                      VB::CStr(distance),
                                      VB::CStr(azimuth),
                                      FieldAt(f, 5),
                                      FieldAt(f, 6)};
    });
  });
}

// Filters only typed keys; cmdSave_Click tests the whole name again before it becomes a file name.
void frmPanelAntennaDA::txtAntName_KeyPress(std::int16_t& KeyAscii) {
  const std::string message = modFileNameTextBox::FilterFileNameKey(KeyAscii);
  if (!message.empty()) prompter_.tell(message, {}, PromptIcon::Information);
}
