// The messages the GUI would show in a dialog, written to standard error instead.
#pragma once

#include <iostream>

#include "base/core/user_messages.h"

namespace boravin::cli {

class StderrMessages : public MessageSink {
 public:
  void ShowMessage(const std::string& title, const std::string&, const std::string& text) override {
    std::cerr << "boravin-cli: " << title << ": " << text << '\n';
  }
};

}  // namespace boravin::cli
