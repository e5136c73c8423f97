#pragma once

#include <QStringList>

// Sending files to the trash after the question naming them.
class Suppression {
public:
    virtual ~Suppression() = default;

    // The files go to the trash, their links with them; false when nothing was attempted
    // (declined, or a list beyond the limit).
    virtual bool SupprimeFichiers(const QStringList& chemins) = 0;
};
