/*
 * Looks up controls by object name, and a missing one stops the program. IndexControles keeps each
 * found control in a QPointer and searches again only when the entry is null.
 */
#include "Relie.h"

QObject* controleNomme(QObject* racine, const QString& nom) {
    if (racine->objectName() == nom)
        return racine;
    QObject* controle = racine->findChild<QObject*>(nom);
    if (!controle)
        qFatal("no control named %s in %s", qPrintable(nom), qPrintable(racine->objectName()));
    return controle;
}

QObject* IndexControles::controle(const QString& nom) {
    QPointer<QObject>& trouve = trouves_[nom];
    if (!trouve)
        trouve = controleNomme(racine_, nom);
    return trouve;
}
