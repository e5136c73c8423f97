#include "TMain.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/acces/CommandesAcces.h"
#include "ui/acces/CommandesDossiers.h"
#include "ui/batch/CommandesConvertir.h"
#include "ui/batch/CommandesMiniatures.h"
#include "ui/fichiers/CommandesCopie.h"
#include "ui/fichiers/CommandesEditeur.h"
#include "ui/fichiers/CommandesNoms.h"
#include "ui/fichiers/CommandesRenommer.h"
#include "ui/picture/CommandesEdition.h"
#include "ui/picture/CommandesZoom.h"
#include "ui/presentation/CommandesPleinEcran.h"
#include "ui/shell/InviteFichiersFenetres.h"

// The features of the window, each handed the services it uses and a way to its own controls.
// A service one feature offers another is passed to it here; where the other comes later, a
// call through the frame's pointer stands for it, made only once both exist.
void TMain::construitCommandes() {
    const auto controles = [this](const char* proprietaire) {
        return Controles(*this, proprietaires_, proprietaire);
    };
    Paroles& paroles = *this;
    Occupation& occupation = *this;
    RegleCommandes& regle = *this;
    Session& session = *this;

    // Browsing first: the list and the shown picture are what the others work on.
    parcours_ = std::make_unique<CommandesParcours>(controles("Parcours"), paroles, occupation,
                                                    regle, session, env_.budgetAnnulations, this);
    SelectionListe& selection = *parcours_;
    ParcoursListe& parcours = *parcours_;
    ImageCourante& affichee = *parcours_;

    zoom_ = std::make_unique<CommandesZoom>(controles("Zoom"), paroles, occupation, regle, parcours,
                                            affichee, session,
                                            [this] { pleinEcran_->PleinEcranClick(); }, this);
    edition_ = std::make_unique<CommandesEdition>(
        controles("Edition"), paroles, occupation, regle, parcours, affichee, session,
        [this] { return convertir_->enregistreSous(); }, this);
    parcours_->branche(*zoom_, *edition_);
    // A click on the picture's name: the left button opens the viewer, the right one asks for
    // the save button.
    connect(parcours_.get(), &CommandesParcours::nomImageClique, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            pleinEcran_->PleinEcranClick();
        else if (b == Qt::RightButton)
            edition_->NomImageMouseUp();
    });
    acces_ = std::make_unique<CommandesAcces>(controles("Acces"), paroles, occupation, selection,
                                              parcours, affichee, session, this);
    ListeLiens& liens = acces_->liens();
    auto* dialogues = new InviteFichiersFenetres(this);
    InviteFichiers& questions = env_.inviteFichiers ? *env_.inviteFichiers : *dialogues;
    choixDossiers_ = std::make_unique<CommandesDossiers>(controles("Dossiers"), paroles, occupation,
                                                         selection, parcours, affichee, session,
                                                         liens, questions, this);
    copie_ = std::make_unique<CommandesCopie>(controles("Copie"), paroles, occupation, selection,
                                              parcours, affichee, session, *choixDossiers_, liens,
                                              questions, this);
    dialogues->poseDialogues(copie_->remplace(), copie_->renommer(), choixDossiers_->choixRep());
    noms_ = std::make_unique<CommandesNoms>(controles("Noms"), paroles, occupation, regle,
                                            selection, parcours, affichee, liens, this);
    renommer_ = std::make_unique<CommandesRenommer>(controles("Renommer"), paroles, occupation,
                                                    selection, parcours, affichee, session, liens,
                                                    copie_->renommer(), copie_->remplace(), this);
    convertir_ = std::make_unique<CommandesConvertir>(
        controles("Convertir"), paroles, occupation, selection, parcours, affichee, session,
        *choixDossiers_, *noms_, copie_->renommer(), copie_->remplace(), this);
    miniatures_ = std::make_unique<CommandesMiniatures>(controles("Miniatures"), paroles,
                                                        occupation, selection, parcours, affichee,
                                                        session, *choixDossiers_,
                                                        copie_->remplace(), this);
    pleinEcran_ = std::make_unique<CommandesPleinEcran>(controles("PleinEcran"), paroles,
                                                        occupation, selection, parcours, affichee,
                                                        *zoom_, this);
    editeur_ = std::make_unique<CommandesEditeur>(controles("Editeur"), paroles, occupation,
                                                  selection, parcours, affichee, session, this);
}
