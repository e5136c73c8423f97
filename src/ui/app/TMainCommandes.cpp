/*
 * Builds every feature of the window into c_ and links them, in an order where each one exists
 * before anything that takes it by reference. Each feature gets a Controles built from its owner
 * name and the frame's ProprietairesControles. It also gets the shared services: the frame itself
 * as Paroles and RegleCommandes, occupation_ for the busy indicator, and session_. Browsing comes
 * first because the other features take its list, selection and shown picture. Later links are
 * made with connect() or with setters such as branche and poseApercu. A link to a feature built
 * further down is a lambda that reads c_ when it runs, so it only needs that feature to exist by
 * then.
 */
#include "TMain.h"
#include "ui/acces/CommandesAcces.h"
#include "ui/acces/CommandesDossiers.h"
#include "ui/acces/TChoixRep.h"
#include "ui/acces/TGesRep.h"
#include "ui/acquisition/CommandesOuvrir.h"
#include "ui/acquisition/CommandesScanner.h"
#include "ui/batch/CommandesConvertir.h"
#include "ui/batch/CommandesMiniatures.h"
#include "ui/batch/Tconvertion.h"
#include "ui/batch/Tminiatures.h"
#include "ui/browse/CommandesPages.h"
#include "ui/browse/CommandesParcours.h"
#include "ui/browse/CommandesTri.h"
#include "ui/fichiers/CommandesCopie.h"
#include "ui/fichiers/CommandesEditeur.h"
#include "ui/fichiers/CommandesNoms.h"
#include "ui/fichiers/CommandesRenommer.h"
#include "ui/fichiers/TFicheRenommer.h"
#include "ui/impression/CommandesImpression.h"
#include "ui/papier/CommandesPapierPeint.h"
#include "ui/picture/CommandesEdition.h"
#include "ui/picture/CommandesRetouche.h"
#include "ui/picture/CommandesZoom.h"
#include "ui/presentation/CommandesPleinEcran.h"
#include "ui/recherche/CommandesRecherche.h"
#include "ui/shell/InviteFichiersFenetres.h"
#include "ui/video/CommandesVideo.h"
#include "ui/vignettes/CommandesVignettes.h"

// Defined here beside the destructor, in the file that includes every feature's header.
CommandesFenetre::CommandesFenetre() = default;

// Destroyed with every feature type complete.
CommandesFenetre::~CommandesFenetre() = default;

