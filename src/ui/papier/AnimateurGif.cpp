#include "AnimateurGif.h"

#include "imaging/FileBytes.h"
#include "imaging/codecs/GifFrames.h"

#include <QMouseEvent>
#include <QPainter>

// The window's own clock: one single-shot timer.
class AnimateurGif::HorlogeMinuterie : public HorlogeAnimation {
public:
    HorlogeMinuterie() { minuterie_.setSingleShot(true); }
    void programme(int ms, std::function<void()> suite) override {
        QObject::disconnect(&minuterie_, &QTimer::timeout, nullptr, nullptr);
        QObject::connect(&minuterie_, &QTimer::timeout, &minuterie_, std::move(suite));
        minuterie_.start(ms);
    }
    void arrete() override { minuterie_.stop(); }

private:
    QTimer minuterie_;
};

namespace {

// Browsers and viewers show a frame without a delay, or with one too short to see, for a tenth
// of a second: files made for them count on it.
constexpr int kDelaiMinimal = 2;    // hundredths
constexpr int kDelaiParDefaut = 10; // hundredths

} // namespace

AnimateurGif::AnimateurGif(QWidget* parent)
    : QWidget(parent), propre_(std::make_unique<HorlogeMinuterie>()), horloge_(propre_.get()) {}

// A clock handed in may be gone already; the widget's own timer stops with it.
AnimateurGif::~AnimateurGif() = default;

void AnimateurGif::poseHorloge(HorlogeAnimation* horloge) {
    horloge_->arrete();
    horloge_ = horloge ? horloge : propre_.get();
}

bool AnimateurGif::anime() const {
    return enCours_;
}

bool AnimateurGif::charge(const QString& chemin) {
    vide();
    const imaging::FileBytes fichier(chemin);
    if (!fichier.ok()) {
        erreur_ = fichier.error();
        return false;
    }
    // A copy: the file may change or go while it plays, and the window reloads it then.
    donnees_ = fichier.view().toByteArray();
    rembobine();
    avance();
    if (image_.isNull()) {
        const QString pourquoi = erreur_;
        vide();
        erreur_ = pourquoi;
        return false;
    }
    return true;
}

void AnimateurGif::vide() {
    horloge_->arrete();
    images_.reset();
    donnees_.clear();
    image_ = QImage();
    index_ = -1;
    enCours_ = false;
    erreur_.clear();
    update();
}

void AnimateurGif::rembobine() {
    images_ =
        std::make_unique<imaging::GifFrames>(QByteArrayView(donnees_), imaging::DecodeOptions{});
}

void AnimateurGif::avance() {
    std::optional<imaging::GifFrame> suivante = images_->next();
    if (!suivante && images_->error().isEmpty() && images_->count() > 1) {
        // The end of the file: the animation starts again.
        rembobine();
        suivante = images_->next();
    }
    if (!suivante) {
        // One frame only, or one that cannot be read: the last good frame stays.
        erreur_ = images_->error();
        enCours_ = false;
        return;
    }
    image_ = std::move(suivante->screen);
    index_ = images_->count() - 1;
    enCours_ = true;
    update();
    programmeSuivante(suivante->delay);
}

void AnimateurGif::programmeSuivante(int centiemes) {
    if (centiemes < kDelaiMinimal)
        centiemes = kDelaiParDefaut;
    horloge_->programme(centiemes * 10, [this] { avance(); });
}

void AnimateurGif::poseEtire(bool etire) {
    etire_ = etire;
    update();
}

void AnimateurGif::paintEvent(QPaintEvent*) {
    if (image_.isNull())
        return;
    QPainter p(this);
    QSize taille = image_.size();
    if (etire_)
        taille.scale(size(), Qt::KeepAspectRatio);
    QRect cible(QPoint(), taille);
    cible.moveCenter(rect().center());
    p.setRenderHint(QPainter::SmoothPixmapTransform, etire_);
    p.drawImage(cible, image_);
}

void AnimateurGif::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit clique();
    QWidget::mousePressEvent(e);
}
