// Loading the label table and putting the labels on the main window.
#include "Fenetres.h"
#include "TMain.h"
#include "core/shell/ChoixLangue.h"
#include "core/shell/Gamelle.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/picture/CommandesEdition.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

// Loads the language file's label table and writes the labels onto the main window's controls.
// ChargeLibelles picks the active language file and turns any load failure into a fatal error,
// returning false. On success, poseLibelles walks LegendesTMain, finds each control by object name
// and sets its text according to its kind: menu title, action text, button text or label. It then
// restores the modified-picture strip, reapplies the defaults and tooltips, and passes the table
// on to the other windows.
void metTexteItem(QAction* action, const QString& texte);

namespace {

// Caption of a control: label n, or empty when n is 0, followed by `suite`.
struct Legende {
    const char* controle;
    int libelle;
    const char* suite = "";
};

// For example, {"Papierpeint1", 406, "..."} gives label 406 followed by "...", and {"BtAide", 0}
// gives an empty caption. Several controls can share a label, as Optionsgnrales1 and
// Optionsgnrales2 share 165.
constexpr Legende LegendesTMain[] = {
    {"Menu1", 3}, {"Actualiser1", 7}, {"Gestionnairedefichiers1", 8}, {"Nouvellefentre", 426},
    {"Ouvririmage1", 9}, {"Crerimageavecpressepapier1", 10}, {"Scanner", 11}, {"Quitter", 13},
    {"Crop", 421}, {"AlerteModif", 422}, {"BtAide", 0}, {"Fichier", 4}, {"Copier1", 16},
    {"CopierFic", 17}, {"SupprimerFic", 18}, {"RenommerFic", 19}, {"DeplaceFic", 20},
    {"Dupliquer1", 21}, {"minuscules1", 22}, {"NOMENMAJUSCULES1", 23},
    {"Papierpeint1", 406, "..."}, {"ExecuterFic", 24}, {"Editeravec1", 25}, {"Options1", 5},
    {"Optionsgnrales1", 165}, {"Optionsgnrales2", 165}, {"Aide", 6}, {"Aide1", 28},
    {"Apropos1", 29}, {"PleinEcran1", 33}, {"Copier2", 16}, {"PMCopier", 17},
    {"PMSupprimer", 18}, {"PMRenommer", 19}, {"PMDeplacer", 20}, {"Dupliq", 21},
    {"PMExecuter", 24}, {"Editeravec2", 25}, {"VisuAuto", 40}, {"LbAttrib", 41},
    {"Imprimer1", 285, "..."}, {"Ms", 42}, {"Ajustements1", 417}, {"Effets1", 418},
    {"Crop1", 428}, {"redim1", 427}, {"SauverImage1", 419}, {"SauveSous1", 431},
    {"TailleOrigine1", 424}, {"btCentre1", 362}, {"ZoomIn1", 359}, {"ZoomOut1", 360},
};

// A control that is none of the four kinds is left unchanged.
void metLegende(QObject* objet, const QString& texte) {
    if (auto* menu = qobject_cast<QMenu*>(objet))
        menu->setTitle(texte);
    else if (auto* action = qobject_cast<QAction*>(objet))
        metTexteItem(action, texte);
    else if (auto* bouton = qobject_cast<QAbstractButton*>(objet))
        bouton->setText(texte);
    else if (auto* etiquette = qobject_cast<QLabel*>(objet))
        etiquette->setText(texte);
}

} // namespace

bool TMain::ChargeLibelles() {
    cheminLangue_ = fichierLangueActif(env_.dossierProgramme, env_.ressources());
    const auto chargement = libelles_.charge(cheminLangue_);
    switch (chargement.echec) {
    case TableLibelles::Echec::FichierAbsent:
        ErreurFatale(Gamelle::texte(Gamelle::FichierLangueAbsent) + u' ' + cheminLangue_);
        return false;
    case TableLibelles::Echec::LigneVide:
        // The message carries the index of the empty line, for example " (12 vide)".
        ErreurFatale(Gamelle::texte(Gamelle::LibelleVide) + QStringLiteral(" (") +
                     QString::number(chargement.indexLigneVide) + QStringLiteral(" vide)"));
        return false;
    case TableLibelles::Echec::Aucun: break;
    }
    poseLibelles();
    return true;
}

void TMain::poseLibelles() {
    for (const Legende& l : LegendesTMain) {
        QObject* objet = findChild<QObject*>(QString::fromLatin1(l.controle));
        // In a debug build a missing object name stops the program; otherwise that control is
        // skipped.
        Q_ASSERT_X(objet, "poseLibelles", l.controle);
        if (objet)
            metLegende(objet, (l.libelle > 0 ? Libelle(l.libelle) : QString()) +
                                  QString::fromLatin1(l.suite));
    }
    // The strip is collapsed first, so after a change of language it shows again only when
    // EtatModif is called for a modified picture.
    z_.alerteModif->setFixedHeight(0);
    if (c_.parcours->NbModifs() >
        0) // another language while a picture is modified: the strip stays
        c_.edition->EtatModif();
    appliqueDefautsDuChargement();
    installeBulles();
    if (fenetres_)
        fenetres_->poseLibelles(libelles_);
}
