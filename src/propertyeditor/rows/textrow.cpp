/*
 * Binds one string of the object to a single RowField. The field writes the string when its
 * editing is done, ReadValue shows the stored value, and FinishEditing flushes pending input.
 * InputRow and OutputRow change only the default caption and call Decorate for the mark and
 * background. The two tint functions are shared with the check-box variants.
 */
#include "propertyeditor/rows/textrow.h"

#include <QLabel>

#include "propertyeditor/rowfield.h"

namespace gaugix {

// The colour is given as red, green and blue components.
QColor InputRowTint() {
    return {0xDC, 0xED, 0xFE};
}

QColor OutputRowTint() {
    return {0xDF, 0xFE, 0xDC};
}

TextRow::TextRow(PropertyListing& owner, const QStringList& captions, Accessor<std::string> text)
    : PropertyRow(owner), text_(std::move(text)), field_(MakeField(140, 7, 220)) {
    RequireComplete(text_, "TextRow");
    MakeCaption(CaptionAt(captions, 0));
    // The text is written before the modified flag is cleared, so the flag is reset only once the
    // value has been stored.
    connect(field_, &RowField::done, this, [this] {
        Write(text_, field_->text().toStdString());
        field_->setModified(false);
    });
}

void TextRow::ReadValue(const Persistent& object) {
    field_->ShowText(QString::fromStdString(Read(text_, object)));
}

void TextRow::FinishEditing() {
    field_->Flush();
}

void TextRow::Decorate(const QString& mark, const QColor& tint) {
    MakeMark(mark);
    SetBackground(tint);
}

// An empty caption list becomes {"Eingang"}; any other list is used unchanged.
InputRow::InputRow(PropertyListing& owner, const QStringList& captions, Accessor<std::string> text)
    : TextRow(owner, captions.isEmpty() ? QStringList{tr("Eingang")} : captions, std::move(text)) {
    Decorate(QStringLiteral("="), InputRowTint());
}

OutputRow::OutputRow(PropertyListing& owner, const QStringList& captions,
                     Accessor<std::string> text)
    : TextRow(owner, captions.isEmpty() ? QStringList{tr("Ausgang")} : captions, std::move(text)) {
    Decorate(QStringLiteral("=>"), OutputRowTint());
}

}  // namespace gaugix
