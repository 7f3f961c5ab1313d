/*
 * Loads, queries, edits and saves one XML document kept as a pugixml tree. Callers speak
 * Windows-1252 and the tree holds UTF-8, so texts and queries pass through in() on the way in and
 * out() on the way back. Initialize must accept a parser number first; the open methods then go
 * through load, which sets doc_ to the parsed tree or leaves it empty. Methods that work on a
 * single node find it with selectFirst, where a malformed query and one without a match look
 * alike. Save prints the tree and picks the file's encoding from the declaration.
 */
#include "xml_document.h"

#include "file_system.h"
#include "path_helpers.h"
#include "text_encoding.h"
#include "vb_rules.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace {

// Initialize accepts this number and the next, and answers the next for both.
constexpr std::int32_t kNewestParser = 99;
constexpr std::int32_t kParserVersion = 4;

// Documents keep their comments, processing instructions, declaration and doctype as they came;
// entity references other than the five predefined ones and character references stay as text,
// and no DTD is read.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration |
                                   pugi::parse_doctype | pugi::parse_comments | pugi::parse_pi;
// Raw output adds no indentation or line breaks, so printing brings no new blank text into the
// document.
constexpr unsigned kWriteOptions = pugi::format_raw | pugi::format_no_declaration;

// The document holds UTF-8; the program's texts are Windows-1252 and cross here.
std::string in(std::string_view text) {
  // Names and notes are mostly ASCII, the same bytes in both: copied as they are.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(text);
  return TextEncoding::Utf8FromCp1252(text);
}
std::string out(std::string_view text) { return TextEncoding::Cp1252FromUtf8(text); }

bool isText(const pugi::xml_node& node) {
  return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The text of a node as the DOM gives it: an attribute's value, or every text below the node in
// document order. The tree is walked by hand, without a stack to outgrow: a query per node cost
// more than the walk.
std::string textOf(const pugi::xpath_node& selected) {
  if (selected.attribute()) return out(selected.attribute().value());
  const pugi::xml_node top = selected.node();
  // A text or CDATA node has no children to walk; its own value is the answer.
  if (isText(top)) return out(top.value());
  std::string text;
  // Down to the first child where there is one, otherwise on to the next sibling, climbing as far
  // as needed to find one. For a<y>b</y>c it takes a, enters y for b, climbs back to y and moves
  // on to c. A node without children skips the loop and gives an empty text.
  for (pugi::xml_node n = top.first_child(); n;) {
    if (isText(n)) text += n.value();
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n != top && !n.next_sibling()) n = n.parent();
    // The climb has come back to the node asked for; its own siblings lie outside it and must not
    // be read.
    if (n == top) break;
    n = n.next_sibling();
  }
  return out(text);
}

// The bytes are UTF-8 whatever the declaration says. Given the document itself, it prints every
// top-level node, the declaration included.
std::string printUtf8(const pugi::xml_node& node) {
  std::ostringstream stream;
  node.print(stream, "", kWriteOptions, pugi::encoding_utf8);
  return stream.str();
}

std::string print(const pugi::xml_node& node) { return out(printUtf8(node)); }

// The encoding a document's declaration names, when it is the program's code page.
bool declaresCp1252(const pugi::xml_document& doc) {
  // With parse_declaration set, the declaration is a node of the tree and, where there is one, the
  // first.
  const pugi::xml_node first = doc.first_child();
  if (first.type() != pugi::node_declaration) return false;
  const std::string encoding = VB::UCase(first.attribute("encoding").value());
  return encoding == "WINDOWS-1252" || encoding == "CP1252";
}

// A file's bytes declared in the program's code page, seen before parsing.
bool bytesDeclareCp1252(std::string_view bytes) {
  if (!bytes.starts_with("<?xml")) return false;
  const auto end = bytes.find("?>");
  // Only the declaration is searched, so a code page named later in the document's text does not
  // count.
  const std::string declaration = VB::UCase(bytes.substr(0, end));
  return declaration.find("WINDOWS-1252") != std::string::npos || declaration.find("CP1252") != std::string::npos;
}

// The file name with its extension replaced by ".XML".
std::filesystem::path xmlFileName(std::string_view name) {
  std::string file = CommonFunctions::RemoveExtension(name);
  General::AddFileExtension(file, ".XML");
  return platform::ToPath(file);
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
  // Binary mode keeps line ends and bytes as they are on disk. An empty file gives an empty
  // string; nothing is returned only when opening or reading fails.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

// The 1-based line and column of a byte offset, and the text of that line.
void locate(std::string_view text, std::ptrdiff_t offset, long& line, long& column, std::string& source) {
  const auto at = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size())));
  // The search starts one byte before the offset, so an offset that falls on a line break belongs
  // to the line it ends. Offset 0 has no byte before it and is settled on the next line.
  const auto lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t start = (lineStart == std::string_view::npos || at == 0) ? 0 : lineStart + 1;
  line = 1 + static_cast<long>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(start), '\n'));
  column = static_cast<long>(at - start) + 1;
  // Stops at a carriage return as well, so a line ending in "\r\n" is shown without it.
  const auto end = text.find_first_of("\r\n", start);
  source = std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

}  // namespace

