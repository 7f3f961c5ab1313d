// Reading a written report package back: its parts out of the archive, each XML part parsed.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace report_test {

class Package {
public:
  // Fails the test when the archive or one of its XML parts cannot be read.
  explicit Package(const std::filesystem::path& file);
  bool has(const std::string& name) const { return parts_.count(name) != 0; }
  const std::string& bytes(const std::string& name) const;
  pugi::xml_node xml(const std::string& name) const;
  std::vector<std::string> names() const;
  // The compression method of each part (libzip's ZIP_CM_ codes), by name.
  const std::map<std::string, int>& methods() const { return methods_; }

private:
  std::map<std::string, std::string> parts_;
  std::map<std::string, int> methods_;
  std::map<std::string, std::unique_ptr<pugi::xml_document>> xml_;
};

// Every element of a name below a node, in document order.
std::vector<pugi::xml_node> All(pugi::xml_node node, const char* name);
// A paragraph's text (tabs as "\t", breaks as "\n"), UTF-8.
std::string Text(pugi::xml_node paragraph);
// The body's paragraphs and tables in order: a paragraph as its text, a table as "<table>".
std::vector<std::string> BodyBlocks(pugi::xml_node body);
// A table's cells row by row; each cell's paragraphs joined with "|".
std::vector<std::vector<std::string>> CellTexts(pugi::xml_node table);
// The value of a property's w:val, empty when absent.
std::string Val(pugi::xml_node node, const char* path);

// Whether LibreOffice Writer's soffice is on the PATH.
bool WriterInstalled();

}  // namespace report_test
