#include "instruments/picture/gxpicture.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "instruments/framework/namesourcecaption.h"
#include "widgets/colors.h"
#include "widgets/pictureloader.h"

namespace gaugix {

namespace {

// Halves go to the even neighbour, as everywhere sizes are derived from proportions.
int RoundToInt(double value) {
    return static_cast<int>(std::nearbyint(std::clamp(value, -1.0e9, 1.0e9)));
}

// A picture shown with more pixels than this is scaled at each paint rather than kept scaled:
// a picture filling a huge instrument would otherwise hold hundreds of megabytes.
constexpr qint64 kMaxCachedPixels = qint64{2048} * 2048;

}  // namespace

GXPicture::GXPicture(Terminal& hub, QWidget* parent) : GXElement(hub, parent) {
    Kind = kKind;
    Mode = InputMode::Formula;
    InDisplayList = true;
    StartValue = 1.0;
    StoreValue(StartValue);
    resize(200, 200);
    PanelResize();
}

int GXPicture::PictureFor(double value, int count) {
    // Values between two pictures go to the higher one; the small allowance keeps a value
    // that should be whole but came out of a formula a hair above it on its own picture.
    for (int k = 0; k < count; ++k) {
        if (value - 0.000001 < k) return k;
    }
    return count;
}

QRectF GXPicture::DrawRect(int mode, const QRect& area, QSize picture) {
    if (area.width() <= 0 || area.height() <= 0 || picture.isEmpty()) return {};
    const double pictureWidth = picture.width();
    const double pictureHeight = picture.height();
    const double areaWidth = area.width();
    const double areaHeight = area.height();
    const QPointF corner = area.topLeft();
    switch (mode) {
        case kFit: {
            const double ratio = pictureWidth / pictureHeight;
            if (ratio > areaWidth / areaHeight) {
                return {corner, QSizeF(std::nearbyint(areaHeight * ratio), areaHeight)};
            }
            return {corner, QSizeF(areaWidth, std::nearbyint(areaWidth / ratio))};
        }
        case kStretch:
            return QRectF(area);
        default: {
            const double scale = std::min(areaWidth / pictureWidth, areaHeight / pictureHeight);
            return {corner, QSizeF(std::nearbyint(pictureWidth * scale),
                                   std::nearbyint(pictureHeight * scale))};
        }
    }
}

// --- Pictures ---

const GXPicture::Slot* GXPicture::SlotAt(int number) const {
    if (number < 1 || number > kMaxPictures) return nullptr;
    return &slots_[static_cast<std::size_t>(number - 1)];
}

const std::string& GXPicture::PictureFile(int number) const {
    static const std::string none;
    const Slot* slot = SlotAt(number);
    return slot != nullptr ? slot->name : none;
}

const QImage& GXPicture::Picture(int number) {
    static const QImage none;
    if (SlotAt(number) == nullptr) return none;
    Slot& slot = slots_[static_cast<std::size_t>(number - 1)];
    Read(slot);
    return slot.image;
}

QString GXPicture::PictureProblem(int number) const {
    const Slot* slot = SlotAt(number);
    return slot != nullptr ? slot->problem : QString();
}

void GXPicture::SetPictureFile(int number, std::string name, std::string_view projectPath) {
    if (SlotAt(number) == nullptr) return;
    Slot& slot = slots_[static_cast<std::size_t>(number - 1)];
    slot = Slot();
    slot.name = std::move(name);
    slot.projectPath = projectPath;
    // While a set fills the instrument the picture waits until it is needed.
    if (filling_) return;
    Read(slot);
    RefreshToolTip();
    Refit();
}

void GXPicture::Read(Slot& slot) {
    if (slot.read) return;
    slot.read = true;
    LoadedPicture loaded = PictureLoader::Load(slot.name, slot.projectPath);
    slot.image = std::move(loaded.image);
    slot.problem = loaded.ProblemText();
    if (!slot.problem.isEmpty()) RefreshToolTip();
}

const QImage* GXPicture::CurrentImage() {
    if (currentPic_ < 1 || currentPic_ > picCount_) return nullptr;
    Slot& slot = slots_[static_cast<std::size_t>(currentPic_ - 1)];
    if (!filling_) Read(slot);
    return slot.image.isNull() ? nullptr : &slot.image;
}

void GXPicture::RefreshToolTip() {
    QStringList lines;
    if (!compileTip_.isEmpty()) lines << compileTip_;
    for (int number = 1; number <= picCount_; ++number) {
        const QString& problem = slots_[static_cast<std::size_t>(number - 1)].problem;
        if (!problem.isEmpty()) lines << problem;
    }
    setToolTip(lines.join(QLatin1Char('\n')));
}

// --- Values ---

void GXPicture::UpdateDisplay() {
    // The flag stays set: a display shows its value again at every refresh tick, which costs
    // nothing while the picture stays the same.
    Select(PictureFor(GetValue(), picCount_));
}

void GXPicture::SetStartValue(double value) {
    GXElement::SetStartValue(value);
    UpdateDisplay();
}

void GXPicture::Select(int number) {
    if (number == 0) {
        if (HideInRun) return;
        HideInRun = true;
        // In edit mode (and while the compile state shows hidden instruments) it stays in
        // sight with its first picture.
        if (HiddenShown()) {
            ShowPicture(1);
        } else {
            setVisible(false);
        }
        return;
    }
    ShowPicture(number);
    if (HideInRun) {
        HideInRun = false;
        if (!Disabled || HiddenShown()) setVisible(true);
    }
}

void GXPicture::ShowPicture(int number) {
    if (number == currentPic_) return;
    currentPic_ = number;
    if (!filling_) Refit();
}

// --- Settings ---

void GXPicture::SetPicCount(int count) {
    count = std::clamp(count, 1, kMaxPictures);
    if (count != picCount_) {
        picCount_ = count;
        if (!filling_) {
            RefreshToolTip();
            Select(PictureFor(GetValue(), picCount_));
            Refit();
        }
    }
    UpdateEditFrame();
}

void GXPicture::SetViewMode(int mode) {
    if (mode < kFit || mode > kOriginal) return;
    viewMode_ = mode;
    if (!filling_) Refit();
    UpdateEditFrame();
}

void GXPicture::SetShowDenom(bool show) {
    showDenom_ = show;
    DenomChanged();
    UpdateEditFrame();
}

void GXPicture::SetShowSource(bool show) {
    showSource_ = show;
    DenomChanged();
    UpdateEditFrame();
}

FontSpec GXPicture::Font() const {
    return ToFontSpec(font(), fontColor_);
}

void GXPicture::SetFont(const FontSpec& spec) {
    setFont(ToQFont(spec, font()));
    fontColor_ = spec.color;
    Layout();
    update();
    UpdateEditFrame();
}

void GXPicture::DenomChanged() {
    caption_ = NameSourceCaption(QString::fromStdString(Denom), QString::fromStdString(Source),
                                 showDenom_, showSource_, u"=");
    Layout();
    update();
}

void GXPicture::ShowCompileState() {
    GXElement::ShowCompileState();
    compileTip_ = toolTip();
    RefreshToolTip();
}

void GXPicture::HideCompileState() {
    GXElement::HideCompileState();
    compileTip_.clear();
    RefreshToolTip();
}

// Only the picture shown is read here (by the layout); the others when they are first needed.
void GXPicture::EndFill() {
    filling_ = false;
    RefreshToolTip();
    Select(PictureFor(GetValue(), picCount_));
    Refit();
}

// --- Layout and painting ---

void GXPicture::Refit() {
    PanelResize();
    UpdateEditFrame();
}

void GXPicture::PanelResize() {
    Layout();
    if (AdaptSize()) {
        // A visible instrument has laid itself out again in its resize event; a hidden one
        // gets its resize event only when shown.
        Layout();
        UpdateEditFrame();
    }
    update();
}

bool GXPicture::AdaptSize() {
    if (filling_) return false;
    const QImage* image = CurrentImage();
    if (image == nullptr) return false;
    const int fw = FrameWidth();
    const double ratio = static_cast<double>(image->width()) / image->height();
    int newWidth = width();
    int newHeight = height();
    switch (viewMode_) {
        case kFixWidth:
            newHeight = 2 * fw + RoundToInt(std::max(0, width() - 2 * fw) / ratio);
            break;
        case kFixHeight:
            newWidth = 2 * fw + RoundToInt(ratio * std::max(0, height() - 2 * fw));
            break;
        case kOriginal:
            newWidth = image->width() + 2 * fw;
            newHeight = image->height() + 2 * fw;
            break;
        default:
            return false;
    }
    // A very slim picture must not ask for a size no instrument may have.
    newWidth = std::clamp(newWidth, 0, kMaxCoordinate);
    newHeight = std::clamp(newHeight, 0, kMaxCoordinate);
    if (newWidth == width() && newHeight == height()) return false;
    resize(newWidth, newHeight);
    return true;
}

void GXPicture::Layout() {
    const int fw = FrameWidth();
    area_ = QRect(fw, fw, std::max(0, width() - 2 * fw), std::max(0, height() - 2 * fw));
    captionRect_ = QRect(area_.topLeft() + QPoint(kCaptionLeft, kCaptionTop),
                         fontMetrics().size(Qt::TextSingleLine, caption_));

    const QImage* image = CurrentImage();
    imageRect_ = image != nullptr ? DrawRect(viewMode_, area_, image->size()) : QRectF();
    const QRectF visible = imageRect_.intersected(QRectF(area_));
    shownRect_ = visible.toRect();
    if (image == nullptr || shownRect_.isEmpty()) {
        shown_ = QPixmap();
        shownKey_ = 0;
        return;
    }
    // Only the part inside the area is drawn: in fit mode the rest is cut anyway.
    const double scaleX = image->width() / imageRect_.width();
    const double scaleY = image->height() / imageRect_.height();
    shownSource_ =
        QRectF((visible.x() - imageRect_.x()) * scaleX, (visible.y() - imageRect_.y()) * scaleY,
               visible.width() * scaleX, visible.height() * scaleY);
    const qint64 pixels = qint64{shownRect_.width()} * shownRect_.height();
    if (pixels > kMaxCachedPixels) {
        // Scaled at each paint instead, within the painted region only.
        shown_ = QPixmap();
        shownKey_ = 0;
        return;
    }
    const QRect source = shownSource_.toAlignedRect() & image->rect();
    const qint64 key = image->cacheKey();
    if (key == shownKey_ && shown_.size() == shownRect_.size() && source == cachedSource_) return;
    const QImage part = source == image->rect() ? *image : image->copy(source);
    shown_ = QPixmap::fromImage(
        part.scaled(shownRect_.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    cachedSource_ = source;
    shownKey_ = key;
}

void GXPicture::paintEvent(QPaintEvent* event) {
    GXElement::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(area_, ToQColor(kAreaColor));
    painter.setClipRect(area_);
    if (!shown_.isNull()) {
        painter.drawPixmap(shownRect_.topLeft(), shown_);
    } else if (const QImage* image = CurrentImage(); image != nullptr && !shownRect_.isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(shownRect_), *image, shownSource_);
    }
    if (!caption_.isEmpty()) {
        painter.setFont(font());
        painter.setPen(ToQColor(fontColor_ == kDefaultColor ? kCaptionColor : fontColor_));
        painter.drawText(captionRect_, Qt::AlignLeft | Qt::AlignTop, caption_);
    }
}

}  // namespace gaugix
