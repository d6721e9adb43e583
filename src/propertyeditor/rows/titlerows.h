#pragma once

#include "propertyeditor/propertyrow.h"

class QLabel;

namespace gaugix {

// The rows without a value: titles, the separator line and the description text.

// A title. Captions: {title}.
// Design name: EEETitel.
class TitleRow : public PropertyRow {
    Q_OBJECT
  public:
    TitleRow(PropertyListing& owner, const QStringList& captions);
};

// A title followed by the number of the current index ("Kurve 3" from "Kurve "), which the
// row shows when it is read. Captions: {title}.
// Design name: EEEIndexTitel.
class IndexTitleRow : public PropertyRow {
    Q_OBJECT
  public:
    IndexTitleRow(PropertyListing& owner, const QStringList& captions);
    void ReadValue(const Persistent& object) override;
    void SetCaptions(const QStringList& captions) override;

  private:
    QString title_;
};

// A sub-title. Captions: {text}.
// Design name: EEESubTitel.
class SubTitleRow : public PropertyRow {
    Q_OBJECT
  public:
    SubTitleRow(PropertyListing& owner, const QStringList& captions);
};

// A thin separator line at the top of the row. Captions: none.
// Design name: EEELinie.
class LineRow : public PropertyRow {
    Q_OBJECT
  public:
    LineRow(PropertyListing& owner, const QStringList& captions);
};

// A word-wrapped description text in a row of the given height. Captions: {text}.
// Design name: EEEBeschreibung.
class DescriptionRow : public PropertyRow {
    Q_OBJECT
  public:
    DescriptionRow(PropertyListing& owner, const QStringList& captions, int height);
    void SetCaptions(const QStringList& captions) override;
    QLabel* Text() const { return text_; }

  protected:
    int ArrangeControls() override;

  private:
    QLabel* text_;
};

}  // namespace gaugix
