// Renders the program's 1-bit icon (a PBM file) into the files that desktops
// and Windows want:
//   render_icon <icon.pbm> <output.png> [factor]   PNG enlarged by a whole factor
//   render_icon <icon.pbm> <output.ico>            Windows icon, 1 bit per pixel
// Enlarging repeats every pixel factor × factor times (nearest neighbour), so
// the transformer symbol keeps its hard black-on-white lines at every size. The
// icon file keeps the two colours of the picture and marks every pixel opaque.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>

namespace {

bool isBlack(const QImage& picture, int x, int y) { return qGray(picture.pixel(x, y)) < 128; }

QImage enlarged(const QImage& picture, int factor) {
  QImage result(picture.width() * factor, picture.height() * factor, QImage::Format_Mono);
  result.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  for (int y = 0; y < result.height(); ++y)
    for (int x = 0; x < result.width(); ++x)
      result.setPixel(x, y, isBlack(picture, x / factor, y / factor) ? 1 : 0);
  return result;
}

void append16(QByteArray& out, quint16 value) {
  value = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void append32(QByteArray& out, quint32 value) {
  value = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// An icon file with one image: a bottom-up 1-bit bitmap with a two-entry
// palette (black, white), followed by an all-clear AND mask, which makes
// every pixel opaque.
QByteArray iconFile(const QImage& picture) {
  const int width = picture.width(), height = picture.height();
  const int rowBytes = (width + 31) / 32 * 4;         // bitmap rows are padded to 32 bits
  const quint32 imageBytes = 2u * rowBytes * height;  // colour bits and mask
  const quint32 headerBytes = 40, paletteBytes = 2 * 4;
  const quint32 resourceBytes = headerBytes + paletteBytes + imageBytes;

  QByteArray out;
  // ICONDIR: reserved, type 1 (icon), one image.
  append16(out, 0);
  append16(out, 1);
  append16(out, 1);
  // ICONDIRENTRY: a size of 256 is written as 0.
  out.append(char(width & 0xFF));
  out.append(char(height & 0xFF));
  out.append(char(2));  // colours in the palette
  out.append(char(0));
  append16(out, 1);  // planes
  append16(out, 1);  // bits per pixel
  append32(out, resourceBytes);
  append32(out, 6 + 16);  // the image follows the directory
  // BITMAPINFOHEADER: the height counts the colour bits and the mask together.
  append32(out, headerBytes);
  append32(out, quint32(width));
  append32(out, quint32(2 * height));
  append16(out, 1);
  append16(out, 1);
  append32(out, 0);  // uncompressed
  append32(out, imageBytes);
  append32(out, 0);
  append32(out, 0);
  append32(out, 2);
  append32(out, 0);
  // Palette (blue, green, red, reserved): index 0 black, index 1 white.
  append32(out, 0x00000000);
  append32(out, 0x00FFFFFF);
  for (int y = height - 1; y >= 0; --y) {
    QByteArray row(rowBytes, '\0');
    for (int x = 0; x < width; ++x)
      if (!isBlack(picture, x, y)) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    out.append(row);
  }
  out.append(QByteArray(rowBytes * height, '\0'));
  return out;
}

int fail(const QString& message) {
  std::fprintf(stderr, "render_icon: %s\n", qPrintable(message));
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4)
    return fail("usage: render_icon <icon.pbm> <output.png> [factor] | <icon.pbm> <output.ico>");
  const QString input = QString::fromLocal8Bit(argv[1]);
  const QString output = QString::fromLocal8Bit(argv[2]);

  const QImage picture(input, "PBM");
  if (picture.isNull()) return fail("cannot read " + input + " as PBM");

  if (output.endsWith(".ico", Qt::CaseInsensitive)) {
    if (argc != 3) return fail("an icon file is written at the picture's own size");
    if (picture.width() > 256 || picture.height() > 256)
      return fail("an icon file holds at most 256 × 256 pixels");
    QFile file(output);
    const QByteArray bytes = iconFile(picture);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      return fail("cannot write " + output);
    return EXIT_SUCCESS;
  }

  bool isNumber = false;
  const int factor = argc == 4 ? QString::fromLocal8Bit(argv[3]).toInt(&isNumber) : 1;
  if ((argc == 4 && !isNumber) || factor < 1 || factor > 64)
    return fail("the factor must be a whole number from 1 to 64");
  if (!enlarged(picture, factor).save(output, "PNG")) return fail("cannot write " + output);
  return EXIT_SUCCESS;
}
