#pragma once

#include "core/browse/FiltresImages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QTreeView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>

// Creates a child control that tests and screen readers find by name: its objectName is the
// name the program's code uses, and controls without a caption of their own get an accessible
// name a person understands.
template <class Controle>
Controle* nomme(const char* nom, QWidget* parent, const QString& nomAccessible = {}) {
    auto* controle = new Controle(parent);
    controle->setObjectName(QString::fromLatin1(nom));
    if (!nomAccessible.isEmpty())
        controle->setAccessibleName(nomAccessible);
    return controle;
}

// A push button of a dialog with its caption; Enter presses only the dialog's default button.
inline QPushButton* boutonNomme(const char* nom, const QString& texte, QWidget* parent) {
    auto* b = nomme<QPushButton>(nom, parent);
    b->setText(texte);
    b->setAutoDefault(false);
    return b;
}

// A check box of a dialog with its caption.
inline QCheckBox* caseNommee(const char* nom, const QString& texte, QWidget* parent) {
    auto* c = nomme<QCheckBox>(nom, parent);
    c->setText(texte);
    return c;
}

// A file-type list of a dialog filled with the main window's name filters, each entry holding
// its mask, the first chosen.
inline void remplitFiltres(QComboBox& liste, const QStringList& filtres) {
    liste.clear();
    for (const QString& f : filtres)
        liste.addItem(f, motifsDuFiltre(f));
    liste.setCurrentIndex(0);
}

// A control of a window and the number of the label that gives its caption.
struct Legende {
    const char* nom;
    int libelle;
};

// Puts on each named label or button the text of its label.
inline void poseLegendes(QWidget& fenetre, std::initializer_list<Legende> legendes,
                         const std::function<QString(int)>& libelle) {
    for (const Legende& l : legendes) {
        QObject* controle = fenetre.findChild<QObject*>(QString::fromLatin1(l.nom));
        if (auto* etiquette = qobject_cast<QLabel*>(controle))
            etiquette->setText(libelle(l.libelle));
        else if (auto* bouton = qobject_cast<QAbstractButton*>(controle))
            bouton->setText(libelle(l.libelle));
    }
}

// The folder tree of the file system, rooted above the volumes, folders only, names alone.
inline QFileSystemModel* arbreDesDossiers(QTreeView& arbre) {
    auto* modele = new QFileSystemModel(&arbre);
    modele->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    modele->setReadOnly(true);
    modele->setRootPath(QString());
    arbre.setModel(modele);
    for (int colonne = 1; colonne < modele->columnCount(); ++colonne)
        arbre.hideColumn(colonne);
    return modele;
}
