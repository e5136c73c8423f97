#pragma once

#include "ui/services/Controles.h"
#include "ui/services/Services.h"

#include <QObject>

#include <memory>

class SourceVideo;
class TFVideo;
class TRemplace;

// Video capture: the dialog TFVideo, opened on the list's folder; once it closes the list
// shows the folder the pictures went to.
class CommandesVideo : public QObject {
    Q_OBJECT
public:
    CommandesVideo(Controles controles, RegleCommandes& regle, Paroles& paroles, Session& session,
                   SelectionListe& selection, ParcoursListe& parcours,
                   ChoixDestinations& destination, TRemplace& remplace, QObject* parent);
    ~CommandesVideo() override;

    TFVideo& dialogue() { return *dialogue_; }

    // Handler.
    void Capturevido1Click();

private:
    RegleCommandes& regle_;
    SelectionListe& selection_;
    ParcoursListe& parcours_;
    TFVideo* dialogue_ = nullptr;
};
