#pragma once

#include <QLineEdit>

#include "monitor/portpage.h"

namespace gaugix {

class UrlPort;

// The settings page of a URL port ("URL Anfrage (kein SSL)"): URL, time-out in milliseconds,
// user and password (masked). Any edit takes all four: the URL as typed, the time-out as a
// number (negative as its absolute value, a non-number is ignored). The settings reach a
// connected port's request thread through the port's thread-safe SetSettings and are used by
// the next request.
// User-interface thread only.
class UrlPortPage : public PortPage {
    Q_OBJECT
  public:
    explicit UrlPortPage(QWidget* parent = nullptr);

    void Retranslate() override;

    QLineEdit* Url() const { return url_; }
    QLineEdit* Timeout() const { return timeout_; }
    QLineEdit* UserName() const { return user_; }
    QLineEdit* Password() const { return password_; }

  protected:
    void LoadKind(DevicePort& port) override;

  private:
    // Writes the four fields ("ParamsURLPortEditingDone").
    void Apply();

    QLineEdit* url_;
    QLineEdit* timeout_;
    QLineEdit* user_;
    QLineEdit* password_;
    QLabel* captions_[4];
};

}  // namespace gaugix
