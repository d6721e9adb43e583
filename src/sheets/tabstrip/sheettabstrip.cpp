#include "sheets/tabstrip/sheettabstrip.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

#include <algorithm>

#include "sheets/tabstrip/tab.h"
#include "sheets/tabstrip/tabarrow.h"
#include "sheets/tabstrip/tabstartmarker.h"
#include "widgets/colors.h"

namespace gaugix {

SheetTabStrip::SheetTabStrip(QWidget* parent)
    : QWidget(parent),
      leftArrow_(new TabArrow(TabArrow::Direction::Left, this)),
      rightArrow_(new TabArrow(TabArrow::Direction::Right, this)),
      marker_(new TabStartMarker(this)),
      menu_(new QMenu(this)),
      renameField_(new QLineEdit(this)),
      parking_(new QWidget(this)) {
    parking_->hide();
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(leftArrow_, &TabArrow::clicked, this, &SheetTabStrip::PageLeft);
    connect(rightArrow_, &TabArrow::clicked, this, &SheetTabStrip::PageRight);
    connect(marker_, &TabStartMarker::clicked, this, &SheetTabStrip::StartMarkerClicked);

    newAction_ = menu_->addAction(QString(), this, &SheetTabStrip::NewTab);
    deleteAction_ = menu_->addAction(QString(), this, [this] { DeleteTab(MenuIndex()); });
    menu_->addSeparator();
    leftAction_ = menu_->addAction(QString(), this, [this] { MoveLeft(MenuIndex()); });
    rightAction_ = menu_->addAction(QString(), this, [this] { MoveRight(MenuIndex()); });
    menu_->addSeparator();
    renameAction_ = menu_->addAction(QString(), this, [this] { StartRename(MenuIndex()); });
    Retranslate();

    renameField_->hide();
    renameField_->installEventFilter(this);
    connect(renameField_, &QLineEdit::returnPressed, this, &SheetTabStrip::FinishRename);

    Tab* first = AddTab(tr("Blatt") + QStringLiteral(" 1"));
    first->SetSelected(true);
    Layout();
}

SheetTabStrip::~SheetTabStrip() = default;

void SheetTabStrip::Retranslate() {
    newAction_->setText(tr("Neues Blatt"));
    deleteAction_->setText(tr("Blatt Löschen"));
    leftAction_->setText(tr("Nach Links"));
    rightAction_->setText(tr("Nach Rechts"));
    renameAction_->setText(tr("Umbenennen"));
}

Tab* SheetTabStrip::AddTab(const QString& caption) {
    // Parked until a layout puts it on the page.
    auto* tab = new Tab(caption, parking_);
    tab->SetFillColor(stripColor_);
    connect(tab, &Tab::clicked, this, &SheetTabStrip::TabClicked);
    connect(tab, &Tab::menuRequested, this, &SheetTabStrip::MenuRequested);
    tabs_.push_back(tab);
    return tab;
}

Tab* SheetTabStrip::TabAt(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return tabs_[static_cast<std::size_t>(index)];
}

QString SheetTabStrip::Caption(int index) const {
    const Tab* tab = TabAt(index);
    return tab != nullptr ? tab->Caption() : QString();
}

void SheetTabStrip::SetCaption(int index, const QString& caption) {
    Tab* tab = TabAt(index);
    if (tab == nullptr) return;
    tab->SetCaption(caption);
    Layout();
}

void SheetTabStrip::SetStripColor(Color color) {
    // Called at every sheet change: with thousands of tabs, only a real change visits them.
    if (color == stripColor_) return;
    stripColor_ = color;
    for (Tab* tab : tabs_)
        tab->SetFillColor(color);
}

void SheetTabStrip::SelectIndex(int index) {
    if (index == selected_ || index < 0 || index >= Count()) return;
    previous_ = selected_;
    // Painting waits for the event loop, so the old and new selection never show at once.
    if (Tab* old = TabAt(selected_)) old->SetSelected(false);
    selected_ = index;
    TabAt(index)->SetSelected(true);
    // While a load defers the layout, the page moves to the selected tab once at its end.
    if (!layoutDeferred_) ScrollIntoView(index);
    Layout();
    emit selectionChanged(index);
}

void SheetTabStrip::NewTab() {
    AddTab(tr("Blatt") + QLatin1Char(' ') + QString::number(Count() + 1));
    emit tabAdded();
    Layout();
    emit stateChanged();
}

void SheetTabStrip::Reset() {
    CancelRename();
    while (Count() > 1) {
        Tab* tab = tabs_.back();
        tabs_.pop_back();
        std::erase(shown_, tab);
        tab->hide();
        tab->deleteLater();
    }
    selected_ = previous_ = firstVisible_ = 0;
    Tab* first = tabs_.front();
    first->SetSelected(true);
    first->SetCaption(tr("Blatt") + QStringLiteral(" 1"));
    Layout();
    emit stateChanged();
}

void SheetTabStrip::DeleteTab(int index) {
    if (Count() <= 1 || index < 0 || index >= Count()) return;
    emit aboutToDeleteTab(index);
    if (index != selected_) {
        if (index < selected_) --selected_;
    } else if (index > 0) {
        SelectIndex(index - 1);
    } else {
        // The second tab becomes the first once the first is gone.
        SelectIndex(1);
        selected_ = 0;
    }
    Tab* tab = tabs_[static_cast<std::size_t>(index)];
    tabs_.erase(tabs_.begin() + index);
    std::erase(shown_, tab);
    if (tab == renameTab_) CancelRename();
    // Deleted later: the tab may be the sender of the event that led here.
    tab->hide();
    tab->deleteLater();
    previous_ = std::min(previous_, Count() - 1);
    firstVisible_ = std::min(firstVisible_, Count() - 1);
    Layout();
    emit tabDeleted(index);
    emit stateChanged();
}

void SheetTabStrip::MoveLeft(int index) {
    if (Count() < 2 || index <= 0 || index >= Count()) return;
    MoveRight(index - 1);
}

void SheetTabStrip::MoveRight(int index) {
    if (Count() < 2 || index < 0 || index >= Count() - 1) return;
    std::swap(tabs_[static_cast<std::size_t>(index)], tabs_[static_cast<std::size_t>(index + 1)]);
    if (selected_ == index) {
        selected_ = index + 1;
    } else if (selected_ == index + 1) {
        selected_ = index;
    }
    Layout();
    emit tabsExchanged(index, index + 1);
    emit stateChanged();
}

void SheetTabStrip::StartRename(int index) {
    Tab* tab = TabAt(index);
    if (tab == nullptr) return;
    renameTab_ = tab;
    renameField_->setGeometry(tab->geometry());
    renameField_->setText(tab->Caption());
    renameField_->selectAll();
    renameField_->show();
    renameField_->raise();
    renameField_->setFocus(Qt::OtherFocusReason);
}

void SheetTabStrip::FinishRename() {
    Tab* tab = renameTab_;
    renameTab_ = nullptr;  // before hiding: losing the focus comes back here
    if (tab == nullptr) return;
    const QString oldCaption = tab->Caption();
    tab->SetCaption(renameField_->text());  // an empty caption is accepted
    renameField_->hide();
    Layout();
    const auto index = static_cast<int>(std::find(tabs_.begin(), tabs_.end(), tab) - tabs_.begin());
    if (index < Count() && oldCaption != tab->Caption()) emit tabRenamed(index, oldCaption);
}

void SheetTabStrip::CancelRename() {
    renameTab_ = nullptr;
    renameField_->hide();
}

bool SheetTabStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == renameField_ && event->type() == QEvent::FocusOut) FinishRename();
    return QWidget::eventFilter(watched, event);
}