// Works byte by byte, so it serves both encodings: any byte from 0x80 up counts as a letter.
// "row4" passes, while "1photo.jpg" fails on its first character and "two words" on its blank.
bool IsXmlName(std::string_view name) {
  if (name.empty()) return false;
  auto letter = [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
  };
  if (!letter(static_cast<unsigned char>(name.front()))) return false;
  for (const char ch : name.substr(1)) {
    const auto c = static_cast<unsigned char>(ch);
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') return false;
  }
  return true;
}

clsXML::clsXML(Prompter& prompter, std::filesystem::path programFolder)
    : prompter_(prompter), programFolder_(std::move(programFolder)) {}

clsXML::~clsXML() = default;

std::int32_t clsXML::Initialize(std::int32_t pavDesiredVersion) {
  // Version 0 makes later opens fail. A document already open is left alone.
  version_ = (pavDesiredVersion == kNewestParser || pavDesiredVersion == kParserVersion) ? kParserVersion : 0;
  return version_;
}

// The one place that fills doc_. The old document goes first, so after a failed load there is
// none, and the new tree is moved in only once it has parsed and has a root element.
bool clsXML::load(std::string_view text, bool utf8, bool verbose) {
  doc_.reset();
  if (version_ == 0) return false;
  auto doc = std::make_unique<pugi::xml_document>();
  // load_buffer parses a copy of its own, so the caller's text may go away once this returns.
  const pugi::xml_parse_result result = doc->load_buffer(
      text.data(), text.size(), kParseOptions, utf8 ? pugi::encoding_utf8 : pugi::encoding_auto);
  if (result && doc->document_element()) {
    doc_ = std::move(doc);
    return true;
  }
  if (verbose) {
    long line = 0, column = 0;
    std::string source;
    // The offset counts bytes of the text handed to the parser, so the line is located in that
    // text and only then converted for the message.
    locate(text, result.offset, line, column, source);
    source = out(source);
    const std::string reason = result ? "The document has no root element." : result.description();
    prompter_.tell("Error loading XML\r\n\r\n" + std::to_string(static_cast<int>(result.status)) + "\r\n" +
                       reason + "Line " + std::to_string(line) + ", Position " + std::to_string(column) +
                       "\r\n\r\n" + source + "\r\n",
                   "XML Parse Error", PromptIcon::Exclamation);
  }
  return false;
}

// A file not opened for reading is first made anew from the template, then read back and parsed
// like an existing one.
bool clsXML::OpenFromFile(std::string_view strFileName, bool bolVerboseError, bool isForReading) {
  doc_.reset();
  // Checked before the disk is touched: without a parser the old file must not be replaced.
  if (version_ == 0) return false;
  const std::filesystem::path file = xmlFileName(strFileName);
  if (!isForReading) {
    const std::filesystem::path templ = programFolder_ / kXmlTemplateName;
    std::error_code ec;
    // Must come before the removal below, or a missing template would cost the user the old file.
    if (!std::filesystem::is_regular_file(templ, ec)) return false;
    std::filesystem::remove(file, ec);
    if (!platform::CopyFileBytes(templ, file)) return false;
  }
  const auto text = readFile(file);
  if (!text) return false;
  // A file declared in the program's code page is read as such; any other by its own encoding.
  if (bytesDeclareCp1252(*text)) return load(in(*text), true, bolVerboseError);
  // With encoding_auto, pugixml judges the encoding from the first bytes, such as a byte order
  // mark.
  return load(*text, false, bolVerboseError);
}

bool clsXML::OpenFromString(std::string_view strSource, bool bolVerboseError) {
  // The text is taken as Windows-1252 and converted before parsing, so an encoding named in its
  // declaration has no say.
  return load(in(strSource), true, bolVerboseError);
}

std::string clsXML::XML() const { return doc_ ? print(*doc_) : std::string(); }

std::optional<std::string> clsXML::XMLDocumentInfo(std::int32_t xdiDesiredInfo) const {
  static constexpr const char* kNames[] = {"version", "encoding", "standalone"};
  // The range check guards the index into kNames: 0 is the version, 1 the encoding, 2 standalone.
  if (!doc_ || xdiDesiredInfo < 0 || xdiDesiredInfo > 2) return std::nullopt;
  const pugi::xml_node first = doc_->first_child();
  if (first.type() != pugi::node_declaration) return std::nullopt;
  const pugi::xml_attribute a = first.attribute(kNames[xdiDesiredInfo]);
  if (!a) return std::nullopt;
  return out(a.value());
}

