#pragma once

// Finding a window's controls by objectName and connecting them to what they do. A name that
// does not exist, or a control that cannot be pressed, is a fault of the program's own wiring:
// it stops the program at once instead of leaving a command silently dead.

#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <QString>

#include <initializer_list>

// The control named `nom` under `racine` (the window itself when it has that name).
QObject* controleNomme(QObject* racine, const QString& nom);

// The control named `nom`, of the kind the caller works with.
template <class Controle>
Controle* controleNomme(QObject* racine, const char* nom) {
    auto* controle = qobject_cast<Controle*>(controleNomme(racine, QString::fromLatin1(nom)));
    if (!controle)
        qFatal("%s is not of the kind its command expects", nom);
    return controle;
}

// Connects each named button (clicked) or menu item (triggered), a control and its twins in the
// menus, to `action`, called without arguments in the context of `contexte`.
template <class Action>
void relie(QObject* racine, std::initializer_list<const char*> noms, QObject* contexte,
           Action action) {
    for (const char* nom : noms) {
        QObject* controle = controleNomme(racine, QString::fromLatin1(nom));
        if (auto* item = qobject_cast<QAction*>(controle))
            QObject::connect(item, &QAction::triggered, contexte, [action] { action(); });
        else if (auto* bouton = qobject_cast<QAbstractButton*>(controle))
            QObject::connect(bouton, &QAbstractButton::clicked, contexte, [action] { action(); });
        else
            qFatal("%s cannot be pressed: neither a button nor a menu item", nom);
    }
}
