/*
 * Builds the channel table's widgets and keeps them in step with two sorted channel lists. Show
 * clears both lists and calls Rebuild to delete the old rows, runs the compile callback so the hub
 * registrations are fresh, then Collect gathers channels from the enabled, compiled elements, and
 * a second Rebuild lays out one ChannelSet per channel under its title panel. The rows sit inside
 * a fixed-width scroll area. Each row's click calls SelectChannel, which copies the hub's reader
 * or writer list for that channel under its receive lock and passes the owning instruments to the
 * selection callbacks. selected_ points into the current rows, so it is cleared before they are
 * deleted.
 */
#include "monitor/channeltable.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "comm/terminal.h"
#include "instruments/framework/elementwalks.h"
#include "instruments/framework/gxelement.h"
#include "widgets/colors.h"

namespace gaugix {

namespace {

constexpr Color kRowColor = 0x00E0E0E0;
constexpr Color kHoverColor = 0x00FEEFE7;
constexpr Color kSelectedColor = 0x00FBC7AA;
constexpr Color kBoxColor = 0x00F0F0F0;
constexpr int kTitleGap = 2;  // between the last input row and the output title
// Rows are placed one pixel further apart than their height, which leaves a one-pixel line of the
// box colour between them: with a title at 0, rows start at 26, 52, 78.
constexpr int kRowStep = ChannelTable::kRowHeight + 1;

// Only sets the palette's window role; it shows because every widget passed here has
// autoFillBackground set.
void Fill(QWidget& widget, Color color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget.setPalette(palette);
}

// Makes a title row owned by parent and hands its label back through `label`; the constructor
// later moves the panel through the label's parentWidget.
QWidget* Panel(QWidget* parent, const QString& text, QLabel** label) {
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    Fill(*panel, kRowColor);
    panel->resize(ChannelTable::kWidth, ChannelTable::kRowHeight);
    *label = new QLabel(text, panel);
    (*label)->setGeometry(ChannelTable::kLabelLeft, 0,
                          ChannelTable::kWidth - ChannelTable::kLabelLeft,
                          ChannelTable::kRowHeight);
    (*label)->setAttribute(Qt::WA_TransparentForMouseEvents);
    return panel;
}

// One listed channel: lights up under the mouse, reports a left click.
class ChannelSet : public QWidget {
  public:
    ChannelSet(QWidget* parent, int channel, std::function<void()> clicked)
        : QWidget(parent), clicked_(std::move(clicked)) {
        setAutoFillBackground(true);
        Fill(*this, kRowColor);
        resize(ChannelTable::kWidth, ChannelTable::kRowHeight);
        // The label ignores the mouse, so enter, leave and release events reach the row over its
        // whole area.
        auto* label = new QLabel(QStringLiteral("#%1").arg(channel), this);
        label->setGeometry(ChannelTable::kLabelLeft, 0,
                           ChannelTable::kWidth - ChannelTable::kLabelLeft,
                           ChannelTable::kRowHeight);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("channel%1").arg(channel));
    }
    // While selected, enter and leave leave the colour alone; deselecting restores the plain row
    // colour even if the mouse is still over the row.
    void SetSelected(bool selected) {
        selected_ = selected;
        Fill(*this, selected ? kSelectedColor : kRowColor);
    }

  protected:
    void enterEvent(QEnterEvent*) override {
        if (!selected_) Fill(*this, kHoverColor);
    }
    void leaveEvent(QEvent*) override {
        if (!selected_) Fill(*this, kRowColor);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Only a left release inside the row counts, so pressing, dragging off the row and
        // releasing there selects nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            clicked_();
        }
    }

  private:
    std::function<void()> clicked_;
    bool selected_ = false;
};

// The instrument a registration stands for: a sub-element is replaced by its owner.
GXElement* Owner(ChannelUser* user) {
    // A registration that is not a GXElement gives nullptr. Otherwise the walk climbs parent
    // widgets until it reaches an element that is not a sub-element. A parent that is not a
    // GXElement also ends in nullptr, and the caller skips it.
    auto* element = dynamic_cast<GXElement*>(user);
    while (element != nullptr && element->IsSubElement) {
        element = qobject_cast<GXElement*>(element->parentWidget());
    }
    return element;
}

// Keeps each channel once, even when several elements or formula references use it; Collect sorts
// the lists afterwards.
void AddOnce(std::vector<int>& channels, int channel) {
    if (std::find(channels.begin(), channels.end(), channel) == channels.end()) {
        channels.push_back(channel);
    }
}

}  // namespace

ChannelTable::ChannelTable(QWidget* parent, Parts parts)
    : parts_(std::move(parts)), area_(new QWidget(parent)) {
    area_->setObjectName(QStringLiteral("PanelChannelArea"));
    area_->resize(kWidth, area_->height());
    scrollBox_ = new QScrollArea(area_);
    scrollBox_->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox_->setFrameShape(QFrame::NoFrame);
    scrollBox_->setWidgetResizable(false);
    scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBox_->viewport()->setAutoFillBackground(true);
    Fill(*scrollBox_->viewport(), kBoxColor);
    // Created without a parent; setWidget hands it to the scroll box. With widget resizing off,
    // content_ keeps the size Rebuild gives it, and the box scrolls when the lists are taller than
    // the area.
    content_ = new QWidget;
    content_->setAutoFillBackground(true);
    Fill(*content_, kBoxColor);
    Panel(content_, QString(), &inputTitle_);
    Panel(content_, QString(), &outputTitle_);
    QFont bold = inputTitle_->font();
    bold.setBold(true);
    inputTitle_->setFont(bold);
    outputTitle_->setFont(bold);
    scrollBox_->setWidget(content_);
    // The area has no layout, so the scroll box is sized to the area's rect from the filter on
    // each Resize.
    area_->installEventFilter(this);
    LangUpdate();
    // With empty lists this places the input title at 0 and the output title at 27 (25 + 2), and
    // makes the content 52 high.
    Rebuild();
    area_->hide();
}

