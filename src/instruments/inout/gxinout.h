#pragma once

#include <QRect>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

#include "instruments/framework/gxanimelement.h"
#include "project/projectfile.h"

namespace gaugix {

class OutputElement;
class PropertyEditor;

// "Eingabe/Ausgabe" (the E/A-ChannelRecord): forwards every value its input formula produces to its
// output channel at once, so that values pass from one port to another. With input "#5*10" and
// output "#6", a device's "#5F2;" makes the program send "#6F20;". An input that is a single
// channel forwards texts too ("#5SAbc;" becomes "#6SAbc;"). Without an output the input is
// still computed (its value feeds "ans()").
//
// Threads: SetValue and SetText run in the port thread that delivered the value, inside the
// hub's receive lock; they queue the command with the hub's send operation (its own lock and
// queue, so forwarding never waits for the transmission) and post the send animation to the
// user-interface thread. Everything else runs on the user-interface thread, while the hub is
// disconnected when it changes what forwarding reads (sources, compile state, ShowAnim).
class GXInOut : public GXAnimElement {
    Q_OBJECT
  public:
    GXInOut(Terminal& hub, QWidget* parent);

    static constexpr const char* kFileSection = "GXINOUT";
    static constexpr int kKind = 0;
    const char* FileSection() const override { return kFileSection; }

    // Registers the class's file section; `create` makes a new instrument on the current sheet.
    static FLSet& AddFileSet(ProjectFile& fileLoad, FLSet::Provider create);
    // Builds (or, after a language switch, re-captions) the property page, titled `title`.
    static void BuildPage(PropertyEditor& editor, const QString& title);

    OutputElement& Output() const { return *output_; }
    std::vector<GXElement*> SubElements() const override;

    const std::string& OutSource() const;
    void SetOutSource(std::string_view source);
    bool ShowName() const { return showName_; }
    void SetShowName(bool show);
    bool HidesInRun() const { return HideInRun; }
    void SetHideInRun(bool hide);

    // Store, then forward (port thread or user-interface thread, inside the receive lock).
    void SetValue(double value) override;
    void SetText(std::string_view text) override;

    // What is painted: the three lines of text in their places.
    struct Label {
        QString text;
        QRect rect;
    };
    const Label& NameLabel() const { return name_; }
    const Label& InputLabel() const { return input_; }
    const Label& OutputLabel() const { return outputLabel_; }
    static QRect IconRect() { return {6, 27, 28, 20}; }

    // The in/out channel keeps its values on "Werte löschen".
    void ResetValue() override {}
    void DenomChanged() override;
    void SourceChanged() override { DenomChanged(); }
    void PanelResize() override;
    void ShowCompileState() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    OutputElement* output_;
    bool showName_ = true;
    Label name_;
    Label input_;
    Label outputLabel_;
};

}  // namespace gaugix
