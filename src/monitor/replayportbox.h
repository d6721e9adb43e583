#pragma once

#include "monitor/portbox.h"

namespace gaugix {

class ReplayPort;

// The box of a replay port: "Wiedergabe" and the capture file's name. Lines of the file that
// could not be read are counted in its tooltip (UpdateBadLines, while it plays).
class ReplayPortBox : public PortBox {
    Q_OBJECT
  public:
    ReplayPortBox(ReplayPort& port, QWidget* parent);

    // The tooltip with the count of unreadable lines skipped so far.
    void UpdateBadLines();

  protected:
    QString Title() const override;
    QString Details() const override;
    QString PictureText() const override { return QStringLiteral("REP"); }

  private:
    ReplayPort& replay_;
};

}  // namespace gaugix
