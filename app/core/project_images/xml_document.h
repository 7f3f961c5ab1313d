// clsXML: the small XML document wrapper through which the project-images file and the pictures'
// descriptions index are read and written. Queries are XPath expressions evaluated on the document
// element, all starting at "/structure". Every operation reports failure by its result, never by
// a message (the open operations may show the parser's error report); without a document every
// operation fails. Documents are parsed without a DTD being read or an entity being resolved.
// Texts given and taken are the program's Windows-1252 text; a file is read and written in the
// encoding its declaration names (UTF-8, or the program's code page).
#pragma once

#include "prompter.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}

// The file in the program folder that every new document is copied from.
inline constexpr std::string_view kXmlTemplateName = "XMLTampl.xml";

// The Name production of XML for byte text: a letter, "_" or ":" (or any byte above 127) first,
// then also digits, "-" and ".".
bool IsXmlName(std::string_view name);

class clsXML {
public:
  // The program folder holds the template.
  clsXML(Prompter& prompter, std::filesystem::path programFolder);
  ~clsXML();
  clsXML(const clsXML&) = delete;
  clsXML& operator=(const clsXML&) = delete;

  // 99 asks for the newest parser. The one parser is version 4; asking for another gives 0, and
  // with 0 every later operation fails.
  std::int32_t Initialize(std::int32_t pavDesiredVersion);
  std::int32_t XMLParserVersion() const { return version_; }

  // Opens the file of that name with the extension ".XML" in place of its own. Not for reading:
  // the file is first made anew as a copy of the template (false, and the file left alone, when
  // the program folder has no template). A file that does not parse gives false, with the
  // parser's error report shown when verbose.
  bool OpenFromFile(std::string_view strFileName, bool bolVerboseError, bool isForReading);
  bool OpenFromString(std::string_view strSource, bool bolVerboseError);

  std::string XML() const;
  // Of the XML declaration: 0 version, 1 encoding, 2 standalone; nothing when absent.
  std::optional<std::string> XMLDocumentInfo(std::int32_t xdiDesiredInfo) const;
  // The XML text of the first node selected; "" on failure.
  std::string ReadNodeXML(std::string_view strQueryString) const;
  // The number of nodes selected; -1 on failure.
  std::int32_t NodeCount(std::string_view strQueryString) const;
  // The text of the first node selected (all its text, nested elements' included); nothing when
  // none is selected or on failure.
  std::optional<std::string> ReadNode(std::string_view strQueryString) const;
  // The texts of the child elements of the nodes selected, by name: what ReadNode gives for the
  // query + "/" + a name, for all names at once. Empty when none is selected or on failure.
  std::unordered_map<std::string, std::string> ReadChildTexts(std::string_view strQueryString) const;
  std::optional<std::string> ReadAttribute(std::string_view strQueryString,
                                           std::string_view strAttributeName) const;
  // The node's content becomes the text.
  bool WriteNode(std::string_view strQueryString, std::string_view vntNewNodeValue);
  bool WriteAttribute(std::string_view strQueryString, std::string_view strAttributeName,
                      std::string_view vntNewAttributeValue);
  // A node without children gets a CDATA section, one holding a CDATA section gets its text
  // replaced, one holding another single child has it replaced by one; more children: false.
  bool WriteCDataSection(std::string_view strQueryString, std::string_view vntNewCDataValue);
  // A new element as the last child of the node selected (relationship 1) or of its parent (0),
  // with its text and attribute when given. A name that is no XML name adds nothing and gives
  // false; a failure after the element was added leaves it and gives false.
  bool InsertNode(std::string_view strQueryString, std::string_view strNewNodeName,
                  std::optional<std::string_view> vntNewNodeValue, std::string_view strNewAttributeName,
                  std::optional<std::string_view> vntNewAttributeValue, std::int32_t norRelationship);
  // InsertNode with relationship 1 for a run of elements and their texts, in order, the node
  // selected once: false at the first that cannot be added, those before it staying.
  bool InsertNodes(std::string_view strQueryString,
                   const std::vector<std::pair<std::string, std::string>>& namesAndValues);
  bool DeleteNode(std::string_view strQueryString);
  // True unless an error occurs; an absent attribute counts as removed.
  bool DeleteAttribute(std::string_view strQueryString, std::string_view strAttributeName);
  // The document's text parses again; the document is not changed.
  bool Reparse() const;
  // Writes the document to the file, replacing it only once the whole text is written.
  bool Save(std::string_view strFileName) const;

private:
  // The text in UTF-8, or in the encoding its bytes show.
  bool load(std::string_view text, bool utf8, bool verbose);
  bool insertNode(const pugi::xml_node& selected, std::string_view name, std::optional<std::string_view> value,
                  std::string_view attributeName, std::optional<std::string_view> attributeValue,
                  std::int32_t relationship);

  Prompter& prompter_;
  std::filesystem::path programFolder_;
  std::int32_t version_ = 0;
  std::unique_ptr<pugi::xml_document> doc_;
};
