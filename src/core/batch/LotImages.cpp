#include "LotImages.h"

#include "SortiesProvisoires.h"
#include "core/fichiers/CopieFichier.h"
#include "core/fichiers/LotCopie.h"
#include "core/shell/NomsOctets.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>

#include <sys/stat.h>

namespace {

// How long the window waits on a picture before it answers its events again.
constexpr auto kPatience = std::chrono::milliseconds(30);

// A file's identity on the system (device and inode); nothing when no file has that name.
std::optional<QPair<quint64, quint64>> identite(const QString& chemin) {
    struct stat info {};
    if (::stat(octetsDuNom(chemin).constData(), &info) != 0)
        return std::nullopt;
    return QPair<quint64, quint64>(info.st_dev, info.st_ino);
}

QString absolu(const QString& chemin) { return QDir::cleanPath(QDir::current().absoluteFilePath(chemin)); }

// A source that exists and is also the output of an earlier entry would be written over
// before it is read: its picture would be lost for good. Returns why such a run is refused,
// naming the first such source, or nothing. (A source that is its own output is re-encoded in
// place, which loses nothing; a source that does not exist yet is the earlier entry's output
// and is read once written.)
QString sourceEcraseeAvantLecture(const QList<LotImages::Entree>& entrees) {
    QHash<QString, int> cibles;
    QHash<QPair<quint64, quint64>, int> fichiersCibles;
    for (int i = 0; i < entrees.size(); ++i) {
        const LotImages::Entree& entree = entrees[i];
        if (const auto id = identite(entree.source)) {
            int avant = fichiersCibles.value(*id, -1);
            if (avant < 0)
                avant = cibles.value(absolu(entree.source), -1);
            if (avant >= 0)
                return QStringLiteral("%1: the output of %2 would be written over it before it is read; "
                                      "nothing was written")
                    .arg(entree.source, entrees[avant].source);
        }
        if (!entree.refus.isEmpty())
            continue;
        cibles.insert(absolu(entree.cible), i);
        if (const auto id = identite(entree.cible))
            fichiersCibles.insert(*id, i);
    }
    return {};
}

// The sources that are not themselves one of the outputs written: a source converted in place
// now holds its output, which must not go with the sources.
QStringList sourcesHorsSorties(const QStringList& sources, const QStringList& sorties) {
    QSet<QString> chemins;
    QSet<QPair<quint64, quint64>> fichiers;
    for (const QString& sortie : sorties) {
        chemins.insert(absolu(sortie));
        if (const auto id = identite(sortie))
            fichiers.insert(*id);
    }
    QStringList restent;
    for (const QString& source : sources) {
        const auto id = identite(source);
        if (!chemins.contains(absolu(source)) && !(id && fichiers.contains(*id)))
            restent.append(source);
    }
    return restent;
}

// A replaced output keeps the permissions of the file it replaces (a read-only picture stays
// read-only).
void gardeLesDroits(const QString& fichier, const QString& cible) {
    struct stat info {};
    if (::stat(octetsDuNom(cible).constData(), &info) == 0 && S_ISREG(info.st_mode))
        ::chmod(octetsDuNom(fichier).constData(), info.st_mode & 07777);
}

struct EnCours {
    LotImages::Entree entree;
    QString fichier;
    bool remplace = false;
    std::future<QString> resultat;
};

} // namespace

