#pragma once

#include <QPointer>
#include <QProgressBar>

#include <functional>

// The busy indicator held for the length of one operation (a load, a save, a resample): Gauge2
// leaves 0, which every command handler reads as "wait", and the hourglass shows; both come
// back when the guard goes, whatever path the operation took. An operation asked for while another holds it (from
// an event processed meanwhile) gets an empty guard and gives up at once.
class GardeOccupation {
public:
    GardeOccupation() = default; // empty: another operation holds the indicator
    GardeOccupation(QProgressBar* jauge, std::function<void()> changement);
    GardeOccupation(GardeOccupation&& autre) noexcept;
    GardeOccupation& operator=(GardeOccupation&&) = delete;
    GardeOccupation(const GardeOccupation&) = delete;
    GardeOccupation& operator=(const GardeOccupation&) = delete;
    ~GardeOccupation();

    explicit operator bool() const { return !jauge_.isNull(); }

private:
    QPointer<QProgressBar> jauge_;
    std::function<void()> changement_; // the enabled commands follow the indicator
};
