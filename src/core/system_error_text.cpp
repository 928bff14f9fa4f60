/*
 * Translates the English error texts that Qt and the C library give for file operations into
 * French, by exact lookup in one fixed table after trimming surrounding whitespace. The
 * QFileDevice overload reads the device's errorString() and passes it to the string overload, so
 * both use the same table. A text the table does not hold comes back trimmed and otherwise
 * unchanged.
 */
#include "core/system_error_text.h"

#include <QFileDevice>
#include <QHash>

namespace tessaline::core {
namespace {

// The C library's texts for the errors a file can meet in a classroom (missing, protected,
// full disk, removed key), and Qt's own generic ones.
const QHash<QString, QString>& french_texts() {
    // A function-local static is built once, on the first call, and then shared by every later
    // call. Keys must match the reported English text exactly, case included. Two device texts map
    // to the same French text.
    static const QHash<QString, QString> table = {
        {QStringLiteral("No such file or directory"),
         QStringLiteral("fichier ou dossier introuvable")},
        {QStringLiteral("Permission denied"), QStringLiteral("accès refusé")},
        {QStringLiteral("Operation not permitted"), QStringLiteral("opération non permise")},
        {QStringLiteral("Is a directory"), QStringLiteral("c'est un dossier")},
        {QStringLiteral("Not a directory"),
         QStringLiteral("un élément du chemin n'est pas un dossier")},
        {QStringLiteral("No space left on device"), QStringLiteral("plus de place sur le disque")},
        {QStringLiteral("Disk quota exceeded"), QStringLiteral("quota de disque dépassé")},
        {QStringLiteral("Read-only file system"), QStringLiteral("support en lecture seule")},
        {QStringLiteral("File too large"), QStringLiteral("fichier trop gros")},
        {QStringLiteral("File name too long"), QStringLiteral("nom de fichier trop long")},
        {QStringLiteral("File exists"), QStringLiteral("le fichier existe déjà")},
        {QStringLiteral("Too many open files"), QStringLiteral("trop de fichiers ouverts")},
        {QStringLiteral("Too many levels of symbolic links"),
         QStringLiteral("trop de liens symboliques")},
        {QStringLiteral("Input/output error"), QStringLiteral("erreur d'entrée-sortie")},
        {QStringLiteral("No such device"), QStringLiteral("périphérique absent")},
        {QStringLiteral("No such device or address"), QStringLiteral("périphérique absent")},
        {QStringLiteral("Device or resource busy"),
         QStringLiteral("périphérique ou ressource occupé")},
        {QStringLiteral("Text file busy"), QStringLiteral("fichier en cours d'utilisation")},
        {QStringLiteral("Stale file handle"),
         QStringLiteral("fichier devenu inaccessible (réseau)")},
        {QStringLiteral("Cannot allocate memory"), QStringLiteral("mémoire insuffisante")},
        {QStringLiteral("Resource temporarily unavailable"),
         QStringLiteral("ressource momentanément indisponible")},
        {QStringLiteral("Unknown error"), QStringLiteral("erreur inconnue")},
    };
    return table;
}

}  // namespace

QString french_system_error(const QString& system_text) {
    const QString trimmed = system_text.trimmed();
    // value(key, default) falls back to the trimmed input, so "Permission denied\n" is still
    // found, and an unknown text only loses its outer whitespace.
    return french_texts().value(trimmed, trimmed);
}

QString french_system_error(const QFileDevice& file) {
    // errorString() is read at the moment of the call, so this should come right after the
    // operation that failed.
    return french_system_error(file.errorString());
}

}  // namespace tessaline::core
