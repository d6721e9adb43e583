#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <string>
#include <string_view>

#include "instruments/bmpshared/builtinpictures.h"

namespace gaugix {

// One picture of a bitmap instrument: the file name as stored, the picture read from it, and
// the built-in picture shown while no file has been read. A file that cannot be read keeps
// what was shown before, and says why (Problem); an empty name brings the built-in picture
// back. User-interface thread only.
class BmpPicture {
  public:
    explicit BmpPicture(BuiltInPicture builtIn) : builtIn_(builtIn) {}

    const std::string& File() const { return file_; }
    // Stores the name without reading it (a set filling the instrument reads all at the end).
    void SetFile(std::string name) { file_ = std::move(name); }
    // Reads the stored name, relative names from `projectPath`.
    void Load(std::string_view projectPath);

    // Shows a picture read from a file (not the built-in one).
    bool Custom() const { return !custom_.isNull(); }
    // "" when the stored name was read, or is empty; else the file and the reason.
    const QString& Problem() const { return problem_; }

    // The built-in picture drawn lying on its side (the slider's, when it lies horizontally).
    void SetHorizontal(bool horizontal);
    BuiltInPicture BuiltIn() const { return builtIn_; }

    // The size it covers, in device-independent pixels.
    QSize Size() const;
    // The picture for a screen of `ratio` device pixels per pixel. The built-in one is drawn
    // again only when the ratio or the orientation changed.
    const QImage& Image(qreal ratio) const;

  private:
    BuiltInPicture builtIn_;
    bool horizontal_ = false;
    std::string file_;
    QImage custom_;
    QString problem_;
    mutable QImage drawn_;
    mutable qreal drawnRatio_ = 0.0;
};

}  // namespace gaugix
