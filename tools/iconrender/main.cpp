// SPDX-License-Identifier: GPL-3.0-or-later
// quorvel-iconrender draws the game's SVG icon into a square PNG of the given size, for the
// desktop's icon theme, and, when RAW is given, also into RAW as bare pixels: premultiplied
// ARGB32 words in this machine's byte order, row by row, which the game shows as its window
// icon without decoding anything. Run by the build: quorvel-iconrender ICON.svg OUTPUT.png SIZE
// [RAW]
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTPUT.png SIZE [RAW]\n", argv[0]);
        return 2;
    }
    // Drawing text or gradients needs no display; the offscreen platform keeps it so.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&ok);
    if (!ok || size < 1 || size > 1024) {
        std::fprintf(stderr, "%s: size must be 1 to 1024 px\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    if (argc == 5) {
        QFile raw(QString::fromLocal8Bit(argv[4]));
        const auto bytes = static_cast<qint64>(image.sizeInBytes());
        if (!raw.open(QIODevice::WriteOnly) ||
            raw.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes ||
            !raw.flush()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[4]);
            return 1;
        }
    }
    return 0;
}
