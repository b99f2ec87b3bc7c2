// The language of what transformer-calc says to its user: help, usage errors
// and error explanations. The report itself keeps the windows' Russian texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace transformer::cli {

enum class Language { English, Russian };

// One text in both languages.
struct Texts {
  std::string_view English;
  std::string_view Russian;
  std::string_view In(Language language) const {
    return language == Language::Russian ? Russian : English;
  }
};

// The pattern with each "{}" replaced by the next argument, in order:
// Filled("{} needs {}", {"--a", "--b"}) -> "--a needs --b".
inline std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  auto arg = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.substr(i, 2) == "{}" && arg != args.end()) {
      out += *arg++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// The user's language for messages (in the system's own file, platform.cpp).
Language UserLanguage();

}  // namespace transformer::cli
