#include "ChargeurVue.h"

#include <QMetaObject>

ChargeurVue::ChargeurVue(QObject* parent)
    : QObject(parent), cache_(QSize(), imaging::kBrowseBudget, [this](const QString&) {
          // On the decoding thread: the window hears of it through its event queue.
          QMetaObject::invokeMethod(
              this, [this] { reveil(); }, Qt::QueuedConnection);
      }) {
    // The view reduces the picture with the user's filter: it gets up to twice its size.
    cache_.setHoldFactor(2);
}

void ChargeurVue::demande(const QString& chemin, QSize taille, const QString& suivant,
                          std::int64_t budget) {
    cache_.setShownSize(taille);
    cache_.setMemoryBudget(budget);
    // The shown entry asked for again was saved or changed meanwhile: it is read afresh.
    if (chemin == affiche_)
        cache_.keepOnly({});
    voulu_ = chemin;
    suivant_ = suivant;
    if (attendre_) {
        cache_.keepOnly({});
        cache_.take(chemin);
        livre();
        return;
    }
    if (cache_.ready(chemin)) {
        livre();
        return;
    }
    // Whatever was on its way for another entry stops; a picture ready for the next one stays.
    QStringList garde{chemin};
    if (cache_.ready(suivant))
        garde.append(suivant);
    cache_.keepOnly(garde);
    lance();
}

void ChargeurVue::abandonne() {
    voulu_.clear();
    affiche_.clear();
    suivant_.clear();
    cache_.keepOnly({});
}

void ChargeurVue::lance() {
    if (!cache_.holds(voulu_) && cache_.decoding() == 0)
        cache_.prefetch(voulu_);
}

void ChargeurVue::reveil() {
    if (voulu_.isEmpty()) {
        // The shown picture is there: the next one may start once nothing else runs.
        if (!suivant_.isEmpty() && cache_.decoding() == 0) {
            cache_.keepOnly({affiche_, suivant_});
            cache_.prefetch(suivant_);
        }
        return;
    }
    if (cache_.ready(voulu_))
        livre();
    else
        lance();
}

void ChargeurVue::livre() {
    const imaging::ShownPicture image = cache_.take(voulu_);
    affiche_ = voulu_;
    voulu_.clear();
    emit chargee(affiche_, image);
    if (attendre_ || suivant_.isEmpty() || !voulu_.isEmpty() || cache_.decoding() > 0)
        return;
    cache_.keepOnly({affiche_, suivant_});
    cache_.prefetch(suivant_);
}
