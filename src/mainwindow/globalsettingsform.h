#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace gaugix {

class InWindowDialog;
class GlobalSettings;

// The dialog "Globale Einstellungen": decimal separator, loading the last project at start-up,
// the mode after start-up and the size limit of a capture ("Mitschnitt"). Shown in the dialog
// frame; user-interface thread only.
class GlobalSettingsForm : public QWidget {
    Q_OBJECT
  public:
    explicit GlobalSettingsForm(QWidget* parent = nullptr);

    // Fills the controls from `settings`, shows the dialog through `item` and on "OK" applies
    // the choices to `settings`. Returns whether they were applied; any other way of closing
    // changes nothing.
    bool Edit(GlobalSettings& settings, InWindowDialog& item);

    void Fill(const GlobalSettings& settings);
    void Apply(GlobalSettings& settings) const;
    // Sets the texts again, the two lists keeping their choice (language switch).
    void Retranslate();

    QComboBox& DecimalSeparator() const { return *decSep_; }
    QCheckBox& LoadLastProject() const { return *loadLastProject_; }
    QComboBox& ModeOnStart() const { return *modeOnStart_; }
    QSpinBox& CaptureLimit() const { return *captureLimit_; }

  private:
    QLabel* label1_ = nullptr;
    QComboBox* decSep_ = nullptr;
    QLabel* label2_ = nullptr;
    QCheckBox* loadLastProject_ = nullptr;
    QLabel* label3_ = nullptr;
    QComboBox* modeOnStart_ = nullptr;
    QLabel* label4_ = nullptr;
    QSpinBox* captureLimit_ = nullptr;
};

}  // namespace gaugix
