/*
 * Cuts the edition's one help document into small topic files and shows them in a browser.
 * ShowTopic finds the file and anchor of an ID through the ID map, has WriteHelpPart create the
 * file when it is missing, and then navigates. A topic is the document's head plus the section
 * around the anchor, bounded by headings. Document and map are read on first need and kept in the
 * object; the steps below ShowTopic pass failures up as result codes.
 */
#include "help_topics.h"

#include "file_system.h"
#include "path_helpers.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace modBringHelpPart {

namespace {

// The level of a heading at "<h": the leading number of the two characters after it ("h2" 2,
// "head", "hr" and "html" 0).
int HeadingLevel(const std::string& text, size_t at) {
  return static_cast<int>(VB::Val(std::string_view(text).substr(at + 2, 2)));
}

// Goes on behind each match, so inserted text is not searched again; this matters because
// "../HelpImages/" itself contains "./HelpImages/". from must not be empty, or start would never
// advance.
std::string ReplaceEvery(std::string text, std::string_view from, std::string_view to) {
  std::string out;
  size_t start = 0;
  for (size_t at; (at = text.find(from, start)) != std::string::npos; start = at + from.size())
    out.append(text, start, at - start).append(to);
  return out.append(text, start);
}

}  // namespace

std::string GetLinkAnchor(std::string_view address) {
  const size_t hash = address.find('#');
  return hash == std::string_view::npos ? std::string() : std::string(address.substr(hash));
}

bool HelpDocument::HelpFilesExist() const {
  std::error_code ec;
  return General::FileExists(HelpFolder() + "Help.htm") &&
         std::filesystem::is_directory(platform::ToPath(HelpFolder() + "HelpImages/"), ec);
}

int16_t HelpDocument::LoadHelpText() {
  std::ifstream in(platform::ToPath(HelpFolder() + "Help.htm"), std::ios::binary);
  if (!in) return kHelpDocNotOpened;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return kHelpDocNotRead;
  // Topic files lie in TempFiles, one folder below the document.
  html_ = ReplaceEvery(text.str(), "./HelpImages/", "../HelpImages/");
  return 0;
}

int16_t HelpDocument::readIdMap() const {
  std::ifstream in(platform::ToPath(HelpFolder() + "IDHelp.txt"), std::ios::binary);
  std::string line;
  // The first line is already read here, hence the do loop below; a file without a single line
  // counts as not opened.
  if (!in || !std::getline(in, line)) return kMapNotOpened;
  IdMap ids;
  do {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    General::CompactBlanks(line);
    std::vector<std::string> wiring;
    General::SplitString(line, ",", wiring);
    std::optional<HelpIdFields> fields;
    // The values follow the member order of HelpIdFields, not the order in the line:
    // "12,a,Base,anc,z" gives Anchor "anc" and FileBase "Base".
    if (wiring.size() >= 5) fields = HelpIdFields{wiring[1], wiring[3], wiring[2], wiring[4]};
    ids.try_emplace(VB::UCase(wiring[0]), std::move(fields));
  } while (std::getline(in, line));
  if (in.bad()) return kMapLineFailed;
  // Stored only after a complete read, so after a failure the next lookup reads the file again.
  ids_ = std::move(ids);
  return 0;
}

int16_t HelpDocument::FindHelpID(std::string_view id, HelpIdFields& fields) const {
  if (!ids_)
    if (const int16_t code = readIdMap()) return code;
  const auto it = ids_->find(VB::UCase(id));
  if (it == ids_->end()) return kIdNotInMap;
  // The ID is in the map but its line had fewer than five fields; that is told apart from an
  // unknown ID.
  if (!it->second) return kMapLineFailed;
  fields = *it->second;
  return 0;
}

std::string HelpDocument::GetHelpPartPath(std::string_view id, std::string& anchor) const {
  HelpIdFields fields;
  if (FindHelpID(id, fields) != 0) {
    anchor = "#";
    return {};
  }
  anchor = "#" + fields.Anchor;
  std::string base = fields.FileBase;
  for (char& c : base)
    if (c == '.') c = '_';
  return HelpFolder() + "TempFiles/" + base + ".htm";
}

