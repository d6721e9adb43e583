#pragma once

#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QToolButton>

#include <string>

#include "instruments/framework/gxanimelement.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;

// "Numerische Ausgabe": the operator types a number and sends it to the output channel with
// Enter or the send button. The text is sent as typed; only its first "," or "." becomes the
// decimal separator chosen for sending.
class GXNumericOut : public GXAnimElement {
    Q_OBJECT
  public:
    GXNumericOut(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXNUMERICOUT";
    static constexpr int kKind = 14;
    static constexpr int kMaxUnit = 10;
    const char* FileSection() const override { return kFileSection; }

    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    // Sends the edit field's content (Enter or the button). User-interface thread.
    SendResult Send();

    const std::string& UnitText() const { return unitText_; }
    void SetUnitText(std::string_view unit);
    bool ShowName() const { return showName_; }
    void SetShowName(bool show);
    bool ShowUnit() const { return showUnit_; }
    void SetShowUnit(bool show);
    bool ShowSource() const { return showSource_; }
    void SetShowSource(bool show);
    bool IntOnly() const { return intOnly_; }
    void SetIntOnly(bool intOnly);
    std::string EditText() const { return edit_->text().toStdString(); }
    void SetEditText(std::string_view text);
    FontSpec Font() const;
    void SetFont(const FontSpec& font);

    QLineEdit* EditField() const { return edit_; }
    QToolButton* SendButton() const { return button_; }
    QString CaptionText() const { return caption_; }

    void ResetValue() override;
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
    // Whether a typed character may enter the edit field.
    bool Accepts(QChar ch) const;
    void DrawGlyph();

    QString unit_;
    QString caption_;
    QRect captionRect_;
    QRect unitRect_;
    QLineEdit* edit_;
    QToolButton* button_;
    std::string unitText_;
    bool showName_ = false;
    bool showUnit_ = false;
    bool showSource_ = false;
    bool intOnly_ = false;
    int unitWidth_ = 0;
    int glyphSize_ = 0;
    Color fontColor_ = kDefaultColor;
};

}  // namespace gaugix
