#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <string>

#include "instruments/picture/gxpicture.h"

namespace gaugix::testing {

// Picture files of our own in a temporary project directory: plain colours, and a wide one
// whose left half is red and right half blue, to see which part an instrument shows.
struct PictureFiles {
    PictureFiles() {
        Save("rot.png", {40, 20}, Qt::red);
        Save("gruen.png", {40, 20}, Qt::green);
        Save("blau.png", {40, 20}, Qt::blue);
        QImage wide(400, 200, QImage::Format_RGB32);
        wide.fill(Qt::red);
        QPainter(&wide).fillRect(200, 0, 200, 200, Qt::blue);
        wide.save(dir.filePath("breit.png"));
    }
    void Save(const QString& name, QSize size, const QColor& colour) const {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(dir.filePath(name));
    }
    // The project directory with its trailing separator, as projects give it.
    std::string Project() const { return QDir(dir.path()).absolutePath().toStdString() + "/"; }
    std::string Path(const char* name) const { return Project() + name; }

    QTemporaryDir dir;
};

// The colour the instrument shows at `point` (instrument coordinates).
inline QColor ShownAt(GXPicture& picture, QPoint point) {
    return picture.grab().toImage().pixelColor(point);
}

}  // namespace gaugix::testing
