/*
 * Checks the options form's folder and editor entries, and writes the form's values into the
 * settings, with one termine() call after every value is written.
 */
#include "FormeOptions.h"

#include "Reglages.h"
#include "TableLibelles.h"

#include <QFileInfo>

bool FormeOptions::dossierUtilisable(const QString& dossier) {
    const QFileInfo info(dossier);
    // Empty text is refused first; a folder must also be executable, that is, enterable.
    return !dossier.isEmpty() && info.isDir() && info.isExecutable();
}

bool FormeOptions::editeurValide(const QString& editeur) {
    // An empty editor is accepted, meaning none; any other text must name an existing file.
    return editeur.isEmpty() || QFileInfo(editeur).isFile();
}

void FormeOptions::ecrisOK(Reglages& r, const TableLibelles& l) const {
    // These four keys come from the label table by number; the other keys are fixed names.
    r.ecrisTexte(l.Libelle(52), valeurs.repertoire);
    r.ecrisTexte(l.Libelle(54), valeurs.editeur);
    r.ecrisDrapeau(l.Libelle(55), valeurs.forcEdit);
    r.ecrisDrapeau(l.Libelle(56), valeurs.turbo);
    r.ecrisDrapeau(QStringLiteral("DesacTaille"), valeurs.desacTaille);
    r.ecrisEntier(QStringLiteral("FiltreRedim"), valeurs.filtreRedim);
    r.ecrisEntier(QStringLiteral("adaptimg"), valeurs.adaptImg);
    r.ecrisEntier(QStringLiteral("TriFic_PosTab"), valeurs.triFicPosTab);
    r.ecrisDrapeau(QStringLiteral("TriFic_Ouvert"), valeurs.triFicOuvert);
    r.termine();
}
