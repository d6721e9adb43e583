/*
 * Shows a URL port as a box titled "URL-Anfrage", whose details line is the URL from the port's
 * current settings.
 */
#include "monitor/urlportbox.h"

#include "ports/urlport.h"

namespace gaugix {

UrlPortBox::UrlPortBox(UrlPort& port, QWidget* parent)
    : PortBox(port, Kind::Url, parent), url_(port) {
    UpdateBox();
}

QString UrlPortBox::Title() const {
    return tr("URL-Anfrage");
}

QString UrlPortBox::Details() const {
    return QString::fromStdString(url_.Settings().url);
}

}  // namespace gaugix
