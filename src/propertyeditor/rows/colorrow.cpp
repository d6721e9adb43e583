/*
 * Edits a colour property through three controls that share one accessor. The field applies typed
 * text through Parse on its done signal, while the arrow button and the swatch both run Choose,
 * which opens the editor's colour dialog. ReadValue refreshes field and swatch together through
 * ShowColor. Apply updates only the swatch, because the field already holds the typed text.
 * Colours are converted with ToQColor for display and with ToBgr on the way back.
 */
#include "propertyeditor/rows/colorrow.h"

#include <QRegularExpression>
#include <QToolButton>

#include "project/valuetext.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/rowfield.h"
#include "propertyeditor/rows/colorswatch.h"
#include "widgets/colors.h"

namespace gaugix {

ColorRow::ColorRow(PropertyListing& owner, const QStringList& captions, Accessor<Color> color)
    : PropertyRow(owner),
      color_(std::move(color)),
      field_(MakeField(140, 7, 90)),
      swatch_(new ColorSwatch(this)),
      button_(MakeArrowButton(332, 7)) {
    RequireComplete(color_, "ColorRow");
    MakeCaption(CaptionAt(captions, 0));
    // The swatch sits in the gap between the field, which ends at 230, and the arrow button at
    // 332.
    swatch_->setGeometry(240, 7, 28, 28);
    connect(field_, &RowField::done, this, [this] { Apply(); });
    connect(button_, &QToolButton::clicked, this, [this] { Choose(); });
    connect(swatch_, &ColorSwatch::clicked, this, [this] { Choose(); });
}

void ColorRow::ReadValue(const Persistent& object) {
    ShowColor(Read(color_, object));
}

void ColorRow::FinishEditing() {
    field_->Flush();
}

void ColorRow::SetToolTips() {
    button_->setToolTip(tr("Farbe wählen"));
    swatch_->setToolTip(tr("Farbe wählen"));
    field_->setToolTip(tr("#RRGGBB, ein Farbname (z. B. red) oder $00BBGGRR"));
}

QString ColorRow::Format(Color color) {
    return ToQColor(color).name(QColor::HexRgb).toUpper();
}

std::optional<Color> ColorRow::Parse(const QString& typed) {
    const QString text = typed.trimmed();
    // Any text starting with '$' is left wholly to ParseColor, and its result, nullopt included,
    // is returned unchanged.
    if (text.startsWith(QLatin1Char('$'))) return ParseColor(text.toStdString());
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    // A '#' text must be exactly six hex digits, which refuses short forms such as "#F00" and
    // alpha forms that QColor::fromString would otherwise accept.
    if (text.startsWith(QLatin1Char('#')) && !hex.match(text).hasMatch()) return std::nullopt;
    // Names the toolkit knows; the file has no room for transparency.
    const QColor color = QColor::fromString(text);
    if (!color.isValid() || color.alpha() != 255) return std::nullopt;
    return ToBgr(color);
}

void ColorRow::ShowColor(Color color) {
    field_->ShowText(Format(color));
    swatch_->Show(ToQColor(color));
}

void ColorRow::Apply() {
    // The modified flag is cleared before parsing, so it is cleared even when the text is refused
    // and left standing in the field.
    field_->setModified(false);
    const auto parsed = Parse(field_->text());
    if (!parsed) return;
    Write(color_, *parsed);
    swatch_->Show(ToQColor(*parsed));
}

void ColorRow::Choose() {
    Persistent* object = Target();
    if (object == nullptr) return;
    // The dialog starts from the stored colour, not from the swatch or the field text.
    const auto chosen = Editor().Dialogs().color(window(), ToQColor(Read(color_, *object)));
    if (!chosen) return;
    Write(color_, ToBgr(*chosen));
    // The target is looked up again after the dialog, and the row is reread only if one remains.
    if ((object = Target()) != nullptr) ReadValue(*object);
}

}  // namespace gaugix
