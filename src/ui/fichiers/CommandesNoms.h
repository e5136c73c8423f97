#pragma once

#include <QObject>

class ContexteCommandes;

// The small file commands of the list: the selected files to the trash, their names in lower
// or upper case, and ".jpeg" to ".jpg" for the focused file.
class CommandesNoms : public QObject {
    Q_OBJECT
public:
    CommandesNoms(ContexteCommandes& contexte, QObject* parent);

    // Sends the files to the trash after our question naming them, their links with them; a
    // list beyond the limit is refused whole. False when nothing was attempted.
    bool SupprimeFichiers(const QStringList& chemins);

    // Handlers.
    void BtSupprClick();
    void minuscules1Click();
    void NOMENMAJUSCULES1Click();
    void jpegjpg1Click();

private:
    void changeCasses(bool majuscules);

    ContexteCommandes& contexte_;
};
