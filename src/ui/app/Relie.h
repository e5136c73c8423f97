#pragma once

// Finding a window's controls by objectName and connecting them to what they do. A name that
// does not exist, or a control that cannot be pressed, is a fault of the program's own wiring:
// it stops the program at once instead of leaving a command silently dead.

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <initializer_list>

// The control named `nom` under `racine` (the window itself when it has that name).
QObject* controleNomme(QObject* racine, const QString& nom);

// `controle` as the kind the caller works with; another kind stops the program.
template <class Controle> Controle* controleDuType(QObject* controle, const char* nom) {
    auto* voulu = qobject_cast<Controle*>(controle);
    if (!voulu)
        qFatal("%s is not of the kind its command expects", nom);
    return voulu;
}

// The control named `nom`, of the kind the caller works with.
template <class Controle>
Controle* controleNomme(QObject* racine, const char* nom) {
    return controleDuType<Controle>(controleNomme(racine, QString::fromLatin1(nom)), nom);
}

// The controls under a window, each searched for by name once and then kept. A window's
// controls live as long as it does, and searching the whole tree of a window of a thousand
// objects for each name, as applying the command rule would, takes milliseconds at every
// entry shown.
class IndexControles {
public:
    explicit IndexControles(QObject& racine) : racine_(&racine) {}
    QObject* controle(const QString& nom);

private:
    QObject* racine_;
    QHash<QString, QPointer<QObject>> trouves_;
};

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
