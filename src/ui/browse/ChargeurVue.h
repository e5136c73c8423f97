#pragma once

#include "imaging/Prefetch.h"

#include <QObject>
#include <QSize>
#include <QString>

// Decodes the file list's focused entry for the view, off the window's thread and reduced to the
// view's size, and the next entry in the direction of travel ahead of time, so that stepping
// through a folder shows each picture at once and the window answers input meanwhile.
//
// The newest request wins: an entry passed over is dropped, its decode stopped, and a new
// decode starts only once the previous one has stopped, so that holding a key down never queues
// work and never runs two decodes at once. Held pictures are the shown one and the next.
class ChargeurVue : public QObject {
    Q_OBJECT
public:
    explicit ChargeurVue(QObject* parent = nullptr);

    // Every request is decoded before `demande` returns, on the calling thread's behalf: for
    // tests that read the view right after a click.
    void attendChaqueChargement(bool attendre) { attendre_ = attendre; }

    // Wants `chemin` shown at `taille` (invalid: whole), decoded within `budget` bytes;
    // `suivant` is the entry one step further in the direction of travel, decoded once `chemin`
    // is there (empty: none). `chargee` comes at once when the picture was decoded ahead,
    // otherwise once its decode ends.
    void demande(const QString& chemin, QSize taille, const QString& suivant, std::int64_t budget);
    // Nothing is wanted any more (another folder, an emptied view): all is dropped.
    void abandonne();
    // A wanted picture has not come yet.
    bool enCours() const { return !voulu_.isEmpty(); }
    // How far the wanted picture's decode has gone, in percent.
    int progression() const { return enCours() ? cache_.progress(voulu_) : 0; }
    // What it holds: decodes running, pictures held or on their way.
    int decodages() { return cache_.decoding(); }
    int tenues() const { return cache_.held(); }

signals:
    // The wanted picture, or why it could not be read.
    void chargee(const QString& chemin, const imaging::ShownPicture& image);

private:
    // On the window's thread, after a decode ended.
    void reveil();
    // Starts the wanted decode when no other runs; otherwise the end of that one calls again.
    void lance();
    void livre();

    imaging::Prefetcher cache_;
    QString voulu_;   // wanted and not yet delivered
    QString affiche_; // the last delivered
    QString suivant_;
    bool attendre_ = false;
};
