#pragma once

#include <QString>

// The questions of the file commands, each request carrying what its dialog needs to know.

// Answers of the replace question, as the callers compare them.
namespace Remplacement {
constexpr int Remplacer = 1;
constexpr int ToutRemplacer = 6;
constexpr int Passer = 5;
constexpr int Annuler = 2;
} // namespace Remplacement

// May `source` be written over the existing `cible`? `nombre` is how many files the batch
// holds: with several, "Tout remplacer" and "Passer" are offered. An empty `source` writes a
// picture that has no file yet.
struct DemandeRemplacement {
    QString source;
    QString cible;
    qsizetype nombre = 1;
};

// A destination folder, the chooser starting on `depart`, under the caption `titre` (empty:
// the caption the last question left).
struct DemandeDestination {
    QString titre;
    QString depart;
};

// A new name for one file (`serie` false: the name field holds `nom`, beside the fixed
// `extension`), or a root and a counter for several (`serie` true: `racine` and `compteur` as
// proposed). `dossier` (ending with "/") is the folder whose files the dialog lists.
struct DemandeRenommage {
    QString titre;
    QString dossier;
    bool serie = false;
    QString nom;
    QString extension;
    QString racine;
    QString compteur;
};

struct ReponseRenommage {
    // Results, as the callers compare them: the name given, the series given, cancelled.
    static constexpr int Ok = 1, Serie = 6, Annule = 2;
    int resultat = Annule;
    QString nom;
    QString racine;
    QString compteur;
};

// Where the file commands' questions go: the program's dialogs, or a test's script.
class InviteFichiers {
public:
    virtual ~InviteFichiers() = default;
    // One of Remplacement's codes.
    virtual int remplacement(const DemandeRemplacement& demande) = 0;
    // The folder chosen, ending with "/", or empty when cancelled.
    virtual QString destination(const DemandeDestination& demande) = 0;
    virtual ReponseRenommage renommage(const DemandeRenommage& demande) = 0;
};
