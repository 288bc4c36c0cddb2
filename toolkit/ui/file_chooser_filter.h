// The file choosers' filters, which list files by their endings in any letter case.
#pragma once

#include <gtkmm/filechooser.h>

#include <span>
#include <string>
#include <string_view>

namespace boravin {

// The endings of the texts Add Texts lists under "Text files": plain texts and the SFM and USFM
// books that Bibles come in.
inline constexpr std::string_view kTextFileEndings[] = {"txt", "sfm", "usfm", "ptx"};
inline constexpr std::string_view kLiftFileEndings[] = {"lift"};

// A glob pattern for names ending in "." and this ending in any letter case ("*.[sS][fF][mM]"):
// GTK's patterns are case-sensitive, and a Bible's books often end in ".SFM".
std::string CaseInsensitivePattern(std::string_view ending);

// Adds a filter of that name listing the files with any of these endings; an empty list admits
// every file.
void AddFileFilter(Gtk::FileChooser& chooser, const std::string& name, std::span<const std::string_view> endings);

}  // namespace boravin
