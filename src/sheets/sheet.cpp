#include "sheets/sheet.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <vector>

#include "comm/terminal.h"

namespace gaugix {

namespace {

// The surface that instruments sit on: paints the background in the run colour.
class SheetSurface : public QWidget {
  public:
    SheetSurface(const SheetBackground& background, QWidget* parent)
        : QWidget(parent), background_(background) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        background_.Paint(painter, event->rect(), background_.RunColor());
    }

  private:
    const SheetBackground& background_;
};

}  // namespace

// The sheet's scroll area; the sheet hands it the keys it does not take itself.
class SheetScroller : public QScrollArea {
  public:
    explicit SheetScroller(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(false);
        // The sheet holds the focus, so that filters on the sheet see every key first.
        setFocusPolicy(Qt::NoFocus);
    }
    void Key(QKeyEvent* event) { keyPressEvent(event); }
};

Sheet::Sheet(Terminal& hub, QWidget* parent)
    : QWidget(parent), hub_(hub), background_([this] { BackgroundChanged(); }) {
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

void Sheet::Build() {
    if (surface_ != nullptr) return;
    scroller_ = new SheetScroller(this);
    surface_ = new SheetSurface(background_, nullptr);
    scroller_->setWidget(surface_);
    scroller_->setGeometry(rect());
    scroller_->show();
    surface_->installEventFilter(this);
    // The surface covers at least what the scroll area shows.
    scroller_->viewport()->installEventFilter(this);
    UpdateSurfaceSize();
}

QWidget* Sheet::Surface() {
    Build();
    return surface_;
}

QScrollArea* Sheet::ScrollArea() {
    Build();
    return scroller_;
}

void Sheet::showEvent(QShowEvent* event) {
    Build();
    QWidget::showEvent(event);
}

void Sheet::keyPressEvent(QKeyEvent* event) {
    if (scroller_ != nullptr) {
        scroller_->Key(event);
    } else {
        event->ignore();
    }
}

Sheet::~Sheet() {
    // The instruments must leave the hub's lists before Qt deletes them with the surface.
    Clear();
}

void Sheet::BackgroundChanged() {
    if (surface_ != nullptr) surface_->update();
    emit backgroundChanged();
}

void Sheet::AddElement(GXElement* element) {
    if (element == nullptr || Holds(element)) return;
    elements_.Add(element);
    // A sub-element stays inside its owner, as its owner placed it.
    if (element->IsSubElement) return;
    const bool keepHidden = element->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                            element->testAttribute(Qt::WA_WState_Hidden);
    Build();
    if (element->parentWidget() != surface_) {
        const QPoint position = element->pos();
        element->setParent(surface_);
        element->move(position);
    }
    element->installEventFilter(this);
    if (!keepHidden) element->show();
    if (overlay_) overlay_->raise();
    GrowSurfaceFor(*element);
    for (GXElement* sub : element->SubElements())
        AddElement(sub);
}

void Sheet::Keep(KeptBlock block, const GXElement* after) {
    if (after != nullptr && (after->IsSubElement || !Holds(after))) after = nullptr;
    kept_.push_back({after, std::move(block)});
}

void Sheet::DeleteElement(GXElement* element) {
    if (element == nullptr || element->IsSubElement || !Holds(element)) return;
    // Blocks kept after the instrument now follow the instrument saved before it.
    const GXElement* before = nullptr;
    for (const GXElement* listed : elements_.Elements()) {
        if (listed == element) break;
        if (!listed->IsSubElement) before = listed;
    }
    for (Kept& kept : kept_) {
        if (kept.after == element) kept.after = before;
    }
    // The instrument and everything listed that it owns (its sub-elements).
    std::vector<GXElement*> leaving;
    for (GXElement* listed : elements_.Elements()) {
        if (listed == element || element->isAncestorOf(listed)) leaving.push_back(listed);
    }
    for (GXElement* listed : leaving) {
        hub_.Unregister(listed);
        elements_.Remove(listed);
    }
    delete element;
    UpdateSurfaceSize();
}

void Sheet::Clear() {
    kept_.clear();
    const std::vector<GXElement*> all = elements_.Elements();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        hub_.Unregister(*it);
    for (GXElement* element : all)
        elements_.Remove(element);
    // Instruments sit directly on the surface; sub-elements inside them go with their owner.
    std::vector<GXElement*> onSurface;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if ((*it)->parentWidget() == surface_) onSurface.push_back(*it);
    }
    for (GXElement* element : onSurface)
        delete element;
    UpdateSurfaceSize();
}