int16_t HelpDocument::WriteHelpPart(std::string_view id) {
  std::error_code ec;
  platform::MakePrivateFolders(platform::ToPath(HelpFolder() + "TempFiles/"), ec);
  std::string anchor;
  const std::string path = GetHelpPartPath(id, anchor);
  std::string content;
  // Comes before the path test so that its more exact code, such as kMapNotOpened, wins over
  // kIdNotInMap.
  if (const int16_t code = GetHelpPart(static_cast<int32_t>(VB::Val(id)), content)) return code;
  if (path.empty()) return kIdNotInMap;
  std::ofstream out(platform::ToPath(path), std::ios::binary | std::ios::trunc);
  if (!out) return kTopicNotCreated;
  out << content << "\r\n";
  // Closing flushes the buffer, so a write that fails only now still shows in the stream state
  // tested next.
  out.close();
  return out ? 0 : kTopicNotWritten;
}

int16_t HelpDocument::GetHelpPart(int32_t id, std::string& content) {
  if (html_.empty())
    if (const int16_t code = LoadHelpText()) return code;
  HelpIdFields fields;
  if (const int16_t code = FindHelpID(std::to_string(id), fields)) return code;
  // The quotes keep the anchor "sec1" from matching "sec10".
  const size_t at = html_.find("\"" + fields.Anchor + "\"");
  if (at == std::string::npos) return kAnchorNotInDoc;
  return CutHelpPart(at, content);
}

int16_t HelpDocument::GetHelpHead(std::string& head) const {
  const size_t body = html_.find("<body");
  if (body == std::string::npos) return kNoBody;
  const size_t close = html_.find('>', body);
  // Through the ">" and the one character after it, normally the line break.
  head = close == std::string::npos ? html_ : html_.substr(0, std::min(close + 2, html_.size()));
  return 0;
}

int16_t HelpDocument::CutHelpPart(size_t p, std::string& content) const {
  std::string head;
  if (const int16_t code = GetHelpHead(head)) return code;
  // The start heading: the nearest "<h" wholly before p with a level of 1 or more.
  size_t s = std::string::npos;
  int level = 0;
  // With p = 100 the search starts at 98, so a match ends at p at the latest. A tag without a
  // level, such as "<hr", only moves limit down to its own start.
  for (size_t limit = p; limit >= 2;) {
    const size_t at = html_.rfind("<h", limit - 2);
    if (at == std::string::npos) break;
    if ((level = HeadingLevel(html_, at)) >= 1) {
      s = at;
      break;
    }
    limit = at;
  }
  if (s == std::string::npos) return kNoEnclosingHeading;
  // The end heading: the next one of that level or a higher one.
  size_t e = std::string::npos;
  // Deeper headings stay inside the topic: after a start at level 2, an h3 is passed over and the
  // next h1 or h2 ends the cut.
  for (size_t at = html_.find("<h", p); at != std::string::npos; at = html_.find("<h", at + 2)) {
    const int l = HeadingLevel(html_, at);
    if (l >= 1 && l <= level) {
      e = at;
      break;
    }
  }
  if (e == std::string::npos) return kNoEnclosingHeading;
  content = head + html_.substr(s, e - s);
  return 0;
}

bool HelpDocument::ShowTopic(HelpBrowser& browser, std::string_view id, int timeoutMs) {
  std::string anchor;
  const std::string path = GetHelpPartPath(id, anchor);
  if (path.empty()) return false;
  // A topic file that is already there is shown as it is; it is not compared with the document.
  if (!General::FileExists(path) && WriteHelpPart(id) != 0) return false;
  HelpNavInternal = true;
  browser.Navigate(path + anchor);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (browser.ReadyState() != 4 && std::chrono::steady_clock::now() < deadline) browser.ProcessEvents();
  // True even when the time ran out before the page was complete, since the navigation has been
  // started.
  return true;
}

}  // namespace modBringHelpPart
