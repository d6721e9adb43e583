#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <string>
#include <string_view>

#include "instruments/framework/gxelement.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;

// "Bildanzeige": shows one of up to ten picture files, chosen by the value of its formula (1
// shows the first, values between go to the next higher picture, values above the count show
// the last); the value 0 hides it in run mode. With an empty formula it is a static picture
// showing the picture of its start value. Five view modes fit the picture to the instrument or
// the instrument to the picture.
//
// The picture area (grey, inside the frame), the current picture and the caption are painted
// here; the picture is scaled once per layout, not per paint. Files are read through
// PictureLoader; a file that cannot be read leaves its picture empty, and the tool tip says
// which file and why. A file named while a set fills the instrument (a project being opened,
// a paste) is read only when its picture is first needed, shown or asked for, so a project
// naming ten large pictures does not read those it never shows; a file chosen on the property
// page is read at once, so the user sees straight away whether it can be.
// User-interface thread, except SetValue (port threads, through the hub).
class GXPicture : public GXElement {
    Q_OBJECT
  public:
    GXPicture(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXPICTURE";
    static constexpr int kKind = 11;
    static constexpr int kMaxPictures = 10;
    enum ViewModes : int { kFit = 0, kStretch = 1, kFixWidth = 2, kFixHeight = 3, kOriginal = 4 };
    static constexpr Color kAreaColor = 0x00808080;
    static constexpr Color kCaptionColor = 0x0000FF00;
    // The caption's place inside the picture area.
    static constexpr int kCaptionLeft = 4;
    static constexpr int kCaptionTop = 2;
    const char* FileSection() const override { return kFileSection; }

    // Registers the class's file section; `create` makes a new picture on the current sheet.
    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    // The picture number the value selects among `count` pictures; 0 hides the instrument.
    static int PictureFor(double value, int count);
    // Where a picture of `picture` size is drawn in `area` by `mode`: covering the area from
    // its top-left corner and cut at the right or bottom (fit), filling it (stretch), or as
    // large as it fits keeping its proportions, at the top-left corner (the others). Empty
    // when area or picture is.
    static QRectF DrawRect(int mode, const QRect& area, QSize picture);

    // File names as stored (1..kMaxPictures; "" outside). Setting one reads the file, bare
    // names taken from `projectPath`; while a set fills the instrument it only keeps the name.
    const std::string& PictureFile(int number) const;
    void SetPictureFile(int number, std::string name, std::string_view projectPath);
    // The picture, read from its file now unless that was done since the name was set (null
    // when none or unreadable).
    const QImage& Picture(int number);
    // Why the picture is missing, once its file was read ("" before).
    QString PictureProblem(int number) const;

    int PicCount() const { return picCount_; }
    // Clamped to 1..kMaxPictures.
    void SetPicCount(int count);
    int CurrentPic() const { return currentPic_; }
    int ViewMode() const { return viewMode_; }
    // Modes outside kFit..kOriginal are ignored.
    void SetViewMode(int mode);
    bool ShowDenom() const { return showDenom_; }
    void SetShowDenom(bool show);
    bool ShowSource() const { return showSource_; }
    void SetShowSource(bool show);
    FontSpec Font() const;
    void SetFont(const FontSpec& font);

    // Which of the size pair the user may type in: the others follow the picture.
    bool WidthEditable() const { return viewMode_ != kFixHeight && viewMode_ != kOriginal; }
    bool HeightEditable() const { return viewMode_ != kFixWidth && viewMode_ != kOriginal; }

    // The picture area inside the frame and where the current picture is drawn in it (in
    // instrument coordinates; in fit mode it may reach past the area, which cuts it).
    QRect Area() const { return area_; }
    QRectF ImageRect() const { return imageRect_; }
    QString CaptionText() const { return caption_; }

    void UpdateDisplay() override;
    void SetStartValue(double value) override;
    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void PanelResize() override;
    void ShowCompileState() override;
    void HideCompileState() override;
    void BeginFill() override { filling_ = true; }
    void EndFill() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Slot {
        std::string name;
        // The project directory given with the name, where a bare name is read from.
        std::string projectPath;
        // Whether the file was read since the name was set; until then image and problem
        // are empty.
        bool read = false;
        QImage image;
        QString problem;
    };

    const Slot* SlotAt(int number) const;
    // Reads the slot's file unless that was done since its name was set.
    void Read(Slot& slot);
    // Shows picture `number`, or hides the instrument for 0.
    void Select(int number);
    void ShowPicture(int number);
    // The current picture if it is one of the first PicCount and has a picture; reads it
    // when first needed, except while a set fills the instrument (its file may change yet).
    const QImage* CurrentImage();
    // Area, picture place and caption place from the instrument's size; scales the picture
    // when its place changed.
    void Layout();
    // Fits the instrument to the picture in the fixed and original modes. True when it
    // resized the instrument.
    bool AdaptSize();
    void Refit();
    void RefreshToolTip();

    std::array<Slot, kMaxPictures> slots_;
    int picCount_ = 1;
    int currentPic_ = 1;
    int viewMode_ = kFixWidth;
    bool showDenom_ = false;
    bool showSource_ = false;
    bool filling_ = false;
    Color fontColor_ = kCaptionColor;
    QString caption_;
    QString compileTip_;
    QRect area_;
    QRectF imageRect_;
    QRect captionRect_;
    // Where the visible part of the current picture goes, which part of the picture that is,
    // and that part scaled (null for very large instruments, which scale at each paint).
    QRect shownRect_;
    QRectF shownSource_;
    QPixmap shown_;
    QRect cachedSource_;
    qint64 shownKey_ = 0;
};

}  // namespace gaugix
