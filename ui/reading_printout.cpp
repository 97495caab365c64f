/*
 * Lays the reading out as HTML in a QTextDocument and renders that document to PDF bytes.
 * ReadingPrintout registers each non-null picture under a fixed URL, and Html's img tags point to
 * the same URLs, so images come from the document's own resources. Html escapes every text from
 * the document. It leaves out the tag for a null picture, and the whole Moon row when both Moon
 * pictures are null. ReadingPdf prints that same document through an in-memory QPdfWriter, so the
 * PDF and the paper printout share one layout.
 */
#include "ui/reading_printout.h"

#include <QBuffer>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <utility>

#include "form/message_boxes.h"

namespace orvane {
namespace {

constexpr int kPictureSize = 110;       // layout pixels; the image itself has more
constexpr int kMoonPictureSize = 48;    // the same
constexpr qreal kPrinterMargin = 10.0;  // points, a printer's usual unprintable edge
// These URLs serve only as keys that match an addResource call to an img src.
const QUrl kPictureUrl(QStringLiteral("orvane-sign-picture"));
const QUrl kMoonUrl(QStringLiteral("orvane-moon-picture"));
const QUrl kMoonDayUrl(QStringLiteral("orvane-moon-day-picture"));

// Converts the core's UTF-8 to a QString, then escapes &, <, > and double quotes, so a name like
// "A<B" is shown as typed.
QString Escaped(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

QString FieldRows(const std::vector<ReadingField>& fields) {
  QString rows;
  for (const ReadingField& field : fields) {
    // Each field becomes one two-cell row with its heading in bold and padded on the right; an
    // empty vector gives no rows.
    rows += QStringLiteral("<tr><td style=\"padding-right:12px\"><b>%1</b></td><td>%2</td></tr>")
                .arg(Escaped(field.heading), Escaped(field.value));
  }
  return rows;
}

QString Html(const ReadingDocument& document, const ReadingPictures& pictures) {
  QString html = QStringLiteral("<html><body>");
  if (!pictures.sign.isNull()) {
    html += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\" align=\"right\">")
                .arg(kPictureUrl.toString())
                .arg(kPictureSize);
  }
  html += QStringLiteral("<h2>%1</h2>").arg(Escaped(document.title));
  // One table, so that the birth data and the attributes share their columns.
  html += QStringLiteral("<table cellspacing=\"2\">%1<tr><td colspan=\"2\">&nbsp;</td></tr>%2</table>")
              .arg(FieldRows(document.birth), FieldRows(document.attributes));
  // The Moon at birth and its day, side by side.
  QString moon;
  if (!pictures.moon.isNull()) {
    moon += QStringLiteral("<td valign=\"middle\"><img src=\"%1\" width=\"%2\" height=\"%2\"></td>")
                .arg(kMoonUrl.toString())
                .arg(kMoonPictureSize);
  }
  if (!pictures.moonDay.isNull()) {
    moon += QStringLiteral("<td valign=\"middle\"><img src=\"%1\" width=\"%2\" height=\"%3\"></td>")
                .arg(kMoonDayUrl.toString())
                .arg(kMoonDayPrintedSize.width())
                .arg(kMoonDayPrintedSize.height());
  }
  // The Moon row's table is emitted only when at least one of the two Moon pictures exists.
  if (!moon.isEmpty()) html += QStringLiteral("<table cellspacing=\"8\"><tr>%1</tr></table>").arg(moon);
  html +=
      QStringLiteral("<h3>%1</h3><p>%2</p>").arg(Escaped(document.moonHeading), Escaped(document.moonText));
  html += QStringLiteral("<h3>%1</h3>").arg(Escaped(document.interpretationHeading));
  // Each interpretation paragraph becomes its own escaped p element, in order.
  for (const std::string_view paragraph : document.interpretation) {
    html += QStringLiteral("<p>%1</p>").arg(Escaped(paragraph));
  }
  html += QStringLiteral("</body></html>");
  return html;
}

}  // namespace

std::unique_ptr<QTextDocument> ReadingPrintout(const ReadingDocument& document,
                                               const ReadingPictures& pictures) {
  auto printout = std::make_unique<QTextDocument>();
  QFont font;
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  font.setPointSizeF(9);
  printout->setDefaultFont(font);
  printout->setMetaInformation(QTextDocument::DocumentTitle, QString::fromStdString(document.title));
  for (const auto& [url, image] : {std::pair{kPictureUrl, pictures.sign}, std::pair{kMoonUrl, pictures.moon},
                                   std::pair{kMoonDayUrl, pictures.moonDay}}) {
    // A null image is skipped here, just as Html then emits no tag for it.
    if (!image.isNull()) printout->addResource(QTextDocument::ImageResource, url, image);
  }
  printout->setHtml(Html(document, pictures));
  return printout;
}

QByteArray ReadingPdf(const ReadingDocument& document, const ReadingPictures& pictures) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QString::fromStdString(document.title));
    writer.setCreator(
        QString::fromUtf8(kWindowCaption.data(), static_cast<qsizetype>(kWindowCaption.size())));
    // Only the US imperial system picks Letter; metric and the UK imperial system both get A4.
    const bool inches = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    writer.setPageSize(QPageSize(inches ? QPageSize::Letter : QPageSize::A4));
    // The printer's own margins, as Print to PDF has them: the layout puts
    // its 2 cm about the text inside them, so wider ones would leave a
    // narrow column.
    writer.setPageMargins(QMarginsF(kPrinterMargin, kPrinterMargin, kPrinterMargin, kPrinterMargin),
                          QPageLayout::Point);
    // The page is drawn by the same layout the printer receives, with the page size and margins
    // set above.
    ReadingPrintout(document, pictures)->print(&writer);
  }
  return bytes;
}

}  // namespace orvane
