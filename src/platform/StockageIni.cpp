/*
 * Keeps settings as "section/name" keys in one INI file through QSettings; writes stay pending
 * until termine() syncs them and reports a failed write.
 */
#include "StockageIni.h"

#include <QStandardPaths>

StockageIni::StockageIni(const QString& chemin) : settings_(chemin, QSettings::IniFormat) {}

QString StockageIni::cheminUtilisateur() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Sorelle/Logiciels.ini");
}

std::optional<QString> StockageIni::lit(const QString& section, const QString& nom) const {
    // A missing key yields an invalid QVariant, returned as no value rather than as an empty text.
    const QVariant valeur = settings_.value(section + u'/' + nom);
    if (!valeur.isValid())
        return std::nullopt;
    return valeur.toString();
}

void StockageIni::ecrit(const QString& section, const QString& nom, const QString& valeur) {
    // Checked on each write, so a read-only file is refused at the first write.
    if (!settings_.isWritable())
        throw ErreurReglages("settings file is not writable: " +
                             settings_.fileName().toStdString());
    settings_.setValue(section + u'/' + nom, valeur);
}

void StockageIni::termine() {
    settings_.sync();
    if (settings_.status() != QSettings::NoError)
        throw ErreurReglages("cannot write the settings file " +
                             settings_.fileName().toStdString());
}
