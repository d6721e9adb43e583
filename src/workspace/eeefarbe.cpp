/*
 * A colour row made of a text field showing the formatted colour, a swatch beside it and an arrow
 * button. Finishing an edit parses the text, writes the colour through the accessor and repaints
 * the swatch. The button and the swatch both open the editor's colour dialog on the current
 * object's colour and write the choice back. ReadValue refreshes the field and the swatch together
 * from one object.
 */
#include "eeefarbe.h"

#include <QToolButton>

#include "colors.h"
#include "eecolorswatch.h"
#include "eefield.h"
#include "propertyeditor.h"
#include "valuetext.h"

namespace gaugix {

EEEFarbe::EEEFarbe(EEListing& owner, const QStringList& captions, Accessor<Color> color)
    : EEEintrag(owner),
      color_(std::move(color)),
      field_(MakeField(140, 7, 90)),
      swatch_(new EEColorSwatch(this)),
      button_(MakeArrowButton(332, 7)) {
    RequireComplete(color_, "EEEFarbe");
    MakeCaption(CaptionAt(captions, 0));
    swatch_->setGeometry(240, 7, 28, 28);
    connect(field_, &EEField::done, this, [this] { Apply(); });
    connect(button_, &QToolButton::clicked, this, [this] { Choose(); });
    connect(swatch_, &EEColorSwatch::clicked, this, [this] { Choose(); });
}

void EEEFarbe::ReadValue(const Persistent& object) {
    ShowColor(Read(color_, object));
}

void EEEFarbe::FinishEditing() {
    field_->Flush();
}

void EEEFarbe::ShowColor(Color color) {
    field_->setText(QString::fromStdString(FormatColor(color)));
    swatch_->Show(ToQColor(color));
}

void EEEFarbe::Apply() {
    field_->setModified(false);
    const auto parsed = ParseColor(field_->text().toStdString());
    // A text that does not parse writes nothing and stays in the field. The modified flag is
    // already cleared, so a later Flush on focus loss does not try it again.
    if (!parsed) return;
    Write(color_, *parsed);
    swatch_->Show(ToQColor(*parsed));
}

void EEEFarbe::Choose() {
    Persistent* object = Target();
    if (object == nullptr) return;
    const auto chosen = Editor().Dialogs().color(window(), ToQColor(Read(color_, *object)));
    if (!chosen) return;
    Write(color_, ToBgr(*chosen));
    // The current object is looked up again after the dialog returns, and the row is read back
    // only if there still is one.
    if ((object = Target()) != nullptr) ReadValue(*object);
}

}  // namespace gaugix
