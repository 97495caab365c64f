// Draws an SVG picture into a PNG at build time, with the window's own
// drawing code, so that the window can show the picture without parsing SVG
// at start-up.
//
//   orvane_render_picture SVG WIDTH HEIGHT RATIO OUT.png

#include <QCoreApplication>
#include <QImageWriter>
#include <cstdio>
#include <cstdlib>

#include "ui/vector_picture.h"

int main(int argc, char* argv[]) {
  if (argc != 6) {
    std::fputs("usage: orvane_render_picture SVG WIDTH HEIGHT RATIO OUT.png\n", stderr);
    return EXIT_FAILURE;
  }
  // Image plug-ins are found through the application's library paths.
  const QCoreApplication app(argc, argv);
  const QSize box(std::atoi(argv[2]), std::atoi(argv[3]));
  const QImage image = orvane::RenderVectorImage(QString::fromLocal8Bit(argv[1]), box, std::atof(argv[4]));
  if (image.isNull()) {
    std::fprintf(stderr, "orvane_render_picture: cannot draw %s\n", argv[1]);
    return EXIT_FAILURE;
  }
  QImageWriter writer(QString::fromLocal8Bit(argv[5]), "png");
  if (!writer.write(image)) {
    std::fprintf(stderr, "orvane_render_picture: cannot write %s: %s\n", argv[5],
                 qPrintable(writer.errorString()));
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
