#pragma once

#include <QList>
#include <QString>

// One entry of the picture-filter list: a description and its ";"-separated patterns.
struct FiltreImages {
    QString description;
    QString motifs;
    bool operator==(const FiltreImages&) const = default;
};

// The filter list built from the stored filter text "description|patterns|description|...".
// A mask other than "*" replaces every "*" of the text, so that a mask made of a prefix and a
// star restricts every pattern to names beginning with that prefix ("a*" turns "*.png" into
// "a*.png").
QList<FiltreImages> construitFiltres(const QString& texteStocke, const QString& masque);

// The patterns of a name filter "description (*.jpg *.png)", as a mask "*.jpg;*.png"; "*" when
// it names none.
QString motifsDuFiltre(const QString& filtre);
