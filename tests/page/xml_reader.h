// A strict reader of well-formed XML, enough for the winding sheet's page:
// it reads the document into a tree so that a test can find and measure the
// drawing's shapes, and it refuses what an XML parser refuses.
//
// Refused, with the offset where reading stopped: bytes that are not UTF-8,
// characters that XML 1.0 does not allow (C0 controls but tab, line feed and
// carriage return; U+FFFE, U+FFFF); a < or an & in text or in an attribute
// value that does not start markup or a reference (&amp; &lt; &gt; &quot;
// &apos; &#N; &#xN;), a reference to a character XML does not allow; "]]>"
// in text; an attribute without quotes or given twice; an end tag that does
// not match; anything but white space after the root element or before it,
// but for one <!DOCTYPE name> first. Comments, processing instructions and
// CDATA sections are refused too: the page has none, and a reader this small
// need not know them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace transformer::testing {

struct TXmlElement {
  std::string Name;
  std::vector<std::pair<std::string, std::string>> Attributes;  // values with references resolved
  std::vector<TXmlElement> Children;
  std::string Text;         // the element's own text, references resolved, its parts joined
  bool SelfClosed = false;  // written as <name .../>

  const std::string* Attribute(std::string_view name) const;
  // Whether the class attribute holds every one of the space-separated words.
  bool HasClasses(std::string_view classes) const;
  // Its text and that of all its descendants, in document order.
  std::string AllText() const;
};

struct TXmlDocument {
  std::optional<TXmlElement> Root;  // none when the document is refused
  std::string Error;                // why it was refused
  std::size_t Offset = 0;           // where
};

TXmlDocument ReadXml(std::string_view document);

// Every element below (and including) root, in document order, for which
// the predicate holds.
template <typename TPredicate>
void Collect(const TXmlElement& root, TPredicate predicate, std::vector<const TXmlElement*>& out) {
  if (predicate(root)) out.push_back(&root);
  for (const TXmlElement& child : root.Children) Collect(child, predicate, out);
}

}  // namespace transformer::testing