void SheetTabStrip::TabClicked(Tab* tab) {
    const auto it = std::find(tabs_.begin(), tabs_.end(), tab);
    if (it != tabs_.end()) SelectIndex(static_cast<int>(it - tabs_.begin()));
}

void SheetTabStrip::MenuRequested(Tab* tab, QPoint globalPosition) {
    if (!menuEnabled_) return;
    menuTab_ = tab;
    menu_->popup(globalPosition);
}

int SheetTabStrip::MenuIndex() const {
    const auto it = std::find(tabs_.begin(), tabs_.end(), menuTab_.data());
    return it != tabs_.end() ? static_cast<int>(it - tabs_.begin()) : -1;
}

void SheetTabStrip::PageRight() {
    if (lastVisible_ >= Count() - 1) return;
    firstVisible_ = lastVisible_ + 1;
    // Rather than a short last page, the last tabs flush with the right end.
    if (Fits(firstVisible_, Count() - 1)) firstVisible_ = FirstFitting(Count() - 1);
    Layout();
}

void SheetTabStrip::PageLeft() {
    if (firstVisible_ <= 0) return;
    firstVisible_ = FirstFitting(firstVisible_ - 1);
    Layout();
}

void SheetTabStrip::StartMarkerClicked() {
    if (firstVisible_ <= 0) return;
    const int target = firstVisible_ - 1;
    PageLeft();
    SelectIndex(target);
}

