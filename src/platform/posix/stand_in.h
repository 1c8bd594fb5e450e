// What the POSIX back end has in place of things that only Windows has.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vossic {

// A Windows path, in UTF-16 or GBK, as this system writes it.
std::filesystem::path NativePath(std::u16string path);
std::filesystem::path NativePath(std::string_view path);

// A hidden file is one that only its owner may read.
inline constexpr auto kHiddenPermissions =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// There is no desktop: a message box goes to this function, when one is set.
inline void (*onSystemBox)(const char* text, const char* caption, std::uint32_t style) = nullptr;

}  // namespace vossic
