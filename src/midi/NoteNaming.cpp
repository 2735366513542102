/*
 * Keeps one note-naming system behind program(), picks a starting one from a language code and
 * supplies the caption of each.
 */
#include "midi/NoteNaming.h"

#include <QStringList>

#include <array>

namespace {

// Indexed by the value of System, so the order must follow the enum.
constexpr std::array<const char *, NoteNaming::systemCount> captions {"C D E", "Do Re Mi", "C D E \u2026 H"};

} // namespace

NoteNaming &NoteNaming::program()
{
    static NoteNaming naming;
    return naming;
}

void NoteNaming::setSystem(System system)
{
    if (system == system_)
        return;
    system_ = system;
    emit changed();
}

NoteNaming::System NoteNaming::startFor(const QString &language)
{
    static const QStringList fixedDo {"fr", "it", "es", "pt"};
    // Drops the country: "pt_BR" becomes "pt", which is in fixedDo.
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    if (base == QLatin1String("de"))
        return System::German;
    return fixedDo.contains(base) ? System::FixedDo : System::Letters;
}

QString NoteNaming::caption(System system) { return QString::fromUtf8(captions.at(static_cast<std::size_t>(system))); }
