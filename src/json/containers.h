// Where Arrays and Objects keep their children. Nothing here touches a reference count or a parent link: that
// is done in children.h, through which a tree is changed.
#pragma once

#include "common/key_hash.h"
#include "common/types.h"

namespace vossic {

struct JsonNode;

using NodeArray = std::vector<JsonNode*>;

// A chained hash table whose entries are the members themselves. Keys are equal when their units are.
struct MemberTable {
  NodeArray buckets = NodeArray(kDefaultBucketCount);
  NodeArray order;  // as inserted, or as sorted since
};

// `index` is at most the array's size.
void NodeArrayInsert(NodeArray& array, std::size_t index, JsonNode* item);

JsonNode* MemberTableFind(const MemberTable& table, Utf16View key);

// Adds `node` at the end, or puts it in the place of the member that has its key and returns that member.
JsonNode* MemberTablePut(MemberTable& table, Utf16View key, JsonNode* node);

// `member` must be in the table. It is left without a key.
void MemberTableUnlink(MemberTable& table, JsonNode* member);

// Forgets the members and keeps the bucket count.
void EmptyMemberTable(MemberTable& table);

}  // namespace vossic
