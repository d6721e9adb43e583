#include "propertyeditor/propertyrow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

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
    if (caption_ != nullptr) caption_->setText(CaptionAt(captions, 0));
}

void PropertyRow::SetIndex(int index) {
    index_ = index;
    indexed_ = true;
}

int PropertyRow::EffectiveIndex() const {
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
    const QString what = caption_ != nullptr ? caption_->text() : QString();
    owner_.Editor().RecordWrite(object, what, std::move(undo), std::move(redo));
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
    caption_ = MakeLabel(10, 10, 130, text);
}

void PropertyRow::SetBackground(const QColor& color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    setAutoFillBackground(true);
}

QString PropertyRow::CaptionAt(const QStringList& captions, int i, const QString& fallback) {
    return i < captions.size() ? captions[i] : fallback;
}

}  // namespace gaugix
