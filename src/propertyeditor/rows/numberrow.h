#pragma once

#include <cstdint>

#include "propertyeditor/propertyrow.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/numbertext.h"

namespace gaugix {

// One number field at 140, 7, 90 wide. When editing is done a text that parses is written
// and the value read back and shown (the setter may have limited it); a text that does not
// parse is not applied and stays in the field until the row is read again.
// Captions: {caption}.
// Design name: EEENumberFeld.
template <class V>
class NumberRow : public PropertyRow {
  public:
    NumberRow(PropertyListing& owner, const QStringList& captions, Accessor<V> value)
        : PropertyRow(owner), value_(std::move(value)), field_(MakeField(140, 7, 90)) {
        RequireComplete(value_, "number field");
        MakeCaption(CaptionAt(captions, 0));
        QObject::connect(field_, &RowField::done, this, [this] { Apply(); });
    }

    void ReadValue(const Persistent& object) override {
        field_->ShowText(NumberText<V>::Format(Read(value_, object)));
    }
    void FinishEditing() override { field_->Flush(); }
    RowField* Field() const { return field_; }

  private:
    void Apply() {
        field_->setModified(false);
        const auto parsed = NumberText<V>::Parse(field_->text());
        if (!parsed) return;
        Write(value_, *parsed);
        if (Persistent* object = Target()) ReadValue(*object);
    }

    Accessor<V> value_;
    RowField* field_;
};

// Design name: EEEIntFeld.
class IntRow : public NumberRow<std::int32_t> {
  public:
    using NumberRow::NumberRow;
};

// Design name: EEERealFeld.
class RealRow : public NumberRow<double> {
  public:
    using NumberRow::NumberRow;
};

}  // namespace gaugix
