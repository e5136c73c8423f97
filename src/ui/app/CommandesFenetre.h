/*
 * Declares the holder of the main window's command groups, one owning pointer each, using forward
 * declarations only.
 */
#pragma once

#include <memory>

class CommandesAcces;
class CommandesConvertir;
class CommandesCopie;
class CommandesDossiers;
class CommandesEditeur;
class CommandesImpression;
class CommandesEdition;
class CommandesMiniatures;
class CommandesNoms;
class CommandesPapierPeint;
class CommandesOuvrir;
class CommandesPages;
class CommandesParcours;
class CommandesPleinEcran;
class CommandesRecherche;
class CommandesRenommer;
class CommandesRetouche;
class CommandesScanner;
class CommandesTri;
class CommandesVignettes;
class CommandesVideo;
class CommandesZoom;

// The features of the main window, each owning its controls' behaviour, created in this order
// by TMain::construitCommandes and destroyed in the reverse order.
struct CommandesFenetre {
    // Defined out of line: destroying a `unique_ptr` needs the complete type, which only the
    // defining file includes.
    CommandesFenetre();
    ~CommandesFenetre();

    // Members are destroyed in reverse declaration order, so `video` goes first and `parcours`
    // last. Moving or inserting a member changes its place in that teardown.
    std::unique_ptr<CommandesParcours> parcours;
    std::unique_ptr<CommandesTri> tri;
    std::unique_ptr<CommandesZoom> zoom;
    std::unique_ptr<CommandesEdition> edition;
    std::unique_ptr<CommandesRetouche> retouche;
    std::unique_ptr<CommandesAcces> acces;
    std::unique_ptr<CommandesDossiers> choixDossiers;
    std::unique_ptr<CommandesCopie> copie;
    std::unique_ptr<CommandesNoms> noms;
    std::unique_ptr<CommandesPages> pages;
    std::unique_ptr<CommandesRenommer> renommer;
    std::unique_ptr<CommandesConvertir> convertir;
    std::unique_ptr<CommandesMiniatures> miniatures;
    std::unique_ptr<CommandesPleinEcran> pleinEcran;
    std::unique_ptr<CommandesEditeur> editeur;
    std::unique_ptr<CommandesPapierPeint> papierPeint;
    std::unique_ptr<CommandesImpression> impression;
    std::unique_ptr<CommandesOuvrir> ouvrir;
    std::unique_ptr<CommandesScanner> scanner;
    std::unique_ptr<CommandesRecherche> recherche;
    std::unique_ptr<CommandesVignettes> vignettes;
    std::unique_ptr<CommandesVideo> video;
};
