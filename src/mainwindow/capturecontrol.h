#pragma once

#include <QCheckBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace gaugix {

class AppCore;

// "Mitschnitt" on the run page and "-capture=FILE": switches the core's capture (every
// command the ports receive, into a capture file) on and off. Switching it on asks for the file,
// proposing a name made of the project's and the date in the project's folder. A capture that
// cannot start, fails while writing (disk full, folder gone) or reaches the size limit of the
// global settings ends: the check box goes off, turns red with the reason in its tooltip (also
// when the file could not be opened), and the warning "Aufzeichnung gestoppt" names it. What
// was written stays in the file.
//
// User-interface thread only; owned by the main window, which outlives nothing of the core's.
class CaptureControl : public QObject {
    Q_OBJECT
  public:
    CaptureControl(AppCore& core, QCheckBox& toggle, QWidget* window);
    ~CaptureControl() override;

    // Starts a capture into `path`; false (shown at the check box) when the file cannot be
    // written.
    bool StartTo(const QString& path);
    void Stop();
    bool Running() const;
    // Looks at the running capture: a failure or the limit ends it (every half second).
    void Poll();
    void Retranslate();

    // Asks for the file when the check box is switched on; "" cancels. Tests replace it.
    std::function<QString(const QString& proposal, const QString& folder)> askFile;

    static constexpr int kPollMs = 500;

  private:
    void Toggled(bool on);
    void ShowState(const QString& problem);
    QString ProjectName() const;

    AppCore& core_;
    QCheckBox& toggle_;
    QWidget* window_;
    QTimer poll_;
    QString problem_;
};

}  // namespace gaugix
