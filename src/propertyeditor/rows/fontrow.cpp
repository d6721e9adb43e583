/*
 * Edits a whole FontSpec through one accessor. The family is shown read-only, the size field
 * applies an integer, the swatch changes the colour and the arrow button opens the font dialog.
 * Each change reads the current spec, alters one part and passes the whole spec to WriteFont,
 * which writes it and rereads the row. Display goes through ToQFont over the application font, so
 * parts not stored show what is drawn.
 */
#include "propertyeditor/rows/fontrow.h"

#include <QApplication>
#include <QToolButton>

#include "project/valuetext.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/colorswatch.h"
#include "widgets/colors.h"

namespace gaugix {

FontRow::FontRow(PropertyListing& owner, const QStringList& captions, Accessor<FontSpec> font)
    : PropertyRow(owner),
      font_(std::move(font)),
      name_(MakeField(140, 7, 110)),
      size_(MakeField(254, 7, 34)),
      swatch_(new ColorSwatch(this)),
      button_(MakeArrowButton(332, 7)) {
    RequireComplete(font_, "FontRow");
    // The caption starts empty and gets its text from SetCaptions, the same path later caption
    // changes take.
    MakeCaption({});
    SetCaptions(captions);
    name_->setReadOnly(true);
    swatch_->setGeometry(292, 7, 28, 28);
    connect(size_, &RowField::done, this, [this] { ApplySize(); });
    connect(swatch_, &ColorSwatch::clicked, this, [this] { ChooseColor(); });
    connect(button_, &QToolButton::clicked, this, [this] { ChooseFont(); });
}

void FontRow::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
}

void FontRow::SetToolTips() {
    size_->setToolTip(tr("Größe"));
    swatch_->setToolTip(tr("Schriftfarbe wählen"));
    button_->setToolTip(tr("Schriftart wählen"));
}

void FontRow::ReadValue(const Persistent& object) {
    ShowFont(Read(font_, object));
}

void FontRow::FinishEditing() {
    size_->Flush();
}

void FontRow::ShowFont(const FontSpec& font) {
    // What the instrument draws with: the stored font over the application font.
    const QFont drawn = ToQFont(font, QApplication::font());
    name_->ShowText(drawn.family());
    name_->setToolTip(drawn.family());
    size_->ShowText(QString::number(drawn.pointSize()));
    // The default-colour value shows as black, and ChooseColor starts its dialog from the swatch,
    // so it starts at black too.
    swatch_->Show(font.color == kDefaultColor ? QColor(Qt::black) : ToQColor(font.color));
}

void FontRow::WriteFont(const FontSpec& font) {
    Write(font_, font);
    if (Persistent* object = Target()) ReadValue(*object);
}

void FontRow::ApplySize() {
    size_->setModified(false);
    Persistent* object = Target();
    const auto size = ParseInteger(size_->text().toStdString());
    // The modified flag is already cleared, so a refused size or a missing target writes nothing
    // and leaves the typed text in place.
    if (object == nullptr || !size) return;
    // The spec is read fresh so that only its size changes and the stored name and colour are
    // kept.
    FontSpec font = Read(font_, *object);
    font.size = *size;
    WriteFont(font);
}

void FontRow::ChooseColor() {
    Persistent* object = Target();
    if (object == nullptr) return;
    const auto chosen = Editor().Dialogs().color(window(), swatch_->Shown());
    // The target is checked again after the dialog, and the spec is read only when one remains.
    if (!chosen || (object = Target()) == nullptr) return;
    FontSpec font = Read(font_, *object);
    font.color = ToBgr(*chosen);
    WriteFont(font);
}

void FontRow::ChooseFont() {
    Persistent* object = Target();
    if (object == nullptr) return;
    const FontSpec current = Read(font_, *object);
    const auto chosen = Editor().Dialogs().font(window(), ToQFont(current, QApplication::font()));
    if (!chosen || (object = Target()) == nullptr) return;
    // The font dialog has no colour: the font keeps the one it has.
    FontSpec font = ToFontSpec(*chosen, current.color);
    // An empty family from the dialog is stored as "default", the name a font without a family
    // carries.
    if (font.name.empty()) font.name = "default";
    WriteFont(font);
}

}  // namespace gaugix
