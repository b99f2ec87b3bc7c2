#include "terminal_text.h"

#include "transformer/utf8.h"

namespace transformer::cli {

std::string ForTerminal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t illFormed = 0;
    const std::size_t length = texts::Utf8SequenceLength(text.substr(i), &illFormed);
    if (length == 0) {
      out += '?';
      i += illFormed;
      continue;
    }
    const auto lead = static_cast<unsigned char>(text[i]);
    const bool control =
        (length == 1 && (lead < 0x20 || lead == 0x7f)) ||
        (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F);
    if (control)
      out += '?';
    else
      out += text.substr(i, length);
    i += length;
  }
  return out;
}

}  // namespace transformer::cli
