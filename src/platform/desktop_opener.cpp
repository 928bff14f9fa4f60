/*
 * Lets only well-formed absolute http, https and local-file addresses reach QDesktopServices;
 * anything else is refused before the desktop is asked.
 */
#include "platform/desktop_opener.h"

#include <QDesktopServices>

namespace tessaline::platform {

bool is_openable_address(const QUrl& address) {
    if (!address.isValid() || address.isRelative()) return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("file")) return address.isLocalFile();
    // Web addresses also need a host.
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !address.host().isEmpty();
}

bool SystemDesktopOpener::open(const QUrl& address) {
    return is_openable_address(address) && QDesktopServices::openUrl(address);
}

}  // namespace tessaline::platform