namespace {

// The first node the query selects on the document element; empty when none or on failure.
pugi::xpath_node selectFirst(const pugi::xml_document* doc, std::string_view query) {
  if (!doc) return {};
  try {
    // The root element is the context, so a relative query starts there, while one beginning with
    // "/" starts at the document.
    return doc->document_element().select_node(in(query).c_str());
  } catch (const pugi::xpath_exception&) {
    return {};
  }
}

}  // namespace

// An attribute is given as name="value", a node as its markup, and no match as an empty string.
std::string clsXML::ReadNodeXML(std::string_view strQueryString) const {
  const auto selected = selectFirst(doc_.get(), strQueryString);
  if (selected.attribute())
    return out(std::string(selected.attribute().name()) + "=\"" + selected.attribute().value() + "\"");
  return selected.node() ? print(selected.node()) : std::string();
}

std::int32_t clsXML::NodeCount(std::string_view strQueryString) const {
  // -1 stands for no document or a malformed query, so callers can tell both from 0, a valid query
  // that matches nothing.
  if (!doc_) return -1;
  try {
    return static_cast<std::int32_t>(doc_->document_element().select_nodes(in(strQueryString).c_str()).size());
  } catch (const pugi::xpath_exception&) {
    return -1;
  }
}

std::optional<std::string> clsXML::ReadNode(std::string_view strQueryString) const {
  const auto selected = selectFirst(doc_.get(), strQueryString);
  // Nothing means no node; a node without text gives an empty string.
  if (!selected) return std::nullopt;
  return textOf(selected);
}

// One query serves all children, where ReadNode would need a query for each. Keys and texts are in
// the program's code page; selected attributes have no children and add nothing.
std::unordered_map<std::string, std::string> clsXML::ReadChildTexts(std::string_view strQueryString) const {
  std::unordered_map<std::string, std::string> texts;
  if (!doc_) return texts;
  try {
    // In document order, as the first node a query selects: the first child of each name wins.
    for (const pugi::xpath_node& parent : doc_->document_element().select_nodes(in(strQueryString).c_str()))
      for (const pugi::xml_node child : parent.node().children())
        if (child.type() == pugi::node_element) {
          std::string name = out(child.name());
          // Looking the name up first also spares gathering the text of a repeated child.
          if (!texts.contains(name)) texts.emplace(std::move(name), textOf(pugi::xpath_node(child)));
        }
  } catch (const pugi::xpath_exception&) {
    texts.clear();
  }
  return texts;
}

std::optional<std::string> clsXML::ReadAttribute(std::string_view strQueryString,
                                                 std::string_view strAttributeName) const {
  // When the query finds nothing or an attribute, the node is empty; pugixml lets an empty node be
  // asked and answers with an empty attribute, so the check below covers that too.
  const pugi::xml_node node = selectFirst(doc_.get(), strQueryString).node();
  const pugi::xml_attribute a = node.attribute(in(strAttributeName).c_str());
  if (!a) return std::nullopt;
  return out(a.value());
}

bool clsXML::WriteNode(std::string_view strQueryString, std::string_view vntNewNodeValue) {
  const auto selected = selectFirst(doc_.get(), strQueryString);
  if (selected.attribute()) return selected.attribute().set_value(in(vntNewNodeValue).c_str());
  pugi::xml_node node = selected.node();
  if (!node) return false;
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
    return node.set_value(in(vntNewNodeValue).c_str());
  // Comments, processing instructions and the like are not written to.
  if (node.type() != pugi::node_element) return false;
  while (node.first_child()) node.remove_child(node.first_child());
  // An empty value adds no text node, which leaves the element as <x/>.
  if (!vntNewNodeValue.empty()) node.append_child(pugi::node_pcdata).set_value(in(vntNewNodeValue).c_str());
  return true;
}

bool clsXML::WriteAttribute(std::string_view strQueryString, std::string_view strAttributeName,
                            std::string_view vntNewAttributeValue) {
  pugi::xml_node node = selectFirst(doc_.get(), strQueryString).node();
  // pugixml takes a name as it is given, so it is checked here before anything is added.
  if (node.type() != pugi::node_element || !IsXmlName(strAttributeName)) return false;
  const std::string name = in(strAttributeName);
  pugi::xml_attribute a = node.attribute(name.c_str());
  // Added only when absent, so writing the same attribute twice changes its value and makes no
  // duplicate.
  if (!a) a = node.append_attribute(name.c_str());
  return a.set_value(in(vntNewAttributeValue).c_str());
}

