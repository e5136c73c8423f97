#include "LotImages.h"

#include "core/fichiers/CopieFichier.h"
#include "core/fichiers/LotCopie.h"
#include "core/fichiers/NomsFichiers.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>

namespace {

// How long the window waits on a picture before it answers its events again.
constexpr auto kPatience = std::chrono::milliseconds(30);

// A hidden name beside the target, keeping its extension (the writer picks the format by it).
QString nomProvisoire(const QString& cible) {
    const QFileInfo info(cible);
    return info.path() + QStringLiteral("/.") + info.fileName() + u'-' + fichiers::hasard(8) +
           extensionDe(info.fileName());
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
            raison = fichiers::renommeFichier(premier.fichier, premier.entree.cible, premier.remplace);
            if (!raison.isEmpty())
                raison = premier.entree.cible + QStringLiteral(" : ") + raison;
        }
        if (!premier.fichier.isEmpty()) {
            QFile::remove(premier.fichier);
            ciblesEnCours.remove(premier.entree.cible);
        }
        if (raison.isEmpty())
            bilan.sourcesEcrites.append(premier.entree.source);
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
            QFile::remove(file.front().fichier);
            file.pop_front();
        } else {
            termineLePremier();
        }
    }
    return bilan;
}
