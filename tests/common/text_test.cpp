#include "common/text.h"

#include "common/host_memory.h"
#include "common/key_hash.h"
#include "support/check.h"

namespace vossic {

TEST_CASE("a scan never matches the second byte of a character") {
  const Text text = Gbk("乕乗乚丄");
  REQUIRE(text ==
          "\x81[\x81\\\x81]\x81"
          "A");
  for (const Text ascii : {"[", "\\", "]", "A"}) {
    CAPTURE(ascii);
    CHECK(FindText(text, ascii) == -1);
    CHECK(FindText(text + ascii, ascii) == 9);
    CHECK(ReplaceText(text + ascii, ascii, "") == text);
    CHECK(SplitText(text + ascii + text, ascii) == TextList{text, text});
  }
  CHECK(FindText(text,
                 "\x81"
                 "a",
                 Compare::kIgnoreAsciiCase) == -1);
  CHECK(ReplaceText(text, "[", "", kEveryOccurrence, 2) == text);
  // A1 A1 stands across these two characters, and is no space there.
  CHECK(RemoveAllSpaces(Gbk("啊、")) == Gbk("啊、"));
}

TEST_CASE("a lead byte at the very end does not carry a scan past it") {
  const TextView text = TextView("a,\x81[,", 5).substr(0, 3);
  CHECK(FindText(text, "[") == -1);
  CHECK(ReplaceText(text, ",", "", kEveryOccurrence, 9) == text);
  CHECK(SplitText(text) == TextList{"a", "\x81"});
  CHECK(RemoveAllSpaces(text) == text);
}

TEST_CASE("finding and replacing honour start, count and case") {
  CHECK(FindText("xaBab", "ab") == 4);
  CHECK(FindText("xaBab", "Ab", Compare::kIgnoreAsciiCase) == 2);
  CHECK(FindText("x", "") == -1);
  CHECK(ReplaceText("aAaa", "a", "aa") == "aaAaaaa");
  CHECK(ReplaceText("aAaa", "a", "-", 1, 2) == "aA-a");
  CHECK(ReplaceText("aAaa", "a", "-", 2, 2, Compare::kIgnoreAsciiCase) == "a--a");
  CHECK(RemoveAllSpaces(Gbk(" 1　2\t中 \r\n　")) == Gbk("12\t中\r\n"));
}

TEST_CASE("splitting keeps empty pieces, except a last one") {
  CHECK(SplitText("").empty());
  CHECK(SplitText(",a,, b,") == TextList{"", "a", "", " b"});
  CHECK(SplitText("a--b", "--") == TextList{"a", "b"});
  CHECK(SplitText("a,b", "") == TextList{"a,b"});
  CHECK(SplitBytes({"a\x81\0\0b\0", 6}) == TextList{"a\x81", "", "b"});
}

TEST_CASE("a text written to memory is terminated within the capacity") {
  static char buffer[] = "......";
  WriteToMemory("abcdef", static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(buffer)), 4);
  CHECK(TextView(buffer, 6) == TextView("abc\0..", 6));
}

TEST_CASE("the key hash runs over unsigned bytes from the last to the first") {
  CHECK(KeyHash(Text()) == 0);
  CHECK(KeyHash(Text("ab")) == 3135);
  CHECK(KeyHash(Utf16(u"ab")) == 94275);
  CHECK(KeyHash(Text("\xFF")) == 255);
}

}  // namespace vossic
