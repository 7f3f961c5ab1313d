// The help document of an edition cut into topic files by help ID, and the steps every window
// that shows a topic follows. Paths use "/"; the help files lie in the edition folder's "Help".
#pragma once

#include <cstdint>
#include <string>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

// A browser that shows help topics: the help panel and the project dialog's strip.
class HelpBrowser {
public:
  virtual ~HelpBrowser() = default;
  virtual void Navigate(const std::string& address) = 0;
  // 4 once the page on display is complete.
  virtual int ReadyState() const = 0;
  // Lets pending window events run while a caller waits for a page.
  virtual void ProcessEvents() = 0;
  // The names of the "a" elements of the page on display.
  virtual std::vector<std::string> AnchorNames() const = 0;
};

namespace modBringHelpPart {

// Result codes of the help operations; 0 is success.
enum : int16_t {
  kHelpDocNotOpened = 1000,
  kHelpDocNotRead = 1001,
  kAnchorSearchFailed = 1002,
  kAnchorNotInDoc = 1003,
  kNoEnclosingHeading = 1010,
  kCutFailed = 1011,
  kMapNotOpened = 1020,
  kMapLineFailed = 1021,
  kIdNotInMap = 1022,
  kNoBody = 1040,
  kTopicNotCreated = 1079,
  kTopicNotWritten = 1080,
};

// Fields 2 to 5 of a help ID map line.
struct HelpIdFields {
  std::string Field2, Anchor /* field 4 */, FileBase /* field 3 */, Field5;
};

// The part of an address from its first "#"; empty when it holds none.
std::string GetLinkAnchor(std::string_view address);

// One edition's help: its document, read once per run, and the program-wide help flags.
// The topic the help panel shows while no project is open.
inline constexpr std::int16_t kStartTopic = 1;

class HelpDocument {
public:
  explicit HelpDocument(std::string EditionDir) : editionDir_(std::move(EditionDir)) {}

  // Help.htm and the picture folder HelpImages are there.
  bool HelpFilesExist() const;
  int16_t LoadHelpText();
  int16_t FindHelpID(std::string_view id, HelpIdFields& fields) const;
  // The topic file of the ID and its anchor; "" and "#" when the ID cannot be looked up.
  std::string GetHelpPartPath(std::string_view id, std::string& anchor) const;
  int16_t WriteHelpPart(std::string_view id);
  int16_t GetHelpPart(int32_t id, std::string& content);
  // The head and the section around position p (0-based) of the document.
  int16_t CutHelpPart(size_t p, std::string& content) const;
  int16_t GetHelpHead(std::string& head) const;

  // Sends the browser to the topic of the ID, making the topic file when it is missing, and waits
  // at most timeoutMs for the page (none when 0). False when there is nothing to show.
  bool ShowTopic(HelpBrowser& browser, std::string_view id, int timeoutMs = 0);

  const std::string& EditionDir() const { return editionDir_; }
  const std::string& HelpHtmlText() const { return html_; }
  std::string HelpFolder() const { return editionDir_ + "/Help/"; }

  // Set right before a navigation of the program's own; the browsers' navigation handlers clear it.
  bool HelpNavInternal = false;
  // The help files were found and read, so topics are shown.
  bool HelpPanelOn = false;

private:
  // The ID map's lines by upper-cased ID, the first of each; none for a line too short.
  using IdMap = std::map<std::string, std::optional<HelpIdFields>, std::less<>>;
  // The map read once: every table click looks its help up.
  int16_t readIdMap() const;

  std::string editionDir_;
  std::string html_;
  mutable std::optional<IdMap> ids_;
};

}  // namespace modBringHelpPart
