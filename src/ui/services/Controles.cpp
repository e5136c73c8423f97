/*
 * Claims a control name for the feature; a name another feature holds already stops the program,
 * naming both owners.
 */
#include "Controles.h"

void Controles::reclame(const char* nom) {
    const QString texte = QString::fromLatin1(nom);
    if (!proprietaires_.reclame(texte, QString::fromLatin1(proprietaire_)))
        qFatal("%s belongs to %s; %s may not take it", nom,
               qPrintable(proprietaires_.proprietaire(texte)), proprietaire_);
}
