#include "platform/code_page.h"

#include <windows.h>

namespace vossic {

std::size_t DecodeCodePage(std::string_view bytes, std::span<char16_t> out) {
  return MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()),
                             reinterpret_cast<wchar_t*>(out.data()), static_cast<int>(out.size()));
}

std::size_t EncodeCodePage(std::u16string_view units, std::span<char> out) {
  return WideCharToMultiByte(codePage, 0, reinterpret_cast<const wchar_t*>(units.data()),
                             static_cast<int>(units.size()), out.data(), static_cast<int>(out.size()),
                             nullptr, nullptr);
}

int CompareLinguistic(const std::u16string& first, const std::u16string& second) {
  return lstrcmpW(reinterpret_cast<const wchar_t*>(first.c_str()),
                  reinterpret_cast<const wchar_t*>(second.c_str()));
}

}  // namespace vossic