void SheetTabStrip::ScrollIntoView(int index) {
    if (index < firstVisible_) {
        firstVisible_ = index;
    } else if (index > lastVisible_) {
        firstVisible_ = FirstFitting(index);
    }
}

int SheetTabStrip::TabsLeft() const {
    return TabArrow::kWidth + Half() + 10;
}

bool SheetTabStrip::Fits(int from, int to) const {
    int x = TabsLeft();
    for (int i = from; i <= to; ++i)
        x += TabAt(i)->NormalWidth(height());
    return x <= width() - TabArrow::kWidth + kOverhang;
}

int SheetTabStrip::FirstFitting(int last) const {
    int first = last;
    while (first > 0 && Fits(first - 1, last))
        --first;
    return first;
}

void SheetTabStrip::PlaceTab(int index, int& x) {
    Tab* tab = TabAt(index);
    if (tab->parentWidget() != this) tab->setParent(this);
    const int width = tab->NormalWidth(height());
    // The selected tab reaches half the strip height further left, over its neighbour.
    if (tab->Selected()) {
        tab->setGeometry(x - Half(), 0, width + Half(), height());
    } else {
        tab->setGeometry(x, 0, width, height());
    }
    tab->show();
    x += width;
}

void SheetTabStrip::SetLayoutDeferred(bool deferred) {
    layoutDeferred_ = deferred;
    if (deferred) return;
    ScrollIntoView(selected_);
    Layout();
}

void SheetTabStrip::Layout() {
    if (layoutDeferred_) return;
    const int h = height();
    leftArrow_->setGeometry(0, 0, TabArrow::kWidth, h);
    rightArrow_->setGeometry(width() - TabArrow::kWidth, 0, TabArrow::kWidth, h);
    marker_->setGeometry(TabArrow::kWidth, 0, Half() + 10, h);
    firstVisible_ = std::clamp(firstVisible_, 0, Count() - 1);

    const int limit = rightArrow_->x() + kOverhang;
    int x = TabsLeft();
    lastVisible_ = Count() - 1;
    // Only the tabs on the page are visited, so that a strip of thousands of tabs lays out as
    // fast as one of ten; tabs start hidden, and those that leave the page are hidden here.
    std::vector<Tab*> shown;
    for (int i = firstVisible_; i < Count(); ++i) {
        PlaceTab(i, x);
        shown.push_back(TabAt(i));
        // The first tab reaching too far under the right arrow stays shown, covered in part;
        // the ones after it are hidden. A lone overlong first tab still counts as visible, so
        // the right arrow always pages on.
        if (x > limit) {
            lastVisible_ = std::max(firstVisible_, i - 1);
            break;
        }
    }
    for (Tab* tab : shown_) {
        if (std::find(shown.begin(), shown.end(), tab) == shown.end()) tab->setParent(parking_);
    }
    shown_ = std::move(shown);
    if (Tab* selected = TabAt(selected_); selected != nullptr && selected->parentWidget() == this)
        selected->raise();
    rightArrow_->raise();
    // An open rename field stays over its tab wherever the tab moved.
    if (renameTab_) {
        renameField_->setGeometry(renameTab_->geometry());
        renameField_->raise();
    }
    leftArrow_->SetActive(firstVisible_ > 0);
    rightArrow_->SetActive(lastVisible_ < Count() - 1);
    marker_->SetAtStart(firstVisible_ == 0);
}

void SheetTabStrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(kBackground));
    painter.setPen(ToQColor(kTopLine));
    painter.drawLine(0, 0, width() - 1, 0);
}

void SheetTabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
}

}  // namespace gaugix
