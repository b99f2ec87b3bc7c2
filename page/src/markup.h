// Writing the page's markup so that it is both HTML5 and well-formed XML:
// every element opened is closed, every attribute quoted, every text escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace transformer::page {

struct TAttribute {
  std::string_view Name;
  std::string Value;  // as it reads; escaped when written
};
// In the order they are written.
using TAttributes = std::vector<TAttribute>;

class TMarkup {
 public:
  // <tag a="v">, to be closed by Close.
  void Open(std::string_view tag, const TAttributes& attributes = {});
  // </tag> of the element opened last.
  void Close();
  // <tag a="v"/>: HTML's void elements (meta, br) and SVG's empty ones.
  void Empty(std::string_view tag, const TAttributes& attributes = {});
  // Escaped text in the element open.
  void Text(std::string_view text);
  // <tag a="v">text</tag>
  void Element(std::string_view tag, const TAttributes& attributes, std::string_view text);
  // Text that is markup already (the style sheet): it holds no < or &.
  void Raw(std::string_view markup);
  void NewLine() { out_ += '\n'; }
  // The markup, every element closed.
  std::string Finish();

 private:
  void StartTag(std::string_view tag, const TAttributes& attributes);
  std::string out_;
  std::vector<std::string> open_;
};

// A length or coordinate of the drawings: at most four decimals, always with
// a point whatever the user's decimal separator, no trailing zeros.
//   12.5 -> "12.5"   0.266 -> "0.266"   3 -> "3"   -0.00001 -> "0"
std::string Coordinate(double value);

}  // namespace transformer::page
