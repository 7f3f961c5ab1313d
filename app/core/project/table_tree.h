// The tree of a project window's tables (and of the project manager's workspaces), with the rules
// of the old tree control that the program relies on: nodes are numbered from 1 in the order they
// were added, whatever their place in the tree, and the numbers close up when nodes go; a key, when
// given, is unique in the tree; every node carries a text, a tag, an image key, a check mark and a
// back colour, and knows its parent, its children and its siblings. A Qt view shows a tree.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Where a new node goes relative to another: first or last sibling of it, right after or right
// before it, or its last child.
enum TreeRelationship : std::int16_t {
  tvwFirst = 0,
  tvwLast = 1,
  tvwNext = 2,
  tvwPrevious = 3,
  tvwChild = 4,
};

// The system colour of a window's background, the back colour of a new node.
constexpr std::int32_t kTreeWindowBackground = static_cast<std::int32_t>(0x80000005u);

class TableTree;

class TreeNode {
public:
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  // Position in insertion order, from 1.
  std::int32_t Index() const { return index_; }
  const std::string& Key() const { return key_; }
  // A key another node holds is error 35602; an empty key removes the node's key.
  void SetKey(std::string_view key);

  std::string Text;
  std::string Tag;
  std::string Image;
  std::string SelectedImage;
  bool Checked = false;
  bool Expanded = false;
  std::int32_t BackColor = kTreeWindowBackground;
  // The node keeps its children in alphabetical order (a flag the workspace tree file carries).
  bool Sorted = false;

  // The tag read as a number (Val), and a number written as the tag.
  double TagValue() const;
  void SetTag(std::int32_t value);

  TreeNode* Parent() const { return parent_; }
  // The first child, and the number of direct children.
  TreeNode* Child() const { return children_.empty() ? nullptr : children_.front(); }
  std::int32_t Children() const { return static_cast<std::int32_t>(children_.size()); }
  TreeNode* Next() const;
  TreeNode* Previous() const;
  TreeNode* FirstSibling() const;
  TreeNode* LastSibling() const;
  // The top-level node this one hangs under (itself at the top level).
  TreeNode* Root() const;
  bool Selected() const;

private:
  friend class TableTree;
  TreeNode(TableTree& tree, std::string key, std::string text, std::string image);
  const std::vector<TreeNode*>& siblings() const;
  std::int32_t position() const;  // among the siblings, from 0

  TableTree& tree_;
  std::int32_t index_ = 0;
  std::string key_;
  TreeNode* parent_ = nullptr;
  std::vector<TreeNode*> children_;
};

class TableTree {
public:
  TableTree() = default;
  TableTree(const TableTree&) = delete;
  TableTree& operator=(const TableTree&) = delete;

  // A node placed by the relationship to the relative node; with no relative node it becomes the
  // last top-level node (the relationship is then not looked at). It takes the next Index. A key
  // already in the tree is error 35602 and adds nothing.
  TreeNode& Add(TreeNode* relative, TreeRelationship relationship, std::string_view key,
                std::string_view text, std::string_view image = {});
  // A last top-level node.
  TreeNode& Add(std::string_view key, std::string_view text, std::string_view image = {});

  std::int32_t Count() const { return static_cast<std::int32_t>(nodes_.size()); }
  // By Index from 1; an index outside 1 to Count is error 35600.
  TreeNode& Item(std::int32_t index) const;
  // By key; a key that no node has is error 35601.
  TreeNode& Item(std::string_view key) const;
  // By key, or null.
  TreeNode* Find(std::string_view key) const;
  // The node added last (the highest Index), or null in an empty tree.
  TreeNode* Last() const;
  // The top-level nodes in their order.
  const std::vector<TreeNode*>& Roots() const { return roots_; }

  // The node and everything under it go; the later nodes close up their Index.
  void Remove(std::int32_t index);
  // The node, with everything under it, becomes the last child of the parent (the last top-level
  // node with no parent); Index values stay. A move under the node itself or one of its
  // descendants is refused: false, and the tree is as it was.
  bool SetParent(TreeNode& node, TreeNode* parent);
  void Clear();

  std::string ToolTipText;

  TreeNode* SelectedItem() const { return selected_; }
  // Null selects nothing.
  void SetSelectedItem(TreeNode* node);

private:
  friend class TreeNode;
  void renumber(std::size_t from);
  void checkOwn(const TreeNode* node) const;

  std::vector<std::unique_ptr<TreeNode>> nodes_;  // in Index order
  std::vector<TreeNode*> roots_;
  std::unordered_map<std::string, TreeNode*> keys_;
  TreeNode* selected_ = nullptr;
};
