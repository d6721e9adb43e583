#pragma once

#include <cstdint>

#include "eeeintrag.h"
#include "eefield.h"
#include "eenumbertext.h"

namespace gaugix {

// One number field at 140, 7, 90 wide. When editing is done a text that parses is written
// and the value read back and shown (the setter may have limited it); a text that does not
// parse is not applied and stays in the field until the row is read again.
// Captions: {caption}.
template <class V>
class EEENumberFeld : public EEEintrag {
  public:
    EEENumberFeld(EEListing& owner, const QStringList& captions, Accessor<V> value)
        : EEEintrag(owner), value_(std::move(value)), field_(MakeField(140, 7, 90)) {
        RequireComplete(value_, "number field");
        MakeCaption(CaptionAt(captions, 0));
        QObject::connect(field_, &EEField::done, this, [this] { Apply(); });
    }

    void ReadValue(const Persistent& object) override {
        field_->setText(EENumberText<V>::Format(Read(value_, object)));
    }
    void FinishEditing() override { field_->Flush(); }
    EEField* Field() const { return field_; }

  private:
    void Apply() {
        field_->setModified(false);
        const auto parsed = EENumberText<V>::Parse(field_->text());
        if (!parsed) return;
        Write(value_, *parsed);
        if (Persistent* object = Target()) ReadValue(*object);
    }

    Accessor<V> value_;
    EEField* field_;
};

class EEEIntFeld : public EEENumberFeld<std::int32_t> {
  public:
    using EEENumberFeld::EEENumberFeld;
};

class EEERealFeld : public EEENumberFeld<double> {
  public:
    using EEENumberFeld::EEENumberFeld;
};

}  // namespace gaugix
