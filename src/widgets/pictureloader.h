#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <string_view>

namespace gaugix {

// What reading one picture file gave: the picture, or an empty picture and the reason.
struct LoadedPicture {
    QImage image;
    // The name the file was opened under (absolute when the stored name lay in the project).
    QString fileName;
    // Why the picture is empty ("" when it loaded, or when no name was given).
    QString problem;

    bool Loaded() const { return !image.isNull(); }
    // "Bilddatei „name“: reason" for a tool tip; "" when there is no problem.
    QString ProblemText() const;
};

// The one way the program reads picture files (picture instruments, sheet backgrounds, bitmap
// instruments): through Qt's image readers, so every format the installation supports works
// (PNG, BMP and JPEG always; SVG where Qt's SVG image plugin is installed).
//
// Names are stored project-relative: a relative name is taken from the project directory,
// whatever the working directory is. A file that cannot be read gives an empty picture and a
// reason, never an exception. Pictures whose decoded size would pass kMaxBytes are refused
// from their header, before any pixel memory is taken, so a tiny file declaring a huge size
// (a "decompression bomb") cannot exhaust memory.
//
// User-interface thread (it sets Qt's process-wide reader allocation limit).
class PictureLoader {
    Q_DECLARE_TR_FUNCTIONS(PictureLoader)

  public:
    // The most memory one decoded picture may take, in megabytes.
    static constexpr int kMaxMegabytes = 256;
    static constexpr qint64 kMaxBytes = qint64{kMaxMegabytes} * 1024 * 1024;
    // Decoded pictures take four bytes per pixel.
    static constexpr qint64 kMaxPixels = kMaxBytes / 4;

    // Reads `name` (see OpenName). An empty name gives an empty picture without problem.
    static LoadedPicture Load(std::string_view name, std::string_view projectPath);

    // The file a stored name stands for: an absolute name as it is; a relative one (bare or
    // with directories, "\\" or "/") inside `projectPath`, the project directory with its
    // trailing separator ("" when there is none). Only when that file does not exist but the
    // name as it stands does (relative to the working directory) is that one taken.
    static QString OpenName(std::string_view name, std::string_view projectPath);

    // The formats this installation reads, as lower-case suffixes ("bmp", "jpg", "png", ...).
    static QStringList Formats();
};

}  // namespace gaugix
