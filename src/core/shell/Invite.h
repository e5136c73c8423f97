#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Answers of the questions, as the callers compare them.
namespace Reponse {
constexpr int Oui = 6;
constexpr int Non = 7;
constexpr int Annuler = 2; // also the answer of every box that only has OK
} // namespace Reponse

enum class Boutons {
    Simple,        // plain box: the text, one OK button, the program title, no icon
    Ok,            // message dialog with OK only
    OuiNonAnnuler, // Escape answers Annuler
    OuiNon,        // Escape answers Non
};

enum class GenreMessage { Avertissement = 1, Erreur = 2, Information = 3, Confirmation = 4, Neutre = 5 };

struct DemandeMessage {
    Boutons boutons = Boutons::Simple;
    GenreMessage genre = GenreMessage::Avertissement;
    QString titre;
    QString texte; // line breaks may be CR (from labels) or LF
};

// Everything a person answers goes through here, so that a test can script the answers
// instead of showing a modal window.
class Invite {
public:
    virtual ~Invite() = default;
    // Shows the message and returns the answer: Reponse::Oui, Non or Annuler.
    virtual int message(const DemandeMessage& demande) = 0;

    // A folder picked by the user, or empty when cancelled.
    virtual QString choisitDossier(const QString& titre, const QString& depart) = 0;
    // An existing file that the user may execute, or empty when cancelled.
    virtual QString choisitExecutable(const QString& titre, const QString& depart) = 0;
    // An existing picture file picked in `depart` among the name filters ("description
    // (*.jpg *.png)"), or empty when cancelled.
    virtual QString choisitImage(const QString& titre, const QString& depart,
                                 const QStringList& filtres) = 0;
    // A colour (0xRRGGBB) picked in the colour dialog, or nothing when cancelled.
    virtual std::optional<unsigned int> choisitCouleur(unsigned int depart) = 0;
};