bool clsXML::WriteCDataSection(std::string_view strQueryString, std::string_view vntNewCDataValue) {
  pugi::xml_node node = selectFirst(doc_.get(), strQueryString).node();
  if (node.type() != pugi::node_element) return false;
  const std::string value = in(vntNewCDataValue);
  const auto count = std::distance(node.children().begin(), node.children().end());
  // Several children are refused before any change; a single child is either a CDATA section to
  // rewrite or is removed to make room for one.
  if (count > 1) return false;
  if (count == 1 && node.first_child().type() == pugi::node_cdata) return node.first_child().set_value(value.c_str());
  if (count == 1) node.remove_child(node.first_child());
  return node.append_child(pugi::node_cdata).set_value(value.c_str());
}

bool clsXML::InsertNode(std::string_view strQueryString, std::string_view strNewNodeName,
                        std::optional<std::string_view> vntNewNodeValue,
                        std::string_view strNewAttributeName,
                        std::optional<std::string_view> vntNewAttributeValue,
                        std::int32_t norRelationship) {
  const pugi::xml_node selected = selectFirst(doc_.get(), strQueryString).node();
  if (!selected) return false;
  return insertNode(selected, strNewNodeName, vntNewNodeValue, strNewAttributeName, vntNewAttributeValue,
                    norRelationship);
}

bool clsXML::InsertNodes(std::string_view strQueryString,
                         const std::vector<std::pair<std::string, std::string>>& namesAndValues) {
  const pugi::xml_node selected = selectFirst(doc_.get(), strQueryString).node();
  if (!selected) return false;
  // The node is selected once and keeps its place while children are appended, so the whole run
  // goes into the same element. The first failure ends the run and takes nothing back.
  for (const auto& [name, value] : namesAndValues)
    if (!insertNode(selected, name, value, "", std::nullopt, 1)) return false;
  return true;
}

bool clsXML::insertNode(const pugi::xml_node& selected, std::string_view strNewNodeName,
                        std::optional<std::string_view> vntNewNodeValue, std::string_view strNewAttributeName,
                        std::optional<std::string_view> vntNewAttributeValue, std::int32_t norRelationship) {
  if (!IsXmlName(strNewNodeName)) return false;
  pugi::xml_node parent;
  // 1 puts the element inside the selected node, 0 beside it. Either way it is appended as the
  // parent's last child, so a sibling does not directly follow the selected node.
  if (norRelationship == 1)
    parent = selected;
  else if (norRelationship == 0)
    parent = selected.parent();
  else
    return false;
  // A document holds one root element.
  if (parent.type() != pugi::node_element) return false;
  pugi::xml_node element = parent.append_child(in(strNewNodeName).c_str());
  if (!element) return false;
  // No value and an empty value both give an element without a text node.
  if (vntNewNodeValue && !vntNewNodeValue->empty())
    element.append_child(pugi::node_pcdata).set_value(in(*vntNewNodeValue).c_str());
  // The attribute name matters only when a value comes with it. The element is already in the tree
  // by now, so a false from here does not mean that nothing was added.
  if (vntNewAttributeValue) {
    if (!IsXmlName(strNewAttributeName)) return false;
    element.append_attribute(in(strNewAttributeName).c_str()).set_value(in(*vntNewAttributeValue).c_str());
  }
  return true;
}

bool clsXML::DeleteNode(std::string_view strQueryString) {
  const auto selected = selectFirst(doc_.get(), strQueryString);
  // For a selected attribute, parent() is the element that carries it.
  if (selected.attribute()) return selected.parent().remove_attribute(selected.attribute());
  const pugi::xml_node node = selected.node();
  // The document node, which "/" selects, has no parent and cannot be removed.
  if (!node || !node.parent()) return false;
  return node.parent().remove_child(node);
}

bool clsXML::DeleteAttribute(std::string_view strQueryString, std::string_view strAttributeName) {
  pugi::xml_node node = selectFirst(doc_.get(), strQueryString).node();
  if (node.type() != pugi::node_element) return false;
  // The result is left aside on purpose of the contract: the call promises that the attribute is
  // absent afterwards, whether or not it was there.
  node.remove_attribute(in(strAttributeName).c_str());
  return true;
}

// Prints the tree and parses the text into a throwaway document, which tells whether the edited
// document can be read again. The open document itself is not replaced.
bool clsXML::Reparse() const {
  if (!doc_) return false;
  pugi::xml_document fresh;
  const std::string text = printUtf8(*doc_);
  return static_cast<bool>(fresh.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8));
}

bool clsXML::Save(std::string_view strFileName) const {
  if (!doc_) return false;
  // Written in the encoding the declaration names: the program's code page, or UTF-8.
  const std::string utf8 = printUtf8(*doc_);
  // The bytes have to match the declaration, because opening the file for reading relies on it to
  // choose the conversion. The file name is used as given; unlike in OpenFromFile, its extension
  // is not replaced.
  return platform::ReplaceFileBytes(platform::ToPath(strFileName), declaresCp1252(*doc_) ? out(utf8) : utf8);
}
