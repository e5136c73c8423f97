#pragma once

#include "ui/services/Services.h"

#include <QByteArray>
#include <QWidget>

class AnimateurGif;
class QLabel;
class QPushButton;
class QScrollArea;
struct Parametres;

// The preview window "Aperçu image/Animation": one picture file, whose full path is the
// window's caption, played frame after frame when it is a GIF and shown in a scrolled view
// otherwise. It stays open beside the main window (it is not modal) and reads its file again
// each time it becomes active, so that a file changed meanwhile shows as it is now.
class TGIFAni : public QWidget {
    Q_OBJECT
public:
    TGIFAni(Paroles& paroles, Session& session, QWidget* parent);

    static QString titreParDefaut() { return QString::fromUtf8("Aperçu image/Animation"); }

    // Shows `chemin` in front of the other windows.
    void montre(const QString& chemin);
    // Position and size, as the settings keep them.
    void place(const Parametres& p);
    void releve(Parametres& p) const;

    AnimateurGif& animateur() { return *animateur_; }

    // Handlers.
    void FormActivate();
    void Panel1Click();
    void RxGIFAnimator1Click();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Reads the file of the caption into the view that suits it.
    void charge();

    Paroles& paroles_;
    Session& session_;
    AnimateurGif* animateur_ = nullptr;
    QScrollArea* vue_ = nullptr;
    QLabel* image_ = nullptr;
    QPushButton* fermer_ = nullptr;
    QByteArray lu_; // what the file was when last read: path, size, modification time
};
