#include "markup.h"

#include <charconv>
#include <cmath>

#include "transformer/utf8.h"
#include "transformer/winding_sheet_page.h"

namespace transformer {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Whether a code point may stand in the page as it is: XML 1.0's characters
// without HTML's controls (C0 but tab, line feed and carriage return; DEL;
// C1) and noncharacters.
bool Allowed(char32_t c) {
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  if (c >= 0x7F && c <= 0x9F) return false;
  if (c >= 0xFDD0 && c <= 0xFDEF) return false;
  if ((c & 0xFFFE) == 0xFFFE) return false;
  return true;
}

// The code point of a well-formed UTF-8 sequence of one to four bytes.
char32_t CodePoint(std::string_view sequence) {
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = static_cast<unsigned char>(sequence[0]) & kLeadBits[sequence.size()];
  for (std::size_t k = 1; k < sequence.size(); ++k)
    c = (c << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3F);
  return c;
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t illFormed = 0;
    const std::size_t length = texts::Utf8SequenceLength(text.substr(i), &illFormed);
    if (length == 0) {
      // One U+FFFD for the longest start of a sequence that breaks off, or
      // for a byte that starts none.
      out += kReplacement;
      i += illFormed;
      continue;
    }
    const std::string_view sequence = text.substr(i, length);
    i += length;
    switch (sequence[0]) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        if (Allowed(CodePoint(sequence)))
          out += sequence;
        else
          out += kReplacement;
    }
  }
  return out;
}

namespace page {

void TMarkup::StartTag(std::string_view tag, const TAttributes& attributes) {
  out_ += '<';
  out_ += tag;
  for (const TAttribute& a : attributes) {
    out_ += ' ';
    out_ += a.Name;
    out_ += "=\"";
    out_ += EscapeHtml(a.Value);
    out_ += '"';
  }
}

void TMarkup::Open(std::string_view tag, const TAttributes& attributes) {
  StartTag(tag, attributes);
  out_ += '>';
  open_.emplace_back(tag);
}

void TMarkup::Close() {
  out_ += "</";
  out_ += open_.back();
  out_ += '>';
  open_.pop_back();
}

void TMarkup::Empty(std::string_view tag, const TAttributes& attributes) {
  StartTag(tag, attributes);
  out_ += "/>";
}

void TMarkup::Text(std::string_view text) { out_ += EscapeHtml(text); }

void TMarkup::Element(std::string_view tag, const TAttributes& attributes, std::string_view text) {
  Open(tag, attributes);
  Text(text);
  Close();
}

void TMarkup::Raw(std::string_view markup) { out_ += markup; }

std::string TMarkup::Finish() {
  while (!open_.empty()) Close();
  return std::move(out_);
}

std::string Coordinate(double value) {
  if (!std::isfinite(value)) return "0";
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
  if (error != std::errc{}) return "0";
  std::string text(buffer, end);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

}  // namespace page
}  // namespace transformer
