#include "platform/code_page.h"

#include <iconv.h>

#include <cerrno>
#include <system_error>

namespace vossic {
namespace {

iconv_t OpenConverter(const char* to, const char* from) {
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::system_error(errno, std::generic_category());
  return converter;
}

template <class From, class To>
std::size_t Convert(iconv_t converter, std::basic_string_view<From> in, std::span<To> out) {
  std::size_t filled = 0;
  while (!in.empty()) {
    auto* source = reinterpret_cast<char*>(const_cast<From*>(in.data()));
    auto* target = reinterpret_cast<char*>(&out[filled]);
    std::size_t unread = in.size() * sizeof(From);
    std::size_t room = (out.size() - filled) * sizeof(To);
    iconv(converter, &source, &unread, &target, &room);
    filled = out.size() - room / sizeof(To);
    if (unread == 0) break;
    out[filled++] = '?';
    in.remove_prefix(in.size() - unread / sizeof(From) + 1);
  }
  return filled;
}

std::u16string LowerAscii(std::u16string text) {
  for (char16_t& unit : text) {
    if (unit >= u'A' && unit <= u'Z') unit += u'a' - u'A';
  }
  return text;
}

}  // namespace

std::size_t DecodeCodePage(std::string_view bytes, std::span<char16_t> out) {
  static iconv_t converter = OpenConverter("UTF-16LE", "GBK");
  return Convert(converter, bytes, out);
}

std::size_t EncodeCodePage(std::u16string_view units, std::span<char> out) {
  static iconv_t converter = OpenConverter("GBK", "UTF-16LE");
  return Convert(converter, units, out);
}

// Agrees with Windows on ASCII letters and digits: case only breaks a tie, and then lower case comes first.
int CompareLinguistic(const std::u16string& first, const std::u16string& second) {
  const int order = LowerAscii(first).compare(LowerAscii(second));
  return order != 0 ? order : second.compare(first);
}

}  // namespace vossic
