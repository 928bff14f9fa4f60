#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace tessaline::shell {

bool use_qt_translations(int langue) {
    // One translator for the whole program, owned by the application so it lives as long as
    // the texts it provides.
    static QPointer<QTranslator> french;
    if (!french) {
        french = new QTranslator(QCoreApplication::instance());
        if (!french->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete french;
            return false;
        }
    }
    QCoreApplication::removeTranslator(french);
    return langue == 2 || QCoreApplication::installTranslator(french);
}

}  // namespace tessaline::shell
