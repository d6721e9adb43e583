#pragma once

#include "eeeintrag.h"

class QLabel;

namespace gaugix {

// The rows without a value: titles, the separator line and the description text.

// A title. Captions: {title}.
class EEETitel : public EEEintrag {
    Q_OBJECT
  public:
    EEETitel(EEListing& owner, const QStringList& captions);
};

// A title followed by the number of the current index ("Kurve 3" from "Kurve "), which the
// row shows when it is read. Captions: {title}.
class EEEIndexTitel : public EEEintrag {
    Q_OBJECT
  public:
    EEEIndexTitel(EEListing& owner, const QStringList& captions);
    void ReadValue(const Persistent& object) override;
    void SetCaptions(const QStringList& captions) override;

  private:
    QString title_;
};

// A sub-title. Captions: {text}.
class EEESubTitel : public EEEintrag {
    Q_OBJECT
  public:
    EEESubTitel(EEListing& owner, const QStringList& captions);
};

// A thin separator line at the top of the row. Captions: none.
class EEELinie : public EEEintrag {
    Q_OBJECT
  public:
    EEELinie(EEListing& owner, const QStringList& captions);
};

// A word-wrapped description text in a row of the given height. Captions: {text}.
class EEEBeschreibung : public EEEintrag {
    Q_OBJECT
  public:
    EEEBeschreibung(EEListing& owner, const QStringList& captions, int height);
    void SetCaptions(const QStringList& captions) override;
    QLabel* Text() const { return text_; }

  private:
    QLabel* text_;
};

}  // namespace gaugix
