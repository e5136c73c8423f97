#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// What the picture search is asked.
struct DemandeRecherche {
    enum class Mode {
        Identiques, // copies of the reference picture
        Nom,        // files matching a typed name or mask
    };
    Mode mode = Mode::Identiques;
    // Identical mode: the reference's full path; name mode: the typed name or mask.
    QString reference;
    QString dossier; // the search folder
    bool sousDossiers = false;
    bool nomSeulement = false; // only files of the reference's name

    // The search folder with its final "/".
    QString dossierComplet() const;
    // The mask of the files looked at: the reference's file name with `nomSeulement`, else
    // "*" and the reference's extension in identical mode ("*.jpg"), else the typed text.
    QString masque() const;
};

// The picture search: the files of the folder that the mask accepts, then, in identical mode,
// those that are copies of the reference. A candidate must have the reference's size in bytes
// and, read from its header alone, its width and height; it is listed only once its content is
// found byte for byte the reference's. The header is a cheap filter that never turns away a true
// copy (the same bytes give the same header), so a candidate whose header cannot be read is
// judged by its bytes like any other. The reference itself (the same file, whatever its name) is
// never listed; in name mode, neither is the file the typed name names in the search folder.
class RechercheImages {
public:
    // The width and height a picture's header gives (0 x 0 when it cannot be read).
    using LisDimensions = std::function<QSize(const QString& chemin)>;
    struct Rappels {
        // The files are listed: the check of each begins (identical mode), `index` from 0.
        std::function<void(int nombreFichiers, int index)> verification;
        // A result, relative to the search folder.
        std::function<void(const QString& relatif)> trouve;
    };

    RechercheImages(DemandeRecherche demande, LisDimensions lisDimensions)
        : demande_(std::move(demande)), lisDimensions_(std::move(lisDimensions)) {}

    // Runs the whole search on the calling thread; the results in the order of the files.
    // Setting `arret` ends the listing after the folder in hand and the checks before the next
    // file.
    QStringList lance(const std::atomic<bool>& arret, const Rappels& rappels = {}) const;

private:
    DemandeRecherche demande_;
    LisDimensions lisDimensions_;
};

// The status line while a file is checked, and at the end of a search.
QString texteVerification(int nombreFichiers, int index);
QString texteFinRecherche(int nombreResultats);
