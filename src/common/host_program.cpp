#include "common/host_program.h"

#include <array>

#include "common/text.h"
#include "platform/code_page.h"
#include "platform/process.h"

namespace vossic {
namespace {

constexpr std::uint32_t kTaskModalWithOk = 0x2000;
constexpr std::size_t kLongestBoxText = 255;

auto BoxText(Utf16View text) {
  std::array<char, 2 * kLongestBoxText + 1> bytes{};
  EncodeCodePage(text.substr(0, kLongestBoxText), bytes);
  return bytes;
}

}  // namespace

Text GetHostProgramFolder() {
  const Text path = ProgramPath();
  const TextList levels = SplitText(path, "\\");
  return levels.size() < 2 ? Text() : path.substr(0, path.size() - levels.back().size() - 1);
}

void ShowMessageBox(Utf16View text, Utf16View caption) {
  ShowSystemBox(BoxText(text).data(), BoxText(caption).data(), kTaskModalWithOk);
}

}  // namespace vossic
