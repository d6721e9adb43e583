#pragma once

#include <QLabel>

#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "propertyeditor/propertyrow.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/numbertext.h"

namespace gaugix {

// Two number fields in one row, each applied on its own when its editing is done and its
// text parses. Two layouts:
//  - pair ("Position": "X =" [x] "Y =" [y]): sub-captions at 145 and 260, fields at 195 and
//    310, all 50 wide; the real kind reads both fields back after applying one;
//  - double: fields at 140 and 310 (50 wide), the two labels at 195 and 255.
// Captions: {caption, first label, second label}.
// Design name: EEENumberZwei.
template <class V>
class NumberPairRow : public PropertyRow {
  public:
    enum class Shape { Pair, Double };

    NumberPairRow(PropertyListing& owner, const QStringList& captions, Accessor<V> first,
                  Accessor<V> second, Shape shape)
        : PropertyRow(owner), values_{std::move(first), std::move(second)} {
        RequireComplete(values_[0], "number pair");
        RequireComplete(values_[1], "number pair");
        MakeCaption({});
        const bool pair = shape == Shape::Pair;
        labels_[0] = MakeLabel(pair ? 145 : 195, 10, 50);
        labels_[1] = MakeLabel(pair ? 260 : 255, 10, 50);
        fields_[0] = MakeField(pair ? 195 : 140, 7, 50);
        fields_[1] = MakeField(310, 7, 50);
        readBack_ = pair && std::is_floating_point_v<V>;
        SetCaptions(captions);
        for (int i = 0; i < 2; ++i) {
            QObject::connect(fields_[i], &RowField::done, this, [this, i] { Apply(i); });
        }
    }

    void ReadValue(const Persistent& object) override {
        for (int i = 0; i < 2; ++i) {
            fields_[i]->setText(NumberText<V>::Format(Read(values_[i], object)));
            fields_[i]->setEnabled(!editable_[i] || editable_[i](object));
        }
    }
    void FinishEditing() override {
        for (RowField* field : fields_)
            field->Flush();
    }
    void SetCaptions(const QStringList& captions) override {
        Caption()->setText(CaptionAt(captions, 0));
        labels_[0]->setText(CaptionAt(captions, 1));
        labels_[1]->setText(CaptionAt(captions, 2));
    }
    RowField* Field(int i) const { return fields_[i]; }
    // Field `i` (0 or 1) is enabled only while `rule` holds for the object, checked at every
    // read; without a rule it always is.
    void SetEditableWhen(int i, std::function<bool(const Persistent&)> rule) {
        editable_.at(static_cast<std::size_t>(i)) = std::move(rule);
    }

  private:
    void Apply(int i) {
        fields_[i]->setModified(false);
        const auto parsed = NumberText<V>::Parse(fields_[i]->text());
        if (!parsed) return;
        Write(values_[i], *parsed);
        if (Persistent* object = Target(); object != nullptr && readBack_) ReadValue(*object);
    }

    std::array<Accessor<V>, 2> values_;
    std::array<QLabel*, 2> labels_{};
    std::array<RowField*, 2> fields_{};
    std::array<std::function<bool(const Persistent&)>, 2> editable_;
    bool readBack_ = false;
};

// Design name: EEEIntPaar.
class IntPairRow : public NumberPairRow<std::int32_t> {
  public:
    IntPairRow(PropertyListing& owner, const QStringList& captions, Accessor<std::int32_t> first,
               Accessor<std::int32_t> second)
        : NumberPairRow(owner, captions, std::move(first), std::move(second), Shape::Pair) {}
};

// Design name: EEERealPaar.
class RealPairRow : public NumberPairRow<double> {
  public:
    RealPairRow(PropertyListing& owner, const QStringList& captions, Accessor<double> first,
                Accessor<double> second)
        : NumberPairRow(owner, captions, std::move(first), std::move(second), Shape::Pair) {}
};

// Design name: EEEIntDoppel.
class IntTwinRow : public NumberPairRow<std::int32_t> {
  public:
    IntTwinRow(PropertyListing& owner, const QStringList& captions, Accessor<std::int32_t> first,
               Accessor<std::int32_t> second)
        : NumberPairRow(owner, captions, std::move(first), std::move(second), Shape::Double) {}
};

// Design name: EEERealDoppel.
class RealTwinRow : public NumberPairRow<double> {
  public:
    RealTwinRow(PropertyListing& owner, const QStringList& captions, Accessor<double> first,
                Accessor<double> second)
        : NumberPairRow(owner, captions, std::move(first), std::move(second), Shape::Double) {}
};

}  // namespace gaugix
