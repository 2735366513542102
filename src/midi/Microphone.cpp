#include "midi/Microphone.h"

#include "midi/Midi_interface.h"

#include <QCoreApplication>

#include <algorithm>

Microphone::Microphone(Midi_interface &midi, QObject *parent) : QObject(parent), midi_(midi)
{
    whyEmpty_ = QCoreApplication::translate("Microphone", "No sound server is running.");
}

Microphone::~Microphone() = default;

void Microphone::refreshSources() { emit sourcesChanged(); }

const std::vector<Microphone::Source> &Microphone::sources() const { return sources_; }

QString Microphone::whyEmpty() const { return whyEmpty_; }

void Microphone::setSource(const QString &name) { Q_UNUSED(name); }

QString Microphone::source() const { return source_; }

bool Microphone::listening() const { return !source_.isEmpty(); }

void Microphone::setToleranceCents(int cents)
{
    const int tolerance = cents <= 25 ? 25 : 50;
    if (tolerance == toleranceCents_)
        return;
    toleranceCents_ = tolerance;
    emit settingsChanged();
}

int Microphone::toleranceCents() const { return toleranceCents_; }

void Microphone::setSensitivity(int percent)
{
    const int clamped = std::clamp(percent, 0, 100);
    if (clamped == sensitivity_)
        return;
    sensitivity_ = clamped;
    emit settingsChanged();
}

int Microphone::sensitivity() const { return sensitivity_; }

void Microphone::setIgnoreOctave(bool ignore)
{
    if (ignore == ignoreOctave_)
        return;
    ignoreOctave_ = ignore;
    emit settingsChanged();
}

bool Microphone::ignoreOctave() const { return ignoreOctave_; }
