/*
 * Rows that open a sub-listing. EEESubLister has only a caption and an arrow button, while
 * EEEEingColSub adds a formula field and a colour swatch. Both register themselves as the
 * sub-listing's opener. Opening sets the sub-listing's active index to this row's effective index
 * and then asks the editor to show it, so the sub-listing's rows work on the matching item.
 */
#include "eeesublister.h"

#include <QToolButton>

#include "colors.h"
#include "eecolorswatch.h"
#include "eeezeichenfeld.h"
#include "eefield.h"
#include "propertyeditor.h"

namespace gaugix {

namespace {

void OpenSub(PropertyEditor& editor, EESubListing& sub, int index) {
    // The index is set first, so it is already in place when the editor shows the sub-listing.
    sub.SetActiveIndex(index);
    editor.ShowSubListing(sub);
}

}  // namespace

EEESubLister::EEESubLister(EEListing& owner, const QStringList& captions, EESubListing& sub)
    : EEEintrag(owner), sub_(sub), button_(MakeArrowButton(332, 7)) {
    MakeCaption(CaptionAt(captions, 0));
    sub_.SetOpener(this);
    connect(button_, &QToolButton::clicked, this, [this] { Open(); });
}

void EEESubLister::Open() {
    OpenSub(Editor(), sub_, EffectiveIndex());
}

EEEEingColSub::EEEEingColSub(EEListing& owner, const QStringList& captions,
                             Accessor<std::string> text, Accessor<Color> color, EESubListing& sub)
    : EEEintrag(owner),
      text_(std::move(text)),
      color_(std::move(color)),
      sub_(sub),
      field_(MakeField(140, 7, 145)),
      swatch_(new EEColorSwatch(this)),
      button_(MakeArrowButton(332, 7)) {
    RequireComplete(text_, "EEEEingColSub");
    RequireComplete(color_, "EEEEingColSub");
    MakeCaption(CaptionAt(captions, 0, tr("Eingang")));
    // The "=" mark sits between the caption and the field, as in the plain input row.
    MakeLabel(128, 10, 20, QStringLiteral("="));
    SetBackground(InputRowTint());
    swatch_->setGeometry(290, 7, 28, 28);
    sub_.SetOpener(this);
    // Any text is written as typed, with no parsing. Clearing the modified flag keeps a later
    // focus loss from writing it again.
    connect(field_, &EEField::done, this, [this] {
        Write(text_, field_->text().toStdString());
        field_->setModified(false);
    });
    connect(swatch_, &EEColorSwatch::clicked, this, [this] { ChooseColor(); });
    connect(button_, &QToolButton::clicked, this,
            [this] { OpenSub(Editor(), sub_, EffectiveIndex()); });
}

void EEEEingColSub::ReadValue(const Persistent& object) {
    field_->setText(QString::fromStdString(Read(text_, object)));
    swatch_->Show(ToQColor(Read(color_, object)));
}

void EEEEingColSub::FinishEditing() {
    field_->Flush();
}

void EEEEingColSub::ChooseColor() {
    Persistent* object = Target();
    if (object == nullptr) return;
    const auto chosen = Editor().Dialogs().color(window(), ToQColor(Read(color_, *object)));
    // A cancelled dialog, or no current object once it closes, leaves the colour unwritten.
    if (!chosen || (object = Target()) == nullptr) return;
    Write(color_, ToBgr(*chosen));
    ReadValue(*object);
}

}  // namespace gaugix
