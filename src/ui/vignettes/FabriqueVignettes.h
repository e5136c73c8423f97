#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Makes thumbnails on every core, off the window's thread, in the order the view wants them:
// each is read from the shared freedesktop cache when an entry there still describes the
// file, else made from the reduced decode and written there (a file that cannot be read is
// noted in the cache's fail folder). A new request replaces the last one: work no longer
// wanted is dropped, and a decode under way for it is stopped.
class FabriqueVignettes : public QObject {
    Q_OBJECT
public:
    struct Demande {
        int id = 0; // the caller's name for the file, given back with its thumbnail
        QString chemin;
    };

    // `taille`: the side of the square thumbnails fit in (that of the cache's "normal" ones).
    explicit FabriqueVignettes(int taille, QObject* parent = nullptr);
    ~FabriqueVignettes() override; // stops the work under way and waits for it

    // The thumbnails wanted now, the most wanted first, for the series `serie` (the view's
    // filling, so that a late thumbnail of an earlier filling is known as such).
    void demande(int serie, const QList<Demande>& demandes);
    void annuleTout();

signals:
    // A null picture: the file could not be read as a picture.
    void vignetteFaite(int serie, int id, const QImage& vignette);

private:
    void travaille();
    QImage fabrique(const QString& chemin, int id, bool* annulee);
    bool voulue(int id);

    const int taille_;
    std::mutex verrou_;
    std::condition_variable attente_;
    std::deque<Demande> file_;
    QSet<int> voulues_; // the ids of the current request
    QSet<int> enCours_; // being made now
    QHash<int, Demande> reprises_; // asked for again while being made
    int serie_ = 0;
    bool arret_ = false;
    std::vector<std::thread> ouvriers_;
};
