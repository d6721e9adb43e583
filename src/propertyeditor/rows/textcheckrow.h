#pragma once

#include <string>

#include "propertyeditor/propertyrow.h"

class QCheckBox;

namespace gaugix {

class RowField;

// A text field from 140, 7 and a check box at the row's right end ("Name" + "Zeigen"): a text
// and the flag that shows it; the field takes the room the box leaves (at least 150 pixels).
// Each applies when its own editing is done.
// Captions: {caption, box text}.
// Design name: EEEZeichenUAuswahl.
class TextCheckRow : public PropertyRow {
    Q_OBJECT
  public:
    TextCheckRow(PropertyListing& owner, const QStringList& captions, Accessor<std::string> text,
                 Accessor<bool> flag);

    void ReadValue(const Persistent& object) override;
    void FinishEditing() override;
    void SetCaptions(const QStringList& captions) override;
    void SetToolTips() override;
    RowField* Field() const { return field_; }
    QCheckBox* Box() const { return box_; }

  protected:
    void Decorate(const QString& mark, const QColor& tint);
    int ArrangeControls() override;

  private:
    Accessor<std::string> text_;
    Accessor<bool> flag_;
    RowField* field_;
    QCheckBox* box_;
};

// The input formula with its show flag, "=" before the field, tinted blue.
// Captions: {caption, box text}, default {"Eingang", "Zeigen"}.
// Design name: EEEEingangUAuswahl.
class InputCheckRow : public TextCheckRow {
    Q_OBJECT
  public:
    InputCheckRow(PropertyListing& owner, const QStringList& captions, Accessor<std::string> text,
                  Accessor<bool> flag);
};

// The output formula with its show flag, "=>" before the field, tinted green.
// Captions: {caption, box text}, default {"Ausgang", "Zeigen"}.
// Design name: EEEAusgangUAuswahl.
class OutputCheckRow : public TextCheckRow {
    Q_OBJECT
  public:
    OutputCheckRow(PropertyListing& owner, const QStringList& captions, Accessor<std::string> text,
                   Accessor<bool> flag);
};

}  // namespace gaugix
