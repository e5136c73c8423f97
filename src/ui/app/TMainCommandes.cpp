#include "TMain.h"
#include "ui/acces/CommandesAcces.h"
#include "ui/acces/CommandesDossiers.h"
#include "ui/batch/CommandesConvertir.h"
#include "ui/batch/CommandesMiniatures.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/fichiers/CommandesCopie.h"
#include "ui/fichiers/CommandesEditeur.h"
#include "ui/fichiers/CommandesNoms.h"
#include "ui/fichiers/CommandesRenommer.h"
#include "ui/picture/CommandesEdition.h"
#include "ui/picture/CommandesZoom.h"
#include "ui/presentation/CommandesPleinEcran.h"
#include "ui/shell/InviteFichiersFenetres.h"

CommandesFenetre::CommandesFenetre() = default;

// Destroyed with every feature type complete.
CommandesFenetre::~CommandesFenetre() = default;

// The features of the window, each handed the services it uses and a way to its own controls.
// A service one feature offers another is passed to it here; where the other comes later, a
// call through the frame's pointer stands for it, made only once both exist.
void TMain::construitCommandes() {
    const auto controles = [this](const char* proprietaire) {
        return Controles(*this, proprietaires_, proprietaire);
    };
    Paroles& paroles = *this;
    Occupation& occupation = occupation_;
    RegleCommandes& regle = *this;
    Session& session = session_;

    // Browsing first: the list and the shown picture are what the others work on.
    c_.parcours = std::make_unique<CommandesParcours>(controles("Parcours"), paroles, occupation,
                                                      regle, session, env_.budgetAnnulations, this);
    SelectionListe& selection = *c_.parcours;
    ParcoursListe& parcours = *c_.parcours;
    ImageCourante& affichee = *c_.parcours;

    c_.zoom = std::make_unique<CommandesZoom>(
        controles("Zoom"), paroles, occupation, regle, parcours, affichee, session,
        [this] { c_.pleinEcran->PleinEcranClick(); }, this);
    c_.edition = std::make_unique<CommandesEdition>(
        controles("Edition"), paroles, occupation, regle, parcours, affichee, session,
        [this] { return c_.convertir->enregistreSous(); }, this);
    c_.parcours->branche(*c_.zoom, *c_.edition);
    // A click on the picture's name: the left button opens the viewer, the right one asks for
    // the save button.
    connect(c_.parcours.get(), &CommandesParcours::nomImageClique, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            c_.pleinEcran->PleinEcranClick();
        else if (b == Qt::RightButton)
            c_.edition->NomImageMouseUp();
    });
    c_.acces = std::make_unique<CommandesAcces>(controles("Acces"), paroles, occupation, selection,
                                                parcours, affichee, session, this);
    ListeLiens& liens = c_.acces->liens();
    auto* dialogues = new InviteFichiersFenetres(this);
    InviteFichiers& questions = env_.inviteFichiers ? *env_.inviteFichiers : *dialogues;
    c_.choixDossiers =
        std::make_unique<CommandesDossiers>(controles("Dossiers"), paroles, occupation, selection,
                                            parcours, affichee, session, liens, questions, this);
    c_.copie = std::make_unique<CommandesCopie>(controles("Copie"), paroles, occupation, selection,
                                                parcours, affichee, session, *c_.choixDossiers,
                                                liens, questions, this);
    dialogues->poseDialogues(c_.copie->remplace(), c_.copie->renommer(),
                             c_.choixDossiers->choixRep());
    c_.noms = std::make_unique<CommandesNoms>(controles("Noms"), paroles, occupation, regle,
                                              selection, parcours, affichee, liens, this);
    c_.renommer = std::make_unique<CommandesRenommer>(
        controles("Renommer"), paroles, occupation, selection, parcours, affichee, session, liens,
        c_.copie->renommer(), c_.copie->remplace(), this);
    c_.convertir = std::make_unique<CommandesConvertir>(
        controles("Convertir"), paroles, occupation, selection, parcours, affichee, session,
        *c_.choixDossiers, *c_.noms, c_.copie->renommer(), c_.copie->remplace(), this);
    c_.miniatures = std::make_unique<CommandesMiniatures>(
        controles("Miniatures"), paroles, occupation, selection, parcours, affichee, session,
        *c_.choixDossiers, c_.copie->remplace(), this);
    c_.pleinEcran =
        std::make_unique<CommandesPleinEcran>(controles("PleinEcran"), paroles, occupation,
                                              selection, parcours, affichee, *c_.zoom, this);
    c_.editeur = std::make_unique<CommandesEditeur>(controles("Editeur"), paroles, occupation,
                                                    selection, parcours, affichee, session, this);
}
