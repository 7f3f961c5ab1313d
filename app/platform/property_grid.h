// A grid of named values in categories, as the 3-D editor shows the properties of an object: the
// rows, their editors' rules and the event of a committed edit. Its Qt view lives in gui/.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The row kinds by the codes the program passes.
enum class PropertyKind : int32_t {
  YesNo = 0,          // "True" or "False"
  Number = 7,         // digits and one decimal separator
  Text = 9,           // free text; format "MX:n" caps it at n characters
  Choice = 10,        // one of the row's choices; format "ID" matches the shown text by id
  Label = 11,         // shown, never edited
  Angle = 12,         // whole numbers within the format's "lower:upper"
  SignedNumber = 14,  // as Number, with a minus sign
  Colour = 8,         // a Windows colour value (red in the low byte), picked in the colour dialog
};

// Input mode of a text row in which typed letters become upper case.
constexpr int32_t kUpperCaseInput = 4;

struct PropertyCategory {
  std::string key, title, description;
  bool expanded = true;
};

struct PropertyRow {
  std::string key;  // its category's
  PropertyKind kind = PropertyKind::Label;
  std::string caption;
  std::string value;                 // the value as text; a choice row's chosen text
  std::vector<std::string> choices;  // Choice and YesNo rows
  std::string format;
  int32_t inputMode = 0;
  std::string description;  // the help pane's text for the row; the category's when empty
};

// Told when the rows were rebuilt or a value changed.
class PropertyGridObserver {
public:
  virtual ~PropertyGridObserver() = default;
  virtual void PropertyGridChanged() = 0;
};

class PropertyGrid {
public:
  std::string Tag;
  bool Visible = true;
  bool HelpVisible = true;
  // Raised once for each committed edit: category key, row caption, new value.
  std::function<void(const std::string&, const std::string&, const std::string&)> ValueChanged;

  void Clear();
  void AddCategory(const std::string& key, const std::string& title, const std::string& description,
                   bool expanded = true);
  // A row of any kind but Choice; an unknown category key fails with error 5.
  void AddChildItem(const std::string& key, PropertyKind kind, const std::string& caption,
                    const std::string& value, const std::string& format = "", int32_t inputMode = 0,
                    const std::string& description = "");
  // A choice row: its choices and the text shown.
  void AddChildItem(const std::string& key, const std::string& caption, std::vector<std::string> choices,
                    const std::string& shown, const std::string& format = "", const std::string& description = "");
  // The rows are complete: the view shows them again.
  void Refresh();

  // The row's value; empty for a row that is not there.
  std::string GetChildValue(const std::string& key, const std::string& caption) const;
  // Sets the row's value and shown text without raising ValueChanged; false when no such row.
  bool ValueChildItemChanged(const std::string& key, const std::string& caption, const std::string& value);
  // The same for a choice row, which takes new choices as well.
  bool ValueChildItemChanged(const std::string& key, const std::string& caption, const std::string& value,
                             std::vector<std::string> choices);

  const std::vector<PropertyCategory>& Categories() const { return categories_; }
  const std::vector<PropertyRow>& Rows() const { return rows_; }
  // The rows of one category, in the order they were added.
  std::vector<const PropertyRow*> RowsOf(const std::string& key) const;
  const PropertyRow* Row(const std::string& key, const std::string& caption) const;

  // An edit the user commits: the row takes the value (an angle held within its range) and
  // ValueChanged is raised once. Labels and rows that are not there refuse it.
  bool Commit(const std::string& key, const std::string& caption, const std::string& value);

  void SetObserver(PropertyGridObserver* observer) { observer_ = observer; }

private:
  PropertyRow* find(const std::string& key, const std::string& caption);
  void changed();

  std::vector<PropertyCategory> categories_;
  std::vector<PropertyRow> rows_;
  PropertyGridObserver* observer_ = nullptr;
};

// ---- the editors' rules, shared by every view ----

// The character that typing c into text (with the cursor at position at) puts there: c itself,
// its upper case in input mode 4, or nothing when the row refuses it.
std::optional<char> TypedCharacter(const PropertyRow& row, const std::string& text, size_t at, char c);
// The most characters a text row holds (its "MX:n"); 0 for no limit.
size_t MaxLength(const PropertyRow& row);
// An angle row's "lower:upper", 0 to 360 when the format gives none; a third part is its step.
std::pair<int32_t, int32_t> AngleRange(const PropertyRow& row);
int32_t AngleStep(const PropertyRow& row);
// The 0-based choice the opened list selects: with "ID" the entry whose text before its first
// "-" is the shown id, otherwise the entry equal to the shown text; -1 for none.
int32_t InitialChoice(const PropertyRow& row);
