// Arbitrary baud rates through the Linux termios2 interface. Kept in its own file because the
// kernel's termios headers clash with the C library's <termios.h>.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace gaugix {

bool SetCustomBaud(int fd, int baud) {
    struct termios2 tio {};
    if (ioctl(fd, TCGETS2, &tio) != 0) return false;
    tio.c_cflag &= ~static_cast<tcflag_t>(CBAUD);
    tio.c_cflag |= BOTHER;
    tio.c_ispeed = static_cast<speed_t>(baud);
    tio.c_ospeed = static_cast<speed_t>(baud);
    return ioctl(fd, TCSETS2, &tio) == 0;
}

}  // namespace gaugix
