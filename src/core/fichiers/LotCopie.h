#pragma once

#include "CopieFichier.h"
#include "core/shell/InviteFichiers.h"

#include <QString>
#include <QStringList>

class ListeLiens;

// The labels and the two boxes through which file commands report to the user.
class PortsAvis {
public:
    virtual ~PortsAvis() = default;
    virtual QString Libelle(int n) const = 0;
    // A warning (1) or error (2) box with one OK button.
    virtual void signale(const QString& texte, int genre) = 0;
    // A plain notice box.
    virtual void avise(const QString& texte) = 0;
};

// What a copy or move batch asks of the program around it; the main window's feature answers
// with its dialogs, a test with a script.
class PortsCopie : public PortsAvis {
public:
    virtual void afficheMessage(const QString& texte) = 0;
    virtual QString titre() const = 0;
    virtual void setTitre(const QString& titre) = 0;
    // The replace question for writing `source` over the existing `cible`.
    virtual int DemandeRemplacer(const QString& source, const QString& cible) = 0;
    // The free bytes where `cible` would go (-1 unknown); the option that disables the check.
    virtual qint64 espaceLibre(const QString& cible) { return fichiers::espaceLibre(cible); }
    virtual bool controleTailleDesactive() const = 0;
    // Progress of one file's copy; false asks it to stop.
    virtual bool progression(qint64 copies, qint64 total) = 0;
    // The links that a move keeps in step; none when null.
    virtual ListeLiens* liens() = 0;
};

// The replace question over a batch: asked for each target that exists until the answer is
// "replace all"; a skip holds for its own file only.
class ReponsesRemplacement {
public:
    enum Suite { Ecrire, Passer, Arreter };
    // What to do with `source` going to `cible`, asking when `occupee` says the name is taken.
    Suite pour(PortsCopie& ports, const QString& source, const QString& cible, bool occupee);
    // Whether `pour` would ask about a target so taken.
    bool demandera(bool occupee) const { return occupee && etat_ != Remplacement::ToutRemplacer; }

private:
    int etat_ = Remplacement::Remplacer;
};

// "Renommer" of the replace question: the rename dialog proposes the existing `cible`'s own
// name, and the file moves to the name given, in its folder, without ever replacing another.
// A name refused, taken or that could not be given is reported and the file stays; a kept
// name or a cancel leaves it without a word. True when it moved (reported too): the question
// is then answered "replace", the name being free.
bool RenommeExistant(const QString& cible, InviteFichiers& questions, PortsAvis& avis);

// Results of CopieControlee.
namespace Copie {
constexpr int Faite = 0;
constexpr int Echec = -1;
constexpr int PlaceInsuffisante = -2;
constexpr int SourceAbsente = -3;
} // namespace Copie

// Whether the copy may proceed as far as free space goes: a source of exactly the free space
// passes; a target on no known volume (free space -1) fails unless the check is disabled.
bool PlaceSuffisante(const QString& source, const QString& cible, PortsCopie& ports);

// Copies `source` over `cible` after the free-space and existence checks, each reported; a
// copy that fails is reported too, naming the file and the reason, and leaves the target as it
// was. An existing target is replaced only when `remplace` carries that answer of the replace
// question: a name that was free when the question was settled and is taken now is left alone.
// `durable` writes the copy to the disk before it is named (a move deletes the source next).
// Returns one of Copie's values.
int CopieControlee(const QString& source, const QString& cible, PortsCopie& ports, bool remplace,
                   bool durable = false);

// The copy or move of selected files of one folder to another, with the replace question.
class LotCopie {
public:
    LotCopie(PortsCopie& ports, bool deplacement) : ports_(ports), deplacement_(deplacement) {}

    struct Bilan {
        int faits = 0;          // files written at the destination
        int liensModifies = 0;  // links that followed a moved file
        bool complet = false;   // every file was handled (copied, moved or skipped)
    };
    // `dossier` and `destination` end with "/".
    Bilan execute(const QString& dossier, const QStringList& noms, const QString& destination);

private:
    // Moves one file whose target is free or is to be replaced; false ends the batch.
    bool deplace(const QString& source, const QString& cible, bool remplace, Bilan& bilan);

    PortsCopie& ports_;
    bool deplacement_;
};
