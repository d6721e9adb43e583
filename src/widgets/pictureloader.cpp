/*
 * Turns stored picture names into files and reads them into LoadedPicture values. OpenName
 * resolves a name against the project directory, with a fallback to the working directory. Load
 * checks existence, readability, the allocation limit and the declared size before decoding, and
 * puts every failure into the problem text instead of an image.
 */
#include "widgets/pictureloader.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cctype>
#include <string>

#include "project/filenames.h"

namespace gaugix {

namespace {

// Maps reader errors to German reasons; any error not listed gets the generic one.
QString ReasonFor(QImageReader::ImageReaderError error) {
    switch (error) {
        case QImageReader::FileNotFoundError:
            return PictureLoader::tr("Datei nicht gefunden");
        case QImageReader::DeviceError:
            return PictureLoader::tr("Datei nicht lesbar");
        case QImageReader::UnsupportedFormatError:
            return PictureLoader::tr("kein lesbares Bildformat");
        case QImageReader::InvalidDataError:
            return PictureLoader::tr("Bilddaten beschädigt");
        default:
            return PictureLoader::tr("Bild nicht lesbar");
    }
}

}  // namespace

QString LoadedPicture::ProblemText() const {
    if (problem.isEmpty()) return {};
    // The file name is the resolved one from OpenName, not the stored one.
    return PictureLoader::tr("Bilddatei „%1“: %2").arg(fileName, problem);
}

QString PictureLoader::OpenName(std::string_view name, std::string_view projectPath) {
    if (name.empty()) return {};
    const auto first = static_cast<unsigned char>(name.front());
    // Absolute means a leading slash or backslash, or a drive letter as in "C:\x".
    const bool absolute = first == '/' || first == '\\' ||
                          (name.size() >= 2 && name[1] == ':' && std::isalpha(first) != 0);
    std::string stored(name);
    if (!absolute && QDir::separator() == QLatin1Char('/')) {
        // Projects move between systems with either separator.
        std::replace(stored.begin(), stored.end(), '\\', '/');
    }
    std::string opened = AbsoluteName(stored, projectPath);
    // A name below the project directory ("bilder/lampe.png") belongs to the project as much
    // as a bare one.
    if (!absolute && opened == stored) opened = std::string(projectPath) + stored;
    const QString candidate = QString::fromStdString(opened);
    // Projects that counted on the working directory still find their pictures there.
    const QString asStored = QString::fromStdString(std::string(name));
    if (!QFileInfo::exists(candidate) && QFileInfo::exists(asStored)) return asStored;
    return candidate;
}

LoadedPicture PictureLoader::Load(std::string_view name, std::string_view projectPath) {
    LoadedPicture result;
    if (name.empty()) return result;
    result.fileName = OpenName(name, projectPath);

    const QFileInfo info(result.fileName);
    // Checking first gives a precise reason, which QImageReader would report less clearly.
    if (!info.exists()) {
        result.problem = ReasonFor(QImageReader::FileNotFoundError);
        return result;
    }
    if (!info.isFile() || !info.isReadable()) {
        result.problem = ReasonFor(QImageReader::DeviceError);
        return result;
    }

    // The limit also covers formats whose size is only known while decoding.
    QImageReader::setAllocationLimit(kMaxMegabytes);
    QImageReader reader(result.fileName);
    // Pictures are turned upright according to their orientation metadata.
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        result.problem = ReasonFor(reader.error());
        return result;
    }
    const QSize declared = reader.size();
    if (declared.isValid()) {
        // Computed in 64 bits so 50000 × 50000 cannot overflow; the limit is 67,108,864 pixels, so
        // 10000 × 8000 is refused.
        const qint64 pixels = qint64{declared.width()} * declared.height();
        if (pixels > kMaxPixels) {
            result.problem =
                tr("Bild zu groß (%1 × %2 Pixel)").arg(declared.width()).arg(declared.height());
            return result;
        }
    }
    if (!reader.read(&result.image)) {
        // A partly decoded picture is discarded so Loaded() reports false.
        result.image = QImage();
        result.problem = ReasonFor(reader.error());
    }
    return result;
}

QStringList PictureLoader::Formats() {
    QStringList formats;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        formats << QString::fromLatin1(format).toLower();
    // Duplicates from case alone, such as "JPG" and "jpg", collapse after lowering.
    formats.removeDuplicates();
    std::sort(formats.begin(), formats.end());
    return formats;
}

}  // namespace gaugix
