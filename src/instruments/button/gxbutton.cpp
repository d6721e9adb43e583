#include "instruments/button/gxbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <functional>

#include "comm/terminal.h"
#include "instruments/button/buttonproperties.h"
#include "instruments/framework/commandtext.h"
#include "instruments/framework/elemententries.h"
#include "instruments/framework/namesourcecaption.h"
#include "project/boolentry.h"
#include "project/enumentry.h"
#include "project/flset.h"
#include "project/fontentry.h"
#include "project/realentry.h"
#include "project/stringentry.h"
#include "widgets/colors.h"

namespace gaugix {

namespace {

bool IsPressKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return event.modifiers() == Qt::NoModifier || event.modifiers() == Qt::KeypadModifier;
        default:
            return false;
    }
}

// The push button with the keys of its instrument: Space, Select and Enter press it while
// down and release and click it when they come up. Qt's own button would click on Enter only
// in dialogs; and a key whose release goes elsewhere must still release the button.
//
// The operator's hold is reported through onHold and onLetGo, not through Qt's pressed and
// released: Qt reports a release when the held pointer leaves the button and a press when it
// comes back, while the operator still holds it once, from the button going down to coming up.
class ButtonFace : public QPushButton {
  public:
    explicit ButtonFace(QWidget* parent) : QPushButton(parent) {}

    std::function<void()> onHold;
    std::function<void()> onLetGo;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!IsPressKey(*event)) {
            QPushButton::keyPressEvent(event);
            return;
        }
        // A held key repeats; the operator pressed once.
        if (!event->isAutoRepeat() && !isDown()) {
            keyDown_ = true;
            setDown(true);
            Hold();
        }
        event->accept();
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        if (!IsPressKey(*event)) {
            QPushButton::keyReleaseEvent(event);
            return;
        }
        if (!event->isAutoRepeat() && keyDown_) {
            keyDown_ = false;
            setDown(false);
            LetGo();
            emit clicked();
        }
        event->accept();
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (keyDown_) {
            event->accept();
            return;
        }
        QPushButton::mousePressEvent(event);
        if (event->button() == Qt::LeftButton && isDown()) Hold();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QPushButton::mouseReleaseEvent(event);
        // Wherever the pointer comes up, the hold ends here.
        if (event->button() == Qt::LeftButton && !keyDown_) LetGo();
    }

    void focusOutEvent(QFocusEvent* event) override {
        Abandon();
        QPushButton::focusOutEvent(event);
    }

    void hideEvent(QHideEvent* event) override {
        Abandon();
        QPushButton::hideEvent(event);
    }

  private:
    void Hold() {
        if (held_) return;
        held_ = true;
        if (onHold) onHold();
    }
    void LetGo() {
        if (!held_) return;
        held_ = false;
        if (onLetGo) onLetGo();
    }
    // The key or the pointer holding the button will not come up here: release without a
    // click.
    void Abandon() {
        keyDown_ = false;
        if (!held_) return;
        setDown(false);
        LetGo();
    }

    bool keyDown_ = false;  // held by a key (not by the mouse)
    bool held_ = false;     // the hold was reported and its end not yet
};

}  // namespace

GXButton::GXButton(Terminal& hub, QWidget* parent)
    : GXAnimElement(hub, parent), button_(new ButtonFace(this)) {
    Kind = kKind;
    Mode = InputMode::Output;
    ShowAnim = true;
    SetBackColor(0x00707070);
    Denom = tr("Taster").toStdString();
    auto* face = static_cast<ButtonFace*>(button_);
    face->onHold = [this] { Press(); };
    face->onLetGo = [this] { Release(); };
    connect(button_, &QPushButton::clicked, this, [this] { Click(); });
    resize(100, 50);
    DenomChanged();
}

const std::vector<std::string>& GXButton::ModeWords() {
    static const std::vector<std::string> words{"standard", "doubleNotify", "freeText",
                                                "freeNumber"};
    return words;
}

// --- Sending ---

void GXButton::Press() {
    if (held_) return;
    held_ = true;
    if (mode_ == kOnOff) SendCommand("F1");
}

void GXButton::Release() {
    if (!held_) return;
    held_ = false;
    if (mode_ == kOnOff) SendCommand("F0");
}

void GXButton::Click() {
    switch (mode_) {
        case kStandard:
            SendCommand("F1");
            break;
        case kFreeText:
            SendCommand("S" + freeText_);
            break;
        case kFreeNumber:
            SendCommand("F" + Hub().FormatNumber(freeNumber_), std::isfinite(freeNumber_));
            break;
        default:
            break;
    }
}

// --- Caption and layout ---

void GXButton::DenomChanged() {
    QString caption =
        NameSourceCaption(QString::fromStdString(Denom), QString::fromStdString(Source), showDenom_,
                          showSource_, u" =>");
    // "&" would mark a shortcut letter on a button; the caption shows it as typed.
    caption.replace(u'&', QStringLiteral("&&"));
    button_->setText(caption);
}

void GXButton::PanelResize() {
    const int fw = FrameWidth();
    button_->setGeometry(fw - 1, fw - 1, std::max(0, width() - 2 * fw + 2),
                         std::max(0, height() - 2 * fw + 2));
}

// --- Properties ---

void GXButton::SetShowDenom(bool show) {
    showDenom_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXButton::SetShowSource(bool show) {
    showSource_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXButton::SetButtonMode(int mode) {
    mode_ = std::clamp(mode, static_cast<int>(kStandard), static_cast<int>(kFreeNumber));
    UpdateEditFrame();
}

void GXButton::SetFreeText(std::string_view text) {
    freeText_ = ToCommandText(text);
    UpdateEditFrame();
}

void GXButton::SetFreeNumber(double number) {
    if (std::isfinite(number)) freeNumber_ = number;
    UpdateEditFrame();
}

FontSpec GXButton::Font() const {
    return ToFontSpec(button_->font(), fontColor_);
}

void GXButton::SetFont(const FontSpec& spec) {
    const QFont font = ToQFont(spec, button_->font());
    fontColor_ = spec.color;
    ApplyFont(*button_, font, fontColor_);
    QPalette palette = button_->palette();
    palette.setColor(QPalette::ButtonText, fontColor_ == kDefaultColor
                                               ? QPalette().color(QPalette::ButtonText)
                                               : ToQColor(fontColor_));
    button_->setPalette(palette);
    UpdateEditFrame();
}

FLSet& GXButton::AddFileSet(ProjectFile& fileLoad, FLSet::Provider create) {
    using P = ButtonProperties;
    FLSet& set = fileLoad.AddSet(kFileSection, std::move(create));
    AddDisabledEntry(set);
    AddDenomEntry(set);
    AddSourceEntry(set);
    set.Add<BoolEntry>("showDenom", P::ShowDenom());
    set.Add<BoolEntry>("showSource", P::ShowSource());
    AddPositionEntry(set);
    AddSizeEntry(set);
    set.Add<EnumEntry>("mode", ModeWords(), P::Mode());
    set.Add<StringEntry>("freeText", P::FreeText());
    set.Add<RealEntry>("freeNumber", P::FreeNumber());
    set.Add<FontEntry>("font", P::Font());
    AddFrameColorEntry(set);
    AddFrameWidthEntry(set);
    AddShowAnimEntry(set);
    return set;
}

}  // namespace gaugix
