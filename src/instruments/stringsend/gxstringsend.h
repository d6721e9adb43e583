#pragma once

#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QToolButton>

#include <string>
#include <string_view>

#include "instruments/framework/gxanimelement.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;

// "Zeichenausgabe": the operator types a text and sends it to the output channel as a text
// command with Enter or the send button. The text goes out exactly as typed; ";" and "#" would
// end or restart the command at the device, so the field refuses them, and it holds no more
// than fits into one command (see commandtext.h). Enter held down sends once.
// User-interface thread only.
class GXStringSend : public GXAnimElement {
    Q_OBJECT
  public:
    GXStringSend(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXSTRINGSEND";
    static constexpr int kKind = 6;
    static constexpr Color kFieldColor = 0x00707070;
    const char* FileSection() const override { return kFileSection; }

    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    // Sends the edit field's text (Enter or the button).
    SendResult Send();

    bool ShowName() const { return showName_; }
    void SetShowName(bool show);
    bool ShowSource() const { return showSource_; }
    void SetShowSource(bool show);
    std::string EditText() const { return edit_->text().toStdString(); }
    // Keeps what may be sent: the text up to its first ";" or "#", cut to the command's room.
    void SetEditText(std::string_view text);
    Color EditBackColor() const { return editBackColor_; }
    void SetEditBackColor(Color color);
    FontSpec Font() const;
    void SetFont(const FontSpec& font);

    QLineEdit* EditField() const { return edit_; }
    QToolButton* SendButton() const { return button_; }
    const QString& CaptionText() const { return caption_; }
    int CaptionHeight() const { return captionHeight_; }
    // The dark field behind the edit field and the button.
    const QRect& FieldRect() const { return field_; }

    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void PanelResize() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The send button's tooltip follows the interface language.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    static QString SendHint();
    void DrawGlyph();

    QLineEdit* edit_;
    QToolButton* button_;
    QString caption_;
    QRect field_;
    QRect captionRect_;
    int captionHeight_ = 0;
    int glyphSize_ = 0;
    bool showName_ = false;
    bool showSource_ = false;
    Color editBackColor_ = 0x00FFFFFF;
    Color fontColor_ = kDefaultColor;
};

}  // namespace gaugix
