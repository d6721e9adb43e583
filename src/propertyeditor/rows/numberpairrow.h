#pragma once

#include <QLabel>

#include <algorithm>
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
//  - pair ("Position": "X =" [x] "Y =" [y]): the first label from 145 and its field after it,
//    the second field ending at 360 with its label before it; the real kind reads both fields
//    back after applying one;
//  - double: [first field] "first label" ... "second label" [second field], the fields at 140
//    and ending at 360.
// Fields are 50 wide (40 when the labels need the room); labels get at least 50 pixels when
// there is room and always the width of their text. When the labels do not fit beside each
// other, the second label and field go to a line of their own below the first.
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
        pair_ = shape == Shape::Pair;
        labels_[0] = MakeLabel(pair_ ? 145 : 195, 10, 50);
        labels_[1] = MakeLabel(pair_ ? 260 : 255, 10, 50);
        fields_[0] = MakeField(pair_ ? 195 : 140, 7, 50);
        fields_[1] = MakeField(310, 7, 50);
        readBack_ = pair_ && std::is_floating_point_v<V>;
        SetCaptions(captions);
        for (int i = 0; i < 2; ++i) {
            QObject::connect(fields_[i], &RowField::done, this, [this, i] { Apply(i); });
        }
    }

    void ReadValue(const Persistent& object) override {
        for (int i = 0; i < 2; ++i) {
            fields_[i]->ShowText(NumberText<V>::Format(Read(values_[i], object)));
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

  protected:
    int ArrangeControls() override {
        const int room0 = TextRoom(labels_[0]->font(), labels_[0]->text());
        const int room1 = TextRoom(labels_[1]->font(), labels_[1]->text());
        const int start = pair_ ? 145 : 140;
        const int end = 360;
        for (const int fieldWidth : {50, 40}) {
            // The first group from the left, the second group ending at the right.
            const int firstEnd = start + room0 + fieldWidth + (pair_ ? 0 : 5);
            const int secondStart = end - fieldWidth - room1;
            if (firstEnd + 8 > secondStart) continue;
            // Labels keep their old 50 pixels while the groups still clear each other.
            const int spare = secondStart - firstEnd - 8;
            const int width0 = room0 == 0 ? 0 : room0 + std::clamp(50 - room0, 0, spare / 2);
            const int width1 = room1 == 0 ? 0 : room1 + std::clamp(50 - room1, 0, spare / 2);
            PlaceGroup(0, start, 10, width0, fieldWidth);
            PlaceGroup(1, end - fieldWidth - width1, 10, width1, fieldWidth);
            return 0;
        }
        // No room beside each other: the second group on a line of its own below.
        PlaceGroup(0, start, 10, room0, 50);
        PlaceGroup(1, 140, 42, room1, 50);
        return 32;
    }

  private:
    // Label and field of group `i` from `x`: the pair puts the label first, the double only
    // its second group.
    void PlaceGroup(int i, int x, int labelY, int labelWidth, int fieldWidth) {
        const bool labelFirst = pair_ || i == 1;
        const int labelX = labelFirst ? x : x + fieldWidth + 5;
        const int fieldX = labelFirst ? x + labelWidth : x;
        labels_[i]->setGeometry(labelX, labelY, labelWidth, 20);
        fields_[i]->setGeometry(fieldX, labelY - 3, fieldWidth, 26);
    }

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
    bool pair_ = true;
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
