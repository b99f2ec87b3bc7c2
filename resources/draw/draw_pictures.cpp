// Draws the transformer program's pictures as 1-bit bitmaps (black lines on
// white) and writes them as binary PBM files into the folder given as the only
// argument:
//   kind_step_down.pbm, kind_step_up.pbm,
//   kind_auto_step_down.pbm, kind_auto_step_up.pbm  51 x 51, the device kinds
//   former.pbm                                      144 x 144, the coil former
//   icon.pbm                                        32 x 32, the program icon

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <vector>

namespace {

// Inclusive pixel rectangle.
struct Rect {
  int left, top, right, bottom;
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Where a winding's half-loops bulge, and where an arrowhead points.
enum class Direction { Left, Right, Up, Down };

// A 5 x 7 pixel letter, one string per row, '#' for black.
using Glyph = std::array<const char*, 7>;

// clang-format off
constexpr Glyph letterH = {
    "#....",
    "#....",
    "#.##.",
    "##..#",
    "#...#",
    "#...#",
    "#...#",
};

constexpr Glyph letterC = {
    ".....",
    ".....",
    ".###.",
    "#...#",
    "#....",
    "#...#",
    ".###.",
};
// clang-format on

class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height, false) {}

  void set(int x, int y) {
    if (x >= 0 && x < width_ && y >= 0 && y < height_) pixels_[y * width_ + x] = true;
  }

  // Straight line between two points, both ends included (Bresenham).
  void line(int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    for (int error = dx + dy;;) {
      set(x0, y0);
      if (x0 == x1 && y0 == y1) return;
      const int doubled = 2 * error;
      if (doubled >= dy) {
        error += dy;
        x0 += sx;
      }
      if (doubled <= dx) {
        error += dx;
        y0 += sy;
      }
    }
  }

  // Half of a circle around (cx, cy), the half that bulges to the left or to
  // the right; its ends are (cx, cy - r) and (cx, cy + r) (midpoint algorithm).
  void halfCircle(int cx, int cy, int r, Direction bulge) {
    const int side = bulge == Direction::Right ? 1 : -1;
    for (int a = 0, b = r, decision = 1 - r; a <= b; ++a) {
      for (auto [dx, dy] : {std::array{a, b}, {b, a}}) {
        set(cx + side * dx, cy - dy);
        set(cx + side * dx, cy + dy);
      }
      if (decision < 0) {
        decision += 2 * a + 3;
      } else {
        decision += 2 * (a - b) + 5;
        --b;
      }
    }
  }

  // A section cut through solid material: the union of the rectangles, drawn
  // with its outline and filled with 45-degree hatching.
  void hatch(std::initializer_list<Rect> parts) {
    const auto inside = [&](int x, int y) {
      for (const Rect& r : parts)
        if (r.contains(x, y)) return true;
      return false;
    };
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        if (!inside(x, y)) continue;
        const bool edge =
            !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
        if (edge || (x + y) % 4 == 0) set(x, y);
      }
  }

  // Filled slender arrowhead, 7 pixels long and 5 wide, with its tip at
  // (x, y).
  void arrowhead(int x, int y, Direction points) {
    for (int d = 0; d < 7; ++d) {
      const int halfWidth = (d + 1) / 3;
      switch (points) {
        case Direction::Left: line(x + d, y - halfWidth, x + d, y + halfWidth); break;
        case Direction::Right: line(x - d, y - halfWidth, x - d, y + halfWidth); break;
        case Direction::Up: line(x - halfWidth, y + d, x + halfWidth, y + d); break;
        case Direction::Down: line(x - halfWidth, y - d, x + halfWidth, y - d); break;
      }
    }
  }

  // A letter with its top left corner at (x, y).
  void letter(int x, int y, const Glyph& glyph) {
    for (int row = 0; row < 7; ++row)
      for (int column = 0; column < 5; ++column)
        if (glyph[row][column] == '#') set(x + column, y + row);
  }

  // Binary PBM: black pixels are 1 bits, each row padded to whole bytes.
  void writePbm(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary);
    out << "P4\n" << width_ << ' ' << height_ << '\n';
    for (int y = 0; y < height_; ++y)
      for (int x0 = 0; x0 < width_; x0 += 8) {
        std::uint8_t byte = 0;
        for (int bit = 0; bit < 8 && x0 + bit < width_; ++bit)
          if (pixels_[y * width_ + x0 + bit]) byte |= static_cast<std::uint8_t>(0x80 >> bit);
        out.put(static_cast<char>(byte));
      }
    if (!out) {
      std::cerr << "cannot write " << path.string() << '\n';
      std::exit(EXIT_FAILURE);
    }
  }

 private:
  int width_, height_;
  std::vector<bool> pixels_;
};

// A winding: a chain of half-loops of radius r along the vertical line x,
// starting at yTop and bulging towards the core. Each loop is 2 * r high, so
// the ends are (x, yTop) and (x, yTop + 2 * r * loops), and the joints between
// the loops, where a tap leaves, lie on the line x every 2 * r pixels.
void winding(Canvas& canvas, int x, int yTop, int loops, int r, Direction towardsCore) {
  for (int k = 0; k < loops; ++k) canvas.halfCircle(x, yTop + r + 2 * r * k, r, towardsCore);
}

// The core of the kind pictures: a thick vertical line in the middle.
void kindCore(Canvas& canvas) {
  for (int x = 24; x <= 26; ++x) canvas.line(x, 5, x, 45);
}

