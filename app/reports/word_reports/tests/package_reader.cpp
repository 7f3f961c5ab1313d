/*
 * Unpacks a whole archive into memory and parses its XML parts once, so that tests can query it
 * after the file is closed. The constructor fills maps keyed by entry name with the bytes, the
 * compression methods and the parsed documents. Nodes handed out by xml() point into those
 * documents, so the Package must outlive them. The free functions start from such a node and turn
 * paragraphs, tables and properties into plain strings to compare.
 */
#include "package_reader.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>

namespace report_test {

Package::Package(const std::filesystem::path& file) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
  if (!archive) {
    // The maps stay empty after this, so has() answers false for every name.
    ADD_FAILURE() << "not an archive: " << file << " (libzip error " << error << ")";
    return;
  }
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, i, 0, &stat);
    std::string bytes(stat.size, '\0');
    zip_file_t* entry = zip_fopen_index(archive, i, 0);
    const zip_int64_t read = zip_fread(entry, bytes.data(), stat.size);
    zip_fclose(entry);
    EXPECT_EQ(read, static_cast<zip_int64_t>(stat.size)) << stat.name;
    const std::string name = stat.name;
    if (name.ends_with(".xml") || name.ends_with(".rels")) {
      auto doc = std::make_unique<pugi::xml_document>();
      // load_buffer parses a copy of its own, which is why the bytes can be moved into parts_
      // afterwards.
      const pugi::xml_parse_result parsed = doc->load_buffer(bytes.data(), bytes.size());
      EXPECT_TRUE(parsed) << name << ": " << parsed.description();
      xml_[name] = std::move(doc);
    }
    parts_[name] = std::move(bytes);
    methods_[name] = stat.comp_method;
  }
  zip_close(archive);
}

const std::string& Package::bytes(const std::string& name) const {
  // Static, so the reference returned for an absent part stays valid; unlike xml(), this fails no
  // test.
  static const std::string none;
  const auto it = parts_.find(name);
  return it == parts_.end() ? none : it->second;
}

pugi::xml_node Package::xml(const std::string& name) const {
  const auto it = xml_.find(name);
  if (it == xml_.end()) {
    ADD_FAILURE() << "no XML part " << name;
    return {};
  }
  return it->second->document_element();
}

std::vector<std::string> Package::names() const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : parts_) names.push_back(name);
  return names;
}

std::vector<pugi::xml_node> All(pugi::xml_node node, const char* name) {
  std::vector<pugi::xml_node> found;
  for (const pugi::xpath_node& hit : node.select_nodes((std::string(".//") + name).c_str()))
    found.push_back(hit.node());
  return found;
}

std::string Text(pugi::xml_node paragraph) {
  std::string text;
  // A w:tab counts only directly inside a run: under paragraph properties the same element defines
  // a tab stop and is no text.
  for (pugi::xml_node n : All(paragraph, "*")) {
    const std::string name = n.name();
    if (name == "w:t") text += n.text().get();
    else if (name == "w:tab" && std::string(n.parent().name()) == "w:r") text += '\t';
    else if (name == "w:br") text += '\n';
  }
  return text;
}

std::vector<std::string> BodyBlocks(pugi::xml_node body) {
  std::vector<std::string> blocks;
  for (pugi::xml_node n : body.children()) {
    if (std::string(n.name()) == "w:p") blocks.push_back(Text(n));
    else if (std::string(n.name()) == "w:tbl") blocks.push_back("<table>");
  }
  return blocks;
}

std::vector<std::vector<std::string>> CellTexts(pugi::xml_node table) {
  std::vector<std::vector<std::string>> rows;
  for (pugi::xml_node tr : table.children("w:tr")) {
    rows.emplace_back();
    for (pugi::xml_node tc : tr.children("w:tc")) {
      std::string cell;
      bool first = true;
      for (pugi::xml_node p : tc.children("w:p")) {
        // Paragraphs A and B give "A|B". The flag, not an empty cell string, decides on the bar,
        // so an empty first paragraph still shows as "|B".
        cell += (first ? "" : "|") + Text(p);
        first = false;
      }
      rows.back().push_back(cell);
    }
  }
  return rows;
}

// A path without a match yields null pugixml objects, whose value is the empty string.
std::string Val(pugi::xml_node node, const char* path) {
  return node.select_node(path).node().attribute("w:val").value();
}

bool WriterInstalled() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

}  // namespace report_test
