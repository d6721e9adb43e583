#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>

#include "instruments/framework/gxelement.h"

namespace gaugix {

class ProjectFile;
class SheetList;

// Copy and paste of instruments through the system clipboard under the private format
// "CF_GXELEMENT". The clipboard carries exactly 4 bytes: an identifier that this object gave
// the copied instrument. It means something only to the running program that wrote it.
//
// Identifiers are never reused and start at a random value per run, so a paste never reaches
// an instrument that was deleted after copying (nor one that happens to take its place in
// memory), and data copied by another running instance names nothing here: paste then does
// nothing. A paste duplicates the instrument through its kind's file set: a new instrument of
// the same kind on the current sheet with every saved property copied, placed at (0, 0).
//
// One object, created at start-up by the main window; it uses the sheet list and the project
// file sets, which outlive it. User-interface thread only.
class CopyPaste {
  public:
    CopyPaste(SheetList& sheets, const ProjectFile& fileLoad);

    // Puts the instrument's identifier on the clipboard.
    void Copy(GXElement& element);
    // The copy of the instrument named on the clipboard, or nullptr when the clipboard holds
    // no identifier of an instrument that still lies on a sheet.
    GXElement* Paste();
    // The instrument copied last, while it exists.
    const GXElement* Copied() const { return copied_; }

    // The clipboard format: on Windows the registered format "CF_GXELEMENT", elsewhere a
    // MIME type of that name.
    static QString Format();
    static constexpr int kDataSize = 4;

  private:
    GXElement* Duplicate(const GXElement& source) const;

    SheetList& sheets_;
    const ProjectFile& fileLoad_;
    std::uint32_t nextId_;
    std::uint32_t copiedId_ = 0;
    QPointer<GXElement> copied_;
};

}  // namespace gaugix
