/*
 * Builds two rows that open a sub-listing through OpenSub, which first sets the sub-listing's
 * active index to the row's effective index and then shows it. Both rows register themselves as
 * the sub-listing's opener in their constructors. The input row adds a formula field, written as
 * typed, and a colour swatch whose dialog writes the colour and rereads the row.
 */
#include "propertyeditor/rows/sublistrow.h"

#include <QToolButton>

#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/colorswatch.h"
#include "propertyeditor/rows/textrow.h"
#include "widgets/colors.h"

namespace gaugix {

namespace {

void OpenSub(PropertyEditor& editor, PropertySubListing& sub, int index) {
    // The index is set before the sub-listing is shown, so its rows are shown for this row's
    // entry.
    sub.SetActiveIndex(index);
    editor.ShowSubListing(sub);
}

}  // namespace

SubListRow::SubListRow(PropertyListing& owner, const QStringList& captions, PropertySubListing& sub)
    : PropertyRow(owner), sub_(sub), button_(MakeArrowButton(332, 7)) {
    // The caption room runs from 10 to 326, up to just before the arrow button at 332.
    SetCaptionRoom(QRect(10, 10, 316, 20));
    MakeCaption(CaptionAt(captions, 0));
    sub_.SetOpener(this);
    connect(button_, &QToolButton::clicked, this, [this] { Open(); });
}

void SubListRow::Open() {
    OpenSub(Editor(), sub_, EffectiveIndex());
}

void SubListRow::SetToolTips() {
    button_->setToolTip(tr("Einstellungen öffnen"));
}

InputColorSubListRow::InputColorSubListRow(PropertyListing& owner, const QStringList& captions,
                                           Accessor<std::string> text, Accessor<Color> color,
                                           PropertySubListing& sub)
    : PropertyRow(owner),
      text_(std::move(text)),
      color_(std::move(color)),
      sub_(sub),
      field_(MakeField(140, 7, 145)),
      swatch_(new ColorSwatch(this)),
      button_(MakeArrowButton(332, 7)) {
    RequireComplete(text_, "InputColorSubListRow");
    RequireComplete(color_, "InputColorSubListRow");
    MakeCaption(CaptionAt(captions, 0, tr("Eingang")));
    MakeMark(QStringLiteral("="));
    SetBackground(InputRowTint());
    swatch_->setGeometry(290, 7, 28, 28);
    sub_.SetOpener(this);
    connect(field_, &RowField::done, this, [this] {
        // The formula text is written exactly as typed, without any parsing.
        Write(text_, field_->text().toStdString());
        field_->setModified(false);
    });
    connect(swatch_, &ColorSwatch::clicked, this, [this] { ChooseColor(); });
    // This does the same as SubListRow::Open: the sub-listing opens at this row's effective index.
    connect(button_, &QToolButton::clicked, this,
            [this] { OpenSub(Editor(), sub_, EffectiveIndex()); });
}

void InputColorSubListRow::SetToolTips() {
    swatch_->setToolTip(tr("Farbe wählen"));
    button_->setToolTip(tr("Einstellungen öffnen"));
}

void InputColorSubListRow::ReadValue(const Persistent& object) {
    field_->ShowText(QString::fromStdString(Read(text_, object)));
    swatch_->Show(ToQColor(Read(color_, object)));
}

void InputColorSubListRow::FinishEditing() {
    field_->Flush();
}

void InputColorSubListRow::ChooseColor() {
    Persistent* object = Target();
    if (object == nullptr) return;
    const auto chosen = Editor().Dialogs().color(window(), ToQColor(Read(color_, *object)));
    // The target is checked again after the dialog. ReadValue then refreshes both field and swatch
    // from the stored values.
    if (!chosen || (object = Target()) == nullptr) return;
    Write(color_, ToBgr(*chosen));
    ReadValue(*object);
}

}  // namespace gaugix
