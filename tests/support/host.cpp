#include "support/host.h"

#include <algorithm>
#include <stdexcept>

#include "support/encoding.h"

namespace vossic {
namespace {

using T = const char*;
using I = std::int32_t;

Host* host = nullptr;

// A string literal as a template argument.
template <std::size_t size>
struct Name {
  constexpr Name(const char (&literal)[size]) { std::copy_n(literal, size, text); }
  char text[size];
};

Text Record(T text) { return text ? text : "(null pointer)"; }
Text Record(I integer) { return std::to_string(integer); }

template <Name name, class Result, class... Arguments>
Result VOSSIC_STDCALL Answer(Arguments... arguments) {
  host->calls.push_back({name.text, {Record(arguments)...}});
  if constexpr (std::is_same_v<Result, I>) {
    return host->integerResult;
  } else {
    const auto result = host->textResults.find(name.text);
    return result == host->textResults.end() ? nullptr : result->second.c_str();
  }
}

template <Name name, class Result, class... Arguments>
std::pair<std::string_view, std::uintptr_t> Offer() {
  return {name.text, reinterpret_cast<std::uintptr_t>(&Answer<name, Result, Arguments...>)};
}

// Name, result, parameters.
const std::map<std::string_view, std::uintptr_t> kFunctions = {
    Offer<"输出日志", T, T>(),
    Offer<"是否登录", I>(),
    Offer<"取机器人id", T>(),
    Offer<"取机器人名", T>(),
    Offer<"取机器人appid", T>(),
    Offer<"发送群消息", T, T, T, T, T>(),
    Offer<"发送群缩略图ark", T, T, T, T, T, T, T, T, T>(),
    Offer<"发送群语音", T, T, T, T>(),
    Offer<"发送群视频", T, T, T, T>(),
    Offer<"发送群富媒体", T, T, T, T>(),
    Offer<"发送群markdown", T, T, T, T, T, T, T>(),
    Offer<"发送单聊消息", T, T, T, T, T>(),
    Offer<"发送单聊语音", T, T, T, T>(),
    Offer<"发送单聊视频", T, T, T, T>(),
    Offer<"发送单聊富媒体", T, T, T, T>(),
    Offer<"发送单聊markdown", T, T, T, T, T, T, T>(),
    Offer<"发送频道消息", T, T, T, T, T>(),
    Offer<"取最新消息id", T>(),
    Offer<"置最新消息id", I, T>(),
    Offer<"回应互动事件", T, T, I>(),
    Offer<"取框架在线信息", T>(),
    Offer<"取缓存全部群", T>(),
    Offer<"撤回单聊消息", I, T, T>(),
    Offer<"撤回群聊消息", I, T, T>(),
    Offer<"撤回子频道聊消息", I, T, T, I>(),
};

}  // namespace

std::string HostCall::Describe() const {
  std::string description = std::string(function) + '(';
  for (std::size_t i = 0; i < arguments.size(); ++i) description += (i ? "|" : "") + Utf8(arguments[i]);
  return description + ')';
}

Host::Host() {
  if (host) throw std::logic_error("there is a host already");
  host = this;
}

Host::~Host() { host = nullptr; }

std::uint32_t Host::AddressOf(std::string_view function) {
  return static_cast<std::uint32_t>(kFunctions.at(function));
}

Text Host::FunctionTable(std::string_view without) {
  std::string members;
  for (const auto& [name, address] : kFunctions) {
    if (name == without) continue;
    members += (members.empty() ? "\"" : ",\"") + std::string(name) + "\":" + std::to_string(address);
  }
  return Gbk('{' + members + '}');
}

Text Host::LastLogLine() const {
  Text line;
  for (const HostCall& call : calls) {
    if (call.function == "输出日志") line = call.arguments[0];
  }
  return line;
}

std::vector<std::string> Host::TakeCalls() {
  std::vector<std::string> descriptions;
  for (const HostCall& call : calls) descriptions.push_back(call.Describe());
  calls.clear();
  return descriptions;
}

}  // namespace vossic
