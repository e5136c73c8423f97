#pragma once

#include <QImage>
#include <QScrollArea>

#include <mutex>

class QLabel;

// A picture shown fitted and centred, smoothly reduced; a click shows it at its own size (with
// scroll bars) and fitted again.
class ApercuImage : public QScrollArea {
    Q_OBJECT
public:
    ApercuImage(const char* nom, QWidget* parent);

    void montre(const QImage& image);
    void efface();
    const QImage& image() const { return image_; }
    bool ajustee() const { return ajustee_; }
    void basculeAjustement();

signals:
    void clique();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void affiche();

    QLabel* etiquette_ = nullptr;
    QImage image_;
    bool ajustee_ = true;
};

// The last picture a worker thread loaded, reduced, for the preview to pick up on the window's
// thread.
class DernierApercu {
public:
    explicit DernierApercu(QSize taille) : taille_(taille) {}
    void depose(const QImage& image);    // any thread
    bool prends(QImage& image);          // the window's thread: true when a new one came

private:
    std::mutex mutex_;
    QSize taille_;
    QImage image_;
    bool nouveau_ = false;
};
