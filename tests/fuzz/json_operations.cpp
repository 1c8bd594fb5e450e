// Any sequence of operations on a few handles that share nodes.
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/json_invariants.h"
#include "json/json_document.h"

namespace vossic {
namespace {

constexpr std::size_t kHandles = 4;
// Beyond this size the run ends without an error, as the checks walk the whole tree after each
// operation.
constexpr std::size_t kMostNodes = 500;  // putting a document into itself doubles it

Text Path(FuzzedDataProvider& input) {
  Text path;
  for (int steps = input.ConsumeIntegralInRange(0, 3); steps > 0; --steps) {
    // Some pieces are malformed or name a negative index, so that the path reader's refusals are
    // reached as well.
    path += input.PickValueInArray({".a", ".b", ".c", "[0]", "[1]", "[3]", "[-1]", "]", "\\."});
  }
  return path;
}

void Apply(FuzzedDataProvider& input, ValueArray<JsonDocument>& handles) {
  // Both may be the same handle, or different handles on one tree, which puts documents into
  // themselves.
  JsonDocument& one = handles[input.ConsumeIntegralInRange<std::size_t>(0, kHandles - 1)];
  JsonDocument& other = handles[input.ConsumeIntegralInRange<std::size_t>(0, kHandles - 1)];
  const Text path = Path(input);
  const int number = input.ConsumeIntegralInRange(-1, 20);
  // Numbers 0 to 2 give the keys a, b and c that paths use; -1 gives the character before a, and
  // 20 gives u.
  const Text key(1, static_cast<char>('a' + number));
  // A function, so that input is used up only by the operations that need a text.
  const auto text = [&input] { return input.ConsumeRandomLengthString(40); };

  // clang-format off
  switch (input.ConsumeIntegralInRange(0, 21)) {
    case 0: one.Load(text()); break;
    case 1: one.Parse(text()); break;
    case 2: one.Release(); break;
    case 3: one.Detach(); break;
    case 4: one.Clear(path); break;
    case 5: one.SetString(path, key); break;
    case 6: one.SetInt64(path, number); break;
    case 7: one.RemoveMember(path, key); break;
    case 8: one.RemoveElement(path, number); break;
    case 9: one.PutDocument(path, key, other); break;
    case 10: one.AppendDocument(path, other); break;
    case 11: one.InsertDocument(path, number, other); break;
    case 12: one.SetElement(path, number, other); break;
    case 13: one.SortMembers(path, number); break;
    case 14: one.MergeText(path, text(), false, number % 2 == 0); break;
    case 15: one.MergeObject(path, other); break;
    case 16: one.AppendArray(path, other); break;
    // From here on the other handle points into the tree of the first, which is how nodes come to
    // be shared.
    case 17: other = one.GetOrCreate(path); break;
    case 18: other = one.GetParent(path); break;
    case 19: other = one.GetChild(path, number); break;
    case 20: other = one.CopyAt(path); break;
    // The list being refilled contains `one` itself and may move its elements, so neither
    // reference may be used after the call. The resize restores the four handles that the index
    // range above relies on.
    default: one.GetChildren(path, handles); handles.resize(kHandles);
  }
  // clang-format on
}

}  // namespace

void Fuzz(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  ValueArray<JsonDocument> handles(kHandles, JsonDocument::NewObject());
  while (input.remaining_bytes() > 0) {
    Apply(input, handles);
    for (const JsonDocument& handle : handles) {
      const JsonNode* node = handle.GetNode();
      if (!node) continue;
      // A child held by two handles has a count of 3, two for the handles and one for its parent.
      // A root has no parent to add.
      const auto holders = std::ranges::count(handles, node, &JsonDocument::GetNode) + (node->parent ? 1 : 0);
      Require(node->refCount == holders, "a node's count is the number of its holders");
      if (CheckTree(node) > kMostNodes) return;
    }
  }
}

}  // namespace vossic