// Two-winding step-down transformer: four-loop primary over the full height on
// the left, two-loop secondary in the lower half on the right.
Canvas stepDown() {
  Canvas c(51, 51);
  kindCore(c);
  winding(c, 17, 5, 4, 5, Direction::Right);
  c.line(0, 5, 17, 5);
  c.line(0, 45, 17, 45);
  winding(c, 33, 25, 2, 5, Direction::Left);
  c.line(33, 25, 50, 25);
  c.line(33, 45, 50, 45);
  return c;
}

// Two-winding step-up transformer: two-loop primary in the lower half on the
// left, four-loop secondary over the full height on the right.
Canvas stepUp() {
  Canvas c(51, 51);
  kindCore(c);
  winding(c, 17, 25, 2, 5, Direction::Right);
  c.line(0, 25, 17, 25);
  c.line(0, 45, 17, 45);
  winding(c, 33, 5, 4, 5, Direction::Left);
  c.line(33, 5, 50, 5);
  c.line(33, 45, 50, 45);
  return c;
}

// Step-down autotransformer: one four-loop winding right of the core. The
// supply on the left takes the whole winding (upper end along the top, common
// lead along the bottom); the load on the right takes the tap in the middle
// and the common lead.
Canvas autoStepDown() {
  Canvas c(51, 51);
  kindCore(c);
  winding(c, 33, 5, 4, 5, Direction::Left);
  c.line(33, 5, 33, 2);  // upper end along the top to the left edge
  c.line(33, 2, 0, 2);
  c.line(33, 25, 50, 25);  // tap in the middle to the right edge
  c.line(33, 45, 33, 48);  // lower end onto the common lead along the bottom
  c.line(0, 48, 50, 48);
  return c;
}

// Step-up autotransformer: one four-loop winding left of the core. The supply
// on the left takes the tap in the middle and the common lead along the
// bottom; the load on the right takes the whole winding (upper end along the
// top).
Canvas autoStepUp() {
  Canvas c(51, 51);
  kindCore(c);
  winding(c, 17, 5, 4, 5, Direction::Right);
  c.line(17, 5, 17, 2);  // upper end along the top to the right edge
  c.line(17, 2, 50, 2);
  c.line(0, 25, 17, 25);   // tap in the middle to the left edge
  c.line(17, 45, 17, 48);  // lower end onto the common lead along the bottom
  c.line(0, 48, 50, 48);
  return c;
}

// One half of the former's axial section, the left one or its mirror image on
// the right: a channel of two hatched flanges and the hatched wall facing the
// gap, with the turns of the winding as a grid of 6-pixel cells between them.
void formerHalf(Canvas& canvas, bool right) {
  const auto x = [right](int leftX) { return right ? 142 - leftX : leftX; };
  const auto span = [&](int left, int top, int rightX, int bottom) {
    return right ? Rect{x(rightX), top, x(left), bottom} : Rect{left, top, rightX, bottom};
  };
  canvas.hatch({span(2, 25, 54, 29), span(2, 122, 54, 126), span(50, 25, 54, 126)});
  // Seven layers fill the depth from x 7 to the wall exactly; along the
  // length the flanges cut the first and the last row of turns short.
  for (int gx = 7; gx < 49; gx += 6) canvas.line(x(gx), 30, x(gx), 121);
  for (int gy = 33; gy < 122; gy += 6) canvas.line(x(7), gy, x(49), gy);
}

// The coil former in axial section with its two dimensions: h, the depth of
// the winding space measured outward from the wall, above the left half; c,
// the length of the winding space between the flanges, in the gap.
Canvas former() {
  Canvas c(144, 144);
  formerHalf(c, false);
  formerHalf(c, true);

  // h: extension lines from y 9 down to the top flange, at the outer edge of
  // the winding space and at the face of the wall.
  c.line(7, 9, 7, 24);
  c.line(49, 9, 49, 24);
  c.line(7, 13, 49, 13);
  c.arrowhead(7, 13, Direction::Left);
  c.arrowhead(49, 13, Direction::Right);
  c.letter(26, 3, letterH);

  // c: short extension lines out from the inner faces of the flanges.
  c.line(56, 29, 69, 29);
  c.line(56, 122, 69, 122);
  c.line(66, 29, 66, 122);
  c.arrowhead(66, 29, Direction::Up);
  c.arrowhead(66, 122, Direction::Down);
  c.letter(70, 71, letterC);
  return c;
}

// The program icon: the transformer symbol with a core bar two pixels wide in
// the middle, a three-loop winding on the left with its leads to the left
// edge, and a two-loop winding in the lower part on the right with its leads
// to the right edge.
Canvas icon() {
  Canvas c(32, 32);
  c.line(15, 4, 15, 28);
  c.line(16, 4, 16, 28);
  winding(c, 9, 4, 3, 4, Direction::Right);
  c.line(0, 4, 9, 4);
  c.line(0, 28, 9, 28);
  winding(c, 22, 12, 2, 4, Direction::Left);
  c.line(22, 12, 31, 12);
  c.line(22, 28, 31, 28);
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: draw_pictures OUTPUT_FOLDER\n";
    return EXIT_FAILURE;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  stepDown().writePbm(folder / "kind_step_down.pbm");
  stepUp().writePbm(folder / "kind_step_up.pbm");
  autoStepDown().writePbm(folder / "kind_auto_step_down.pbm");
  autoStepUp().writePbm(folder / "kind_auto_step_up.pbm");
  former().writePbm(folder / "former.pbm");
  icon().writePbm(folder / "icon.pbm");
  return EXIT_SUCCESS;
}
