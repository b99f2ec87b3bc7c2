#include "transformer/errors.h"

namespace transformer {
namespace {

// Long pasted text is cut in the message, at a character boundary.
std::string QuoteForMessage(std::string_view text) {
  constexpr std::size_t kLongest = 64;
  if (text.size() <= kLongest) return std::string(text);
  std::size_t cut = kLongest;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u) --cut;
  return std::string(text.substr(0, cut)) + "…";
}

}  // namespace

EConvertError::EConvertError(std::string_view entryText)
    : ECalculationError("«" + QuoteForMessage(entryText) +
                        "» — не число. Дробная часть отделяется точкой") {}

std::string ReportText(std::string_view message) {
  // Every byte of a multi-byte UTF-8 character lies above ".", as its
  // character does.
  const bool afterPoint = !message.empty() && static_cast<unsigned char>(message.back()) > '.';
  return std::string(message) + (afterPoint ? "." : "");
}

}  // namespace transformer
