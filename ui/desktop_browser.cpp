#include "ui/desktop_browser.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

namespace orvane {

bool DesktopBrowser::OpenUrl(std::string_view url) {
  // The addresses are already encoded; StrictMode refuses anything malformed
  // instead of guessing at it.
  const QUrl address =
      QUrl::fromEncoded(QByteArray(url.data(), static_cast<qsizetype>(url.size())), QUrl::StrictMode);
  return address.isValid() && QDesktopServices::openUrl(address);
}

}  // namespace orvane
