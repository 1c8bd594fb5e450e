#include "json/containers.h"

#include <algorithm>

#include "json/node.h"

namespace vossic {
namespace {

constexpr std::size_t kFirstCapacity = 8;

// The link that points to the member with this key, or else the null link at the end of the key's chain.
template <class Table>
auto& LinkTo(Table& table, Utf16View key, std::uint32_t hash) {
  auto* link = &table.buckets[BucketIndex(hash, table.buckets.size())];
  while (*link && ((*link)->keyHash != hash || (*link)->key != key)) link = &(*link)->nextInBucket;
  return *link;
}

void Chain(MemberTable& table, JsonNode* member) {
  JsonNode*& head = table.buckets[BucketIndex(member->keyHash, table.buckets.size())];
  member->nextInBucket = std::exchange(head, member);
}

// A removal or a sort leaves the hints stale. They are renewed all at once, so that any number of
// replacements in a row costs one pass at most.
JsonNode*& SlotInOrder(NodeArray& order, const JsonNode* member) {
  if (member->placeHint >= order.size() || order[member->placeHint] != member) {
    for (std::size_t place = 0; place < order.size(); ++place) order[place]->placeHint = place;
  }
  return order[member->placeHint];
}

void MemberTableRehash(MemberTable& table) {
  table.buckets = NodeArray(GrownSize(table.buckets.size()));
  for (JsonNode* member : table.order) Chain(table, member);
}

}  // namespace

void NodeArrayInsert(NodeArray& array, std::size_t index, JsonNode* item) {
  if (array.size() == array.capacity()) array.reserve(std::max(kFirstCapacity, GrownSize(array.size())));
  array.insert(array.begin() + static_cast<std::ptrdiff_t>(index), item);
}

JsonNode* MemberTableFind(const MemberTable& table, Utf16View key) {
  return LinkTo(table, key, KeyHash(key));
}

JsonNode* MemberTablePut(MemberTable& table, Utf16View key, JsonNode* node) {
  node->key = key;
  node->keyHash = KeyHash(key);
  JsonNode*& link = LinkTo(table, key, node->keyHash);
  if (JsonNode* old = link) {
    link = node;
    node->nextInBucket = std::exchange(old->nextInBucket, nullptr);
    SlotInOrder(table.order, old) = node;
    node->placeHint = old->placeHint;
    old->key.clear();
    return old;
  }
  if (MustGrow(table.order.size(), table.buckets.size(), kDefaultLoadFactor)) MemberTableRehash(table);
  node->placeHint = table.order.size();
  NodeArrayInsert(table.order, table.order.size(), node);
  Chain(table, node);
  return nullptr;
}

void MemberTableUnlink(MemberTable& table, JsonNode* member) {
  JsonNode*& link = LinkTo(table, member->key, member->keyHash);
  link = std::exchange(member->nextInBucket, nullptr);
  std::erase(table.order, member);
  member->key.clear();
}

void EmptyMemberTable(MemberTable& table) {
  std::ranges::fill(table.buckets, nullptr);
  table.order.clear();
}

}  // namespace vossic
