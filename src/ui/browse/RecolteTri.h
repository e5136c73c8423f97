#pragma once

#include "core/browse/CategoriesTri.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// Reads what the sorted view needs of each file of the list, off the window's thread: sizes
// and dates from the system, widths or heights from the picture headers (never a decode), on
// every core. A new request, or cancelling, drops the running one and its result.
class RecolteTri : public QObject {
    Q_OBJECT
public:
    explicit RecolteTri(QObject* parent = nullptr);
    ~RecolteTri() override;

    // Starts reading `noms` of `dossier` (ending with "/") for `critere`.
    void lance(CritereTri critere, const QString& dossier, const QStringList& noms);
    // Stops the running read, if any; its result never arrives.
    void annule();
    bool enCours() const { return fil_ != nullptr; }

    // The whole read on the calling thread and `threads` in all (0: one per core); `avance`
    // hears the percentage done (on the calling thread) and stops the read by returning false.
    // The facts come in the order of `noms`, whatever the number of threads.
    static QList<FaitsFichier> lis(CritereTri critere, const QString& dossier,
                                   const QStringList& noms, int threads,
                                   const std::function<bool(int pourcent)>& avance);

signals:
    void progression(int pourcent);
    void terminee(const QList<FaitsFichier>& faits);

private:
    std::unique_ptr<QThread> fil_;
    std::shared_ptr<std::atomic<bool>> arret_;
};
