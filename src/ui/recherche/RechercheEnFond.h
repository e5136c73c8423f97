#pragma once

#include "core/recherche/RechercheImages.h"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

// Runs the picture search on a thread of its own, so that the dialog answers input and its
// stop button throughout; what the search reports comes back through the window's event loop.
class RechercheEnFond : public QObject {
    Q_OBJECT
public:
    explicit RechercheEnFond(QObject* parent = nullptr);
    ~RechercheEnFond() override;

    void lance(const DemandeRecherche& demande);
    // The search ends after the folder or the file in hand; what it found so far stays, and
    // `terminee` follows.
    void arrete();
    // The search ends and nothing more of it arrives (the dialog closes).
    void abandonne();
    bool enCours() const { return fil_ != nullptr; }

signals:
    // The check of file `index` (from 0) of `nombre` begins; under a flood of files only the
    // latest is reported.
    void verification(int nombre, int index);
    void trouve(const QString& relatif);
    void terminee(int nombreResultats);

private:
    struct Etat {
        std::atomic<bool> arret{false};
        std::atomic<bool> abandon{false};
        std::atomic<int> index{0};
        std::atomic<bool> indexAnnonce{false};
    };
    std::unique_ptr<QThread> fil_;
    std::shared_ptr<Etat> etat_;
};
