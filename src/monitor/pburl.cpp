/*
 * Shows a URL port as a port box whose detail line is the request URL from the port's settings.
 */
#include "pburl.h"

#include "urlport.h"

namespace gaugix {

PBURL::PBURL(UrlPort& port, QWidget* parent) : PortBox(port, Kind::Url, parent), url_(port) {
    UpdateBox();
}

QString PBURL::Title() const {
    return tr("URL-Anfrage");
}

QString PBURL::Details() const {
    return QString::fromStdString(url_.Settings().url);
}

}  // namespace gaugix
