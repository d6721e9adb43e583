/*
 * Implements a bar of switch keys, of which the first count_ are shown, in a row or a column below
 * an optional caption. A click reaches SwitchClicked, which works by mode_. It either keeps
 * exactly one key pressed, toggles the clicked key, or toggles it and sends the pressed keys as a
 * bit mask; every case sends an F command. DenomChanged and SetVertical resize the instrument so
 * the keys keep their size, except while filling_ is set. EndFill clears filling_ and applies the
 * caption. PanelResize divides the length along the bar among the shown keys.
 */
#include "instruments/switchbar/gxswitch.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "instruments/framework/elemententries.h"
#include "instruments/framework/inoutmode.h"
#include "instruments/framework/namesourcecaption.h"
#include "instruments/switchbar/switchkey.h"
#include "instruments/switchbar/switchproperties.h"
#include "project/boolentry.h"
#include "project/enumentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/geometrylimits.h"
#include "project/integerentry.h"
#include "project/stringentry.h"
#include "project/textcut.h"
#include "widgets/colors.h"

namespace gaugix {

GXSwitch::GXSwitch(Terminal& hub, QWidget* parent) : GXAnimElement(hub, parent) {
    Kind = kKind;
    Mode = InputMode::Output;
    ShowAnim = true;
    SetBackColor(0x00EEEEEE);
    // All keys are created up front; count_ decides only how many are shown.
    for (int i = 0; i < kMaxSwitches; ++i) {
        auto* control = new SwitchKey(i, this);
        connect(control, &SwitchKey::clicked, this, &GXSwitch::SwitchClicked);
        switches_[static_cast<std::size_t>(i)] = control;
    }
    switches_[0]->SetCaption(tr("Aus"));
    switches_[0]->SetPressed(true);
    switches_[1]->SetCaption(tr("Ein"));
    resize(120, 50);
    PanelResize();
}

const std::vector<std::string>& GXSwitch::ModeWords() {
    // A function-local static builds the list of stored mode words once.
    static const std::vector<std::string> words{"xor", "switchbar", "dipSwitch"};
    return words;
}

// --- Operating ---

void GXSwitch::SwitchClicked(int index) {
    // Indices outside the keys are ignored.
    if (index < 0 || index >= kMaxSwitches) return;
    SwitchKey& clicked = SwitchAt(index);
    switch (mode_) {
        case kXor:
            // Clicking the pressed key sends nothing. Otherwise the old key is released and the
            // new index goes out; for example, key 2 sends F2.
            if (index == current_) return;
            SwitchAt(current_).SetPressed(false);
            current_ = index;
            clicked.SetPressed(true);
            SendCommand("F" + std::to_string(index));
            break;
        case kSwitchPanel:
            clicked.SetPressed(!clicked.Pressed());
            // The index is followed by the new state; for example, key 3 switched on sends F31.
            SendCommand("F" + std::to_string(index) + (clicked.Pressed() ? "1" : "0"));
            break;
        default: {
            clicked.SetPressed(!clicked.Pressed());
            // Only the shown keys count; for example, keys 0 and 2 pressed give 1 | 4 = 5, sent as
            // F5.
            int value = 0;
            for (int j = 0; j < count_; ++j) {
                if (SwitchAt(j).Pressed()) value |= 1 << j;
            }
            SendCommand("F" + std::to_string(value));
            break;
        }
    }
}

// --- Caption and layout ---

void GXSwitch::DenomChanged() {
    caption_ = NameSourceCaption(QString::fromStdString(Denom), QString::fromStdString(Source),
                                 showDenom_, showSource_, u"=");
    const int before = captionHeight_;
    // Four pixels of room are added to the font height.
    captionHeight_ = showDenom_ || showSource_ ? QFontMetrics(font()).height() + 4 : 0;
    // The switches keep their height: the instrument grows or shrinks with the caption.
    if (captionHeight_ != before && !filling_) {
        // The height changes by the difference, bounded by BoundSize; for example, removing a
        // 20-pixel caption shrinks the instrument by 20.
        resize(width(), BoundSize(height() + captionHeight_ - before));
    }
    PanelResize();
    update();
}

void GXSwitch::PanelResize() {
    // Guards calls made before the constructor has created the keys.
    if (switches_[0] == nullptr) return;
    const int fw = FrameWidth();
    const int top = fw + captionHeight_;
    const int areaWidth = std::max(0, width() - 2 * fw);
    const int areaHeight = std::max(0, height() - top - fw);
    const int along = vertical_ ? areaHeight : areaWidth;
    int position = vertical_ ? top : fw;
    for (int i = 0; i < kMaxSwitches; ++i) {
        SwitchKey& control = SwitchAt(i);
        if (i >= count_) {
            control.hide();
            continue;
        }
        // The first (length mod count) switches take one pixel more.
        const int length = along / count_ + (i < along % count_ ? 1 : 0);
        if (vertical_) {
            control.setGeometry(fw, position, areaWidth, length);
        } else {
            control.setGeometry(position, top, length, areaHeight);
        }
        // Keys follow one another with no gap; for example, 100 pixels over 3 keys give lengths
        // 34, 33 and 33.
        position += length;
        control.show();
    }
}

void GXSwitch::EndFill() {
    filling_ = false;
    // When captionHeight_ was already updated during the fill, the height is unchanged, no resize
    // follows, and the loaded size stays.
    DenomChanged();
    UpdateEditFrame();
}

void GXSwitch::paintEvent(QPaintEvent* event) {
    GXAnimElement::paintEvent(event);
    if (caption_.isEmpty() || captionHeight_ == 0) return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const int fw = FrameWidth();
    // The text sits 4 pixels in from the frame and 2 down, inside the caption room above the keys.
    painter.drawText(QRect(fw + 4, fw + 2, std::max(0, width() - 2 * fw - 8), captionHeight_ - 2),
                     Qt::AlignLeft | Qt::AlignTop, caption_);
}

// --- Properties ---

void GXSwitch::SetSwitchCount(int count) {
    // Keys past the new count are hidden by PanelResize; their captions are kept.
    count_ = std::clamp(count, 1, kMaxSwitches);
    PanelResize();
    UpdateEditFrame();
}

void GXSwitch::SetSwitchMode(int mode) {
    // A mode out of range is clamped to the nearest one rather than ignored.
    mode_ = std::clamp(mode, static_cast<int>(kXor), static_cast<int>(kDip));
    UpdateEditFrame();
}

void GXSwitch::SetVertical(bool vertical) {
    if (vertical == vertical_) return;
    // Key 0's size before the turn serves as the size of every key afterwards.
    const QSize one = SwitchAt(0).size();
    vertical_ = vertical;
    // The switches keep their size: the bar turns around switch 0.
    if (!filling_) {
        const int fw = FrameWidth();
        // For example, with frame 1 and no caption, three horizontal keys of 40x48 become a column
        // 42 wide and 146 high.
        if (vertical_) {
            resize(BoundSize(2 * fw + one.width()),
                   BoundSize(one.height() * count_ + 2 * fw + captionHeight_));
        } else {
            resize(BoundSize(2 * fw + one.width() * count_),
                   BoundSize(2 * fw + one.height() + captionHeight_));
        }
    }
    PanelResize();
    UpdateEditFrame();
}

void GXSwitch::SetShowDenom(bool show) {
    showDenom_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXSwitch::SetShowSource(bool show) {
    showSource_ = show;
    DenomChanged();
    UpdateEditFrame();
}

std::string GXSwitch::Caption(int index) const {
    if (index < 0 || index >= kMaxSwitches) return {};
    return SwitchAt(index).Caption().toStdString();
}

void GXSwitch::SetCaption(int index, std::string_view caption) {
    // Only shown keys take a caption, while Caption reads any key; captions of hidden keys stay as
    // they were.
    if (index < 0 || index >= count_) return;
    // The text is cut by CutToCharacters to kMaxCaption before it is converted from UTF-8.
    const std::string_view cut = CutToCharacters(caption, kMaxCaption);
    SwitchAt(index).SetCaption(QString::fromUtf8(cut.data(), static_cast<int>(cut.size())));
    UpdateEditFrame();
}

FontSpec GXSwitch::Font() const {
    // The font is read from key 0, since SetFont gives every key the same font.
    return ToFontSpec(SwitchAt(0).font(), fontColor_);
}

void GXSwitch::SetFont(const FontSpec& spec) {
    const QFont font = ToQFont(spec, SwitchAt(0).font());
    fontColor_ = spec.color;
    // Hidden keys get the font too, so a key shown later matches the others.
    for (SwitchKey* control : switches_)
        ApplyFont(*control, font, fontColor_);
    UpdateEditFrame();
}

FLSet& GXSwitch::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = SwitchProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<BoolEntry>("showDenom", P::ShowDenom());
    set.Add<BoolEntry>("showSource", P::ShowSource());
    set.Add<EnumEntry>("orientation", OrientationWords(), P::Orientation());
    set.Add<EnumEntry>("mode", ModeWords(), P::Mode());
    AddPositionEntry(set);
    AddSizeEntry(set);
    // switchQty is added before the caption family, whose stored-when rule compares each index
    // with SwitchCount.
    set.Add<IntegerEntry>("switchQty", P::SwitchCount());
    // Only the captions of the switches in use are written.
    for (StringEntry* entry :
         AddFamily<StringEntry>(set, "caption", 0, kMaxSwitches - 1, P::Caption()))
        entry->SetStoredWhen(StoredIf<GXSwitch>(
            [](const GXSwitch& bar, int index) { return index < bar.SwitchCount(); }));
    set.Add<FontEntry>("font", P::Font());
    AddBackColorEntry(set);
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    AddShowAnimEntry(set);
    return set;
}

}  // namespace gaugix
