/*
 * Text-field rows and the two row tints. EEEZeichenfeld writes the field's text whenever editing
 * is done and shows the object's text when read. The input and output rows are the same row with a
 * default caption, a mark label before the field and a tinted background.
 */
#include "eeezeichenfeld.h"

#include <QLabel>

#include "eefield.h"

namespace gaugix {

QColor InputRowTint() {
    return {0xDC, 0xED, 0xFE};
}

QColor OutputRowTint() {
    return {0xDF, 0xFE, 0xDC};
}

EEEZeichenfeld::EEEZeichenfeld(EEListing& owner, const QStringList& captions,
                               Accessor<std::string> text)
    : EEEintrag(owner), text_(std::move(text)), field_(MakeField(140, 7, 220)) {
    RequireComplete(text_, "EEEZeichenfeld");
    MakeCaption(CaptionAt(captions, 0));
    connect(field_, &EEField::done, this, [this] {
        // The text is written as typed, with no parsing. Clearing the modified flag keeps a later
        // focus loss from writing it a second time.
        Write(text_, field_->text().toStdString());
        field_->setModified(false);
    });
}

void EEEZeichenfeld::ReadValue(const Persistent& object) {
    field_->setText(QString::fromStdString(Read(text_, object)));
}

void EEEZeichenfeld::FinishEditing() {
    field_->Flush();
}

void EEEZeichenfeld::Decorate(const QString& mark, int markX, const QColor& tint) {
    MakeLabel(markX, 10, 20, mark);
    SetBackground(tint);
}

EEEEingang::EEEEingang(EEListing& owner, const QStringList& captions, Accessor<std::string> text)
    : EEEZeichenfeld(owner, captions.isEmpty() ? QStringList{tr("Eingang")} : captions,
                     std::move(text)) {
    Decorate(QStringLiteral("="), 128, InputRowTint());
}

EEEAusgang::EEEAusgang(EEListing& owner, const QStringList& captions, Accessor<std::string> text)
    : EEEZeichenfeld(owner, captions.isEmpty() ? QStringList{tr("Ausgang")} : captions,
                     std::move(text)) {
    // The wider "=>" mark starts at 118 instead of 128, so it still ends before the field.
    Decorate(QStringLiteral("=>"), 118, OutputRowTint());
}

}  // namespace gaugix
