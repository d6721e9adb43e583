/*
 * Shows the title in a bold font two points larger, beside a check box that writes the inverted
 * disabled flag and enables or greys the rows after it.
 */
#include "propertyeditor/rows/activetitlerow.h"

#include <QCheckBox>

#include <QLabel>
#include <algorithm>

#include "propertyeditor/propertylisting.h"

namespace gaugix {

ActiveTitleRow::ActiveTitleRow(PropertyListing& owner, const QStringList& captions,
                               Accessor<bool> disabled)
    : PropertyRow(owner), disabled_(std::move(disabled)) {
    RequireComplete(disabled_, "ActiveTitleRow");
    MakeCaption({});
    QFont font = Caption()->font();
    font.setBold(true);
    // A font sized in pixels reports a point size of -1 and keeps its size.
    if (font.pointSize() > 0) font.setPointSize(font.pointSize() + 2);
    Caption()->setFont(font);
    box_ = MakeBox(340, 10);
    SetCaptions(captions);
    connect(box_, &QCheckBox::clicked, this, [this](bool checked) {
        // The rows follow the click before the write, so the display changes even when no object
        // is open and Write does nothing.
        ShowActive(checked);
        Write(disabled_, !checked);
    });
}

void ActiveTitleRow::ReadValue(const Persistent& object) {
    const bool active = !Read(disabled_, object);
    box_->setChecked(active);
    ShowActive(active);
}

void ActiveTitleRow::SetCaptions(const QStringList& captions) {
    Caption()->setText(CaptionAt(captions, 0));
    box_->setText(CaptionAt(captions, 1));
}

void ActiveTitleRow::SetToolTips() {
    box_->setToolTip(tr("Instrument ein- oder ausschalten"));
}

int ActiveTitleRow::ArrangeControls() {
    box_->adjustSize();
    // The box sits at 340 unless its text would run past the row's edge; the title has the
    // room before it.
    box_->move(std::min(340, kWidth - 4 - box_->width()), 10);
    SetCaptionRoom(QRect(10, 10, box_->x() - 18, 22));
    return 0;
}

void ActiveTitleRow::ShowActive(bool active) {
    Owner().SetRowsFromThirdEnabled(active);
    QPalette palette = Caption()->palette();
    palette.setColor(QPalette::WindowText, active ? Qt::black : QColor(0x80, 0x80, 0x80));
    Caption()->setPalette(palette);
}

}  // namespace gaugix
