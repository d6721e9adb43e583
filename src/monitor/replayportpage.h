#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "monitor/portpage.h"

namespace gaugix {

class ReplayPort;

// The settings page of a replay port ("Wiedergabe"): the capture file (typed, or chosen with
// "…", stored by its bare name when it lies in the project's folder), the port whose commands
// are played ("alle" or one number), the speed and "Endlos". The settings are read when the
// port connects; the speed can be changed while it plays on the run page's transport.
// User-interface thread only.
class ReplayPortPage : public PortPage {
    Q_OBJECT
  public:
    explicit ReplayPortPage(QWidget* parent = nullptr);

    void Retranslate() override;

    QLineEdit* File() const { return file_; }
    QToolButton* Browse() const { return browse_; }
    QSpinBox* PortFilter() const { return portFilter_; }
    QComboBox* Speed() const { return speed_; }
    QCheckBox* Loop() const { return loop_; }

  protected:
    void LoadKind(DevicePort& port) override;

  private:
    void Apply();
    void ChooseFile();

    QLineEdit* file_;
    QToolButton* browse_;
    QSpinBox* portFilter_;
    QComboBox* speed_;
    QCheckBox* loop_;
    QLabel* captions_[3];
};

}  // namespace gaugix