LotImages::Bilan LotImages::execute(const QList<Entree>& entrees, bool forceRemplacement,
                                    const Travail& travail) {
    Bilan bilan;
    if (const QString refus = sourceEcraseeAvantLecture(entrees); !refus.isEmpty()) {
        ++bilan.echecs;
        bilan.echec = true;
        questions_.signale(questions_.Libelle(197) + u'\r' + refus, 2);
        return bilan;
    }
    // Hidden outputs that an earlier run ended by a signal left behind go first.
    QSet<QString> dossiers;
    for (const Entree& entree : entrees)
        dossiers.insert(entree.cible.left(entree.cible.lastIndexOf(u'/') + 1));
    for (const QString& dossier : dossiers)
        nettoieSortiesAbandonnees(dossier);
    QStringList ciblesEcrites;
    std::deque<EnCours> file;
    QSet<QString> ciblesEnCours;
    ReponsesRemplacement reponses;
    // Pictures being made (not those made and waiting for their turn to be named): a thread
    // that finishes lets the next entry start at once, even while an earlier one still runs.
    std::mutex mutex;
    std::condition_variable fini;
    int actifs = 0;
    // Made pictures wait in hidden files for their turn; a bound on them bounds the disk used.
    const std::size_t enAttenteMax = static_cast<std::size_t>(4 * travaux_);
    // Threads that live for the whole run: each picture does not pay for a new one.
    QThreadPool threads;
    threads.setMaxThreadCount(travaux_);

    const auto echoue = [&](const QString& raison) {
        ++bilan.echecs;
        bilan.echec = arretSurEchec_;
        questions_.signale(questions_.Libelle(197) + u'\r' + raison, 2);
    };
    // The oldest picture under way, once made, takes its name; false when it failed.
    const auto termineLePremier = [&]() {
        EnCours& premier = file.front();
        while (premier.resultat.wait_for(kPatience) != std::future_status::ready)
            ports_.arretDemande(); // the window stays alive; a stop is seen between entries
        QString raison = premier.resultat.get();
        if (raison.isEmpty() && !premier.fichier.isEmpty()) {
            // A target that was free when asked about is never replaced unasked.
            gardeLesDroits(premier.fichier, premier.entree.cible);
            raison = fichiers::renommeFichier(premier.fichier, premier.entree.cible, premier.remplace);
            if (!raison.isEmpty())
                raison = premier.entree.cible + QStringLiteral(" : ") + raison;
        }
        if (!premier.fichier.isEmpty()) {
            fichiers::supprimeFichier(premier.fichier);
            ciblesEnCours.remove(premier.entree.cible);
        }
        if (raison.isEmpty()) {
            bilan.sourcesEcrites.append(premier.entree.source);
            ciblesEcrites.append(premier.entree.cible);
        }
        file.pop_front();
        if (!raison.isEmpty())
            echoue(raison);
        return !bilan.echec;
    };
    // Names what is made, in order, until a thread is free for the next entry; false after a
    // failure that ends the run.
    const auto attendUnePlace = [&]() {
        for (;;) {
            while (!file.empty() && file.front().resultat.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                if (!termineLePremier())
                    return false;
            {
                std::unique_lock verrou(mutex);
                if (actifs < travaux_ && file.size() < enAttenteMax)
                    return true;
                fini.wait_for(verrou, kPatience);
            }
            ports_.arretDemande(); // the window stays alive; a stop is seen between entries
        }
    };

    for (int i = 0; i < entrees.size() && !bilan.echec; ++i) {
        if (ports_.arretDemande()) {
            bilan.arrete = true;
            break;
        }
        ports_.enCours(i);
        const Entree& entree = entrees[i];
        if (!entree.refus.isEmpty()) {
            std::promise<QString> refus;
            refus.set_value(entree.refus);
            file.push_back({entree, QString(), false, refus.get_future()});
            ++bilan.traites;
            continue;
        }
        // An output still under way counts as written: the later entry is asked about it.
        bool occupee = fichiers::nomPris(entree.cible) || ciblesEnCours.contains(entree.cible);
        if (!forceRemplacement && reponses.demandera(occupee)) {
            while (!file.empty() && termineLePremier()) {
            }
            if (bilan.echec)
                break;
            occupee = fichiers::nomPris(entree.cible);
        }
        const ReponsesRemplacement::Suite suite =
            forceRemplacement ? ReponsesRemplacement::Ecrire
                              : reponses.pour(questions_, entree.source, entree.cible, occupee);
        if (suite == ReponsesRemplacement::Arreter) {
            bilan.annule = true;
            break;
        }
        ++bilan.traites;
        if (suite == ReponsesRemplacement::Passer)
            continue;
        // A source that an earlier entry is about to write is read once that output is there.
        while (!file.empty() && ciblesEnCours.contains(entree.source))
            if (!termineLePremier())
                break;
        if (bilan.echec || !attendUnePlace())
            break;
        EnCours travailEnCours{entree, nomProvisoire(entree.cible), occupee, {}};
        {
            const std::lock_guard verrou(mutex);
            ++actifs;
        }
        auto promesse = std::make_shared<std::promise<QString>>();
        travailEnCours.resultat = promesse->get_future();
        threads.start([&travail, &mutex, &fini, &actifs, promesse, source = entree.source,
                       fichier = travailEnCours.fichier] {
            QString raison;
            try {
                raison = travail(source, fichier);
            } catch (const std::exception& e) {
                raison = source + QStringLiteral(" : ") + QString::fromLocal8Bit(e.what());
            }
            {
                const std::lock_guard verrou(mutex);
                --actifs;
            }
            fini.notify_all();
            promesse->set_value(raison);
        });
        ciblesEnCours.insert(entree.cible);
        file.push_back(std::move(travailEnCours));
    }
    while (!file.empty()) {
        if (bilan.echec) {
            // What was made after a failure never takes its name.
            file.front().resultat.wait();
            fichiers::supprimeFichier(file.front().fichier);
            file.pop_front();
        } else {
            termineLePremier();
        }
    }
    bilan.sourcesSupprimables = sourcesHorsSorties(bilan.sourcesEcrites, ciblesEcrites);
    return bilan;
}