// The features of the window, each handed the services it uses and a way to its own controls.
// A service one feature offers another is passed to it here; where the other comes later, a
// call through the frame's pointer stands for it, made only once both exist.
void TMain::construitCommandes() {
    // Each call makes a fresh Controles for one owner name, such as "Zoom". That Controles reaches
    // only the controls that proprietaires_ assigns to that owner.
    const auto controles = [this](const char* proprietaire) {
        return Controles(*this, proprietaires_, proprietaire);
    };
    // The frame is both Paroles and RegleCommandes. These references only pick the interface that
    // each constructor takes.
    Paroles& paroles = *this;
    Occupation& occupation = occupation_;
    RegleCommandes& regle = *this;
    Session& session = session_;

    // Browsing first: the list and the shown picture are what the others work on.
    c_.parcours = std::make_unique<CommandesParcours>(controles("Parcours"), paroles, occupation,
                                                      regle, session, env_.budgetAnnulations, this);
    // Whether the view waits for each picture load comes from the environment. It is set before
    // any other feature is built on top of browsing.
    c_.parcours->attendChaqueChargement(env_.vueAttendChargement);
    // CommandesParcours serves as all three interfaces. Features later in this method take these
    // references rather than the concrete class.
    SelectionListe& selection = *c_.parcours;
    ParcoursListe& parcours = *c_.parcours;
    ImageCourante& affichee = *c_.parcours;
    c_.tri = std::make_unique<CommandesTri>(controles("Tri"), occupation, selection, parcours,
                                            *c_.parcours, session, this);
    // Sorting rebuilds its view when the tab changes and when browsing rereads the folder, so it
    // never shows a stale list.
    connect(c_.parcours.get(), &CommandesParcours::ongletChange, c_.tri.get(),
            &CommandesTri::ongletChange);
    connect(c_.parcours.get(), &CommandesParcours::listeRelue, c_.tri.get(),
            &CommandesTri::listeRelue);

    // The zoom's full-screen request goes through c_.pleinEcran, which is only created further
    // down. The lambda therefore reads the pointer when clicked, not now.
    c_.zoom = std::make_unique<CommandesZoom>(
        controles("Zoom"), paroles, occupation, regle, parcours, affichee, session,
        [this] { c_.pleinEcran->PleinEcranClick(); }, this);
    // Edition's "save as" is handled by the conversion feature. That feature is built later, so it
    // is reached the same way, through a lambda.
    c_.edition = std::make_unique<CommandesEdition>(
        controles("Edition"), paroles, occupation, regle, parcours, affichee, session,
        [this] { return c_.convertir->enregistreSous(); }, this);
    // Browsing is handed zoom and edition here, the first point at which both exist.
    c_.parcours->branche(*c_.zoom, *c_.edition);
    c_.retouche = std::make_unique<CommandesRetouche>(controles("Retouche"), paroles, occupation,
                                                      regle, affichee, session, this);
    // A click on the picture's name: the left button opens the viewer, the right one asks for
    // the save button.
    connect(c_.parcours.get(), &CommandesParcours::nomImageClique, this, [this](Qt::MouseButton b) {
        // Any other mouse button does nothing.
        if (b == Qt::LeftButton)
            c_.pleinEcran->PleinEcranClick();
        else if (b == Qt::RightButton)
            c_.edition->NomImageMouseUp();
    });
    c_.acces = std::make_unique<CommandesAcces>(controles("Acces"), paroles, occupation, regle,
                                                selection, parcours, affichee, session, this);
    ListeLiens& liens = c_.acces->liens();
    // The file dialogs are created with the frame as parent, even when the environment supplies
    // its own InviteFichiers.
    auto* dialogues = new InviteFichiersFenetres(this);
    // When the environment gives an InviteFichiers, every feature that asks questions about files
    // uses it instead of the real dialogs.
    InviteFichiers& questions = env_.inviteFichiers ? *env_.inviteFichiers : *dialogues;
    c_.choixDossiers = std::make_unique<CommandesDossiers>(
        controles("Dossiers"), paroles, occupation, regle, selection, parcours, affichee, session,
        liens, questions, this);
    c_.copie = std::make_unique<CommandesCopie>(controles("Copie"), paroles, occupation, regle,
                                                selection, parcours, affichee, session,
                                                *c_.choixDossiers, liens, questions, this);
    // The dialogs can only be given the replace and rename dialogs and the folder chooser once
    // copie and choixDossiers exist.
    dialogues->poseDialogues(c_.copie->remplace(), c_.copie->renommer(),
                             c_.choixDossiers->choixRep());
    // Naming is built before pages, conversion and search, because each of them takes *c_.noms.
    c_.noms = std::make_unique<CommandesNoms>(controles("Noms"), paroles, occupation, regle,
                                              selection, parcours, affichee, liens, this);
    // The "html" tab: its pages come with each read of the folder, and it follows the tab set.
    c_.pages = std::make_unique<CommandesPages>(controles("Pages"), paroles, occupation, selection,
                                                parcours, affichee, session, *c_.noms, this);
    connect(c_.parcours.get(), &CommandesParcours::pagesRelues, c_.pages.get(),
            &CommandesPages::remplit);
    connect(c_.parcours.get(), &CommandesParcours::ongletChange, c_.pages.get(),
            &CommandesPages::ongletChange);
    // Renaming reuses the rename and replace dialogs owned by the copy feature, rather than making
    // its own.
    c_.renommer = std::make_unique<CommandesRenommer>(
        controles("Renommer"), paroles, occupation, regle, selection, parcours, affichee, session,
        liens, c_.copie->renommer(), c_.copie->remplace(), this);
    c_.convertir = std::make_unique<CommandesConvertir>(
        controles("Convertir"), paroles, occupation, regle, selection, parcours, affichee, session,
        *c_.choixDossiers, *c_.noms, c_.copie->renommer(), c_.copie->remplace(), this);
    c_.miniatures = std::make_unique<CommandesMiniatures>(
        controles("Miniatures"), paroles, occupation, regle, selection, parcours, affichee, session,
        *c_.choixDossiers, c_.copie->remplace(), this);
    c_.pleinEcran =
        std::make_unique<CommandesPleinEcran>(controles("PleinEcran"), paroles, occupation, regle,
                                              selection, parcours, affichee, *c_.zoom, this);
    c_.editeur =
        std::make_unique<CommandesEditeur>(controles("Editeur"), paroles, occupation, regle,
                                           selection, parcours, affichee, session, this);
    c_.impression = std::make_unique<CommandesImpression>(controles("Impression"), paroles, regle,
                                                          parcours, affichee, this);
    // Taking a picture from the clipboard is done by the conversion feature. Opening reaches it
    // through this lambda.
    const auto pressePapier = [this] { c_.convertir->pressePapier(); };
    c_.ouvrir = std::make_unique<CommandesOuvrir>(controles("Ouvrir"), paroles, regle, selection,
                                                  parcours, affichee, pressePapier, this);
    // After scanning, the scanner runs the same step as the "picture from the clipboard" command
    // of the opening feature.
    c_.scanner = std::make_unique<CommandesScanner>(
        controles("Scanner"), paroles, occupation, regle, affichee, reglages(),
        [this] { c_.ouvrir->Crerimageavecpressepapier1Click(); }, this);
    c_.video =
        std::make_unique<CommandesVideo>(controles("Video"), regle, paroles, session, selection,
                                         parcours, *c_.choixDossiers, c_.copie->remplace(), this);
    // The wallpaper and the preview window; the dialogs that list files open the preview on a
    // double click.
    c_.papierPeint = std::make_unique<CommandesPapierPeint>(
        controles("PapierPeint"), paroles, regle, selection, parcours, affichee, session, questions,
        env_.fondEcran, this);
    // The wallpaper feature doubles as the file preview. It is handed to five dialogs and then to
    // the search.
    ApercuFichier& apercu = *c_.papierPeint;
    c_.choixDossiers->choixRep().poseApercu(apercu);
    c_.choixDossiers->gesRep().poseApercu(apercu);
    c_.copie->renommer().poseApercu(apercu);
    c_.convertir->dialogue().poseApercu(apercu);
    c_.miniatures->dialogue().poseApercu(apercu);
    // The picture search: its results go to the trash, or are gone to in the list.
    c_.recherche = std::make_unique<CommandesRecherche>(controles("Recherche"), paroles, regle,
                                                        selection, parcours, affichee,
                                                        *c_.choixDossiers, *c_.noms, apercu, this);
    // The visual search's thumbnail view, which every display of an entry closes.
    c_.vignettes = std::make_unique<CommandesVignettes>(controles("Vignettes"), occupation, regle,
                                                        selection, affichee, *c_.parcours, this);
    // Browsing is linked to the thumbnail view last, once it exists.
    c_.parcours->brancheVignettes(*c_.vignettes);
}
