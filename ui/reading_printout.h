#pragma once
// The reading laid out for paper and PDF: the same document that Copy
// Reading gives as text, with its headings set off and the sign's picture.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <memory>

#include "reading/reading_export.h"

class QTextDocument;

namespace orvane {

// The pictures of a printed reading; any may be null.
struct ReadingPictures {
  QImage sign;     // the sign's picture, at the top right
  QImage moon;     // the Moon at birth, square
  QImage moonDay;  // the Moon's day, a strip MoonDayPrintedSize large
};

// The Moon's day strip's size on paper, in layout pixels.
inline constexpr QSize kMoonDayPrintedSize(480, 22);

// A rich-text layout of `document`: the sign's picture at the top right,
// the Moon's two pictures under the birth data. Every text from the
// document is escaped, so a name or place is shown as typed and never read
// as markup.
std::unique_ptr<QTextDocument> ReadingPrintout(const ReadingDocument& document,
                                               const ReadingPictures& pictures);

// The printout as a PDF file's bytes, on A4 or, where the locale measures in
// inches, US Letter.
QByteArray ReadingPdf(const ReadingDocument& document, const ReadingPictures& pictures);

}  // namespace orvane
