#pragma once

#include "propertyeditor/propertyrow.h"

class QCheckBox;
class QComboBox;

namespace gaugix {

// A flag: the check box at 145, 9 with its own text, applied when the user ticks it.
// Captions: {caption, box text}.
// Design name: EEEAuswahlFeld.
class CheckRow : public PropertyRow {
    Q_OBJECT
  public:
    CheckRow(PropertyListing& owner, const QStringList& captions, Accessor<bool> flag);

    void ReadValue(const Persistent& object) override;
    void SetCaptions(const QStringList& captions) override;
    void SetToolTips() override;
    QCheckBox* Box() const { return box_; }

  protected:
    int ArrangeControls() override;

  private:
    Accessor<bool> flag_;
    QCheckBox* box_;
};

// A choice from a word list: a drop-down list at 140, 6, 220 wide, applied when the user
// picks an entry; the accessor carries the index in the list.
// Captions: {caption, word 0, word 1, ...}.
// Design name: EEEAuswahlbox.
class ChoiceRow : public PropertyRow {
    Q_OBJECT
  public:
    ChoiceRow(PropertyListing& owner, const QStringList& captions, Accessor<std::int32_t> index);

    void ReadValue(const Persistent& object) override;
    void SetCaptions(const QStringList& captions) override;
    QComboBox* List() const { return list_; }

  private:
    Accessor<std::int32_t> index_;
    QComboBox* list_;
};

}  // namespace gaugix
