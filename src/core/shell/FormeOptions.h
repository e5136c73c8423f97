#pragma once

#include <QString>

class Reglages;
class TableLibelles;

// Everything the options dialog shows and edits.
struct ValeursOptions {
    QString repertoire; // default copy folder
    QString editeur;    // preferred picture editor
    bool forcEdit = false;
    bool turbo = false;
    bool desacTaille = false;
    int filtreRedim = 0;
    int filtreZoom = 0;
    int adaptImg = 0;
    int triFicPosTab = 0;
    bool triFicOuvert = true;
    QString police = QStringLiteral("Arial");
    int taille = 10;
    int coulImg = 0x808080; // platform colour value

    bool operator==(const ValeursOptions&) const = default;
};

// State and rules of the options dialog, apart from its widgets.
class FormeOptions {
public:
    static constexpr int TailleMin = 6;
    static constexpr int TailleMax = 24;

    // Starts an opening on the current values, remembered for Cancel.
    void ouvre(const ValeursOptions& actuelles) {
        valeurs = actuelles;
        souvenir_ = actuelles;
    }
    const ValeursOptions& souvenir() const { return souvenir_; }

    // "Force the editor" only makes sense when an editor is named.
    bool forcEditActif() const { return !valeurs.editeur.isEmpty(); }

    // A folder the program can make its working folder (it exists and may be entered).
    static bool dossierUtilisable(const QString& dossier);
    // The editor field is valid when empty or naming an existing file.
    static bool editeurValide(const QString& editeur);

    // Writes the values the dialog keeps when it ends with OK. Throws ErreurReglages.
    void ecrisOK(Reglages& reglages, const TableLibelles& libelles) const;

    ValeursOptions valeurs;

private:
    ValeursOptions souvenir_;
};
