/*
 * Runs one picture search at a time on a worker thread and carries its reports back to this
 * object's thread as queued calls. The state shared with the worker holds the stop flag, the
 * abandon flag and the latest progress index. Every queued report checks the abandon flag of the
 * search that queued it, so reports from an abandoned or replaced search are dropped. Starting a
 * new search and destroying the object both abandon and join any running thread first.
 */
#include "RechercheEnFond.h"

#include "imaging/HeaderReader.h"

#include <QThread>

RechercheEnFond::RechercheEnFond(QObject* parent) : QObject(parent) {}

RechercheEnFond::~RechercheEnFond() {
    abandonne();
}

void RechercheEnFond::lance(const DemandeRecherche& demande) {
    abandonne();
    auto etat = std::make_shared<Etat>();
    etat_ = etat;
    // Each report is delivered only while this search has not been abandoned.
    const auto rapporte = [this, etat](auto faire) {
        QMetaObject::invokeMethod(
            this,
            [etat, faire] {
                if (!etat->abandon)
                    faire();
            },
            Qt::QueuedConnection);
    };
    fil_.reset(QThread::create([this, etat, demande, rapporte] {
        RechercheImages::Rappels rappels;
        rappels.verification = [this, etat, rapporte](int nombre, int index) {
            etat->index = index;
            // One report waits in the queue at most; it carries the latest index.
            if (!etat->indexAnnonce.exchange(true))
                rapporte([this, etat, nombre] {
                    etat->indexAnnonce = false;
                    emit verification(nombre, etat->index);
                });
        };
        rappels.trouve = [this, rapporte](const QString& relatif) {
            rapporte([this, relatif] { emit trouve(relatif); });
        };
        const int nombre =
            int(RechercheImages(demande, imaging::readFileSize).lance(etat->arret, rappels).size());
        rapporte([this, nombre] {
            // The final report runs on this object's thread, where it joins and frees the finished
            // worker, so enCours is already false when terminee is emitted.
            fil_->wait();
            fil_.reset();
            emit terminee(nombre);
        });
    }));
    fil_->start();
}

void RechercheEnFond::arrete() {
    if (etat_)
        etat_->arret = true;
}

void RechercheEnFond::abandonne() {
    if (!fil_)
        return;
    etat_->abandon = true;
    etat_->arret = true;
    fil_->wait(); // at most the folder or the file in hand
    fil_.reset();
}
