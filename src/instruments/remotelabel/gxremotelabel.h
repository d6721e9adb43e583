#pragma once

#include <QRect>
#include <QString>

#include "instruments/framework/gxelement.h"
#include "project/projectfile.h"

namespace gaugix {

class PropertyEditor;

// "Fernanzeige": shows the text that arrives on one channel ("#5STest;" shows Test), centred
// and word-wrapped; numbers arriving are ignored. Shows neither name nor source.
// User-interface thread, except SetText (port threads, through the hub).
class GXRemoteLabel : public GXElement {
    Q_OBJECT
  public:
    GXRemoteLabel(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXREMOTELABEL";
    static constexpr int kKind = 5;
    // What the label shows before the first text and after "Werte löschen".
    static constexpr const char* kEmptyText = "leer";
    const char* FileSection() const override { return kFileSection; }

    // Registers the class's file section; `create` makes a new label on the current sheet.
    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    FontSpec Font() const;
    void SetFont(const FontSpec& font);

    QString LabelText() const { return label_; }
    QRect LabelRect() const { return labelRect_; }

    void UpdateDisplay() override;
    void ResetValue() override;
    void PanelResize() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString label_;
    QRect labelRect_;
    Color fontColor_ = kDefaultColor;
};

}  // namespace gaugix
