// Where Help > Send Feedback and Help > Ask the Assistant lead: the addresses an organisation sets
// in Boravin.ini, or by default a section of the local help page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace boravin {

class ConfigFile;

struct HelpLink {
  std::string_view key;             // the Option key of Boravin.ini that holds the address
  std::string_view defaultSection;  // the help page's section shown when no address is set
};

inline constexpr HelpLink kFeedbackLink{"feedbackaddress", "reporting-a-problem"};
inline constexpr HelpLink kAssistantLink{"assistantaddress", "questions-and-answers"};

// The link's address from the configuration, when it is set and is a web or mail address
// (http, https or mailto); nothing otherwise, so that a stray value never starts another program.
std::optional<std::string> ConfiguredAddress(const ConfigFile& config, const HelpLink& link);

// True for an address that may be handed to the desktop to open.
bool IsOpenableAddress(std::string_view address);

}  // namespace boravin
