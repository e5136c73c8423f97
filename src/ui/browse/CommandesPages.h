#pragma once

#include "ui/services/Controles.h"
#include "ui/services/Services.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

class QListWidget;
class QTextBrowser;

// The "html" tab: the web pages of the current folder in `lhtml`, the chosen one shown in the
// viewer `htmlLite1`, which lies over the picture view. Web addresses open in the desktop's
// browser; other links are followed inside the viewer, which only shows files (read by their
// names' bytes, as text or as a page) and never runs one. It keeps no history. Delete sends the
// focused page to the trash.
class CommandesPages : public QObject {
    Q_OBJECT
public:
    CommandesPages(Controles controles, Paroles& paroles, Occupation& occupation,
                   SelectionListe& selection, ParcoursListe& parcours, ImageCourante& affichee,
                   Session& session, Suppression& suppression, QObject* parent);

    // The pages of the folder just read, in the list's order.
    void remplit(const QStringList& pages);
    // The lower tab set shows another page: 2 is the pages' own.
    void ongletChange(int onglet);

    // Handlers.
    void lhtmlClick();
    void lhtmlSupprime();
    void lienClique(const QUrl& lien);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // The viewer over the picture view, in its place, or behind it (hidden).
    void devant();
    void derriere();
    // Shows the file `chemin` (a page, or any other file as plain text) at `ancre`.
    void montre(const QString& chemin, const QString& ancre);

    Controles controles_;
    Paroles& paroles_;
    Occupation& occupation_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    ImageCourante& affichee_;
    Session& session_;
    Suppression& suppression_;
    QListWidget* lhtml_ = nullptr;
    QTextBrowser* htmlLite1_ = nullptr;
    QString page_; // the file the viewer shows, which its relative links start from
};
