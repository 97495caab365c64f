// Draws the side picture's SVG into a PNG at build time, at the size the
// window shows it, with the window's own drawing code, so that the window can
// show the picture without parsing SVG at start-up.
//
//   orvane_render_picture SVG RATIO OUT.png

#include <QCoreApplication>
#include <QImageWriter>
#include <cstdio>
#include <cstdlib>

#include "ui/side_picture.h"
#include "ui/vector_picture.h"

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: orvane_render_picture SVG RATIO OUT.png\n", stderr);
    return EXIT_FAILURE;
  }
  // Image plug-ins are found through the application's library paths.
  const QCoreApplication app(argc, argv);
  const QImage image = orvane::RenderVectorImage(QString::fromLocal8Bit(argv[1]), orvane::kSidePictureSize,
                                                 std::atof(argv[2]));
  if (image.isNull()) {
    std::fprintf(stderr, "orvane_render_picture: cannot draw %s\n", argv[1]);
    return EXIT_FAILURE;
  }
  QImageWriter writer(QString::fromLocal8Bit(argv[3]), "png");
  if (!writer.write(image)) {
    std::fprintf(stderr, "orvane_render_picture: cannot write %s: %s\n", argv[3],
                 qPrintable(writer.errorString()));
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
