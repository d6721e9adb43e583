#pragma once

#include "monitor/portbox.h"

namespace gaugix {

class UrlPort;

// The box of a URL port: "URL-Anfrage" and the URL.
// Design name: UrlPortBox.
class UrlPortBox : public PortBox {
    Q_OBJECT
  public:
    UrlPortBox(UrlPort& port, QWidget* parent);

  protected:
    QString Title() const override;
    QString Details() const override;
    QString PictureText() const override { return QStringLiteral("URL"); }

  private:
    UrlPort& url_;
};

}  // namespace gaugix
