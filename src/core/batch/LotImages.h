#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class PortsCopie;

// What a run of pictures asks of the window around it, besides the replace question and the
// reports of a file batch.
class PortsLot {
public:
    virtual ~PortsLot() = default;
    // Lets queued user actions run (the stop button among them); true once a stop was asked.
    virtual bool arretDemande() = 0;
    // The entry `index` of the list is under way: the window shows it as the current one.
    virtual void enCours(int index) = 0;
};

// Writes one picture per entry (a converted copy, a miniature) on several threads at once,
// while everything a person sees stays as if the entries were done one after another: the
// replace question comes in list order, an entry's output takes its name only once every
// earlier output has taken its own, and after a failure no later output appears. Each output
// is written under a hidden name in the target's folder and renamed to its own only then, so
// a failure leaves no partial file and an existing file as it was.
class LotImages {
public:
    struct Entree {
        QString source;
        QString cible;
        QString refus = {}; // when set, the entry is not made: this is its failure, told in its turn
    };
    // Writes the picture made from `source` to `fichier` (a hidden name that keeps the target's
    // extension); returns an empty text, or what failed. Runs on a worker thread.
    using Travail = std::function<QString(const QString& source, const QString& fichier)>;

    struct Bilan {
        QStringList sourcesEcrites; // the sources whose output was written, in list order
        // The same but for those that are themselves an output of the run (converted in
        // place): what may go once the run ends.
        QStringList sourcesSupprimables;
        int traites = 0;            // entries written or skipped
        bool arrete = false;        // a stop was asked
        bool annule = false;        // cancel in the replace question
        bool echec = false;         // a load or write ended the run (reported)
        int echecs = 0;             // loads or writes that failed
    };

    // `travaux`: how many pictures are made at once (at least 1). `arretSurEchec`: a failure
    // ends the run (the dialogs); otherwise each is reported and the others go on (the
    // command line).
    LotImages(PortsCopie& questions, PortsLot& ports, int travaux, bool arretSurEchec = true)
        : questions_(questions), ports_(ports), travaux_(travaux < 1 ? 1 : travaux),
          arretSurEchec_(arretSurEchec) {}

    // Runs the entries in order. `forceRemplacement` writes over existing outputs without
    // asking. A run in which an output is a later entry's source (an existing file) is refused
    // before anything is written: that source would be lost before it is read. Hidden outputs
    // that an earlier run left in the targets' folders are removed first. A failure is reported as label 197 with its reason. Before the replace question
    // every earlier output is finished, so that a failure among them is told first.
    Bilan execute(const QList<Entree>& entrees, bool forceRemplacement, const Travail& travail);

private:
    PortsCopie& questions_;
    PortsLot& ports_;
    int travaux_;
    bool arretSurEchec_;
};
