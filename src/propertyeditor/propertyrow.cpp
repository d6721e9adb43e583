/*
 * Gives every row its shared machinery: control factories at fixed positions, caption placement,
 * and the route by which a row's edits reach the editor. Each write passes through the owning
 * listing to the editor, which supplies the current object, records the undo and redo steps under
 * the caption's text, and is told that the object changed. Arrange starts again from the layout
 * the row was built with. It undoes its last vertical shift, lets the subclass fit its controls,
 * and then sets the caption on one line, wrapped in its room, or above the controls. Every other
 * child moves down by the same amount.
 */
#include "propertyeditor/propertyrow.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

#include <algorithm>

#include "propertyeditor/editorpictures.h"
#include "propertyeditor/propertyeditor.h"
#include "propertyeditor/propertylisting.h"
#include "propertyeditor/rowfield.h"

namespace gaugix {

PropertyRow::PropertyRow(PropertyListing& owner, int height)
    : QWidget(owner.Content()), owner_(owner) {
    setFixedSize(kWidth, height);
}

void PropertyRow::SetCaptions(const QStringList& captions) {
    // Rows without a caption label ignore the captions.
    if (caption_ != nullptr) caption_->setText(CaptionAt(captions, 0));
}

void PropertyRow::SetIndex(int index) {
    index_ = index;
    indexed_ = true;
}

int PropertyRow::EffectiveIndex() const {
    // An index set explicitly wins over the listing's, even when it is 0; indexed_ is what tells a
    // set 0 apart from no index.
    return indexed_ ? index_ : owner_.ActiveIndex();
}

PropertyEditor& PropertyRow::Editor() const {
    return owner_.Editor();
}

Persistent* PropertyRow::Target() const {
    return owner_.Editor().CurrentObject();
}

void PropertyRow::Recorded(Persistent& object, std::function<void(Persistent&)> undo,
                           std::function<void(Persistent&)> redo) const {
    // The undo step is named by the caption as it reads now, and is empty for rows without one.
    const QString what = caption_ != nullptr ? caption_->text() : QString();
    owner_.Editor().RecordWrite(object, what, std::move(undo), std::move(redo));
}

void PropertyRow::AboutToWrite(Persistent& object) const {
    owner_.Editor().AboutToWrite(object);
}

void PropertyRow::Written() const {
    owner_.Editor().ObjectChanged();
}

QLabel* PropertyRow::MakeLabel(int x, int y, int width, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setGeometry(x, y, width, 20);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

RowField* PropertyRow::MakeField(int x, int y, int width) {
    auto* field = new RowField(this);
    field->setGeometry(x, y, width, 26);
    return field;
}

QCheckBox* PropertyRow::MakeBox(int x, int y, const QString& text) {
    auto* box = new QCheckBox(text, this);
    box->move(x, y);
    box->adjustSize();
    return box;
}

QToolButton* PropertyRow::MakeArrowButton(int x, int y) {
    auto* button = new QToolButton(this);
    button->setGeometry(x, y, 28, 28);
    button->setIconSize(QSize(20, 20));
    button->setIcon(ArrowIcon(ArrowDirection::Right, QSize(20, 20)));
    button->setAutoRaise(true);
    return button;
}

void PropertyRow::MakeCaption(const QString& text) {
    caption_ = MakeLabel(captionRoom_.x(), captionRoom_.y(), captionRoom_.width(), text);
}

void PropertyRow::MakeMark(const QString& mark) {
    // The label is made first only so that its font can be measured. It is then placed to end at
    // 138, and the caption room ends 4 pixels before it. For a mark 16 wide, the label starts at x
    // 122 and the room runs from 10 with a width of 108.
    QLabel* label = MakeLabel(0, 10, 0, mark);
    const int width = TextRoom(label->font(), mark);
    label->setGeometry(138 - width, 10, width, 20);
    captionRoom_.setWidth(label->x() - 4 - captionRoom_.x());
}

int PropertyRow::TextRoom(const QFont& font, const QString& text) {
    // The 4 pixels are the label's own margin; empty text needs no room at all.
    return text.isEmpty() ? 0 : QFontMetrics(font).horizontalAdvance(text) + 4;
}

int PropertyRow::WrappedHeight(const QFont& font, const QString& text, int width) {
    // Lines break where the script allows (between words, between Chinese characters); a
    // word that cannot be broken and is too wide makes the wrapped text wider than asked.
    const QRect wrapped =
        QFontMetrics(font).boundingRect(QRect(0, 0, width - 4, 100000), Qt::TextWordWrap, text);
    return wrapped.width() > width - 4 ? -1 : wrapped.height();
}

void PropertyRow::Arrange() {
    // The first call records the height the row was built with, and later calls start from it, so
    // repeated calls do not keep growing the row.
    if (baseHeight_ == 0) baseHeight_ = height();
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Back to the one-line layout, then fit again.
    for (QWidget* control : controls) {
        // Undoes the last Arrange's shift, so every control is back at its built position before
        // the row is fitted again.
        if (control != caption_) control->move(control->x(), control->y() - shift_);
    }
    int rowHeight = baseHeight_ + ArrangeControls();
    int shift = 0;
    if (caption_ != nullptr) {
        const QFont font = caption_->font();
        const QString text = caption_->text();
        const QFontMetrics metrics(font);
        QRect placed = captionRoom_;
        bool wrap = false;
        // Only text too wide for one line of the room is moved; otherwise the caption keeps its
        // room unchanged.
        if (TextRoom(font, text) > captionRoom_.width()) {
            const int wrapped = WrappedHeight(font, text, captionRoom_.width());
            // Two lines beside the controls; titles with nothing beside them take as many as
            // they need.
            const bool besideControls = captionRoom_.width() < 300;
            // Rooms narrower than 300 have controls beside them, so they allow two lines plus one
            // pixel of slack; wider rooms allow any number of lines.
            const int most = besideControls ? 2 * metrics.lineSpacing() + 1 : 100000;
            wrap = true;
            if (wrapped >= 0 && wrapped <= most) {
                const int h = std::max(wrapped, captionRoom_.height());
                // The caption rises from the room's y, but not above 3, so that it ends 3 pixels
                // above the row's bottom. If it still does not fit, the row grows and the controls
                // move down by half the growth, rounded up. Example: in a 40-high row with h 40,
                // top is 3, the row becomes 46 and the shift is (6 + 1) / 2 = 3.
                int top = std::min(captionRoom_.y(), std::max(3, rowHeight - 3 - h));
                if (top + h + 3 > rowHeight) {
                    shift = (top + h + 3 - rowHeight + 1) / 2;
                    rowHeight = top + h + 3;
                }
                placed = QRect(captionRoom_.x(), top, captionRoom_.width(), h);
            } else {
                // A line of its own above the controls.
                const int width = kWidth - 10 - captionRoom_.x();
                const int h = std::max(captionRoom_.height(), WrappedHeight(font, text, width));
                placed = QRect(captionRoom_.x(), 4, width, h);
                shift = h + 2;
                rowHeight += shift;
            }
        }
        caption_->setWordWrap(wrap);
        caption_->setGeometry(placed);
    }
    for (QWidget* control : controls) {
        if (control != caption_) control->move(control->x(), control->y() + shift);
    }
    // Kept so that the next Arrange can undo this shift.
    shift_ = shift;
    setFixedSize(kWidth, rowHeight);
}

void PropertyRow::SetBackground(const QColor& color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    // Without auto-fill, the palette's Window colour is not painted behind the row.
    setAutoFillBackground(true);
}

QString PropertyRow::CaptionAt(const QStringList& captions, int i, const QString& fallback) {
    // Lets a kind be given fewer captions than it has places; each missing caption takes the
    // fallback.
    return i < captions.size() ? captions[i] : fallback;
}

}  // namespace gaugix
