#pragma once

#include <QString>
#include <QStringList>

// Pure rules of the start-up and of the main window's frame.

// The command-line arguments, each followed by one blank, then trimmed, form one file path, so
// that a file name with blanks given unquoted still opens.
QString cheminLigneCommande(const QStringList& arguments);

struct Cadre {
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;
    bool operator==(const Cadre&) const = default;
};

// Bounds of a window restored in the normal state: a window that does not fit the screen goes to
// 10,10 with the screen's size less 10; it is made large enough to show the information panel
// (whose right and bottom edges are given); left and top are at least 1.
Cadre corrigeCadreNormal(Cadre cadre, int largeurEcran, int hauteurEcran, int bordDroitPanneau,
                         int bordBasPanneau);

// Folder text ending with the separator, "/" staying as it is.
QString avecSeparateur(const QString& dossier);
// Folder text without its final separators, "/" staying as it is.
QString sansSeparateurFinal(QString dossier);
