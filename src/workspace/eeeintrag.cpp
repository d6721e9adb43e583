/*
 * Base of every listing row: a widget of fixed width kWidth inside its listing's content widget,
 * with helpers that build the caption, labels, fields, check boxes and arrow buttons at fixed
 * positions. Rows reach the property editor and its current object only through the owning
 * listing. A row's index is the one given to SetIndex; until then it is the listing's active index
 * at the moment of asking.
 */
#include "eeeintrag.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

#include "eefield.h"
#include "eelisting.h"
#include "eepictures.h"
#include "propertyeditor.h"

namespace gaugix {

EEEintrag::EEEintrag(EEListing& owner, int height) : QWidget(owner.Content()), owner_(owner) {
    setFixedSize(kWidth, height);
}

void EEEintrag::SetCaptions(const QStringList& captions) {
    // Rows that never called MakeCaption have no caption label, so re-captioning them changes
    // nothing.
    if (caption_ != nullptr) caption_->setText(CaptionAt(captions, 0));
}

void EEEintrag::SetIndex(int index) {
    index_ = index;
    indexed_ = true;
}

int EEEintrag::EffectiveIndex() const {
    // An unindexed row follows the listing's active index each time it asks, so it picks up a
    // change made by opening a sub-listing.
    return indexed_ ? index_ : owner_.ActiveIndex();
}

PropertyEditor& EEEintrag::Editor() const {
    return owner_.Editor();
}

Persistent* EEEintrag::Target() const {
    return owner_.Editor().CurrentObject();
}

void EEEintrag::Written() const {
    owner_.Editor().ObjectChanged();
}

QLabel* EEEintrag::MakeLabel(int x, int y, int width, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setGeometry(x, y, width, 20);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

EEField* EEEintrag::MakeField(int x, int y, int width) {
    auto* field = new EEField(this);
    field->setGeometry(x, y, width, 26);
    return field;
}

QCheckBox* EEEintrag::MakeBox(int x, int y, const QString& text) {
    auto* box = new QCheckBox(text, this);
    box->move(x, y);
    box->adjustSize();
    return box;
}

QToolButton* EEEintrag::MakeArrowButton(int x, int y) {
    auto* button = new QToolButton(this);
    button->setGeometry(x, y, 28, 28);
    button->setIconSize(QSize(20, 20));
    button->setIcon(ArrowIcon(ArrowDirection::Right, QSize(20, 20)));
    button->setAutoRaise(true);
    return button;
}

void EEEintrag::MakeCaption(const QString& text) {
    // The caption spans x 10 to 140, which is where the value fields start.
    caption_ = MakeLabel(10, 10, 130, text);
}

void EEEintrag::SetBackground(const QColor& color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    // Qt paints the palette's Window colour only when auto-fill is on, so the tint would not show
    // without it.
    setAutoFillBackground(true);
}

QString EEEintrag::CaptionAt(const QStringList& captions, int i, const QString& fallback) {
    // An index past the end yields the fallback. For example, captions {"A"} with i = 1 and
    // fallback "Aktiv" gives "Aktiv".
    return i < captions.size() ? captions[i] : fallback;
}

}  // namespace gaugix
