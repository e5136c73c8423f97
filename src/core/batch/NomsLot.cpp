/*
 * Maps format names to extensions, spots extensions typed into single-picture names, and builds
 * the source and target entries that LotImages runs for conversions and miniatures.
 */
#include "NomsLot.h"

#include "core/fichiers/NomsFichiers.h"

const QStringList& formatsSortie() {
    static const QStringList formats = {"JPG", "BMP", "PCX", "PNG", "TIF", "TGA"};
    return formats;
}

QString extensionFormat(const QString& format, const QString& extensionJPG, const QString& extensionTIF) {
    if (format == QLatin1String("JPG"))
        return extensionJPG;
    if (format == QLatin1String("TIF"))
        return extensionTIF;
    // Other known formats take their name in lower case: "PNG" gives "png".
    if (formatsSortie().contains(format))
        return format.toLower();
    return {};
}

bool extensionTapee(const QString& nom) {
    const QString extension = extensionDe(nom).toUpper();
    for (const char* connue : {"BMP", "PNG", "JPG", "JPEG", "TIF", "TIFF", "PCX"})
        if (extension.contains(QLatin1String(connue)))
            return true;
    return false;
}

QList<LotImages::Entree> entreesConversion(const QString& dossier, const QStringList& noms,
                                           const QString& destination, const NommageLot& nommage,
                                           const QString& extension) {
    QList<LotImages::Entree> entrees;
    entrees.reserve(noms.size());
    // The counter moves on once per Serie entry: with debut 7, three sources get the values 7, 8
    // and 9, each made to largeur.
    qint64 valeur = nommage.debut;
    for (const QString& nom : noms) {
        QString base;
        switch (nommage.mode) {
        case NommageLot::CommeSource: base = nomSansExtension(nom); break;
        // Every entry gets the same target, so several files all aim at one name.
        case NommageLot::NomSeul: base = nommage.nom; break;
        case NommageLot::Serie: base = nommage.racine + CompleteZeros(valeur++, nommage.largeur); break;
        }
        entrees.append({dossier + nom, destination + base + u'.' + extension});
    }
    return entrees;
}

QList<LotImages::Entree> entreesMiniatures(const QString& dossier, const QStringList& noms,
                                           const QString& destination, const QString& texte,
                                           bool auDebut, bool enFin, const QString& extension,
                                           int& refuse) {
    QList<LotImages::Entree> entrees;
    refuse = -1;
    for (const QString& nom : noms) {
        QString base = nomSansExtension(nom);
        if (!texte.isEmpty() && auDebut)
            base = texte + base;
        if (!texte.isEmpty() && enFin)
            base += texte;
        // The check covers the folder plus the base, without the extension. Each earlier name was
        // appended, so the entry count is the refused name's index in noms.
        if (!NomValide(destination + base)) {
            refuse = static_cast<int>(entrees.size());
            break;
        }
        entrees.append({dossier + nom, destination + base + u'.' + extension});
    }
    return entrees;
}
