#include "xml_reader.h"

#include <sstream>

namespace transformer::testing {
namespace {

bool XmlChar(char32_t c) {
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool NameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}
bool NameChar(char c) { return NameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct TRefused {
  std::string Why;
  std::size_t At;
};

class TReader {
 public:
  explicit TReader(std::string_view text) : text_(text) {}

  TXmlElement Document() {
    CheckCharacters();
    SkipSpace();
    if (Ahead("<!DOCTYPE")) {
      pos_ += 9;
      if (!Space(Peek())) Refuse("DOCTYPE without a name");
      SkipSpace();
      Name();
      SkipSpace();
      Expect('>');
    }
    SkipSpace();
    if (Peek() != '<') Refuse("no root element");
    TXmlElement root = Element();
    SkipSpace();
    if (pos_ != text_.size()) Refuse("content after the root element");
    return root;
  }

 private:
  [[noreturn]] void Refuse(std::string why) const { throw TRefused{std::move(why), pos_}; }

  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  bool Ahead(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
  void Expect(char c) {
    if (Peek() != c) Refuse(std::string("expected '") + c + "'");
    ++pos_;
  }
  void SkipSpace() {
    while (pos_ < text_.size() && Space(text_[pos_])) ++pos_;
  }

  // The whole document is UTF-8 of XML characters.
  void CheckCharacters() {
    for (std::size_t i = 0; i < text_.size();) {
      const auto lead = static_cast<unsigned char>(text_[i]);
      std::size_t length = lead < 0x80                    ? 1
                           : lead >= 0xC2 && lead <= 0xDF ? 2
                           : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                          : 0;
      pos_ = i;
      if (length == 0 || i + length > text_.size()) Refuse("not UTF-8");
      char32_t c = length == 1 ? lead : lead & (0x7F >> length);
      for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text_[i + k]);
        if ((next & 0xC0) != 0x80) Refuse("not UTF-8");
        c = (c << 6) | (next & 0x3F);
      }
      const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
      if (c < least[length]) Refuse("overlong UTF-8");
      if (!XmlChar(c)) Refuse("a character XML does not allow");
      i += length;
    }
    pos_ = 0;
  }

  std::string Name() {
    const std::size_t start = pos_;
    if (!NameStart(Peek())) Refuse("expected a name");
    while (NameChar(Peek())) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  // After '&': one of XML's references, appended resolved.
  void Reference(std::string& out) {
    if (Peek() == '#') {
      ++pos_;
      const bool hex = Peek() == 'x';
      if (hex) ++pos_;
      char32_t c = 0;
      std::size_t digits = 0;
      for (;; ++pos_, ++digits) {
        const char d = Peek();
        int value = -1;
        if (d >= '0' && d <= '9') value = d - '0';
        if (hex && d >= 'a' && d <= 'f') value = d - 'a' + 10;
        if (hex && d >= 'A' && d <= 'F') value = d - 'A' + 10;
        if (value < 0) break;
        c = c * (hex ? 16 : 10) + static_cast<char32_t>(value);
        if (c > 0x10FFFF) Refuse("character reference out of range");
      }
      if (digits == 0) Refuse("empty character reference");
      Expect(';');
      if (!XmlChar(c)) Refuse("reference to a character XML does not allow");
      AppendUtf8(out, c);
      return;
    }
    const std::string name = Name();
    Expect(';');
    if (name == "amp")
      out += '&';
    else if (name == "lt")
      out += '<';
    else if (name == "gt")
      out += '>';
    else if (name == "quot")
      out += '"';
    else if (name == "apos")
      out += '\'';
    else
      Refuse("undeclared entity &" + name + ";");
  }

  TXmlElement Element() {
    Expect('<');
    TXmlElement element;
    element.Name = Name();
    for (;;) {
      const bool spaced = Space(Peek());
      SkipSpace();
      if (Ahead("/>")) {
        pos_ += 2;
        element.SelfClosed = true;
        return element;
      }
      if (Peek() == '>') {
        ++pos_;
        break;
      }
      if (!spaced) Refuse("attributes must be separated by white space");
      std::string name = Name();
      for (const auto& [existing, value] : element.Attributes)
        if (existing == name) Refuse("attribute " + name + " given twice");
      SkipSpace();
      Expect('=');
      SkipSpace();
      const char quote = Peek();
      if (quote != '"' && quote != '\'') Refuse("attribute value without quotes");
      ++pos_;
      std::string value;
      while (Peek() != quote) {
        if (pos_ >= text_.size()) Refuse("attribute value not closed");
        const char c = text_[pos_++];
        if (c == '<') Refuse("< in an attribute value");
        if (c == '&')
          Reference(value);
        else
          value += c;
      }
      ++pos_;
      element.Attributes.emplace_back(std::move(name), std::move(value));
    }
    // Content up to the matching end tag.
    for (;;) {
      if (pos_ >= text_.size()) Refuse("element " + element.Name + " not closed");
      if (Ahead("</")) {
        pos_ += 2;
        if (Name() != element.Name) Refuse("end tag does not match " + element.Name);
        SkipSpace();
        Expect('>');
        return element;
      }
      if (Ahead("<!") || Ahead("<?")) Refuse("comments, CDATA and processing instructions");
      if (Peek() == '<') {
        element.Children.push_back(Element());
        continue;
      }
      if (Ahead("]]>")) Refuse("]]> in text");
      const char c = text_[pos_++];
      if (c == '&')
        Reference(element.Text);
      else
        element.Text += c;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

const std::string* TXmlElement::Attribute(std::string_view name) const {
  for (const auto& [key, value] : Attributes)
    if (key == name) return &value;
  return nullptr;
}

bool TXmlElement::HasClasses(std::string_view classes) const {
  const std::string* value = Attribute("class");
  if (!value) return false;
  std::istringstream own(*value), wanted{std::string(classes)};
  std::vector<std::string> words;
  for (std::string word; own >> word;) words.push_back(word);
  for (std::string word; wanted >> word;) {
    bool found = false;
    for (const std::string& w : words) found = found || w == word;
    if (!found) return false;
  }
  return true;
}

std::string TXmlElement::AllText() const {
  // The text of an element is kept whole, its children's after it: enough
  // for finding words, not for reading the text in order.
  std::string all = Text;
  for (const TXmlElement& child : Children) all += child.AllText();
  return all;
}

TXmlDocument ReadXml(std::string_view document) {
  TXmlDocument result;
  try {
    result.Root = TReader(document).Document();
  } catch (const TRefused& refused) {
    result.Error = refused.Why;
    result.Offset = refused.At;
  }
  return result;
}

}  // namespace transformer::testing