ChannelTable::~ChannelTable() {
    // If parent has already destroyed the area, the QPointer is null and the delete does nothing.
    // Otherwise the scroll box, content and rows go with the area.
    delete area_.data();
}

bool ChannelTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize) {
        scrollBox_->setGeometry(area_->rect());
    }
    return QObject::eventFilter(watched, event);
}

void ChannelTable::LangUpdate() {
    inputTitle_->setText(tr("Verwendete Eingangskanäle"));
    outputTitle_->setText(tr("Verwendete Ausgangskanäle"));
}

bool ChannelTable::IsShown() const {
    // area_ can be null once parent has deleted it.
    return area_ && !area_->isHidden();
}

const std::vector<int>& ChannelTable::Channels(Kind kind) const {
    return ListOf(kind).channels;
}

QWidget* ChannelTable::Row(Kind kind, int channel) const {
    const List& list = ListOf(kind);
    const auto it = std::find(list.channels.begin(), list.channels.end(), channel);
    if (it == list.channels.end()) return nullptr;
    // After each LayOut, rows are parallel to channels, so the channel's index picks its row.
    return list.rows[static_cast<std::size_t>(it - list.channels.begin())];
}

void ChannelTable::Show() {
    // Cleared first because the Rebuild below deletes the row it points to.
    selected_ = nullptr;
    inputs_.channels.clear();
    outputs_.channels.clear();
    Rebuild();  // frees the old rows before compiling
    // Without the callback, the lists come from whatever the elements' previous compile left.
    if (parts_.compileAll) parts_.compileAll();
    Collect();
    Rebuild();
    area_->show();
    area_->raise();
}

void ChannelTable::Hide() {
    if (selected_ != nullptr) static_cast<ChannelSet*>(selected_)->SetSelected(false);
    selected_ = nullptr;
    area_->hide();
}

// Every compiled instrument's channels: those its formula reads, and its output channel.
void ChannelTable::Collect() {
    parts_.elements.ForEach([this](GXElement& element) {
        // Disabled or uncompiled elements add nothing, and output channel 0 counts as none.
        // Example: one element reads 5 and 3 and writes 7, another reads 3; this gives inputs {3,
        // 5} and outputs {7}.
        if (element.Disabled || !element.Compiled) return;
        for (int channel : element.Code.channels)
            AddOnce(inputs_.channels, channel);
        if (element.OutChannel != 0) AddOnce(outputs_.channels, element.OutChannel);
    });
    std::sort(inputs_.channels.begin(), inputs_.channels.end());
    std::sort(outputs_.channels.begin(), outputs_.channels.end());
}

// Input title at the top, its rows from 26 one below the other; the output title 2 pixels
// below the last input row, its rows from 26 below that title.
void ChannelTable::Rebuild() {
    // Example with inputs {3, 5} and outputs {7}: input rows at 26 and 52, the last ending at 77;
    // output title at 79; its row at 105; content height 130.
    const int outputTop = LayOut(inputs_, Kind::Input, 0) + kTitleGap;
    const int bottom = LayOut(outputs_, Kind::Output, outputTop);
    content_->resize(kWidth, bottom);
}

int ChannelTable::LayOut(List& list, Kind kind, int titleTop) {
    // Every earlier row is deleted, so no pointer to one may be kept past this point.
    for (QWidget* row : list.rows)
        delete row;
    list.rows.clear();
    QLabel* title = kind == Kind::Input ? inputTitle_ : outputTitle_;
    title->parentWidget()->move(0, titleTop);
    int top = titleTop + kRowStep;
    // With no channels the block ends at the title's bottom, titleTop + 25.
    int bottom = titleTop + kRowHeight;
    for (int channel : list.channels) {
        // kind and channel are captured by value, so each row selects its own channel.
        auto* row = new ChannelSet(content_, channel,
                                   [this, kind, channel] { SelectChannel(kind, channel); });
        row->move(0, top);
        // Children added to a parent that is already visible are not shown automatically.
        row->show();
        list.rows.push_back(row);
        bottom = top + kRowHeight;
        top += kRowStep;
    }
    return bottom;
}

void ChannelTable::SelectChannel(Kind kind, int channel) {
    // An out-of-range channel is ignored before anything changes, so neither the mark nor the
    // selection moves.
    if (channel < 0 || channel >= kChannelCount) return;
    if (selected_ != nullptr) static_cast<ChannelSet*>(selected_)->SetSelected(false);
    // A channel that is not listed gives nullptr. No row is then marked, but its registered
    // instruments are still selected.
    selected_ = Row(kind, channel);
    if (selected_ != nullptr) static_cast<ChannelSet*>(selected_)->SetSelected(true);
    std::vector<ChannelUser*> users;
    {
        // The list is copied under the hub's receive lock, and the lock is released before any
        // selection callback runs.
        auto lock = parts_.hub.LockReceive();
        const ChannelRecord& kanal = parts_.hub.Channel(channel);
        users = kind == Kind::Input ? kanal.Inputs : kanal.Outputs;
    }
    // The selection is replaced, not extended. Owners that are null are skipped. Two sub-elements
    // of one instrument add it twice.
    if (parts_.clearSelection) parts_.clearSelection();
    for (ChannelUser* user : users) {
        GXElement* element = Owner(user);
        if (element != nullptr && parts_.addToSelection) parts_.addToSelection(element);
    }
}

}  // namespace gaugix
