#pragma once
// The reading laid out for paper and PDF: the same document that Copy
// Reading gives as text, with its headings set off and the sign's picture.

#include <QByteArray>
#include <QImage>
#include <memory>

#include "reading/reading_export.h"

class QTextDocument;

namespace orvane {

// A rich-text layout of `document`; `picture` (may be null) stands at the
// top right. Every text from the document is escaped, so a name or place is
// shown as typed and never read as markup.
std::unique_ptr<QTextDocument> ReadingPrintout(const ReadingDocument& document, const QImage& picture);

// The printout as a PDF file's bytes, on A4 or, where the locale measures in
// inches, US Letter.
QByteArray ReadingPdf(const ReadingDocument& document, const QImage& picture);

}  // namespace orvane
