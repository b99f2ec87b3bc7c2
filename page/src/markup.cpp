#include "markup.h"

#include <charconv>
#include <cmath>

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

}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      switch (lead) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default:
          if (Allowed(lead))
            out += static_cast<char>(lead);
          else
            out += kReplacement;
      }
      ++i;
      continue;
    }
    // A sequence of UTF-8: its length and the range of its second byte
    // (which excludes overlong forms, surrogates and code points past
    // U+10FFFF); one U+FFFD for the longest start of a sequence that breaks
    // off, or for a byte that starts none.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      c = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      c = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    std::size_t taken = 1;
    while (length != 0 && taken < length && i + taken < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + taken]);
      if (next < low || next > high) break;
      c = (c << 6) | (next & 0x3F);
      low = 0x80;
      high = 0xBF;
      ++taken;
    }
    if (taken == length && Allowed(c))
      out.append(text.substr(i, taken));
    else
      out += kReplacement;
    i += taken;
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
