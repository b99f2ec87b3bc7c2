// Checks the rendered icons against the drawn picture, read back through Qt's
// own PNG and ICO readers:
//   icon_renderings_test <icon.pbm> <icon.ico> <factor>=<file.png>...
// Every rendering must show the same transformer symbol, pixel for pixel
// (each enlarged pixel a whole square of the picture's pixel), fully opaque.

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace {

int failures = 0;

void fail(const QString& message) {
  std::fprintf(stderr, "FAIL: %s\n", qPrintable(message));
  ++failures;
}

bool isBlack(QRgb pixel) { return qGray(pixel) < 128; }

// Compares one rendering with the picture; reports the first wrong pixel.
void compare(const QImage& picture, const QString& path, int factor) {
  const QImage rendering(path);
  if (rendering.isNull()) return fail(path + ": cannot be read");
  if (rendering.size() != picture.size() * factor)
    return fail(QString("%1: %2 × %3 pixels, expected %4 × %5")
                    .arg(path)
                    .arg(rendering.width())
                    .arg(rendering.height())
                    .arg(picture.width() * factor)
                    .arg(picture.height() * factor));
  for (int y = 0; y < rendering.height(); ++y)
    for (int x = 0; x < rendering.width(); ++x) {
      const QRgb shown = rendering.pixel(x, y);
      const bool expected = isBlack(picture.pixel(x / factor, y / factor));
      if (qAlpha(shown) != 255)
        return fail(QString("%1: pixel %2,%3 is not opaque").arg(path).arg(x).arg(y));
      if (isBlack(shown) != expected)
        return fail(QString("%1: pixel %2,%3 is %4, expected %5")
                        .arg(path)
                        .arg(x)
                        .arg(y)
                        .arg(isBlack(shown) ? "black" : "white")
                        .arg(expected ? "black" : "white"));
      const QRgb pure = expected ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
      if ((shown & 0xFFFFFF) != (pure & 0xFFFFFF))
        return fail(QString("%1: pixel %2,%3 is grey (#%4): not two colours")
                        .arg(path)
                        .arg(x)
                        .arg(y)
                        .arg(shown & 0xFFFFFF, 6, 16, QChar('0')));
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: icon_renderings_test <icon.pbm> <icon.ico> <factor>=<png>...\n");
    return 2;
  }
  const QImage picture(QString::fromLocal8Bit(argv[1]), "PBM");
  if (picture.isNull()) {
    std::fprintf(stderr, "FAIL: cannot read %s\n", argv[1]);
    return 1;
  }
  // A blank picture would make every comparison pass.
  int black = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) black += isBlack(picture.pixel(x, y)) ? 1 : 0;
  if (black == 0 || black == picture.width() * picture.height())
    fail("the icon picture is of one colour only");

  compare(picture, QString::fromLocal8Bit(argv[2]), 1);
  for (int i = 3; i < argc; ++i) {
    const QStringList parts = QString::fromLocal8Bit(argv[i]).split('=');
    bool isNumber = false;
    const int factor = parts.size() == 2 ? parts[0].toInt(&isNumber) : 0;
    if (!isNumber || factor < 1) {
      fail(QString("bad argument %1").arg(argv[i]));
      continue;
    }
    compare(picture, parts[1], factor);
  }
  if (failures == 0) std::printf("%d renderings match the icon picture\n", argc - 2);
  return failures == 0 ? 0 : 1;
}
