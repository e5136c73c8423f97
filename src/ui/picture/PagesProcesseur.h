#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One page of the processor's preview dialog: the parameters a person sets and the operation
// of the engine they give.
struct PageProcesseur {
    struct Parametre {
        const char* nom; // objectName of its control, unique over the pages
        QString titre;
        int min, max, defaut;   // in units of 1 / `diviseur`
        int diviseur = 1;       // 10: set to a tenth
        QStringList choix = {}; // a list of choices instead of a number (the value is the index)
    };
    // The page's operation with these values, on a picture `echelle` times the size of the
    // shown one (the preview's reduced copy): values in pixels shrink with it.
    using Operation =
        std::function<QImage(const QImage& image, const std::vector<int>& valeurs, double echelle)>;

    const char* nom; // objectName of the page
    QString titre;
    std::vector<Parametre> parametres;
    Operation applique;
};

// The pages of the two commands, in their order.
std::vector<PageProcesseur> pagesAjustements();
std::vector<PageProcesseur> pagesEffets();
