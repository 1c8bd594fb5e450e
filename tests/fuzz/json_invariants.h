/*
 * Climbs from a node to its root, walks the tree from there level by level, and aborts through
 * Require at the first link that doesn't hold. The node count it returns lets callers compare
 * trees or limit their size.
 */
#pragma once

#include <algorithm>

#include "fuzz/fuzz.h"
#include "json/children.h"

namespace vossic {

// Checks the links of the whole tree around `node`, and counts its nodes.
inline std::size_t CheckTree(const JsonNode* node) {
  if (!node) return 0;
  const JsonNode* root = node;
  while (root->parent) root = root->parent;
  Require(root->key.empty() && !root->nextInBucket, "a root is no member");

  std::vector<const JsonNode*> nodes = {root};
  // By index, since the loop appends to the vector it walks, which can move its elements.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const JsonNode* parent = nodes[i];
    const auto* table = PayloadIf<MemberTable>(parent);
    for (const JsonNode* child : ChildNodes(parent)) {
      Require(child->parent == parent && child->refCount >= 1, "a child knows its parent, which holds it");
      Require(table ? FindMember(parent, child->key) == child : child->key.empty(),
              "only a member has a key, and is found by it");
      nodes.push_back(child);
    }
    if (!table) continue;
    // Lookups from the order can't reveal a chained member that the order lacks; comparing the
    // totals does.
    std::size_t chained = 0;
    for (const JsonNode* member : table->buckets) {
      for (; member; member = member->nextInBucket) ++chained;
    }
    Require(chained == table->order.size(), "the chains hold as many members as the order");
  }
  Require(std::ranges::count(nodes, node) == 1, "a node stands in its tree once");
  return nodes.size();
}

}  // namespace vossic