bool Sheet::Holds(const GXElement* element) const {
    const auto& list = elements_.Elements();
    return std::find(list.begin(), list.end(), element) != list.end();
}

std::vector<GXElement*> Sheet::WithSubElements(GXElement* element) const {
    std::vector<GXElement*> block;
    for (GXElement* listed : elements_.Elements()) {
        if (listed == element || element->isAncestorOf(listed)) block.push_back(listed);
    }
    return block;
}

void Sheet::BringToFront(GXElement* element) {
    if (element == nullptr || element->IsSubElement || !Holds(element)) return;
    element->raise();
    elements_.MoveToEnd(WithSubElements(element));
    if (overlay_) overlay_->raise();
}

void Sheet::SendToBack(GXElement* element) {
    if (element == nullptr || element->IsSubElement || !Holds(element)) return;
    element->lower();
    elements_.MoveToStart(WithSubElements(element));
    if (overlay_) overlay_->raise();
}

int Sheet::StackIndex(const GXElement* element) const {
    if (element == nullptr || element->IsSubElement) return -1;
    int index = 0;
    for (const GXElement* listed : elements_.Elements()) {
        if (listed->IsSubElement) continue;
        if (listed == element) return index;
        ++index;
    }
    return -1;
}

void Sheet::MoveToStackIndex(GXElement* element, int index) {
    if (StackIndex(element) < 0) return;
    // The instrument that will stand right after it, counted without the instrument itself.
    const GXElement* anchor = nullptr;
    int at = 0;
    for (GXElement* listed : elements_.Elements()) {
        if (listed->IsSubElement || listed == element) continue;
        if (at++ == index) {
            anchor = listed;
            break;
        }
    }
    elements_.MoveBefore(WithSubElements(element), anchor);
    if (anchor != nullptr) {
        element->stackUnder(const_cast<GXElement*>(anchor));
    } else {
        element->raise();
    }
    if (overlay_) overlay_->raise();
}

void Sheet::SetOverlay(QWidget* overlay) {
    overlay_ = overlay;
    if (overlay == nullptr) return;
    Build();
    overlay->setParent(surface_);
    overlay->setGeometry(surface_->rect());
    overlay->raise();
}

void Sheet::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The viewport's resize brings the surface along (eventFilter).
    if (scroller_ != nullptr) scroller_->setGeometry(rect());
}

bool Sheet::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (scroller_ != nullptr && watched == scroller_->viewport()) {
        if (type == QEvent::Resize) UpdateSurfaceSize();
    } else if (watched == surface_) {
        if (type == QEvent::Resize && overlay_) overlay_->setGeometry(surface_->rect());
    } else if (type == QEvent::Move || type == QEvent::Resize) {
        // Growing is immediate; shrinking after an instrument left the far corner waits for the
        // event loop, so that loading many instruments stays linear.
        GrowSurfaceFor(*static_cast<QWidget*>(watched));
        ScheduleSurfaceUpdate();
    }
    return QWidget::eventFilter(watched, event);
}

void Sheet::GrowSurfaceFor(const QWidget& element) {
    const QRect bounds = element.geometry();
    const QSize size = surface_->size().expandedTo(QSize(bounds.right() + 1, bounds.bottom() + 1));
    if (surface_->size() != size) surface_->resize(size);
}

void Sheet::ScheduleSurfaceUpdate() {
    if (surfaceUpdatePending_) return;
    surfaceUpdatePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            surfaceUpdatePending_ = false;
            UpdateSurfaceSize();
        },
        Qt::QueuedConnection);
}

// The surface covers the visible area and reaches to the farthest instrument, so that the
// scroll bars appear exactly when instruments lie outside the view.
void Sheet::UpdateSurfaceSize() {
    if (surface_ == nullptr) return;
    QSize size = scroller_->viewport()->size();
    for (const GXElement* element : elements_.Elements()) {
        if (element->IsSubElement || element->parentWidget() != surface_) continue;
        const QRect bounds = element->geometry();
        size = size.expandedTo(QSize(bounds.right() + 1, bounds.bottom() + 1));
    }
    if (surface_->size() != size) surface_->resize(size);
}

}  // namespace gaugix
