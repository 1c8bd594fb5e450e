// bench FOLDER: measures the JSON model on the three documents in FOLDER, and the chat commands. Every figure
// is a ratio of medians, whose runs take turns so that all meet the same machine. It fails when a figure
// misses its limit.
#include <malloc.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "json/json_document.h"
#include "support/encoding.h"
#include "support/session.h"

namespace vossic {
namespace {

using Work = std::function<void()>;

// Stops the compiler from dropping the work that made `value`.
void Keep(const auto& value) { asm volatile("" : : "r"(&value) : "memory"); }

void Require(bool holds) {
  if (!holds) throw std::runtime_error("the measured work failed");
}

std::vector<double> MedianTimes(int runs, const std::vector<Work>& works) {
  std::vector<std::vector<double>> times(works.size());
  for (int run = 0; run < runs; ++run) {
    for (std::size_t i = 0; i < works.size(); ++i) {
      // The first of the two pays for the state in which the work before it left the heap and the caches.
      works[i]();
      const auto start = std::chrono::steady_clock::now();
      works[i]();
      times[i].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::vector<double> medians;
  for (std::vector<double>& sample : times) {
    std::ranges::sort(sample);
    medians.push_back(sample[sample.size() / 2]);
  }
  return medians;
}

bool limitMissed = false;

void Row(const std::string& work, double figure, const char* unit, double atMost,
         const std::string& beside = "") {
  const bool met = figure <= atMost;
  if (!met) limitMissed = true;
  std::printf("| %-38s | %6.2f %-17s | %6.2f | %-6s | %-17s |\n", work.c_str(), figure, unit, atMost,
              met ? "met" : "missed", beside.c_str());
}

// The works are Vossic's, nlohmann/json's and RapidJSON's.
void CompareRow(const std::string& work, double atMost, const std::vector<Work>& works) {
  const std::vector<double> times = MedianTimes(31, works);
  std::array<char, 32> beside{};
  std::snprintf(beside.data(), beside.size(), "%.2f x RapidJSON", times[0] / times[2]);
  Row(work, times[0] / times[1], "x nlohmann/json", atMost, beside.data());
}

// Left to itself, glibc gives freed memory back to the system only above a size that it keeps adjusting. A
// large work would then pay for fresh pages in every run and a small one never, and their ratio would show
// just that.
void KeepFreedMemory() { Require(mallopt(M_TRIM_THRESHOLD, -1) && mallopt(M_MMAP_MAX, 0)); }

std::size_t HeapInUse() {
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

std::size_t CountValues(const JsonNode* node) {
  std::size_t count = 1;
  for (const JsonNode* child : ChildNodes(node)) count += CountValues(child);
  return count;
}

JsonDocument Parsed(Utf16View text) {
  JsonDocument document;
  Require(document.ParseW(text, true));
  return document;
}

rapidjson::Document RapidParsed(const std::string& text) {
  rapidjson::Document document;
  Require(!document.Parse(text.c_str()).HasParseError());
  return document;
}

void MeasureDocument(const fs::path& file, double parseLimit) {
  std::ifstream in(file, std::ios::binary);
  const std::string utf8(std::istreambuf_iterator<char>(in), {});
  const Utf16 utf16 = Wide(utf8);
  const std::string name = file.filename();

  CompareRow(
      "parse and free " + name, parseLimit,
      {[&] { Parsed(utf16); }, [&] { Keep(nlohmann::json::parse(utf8)); }, [&] { RapidParsed(utf8); }});

  const std::size_t heapBefore = HeapInUse();
  const JsonDocument ours = Parsed(utf16);
  const std::size_t held = HeapInUse() - heapBefore;
  const nlohmann::json theirs = nlohmann::json::parse(utf8);
  const rapidjson::Document rapid = RapidParsed(utf8);
  Require(nlohmann::json::parse(Utf8(ours.ToTextW())) == theirs);
  const auto rapidWrite = [&] {
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    Require(rapid.Accept(writer));
  };
  CompareRow("write " + name, 1 / 1.5,
             {[&] { Keep(ours.ToTextW()); }, [&] { Keep(theirs.dump()); }, rapidWrite});
  Row("heap held by " + name, static_cast<double>(held) / static_cast<double>(CountValues(ours.GetNode())),
      "bytes a value", 320);
}

template <class Unit>
std::basic_string<Unit> Repeat(const Unit* piece, int count) {
  std::basic_string<Unit> text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

Work RoundTrip(const Utf16& text, const Utf16& written) {
  return [text, written] {
    JsonDocument document = Parsed(text);
    Require(document.ToTextW() == written);
    document.CopyAt();
  };
}

void MeasureGrowth(const std::string& shape, Utf16 (*make)(int size)) {
  const auto roundTrip = [&](int size) { return RoundTrip(make(size), make(size)); };
  const std::vector<double> times = MedianTimes(7, {roundTrip(1'000'000), roundTrip(100'000)});
  Row(shape + ", 1,000,000", times[0] / times[1], "x 100,000", 20);
}

std::string Members(int count, const char* value) {
  std::string members;
  for (int i = 0; i < count; ++i) members += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + value;
  return members;
}

// A million members outgrow the processor's cache, which about doubles the cost of each, repeated or not.
void MeasureRepeatedNames() {
  const auto roundTrip = [](int names) {
    const std::string later = Members(names, "2");
    return RoundTrip(Wide('{' + Members(names, "1") + ',' + later + '}'), Wide('{' + later + '}'));
  };
  const std::vector<double> times = MedianTimes(15, {roundTrip(100'000), roundTrip(10'000)});
  Row("an object of 100,000 names, each twice", times[0] / times[1], "x 10,000", 20);
}

std::size_t messagesSent = 0;

const char* CountMessage(const char*, const char*, const char*, const char*) {
  ++messagesSent;
  return nullptr;
}

void MeasureCommands() {
  Session session;
  session.MakeOwner("owner");
  const Library& library = *session.library;
  // Of two members with one name the later counts: sending costs the host next to nothing.
  const std::string counter = std::to_string(reinterpret_cast<std::uintptr_t>(&CountMessage));
  Require(library.Init(0, 0, (Host::FunctionTable() + Gbk("{'发送群消息':" + counter + "}")).c_str()));

  const Text command = Gbk("群发群今晚八点维护");
  const auto broadcast = [&](int groups) {
    return [&, groups, list = '[' + Repeat("\"0123456789ABCDEF0123456789ABCDEF\",", groups) + ']']() mutable {
      Text& cached = session.host.textResults["取缓存全部群"];
      messagesSent = 0;
      cached.swap(list);
      library.onGroupMsg("", "g", "owner", "m", command.c_str(), "", "", "");
      cached.swap(list);
      Require(messagesSent == groups + 2U);
    };
  };
  std::vector<double> times = MedianTimes(15, {broadcast(100'000), broadcast(10'000)});
  Row("broadcast to 100,000 groups", times[0] / times[1], "x 10,000", 15);

  const Text id(32, 'A');
  const Text chat = Gbk("大家好，今天晚上有人一起打游戏吗？");
  const std::array texts = {"102000001",  id.c_str(),   id.c_str(), id.c_str(),
                            chat.c_str(), "1700000000", "",         ""};
  const auto often = [&](auto work) {
    return [&texts, work] {
      for (int i = 0; i < 100'000; ++i) {
        Keep(texts);
        std::apply(work, texts);
      }
    };
  };
  times = MedianTimes(
      15, {often(library.onGroupMsg), often([](auto... text) { Keep(std::array{Text(text)...}); })});
  Row("a message that is no command", times[0] / times[1], "x copying 8 texts", 1.5);
}

}  // namespace
}  // namespace vossic

int main(int argc, char** argv) {
  using namespace vossic;
  Require(argc == 2);
  KeepFreedMemory();
  std::printf("| %-38s | %-24s | %-6s | %-6s | %-17s |\n", "work", "measured", "limit", "", "beside it");
  std::puts("| --- | --- | --- | --- | --- |");
  const fs::path folder = argv[1];
  MeasureDocument(folder / "twitter.json", 1);
  MeasureDocument(folder / "citm_catalog.json", 1);
  MeasureDocument(folder / "canada.json", 1.15);  // level: which one is ahead depends on the machine
  MeasureGrowth("nested arrays", [](int size) { return Repeat(u"[", size) + Repeat(u"]", size); });
  MeasureGrowth("a wide array", [](int size) { return u"[" + Repeat(u"1,", size - 1) + u"1]"; });
  MeasureGrowth("a string of escapes", [](int size) { return u"[\"" + Repeat(u"\\n", size) + u"\"]"; });
  MeasureRepeatedNames();
  MeasureCommands();
  return limitMissed ? EXIT_FAILURE : EXIT_SUCCESS;
}
