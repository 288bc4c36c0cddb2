// The program-wide translation function: English text in, the interface language's text out.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace boravin {

using Translator = std::function<std::string(std::string_view english)>;

// Installs the function that serves the current interface language; an empty one means English.
void SetTranslator(Translator translator);

std::string Tr(std::string_view english);

// Tr, then every "{}" replaced by the next argument in turn.
std::string TrFormat(std::string_view english, std::initializer_list<std::string_view> args);

}  // namespace boravin
