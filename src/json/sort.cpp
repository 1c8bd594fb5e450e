#include "json/sort.h"

#include "platform/code_page.h"

namespace vossic {
namespace {

using Nodes = std::span<JsonNode*>;
using Comparator = int (*)(const JsonNode*, const JsonNode*);

int CompareKeysAscending(const JsonNode* a, const JsonNode* b) { return CompareLinguistic(a->key, b->key); }
int CompareKeysDescending(const JsonNode* a, const JsonNode* b) { return CompareLinguistic(b->key, a->key); }

// Splits around the median of three and returns where that ends up. Different names can rank equal, and their
// order follows from exactly these moves, which is why this is not std::sort.
std::size_t Partition(Nodes items, Comparator compare) {
  std::size_t low = 0;
  std::size_t high = items.size() - 1;
  const std::size_t middle = high / 2;
  if (compare(items[low], items[high]) > 0) std::swap(items[low], items[high]);
  if (compare(items[middle], items[high]) > 0) std::swap(items[middle], items[high]);
  if (compare(items[middle], items[low]) > 0) std::swap(items[middle], items[low]);

  JsonNode* pivot = items[low];
  while (low < high) {
    while (low < high && compare(items[high], pivot) >= 0) --high;
    if (low < high) items[low++] = items[high];
    while (low < high && compare(items[low], pivot) <= 0) ++low;
    if (low < high) items[high--] = items[low];
  }
  items[low] = pivot;
  return low;
}

// Only the smaller side is sorted by recursion, which keeps the stack logarithmic.
void QuickSortNodes(Nodes items, Comparator compare) {
  while (items.size() > 1) {
    const std::size_t pivot = Partition(items, compare);
    Nodes smaller = items.first(pivot);
    items = items.subspan(pivot + 1);
    if (smaller.size() > items.size()) std::swap(smaller, items);
    QuickSortNodes(smaller, compare);
  }
}

}  // namespace

bool SortObjectMembers(JsonNode* node, bool ascending) {
  auto* table = PayloadIf<MemberTable>(node);
  if (!table) return false;
  QuickSortNodes(table->order, ascending ? CompareKeysAscending : CompareKeysDescending);
  return true;
}

}  // namespace vossic
