#include "table_tree.h"

#include "vb_rules.h"

#include <algorithm>

namespace {

[[noreturn]] void indexOutOfBounds() { throw VB::Error(35600, "Index out of bounds"); }
[[noreturn]] void elementNotFound() { throw VB::Error(35601, "Element not found"); }
[[noreturn]] void keyNotUnique() { throw VB::Error(35602, "Key is not unique in collection"); }

}  // namespace

// ---- TreeNode ----

TreeNode::TreeNode(TableTree& tree, std::string key, std::string text, std::string image)
    : Text(std::move(text)), Image(std::move(image)), tree_(tree), key_(std::move(key)) {}

void TreeNode::SetKey(std::string_view key) {
  if (key == key_) return;
  if (!key.empty() && tree_.keys_.contains(std::string(key))) keyNotUnique();
  if (!key_.empty()) tree_.keys_.erase(key_);
  key_ = std::string(key);
  if (!key_.empty()) tree_.keys_.emplace(key_, this);
}

double TreeNode::TagValue() const { return VB::Val(Tag); }

void TreeNode::SetTag(std::int32_t value) { Tag = std::to_string(value); }

const std::vector<TreeNode*>& TreeNode::siblings() const {
  return parent_ ? parent_->children_ : tree_.roots_;
}

std::int32_t TreeNode::position() const {
  const auto& s = siblings();
  return static_cast<std::int32_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

TreeNode* TreeNode::Next() const {
  const auto& s = siblings();
  const auto at = static_cast<std::size_t>(position()) + 1;
  return at < s.size() ? s[at] : nullptr;
}

TreeNode* TreeNode::Previous() const {
  const auto at = position();
  return at > 0 ? siblings()[at - 1] : nullptr;
}

TreeNode* TreeNode::FirstSibling() const { return siblings().front(); }

TreeNode* TreeNode::LastSibling() const { return siblings().back(); }

TreeNode* TreeNode::Root() const {
  const TreeNode* n = this;
  while (n->parent_) n = n->parent_;
  return const_cast<TreeNode*>(n);
}

bool TreeNode::Selected() const { return tree_.selected_ == this; }

// ---- TableTree ----

void TableTree::checkOwn(const TreeNode* node) const {
  if (!node || &node->tree_ != this) elementNotFound();
}

TreeNode& TableTree::Add(TreeNode* relative, TreeRelationship relationship, std::string_view key,
                         std::string_view text, std::string_view image) {
  if (relative) checkOwn(relative);
  if (!key.empty() && keys_.contains(std::string(key))) keyNotUnique();

  TreeNode* parent = nullptr;
  std::size_t at = roots_.size();
  if (relative) {
    const auto& s = relative->siblings();
    switch (relationship) {
      case tvwFirst: parent = relative->parent_; at = 0; break;
      case tvwLast: parent = relative->parent_; at = s.size(); break;
      case tvwNext: parent = relative->parent_; at = relative->position() + 1; break;
      case tvwPrevious: parent = relative->parent_; at = relative->position(); break;
      case tvwChild: parent = relative; at = relative->children_.size(); break;
      default: throw VB::Error(5);
    }
  }

  auto owned = std::unique_ptr<TreeNode>(
      new TreeNode(*this, std::string(key), std::string(text), std::string(image)));
  TreeNode* node = owned.get();
  node->parent_ = parent;
  auto& siblings = parent ? parent->children_ : roots_;
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), node);
  nodes_.push_back(std::move(owned));
  node->index_ = Count();
  if (!node->key_.empty()) keys_.emplace(node->key_, node);
  return *node;
}

TreeNode& TableTree::Add(std::string_view key, std::string_view text, std::string_view image) {
  return Add(nullptr, tvwLast, key, text, image);
}

TreeNode& TableTree::Item(std::int32_t index) const {
  if (index < 1 || index > Count()) indexOutOfBounds();
  return *nodes_[index - 1];
}

TreeNode& TableTree::Item(std::string_view key) const {
  TreeNode* node = Find(key);
  if (!node) elementNotFound();
  return *node;
}

TreeNode* TableTree::Find(std::string_view key) const {
  if (key.empty()) return nullptr;
  const auto it = keys_.find(std::string(key));
  return it == keys_.end() ? nullptr : it->second;
}

TreeNode* TableTree::Last() const { return nodes_.empty() ? nullptr : nodes_.back().get(); }

bool TableTree::SetParent(TreeNode& node, TreeNode* parent) {
  checkOwn(&node);
  if (parent) checkOwn(parent);
  for (const TreeNode* up = parent; up; up = up->parent_)
    if (up == &node) return false;
  auto& from = node.parent_ ? node.parent_->children_ : roots_;
  std::erase(from, &node);
  node.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&node);
  return true;
}

void TableTree::renumber(std::size_t from) {
  for (std::size_t i = from; i < nodes_.size(); ++i) nodes_[i]->index_ = static_cast<std::int32_t>(i + 1);
}

void TableTree::Remove(std::int32_t index) {
  TreeNode& top = Item(index);
  std::vector<const TreeNode*> going;
  std::vector<const TreeNode*> walk{&top};
  while (!walk.empty()) {
    const TreeNode* n = walk.back();
    walk.pop_back();
    going.push_back(n);
    walk.insert(walk.end(), n->children_.begin(), n->children_.end());
  }
  auto& siblings = top.parent_ ? top.parent_->children_ : roots_;
  std::erase(siblings, &top);
  for (const TreeNode* n : going) {
    if (!n->key_.empty()) keys_.erase(n->key_);
    if (selected_ == n) selected_ = nullptr;
  }
  std::sort(going.begin(), going.end());
  std::erase_if(nodes_, [&](const std::unique_ptr<TreeNode>& n) {
    return std::binary_search(going.begin(), going.end(), static_cast<const TreeNode*>(n.get()));
  });
  renumber(static_cast<std::size_t>(index - 1));
}

void TableTree::Clear() {
  selected_ = nullptr;
  keys_.clear();
  roots_.clear();
  nodes_.clear();
}

void TableTree::SetSelectedItem(TreeNode* node) {
  if (node) checkOwn(node);
  selected_ = node;
}
