/*
 * Picks the scanner to use, and reads or writes the chosen one under a single settings key.
 */
#include "SourceNumerisation.h"

#include "core/shell/Reglages.h"

namespace {
const QString Nom = QStringLiteral("SourceNumerisation");
}

QString appareilNumerisation(const QStringList& appareils, const QString& choisi) {
    if (!choisi.isEmpty() && appareils.contains(choisi))
        return choisi;
    // value(0) gives an empty text for an empty list.
    return appareils.value(0);
}

QString lisSourceNumerisation(const Reglages& reglages) {
    return reglages.lisTexte(Nom, QString());
}

void ecrisSourceNumerisation(Reglages& reglages, const QString& appareil) {
    reglages.ecrisTexte(Nom, appareil);
}
