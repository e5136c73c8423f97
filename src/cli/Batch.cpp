#include "Batch.h"

#include "core/batch/LotImages.h"
#include "core/fichiers/LotCopie.h"
#include "core/shell/NomsOctets.h"

#include <QHash>
#include <QMutex>
#include <QSet>

#include <cstdio>

namespace {

// No questions on the command line: what a person would be asked is reported, and counts as a
// failure.
class CommandLine : public PortsCopie, public PortsLot {
public:
    int failures = 0;

    QString Libelle(int) const override { return {}; }
    // The run's report is a label, a line break and the reason: the reason alone is printed.
    void signale(const QString& texte, int) override { print(texte.mid(texte.indexOf(u'\r') + 1)); }
    void avise(const QString&) override {}
    void afficheMessage(const QString&) override {}
    QString titre() const override { return {}; }
    void setTitre(const QString&) override {}
    int DemandeRemplacer(const QString& source, const QString& cible) override {
        print(QStringLiteral("%1: %2 already exists and is kept (--replace overwrites it)").arg(source, cible));
        return Remplacement::Passer;
    }
    bool controleTailleDesactive() const override { return true; }
    bool progression(qint64, qint64) override { return true; }
    ListeLiens* liens() override { return nullptr; }
    bool arretDemande() override { return false; }
    void enCours(int) override {}

private:
    void print(const QString& line) {
        ++failures;
        std::fprintf(stderr, "%s\n", octetsDuNom(line).constData()); // names in their own bytes
    }
};

} // namespace

int runBatch(const QStringList& files, int jobs, bool replace,
             const std::function<QString(const QString& source)>& outputPath,
             const std::function<QString(const QString& source, const QString& file, QString& notCarried)>& work) {
    QList<LotImages::Entree> entries;
    QSet<QString> seen;
    for (const QString& file : files) {
        const QString target = outputPath(file);
        LotImages::Entree entry{file, target, {}};
        if (seen.contains(target))
            entry.refus = QStringLiteral("%1: an earlier file of the list is written to %2").arg(file, target);
        seen.insert(target);
        entries.append(entry);
    }
    CommandLine ports;
    QMutex lock;
    QHash<QString, QString> notCarried;
    const LotImages::Bilan run = LotImages(ports, ports, jobs, false).execute(entries, replace, [&](const QString& source, const QString& file) {
        QString reason;
        const QString failure = work(source, file, reason);
        if (!reason.isEmpty()) {
            const QMutexLocker locked(&lock);
            notCarried.insert(source, reason);
        }
        return failure;
    });
    // Only what was written is told: an output that never took its name has no metadata to
    // lack, and its failure was told already.
    for (const QString& file : run.sourcesEcrites)
        if (const auto it = notCarried.constFind(file); it != notCarried.cend())
            std::fprintf(stderr, "warning: written without its metadata: %s\n", qPrintable(*it));
    return ports.failures == 0 ? 0 : 1;
}
