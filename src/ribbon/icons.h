#pragma once

#include <QPixmap>
#include <QString>

namespace gaugix {

// The pictures of the program's own buttons, drawn with QPainter at any size: no image files.
enum class Icon {
    New,
    Open,
    SaveAs,
    Save,
    Extras,
    Connect,
    Disconnect,
    ResetValues,
    FullWindow,
    FullScreen,
    LeaveView,
    Close,
    Delete,
    AnalogDigital,
    Charts,
    TextInstruments,
    Switches,
    Optical,
    Extended,
    Bitmap,
    ChannelList,
    Background,
    Clear,
    SerialPort,
    UdpPort,
    UrlPort,
    TcpPort,
    MqttPort,
    ConnectionTest,
    Undo,
    Redo,
    TakeOver,
    ReplayPort,
    Play,
    Pause,
    // Last on purpose: an icon added before it moves its value, against which icons.cpp checks
    // that its painter table is complete.
    Send,
};

// `size` in device-independent pixels, drawn for `ratio` device pixels per pixel (by default
// the application's, so that icons stay sharp on scaled screens).
QPixmap DrawIcon(Icon icon, int size, qreal ratio = 0);

}  // namespace gaugix
