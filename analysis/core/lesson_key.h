// A lesson key: a grapheme (letter lesson) or a sight-word lesson number (from 1).
#pragma once

#include <string>
#include <variant>

namespace boravin {

using LessonKey = std::variant<std::string, int>;

inline bool IsSightWordLesson(const LessonKey& key) { return std::holds_alternative<int>(key); }

}  // namespace boravin
