#pragma once

#include <QWidget>

class QLabel;

namespace gaugix {

// The about box "Über Gaugix": program name, version line with the platform, date line and
// the notices of the libraries the program uses. Shown in the dialog frame with one button.
// User-interface thread only.
class About : public QWidget {
    Q_OBJECT
  public:
    explicit About(QWidget* parent = nullptr);

    // Sets the texts again (construction and language switch).
    void Retranslate();

    QString NameText() const;
    QString VersionText() const;
    QString DateText() const;
    QString NoticesText() const;

  private:
    QLabel* name_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* notices_ = nullptr;
};

}  // namespace gaugix
