/*
 * Opens and closes the MIDI output, checks and sends messages, and turns failures and the
 * service's notices into message boxes. ToggleMidiOut() opens or closes the device and keeps
 * MidiIsOpen, without which SendShortMessage() sends nothing; NoteOn() and SelectInstrument()
 * build on that method. Send results pass through ReportSendResult(), which holds back repeats
 * during an outage. Boxes open through show(), whose boxOpen_ flag keeps them from nesting, and
 * showNotice() fetches what the service has to tell.
 */
#include "midi/Midi_interface.h"

#include "midi/message/ShortMessage.h"
#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QString>

#include <utility>

namespace {

bool isStatusByte(int value) { return value >= 0x80 && value <= 0xFF; }
bool isDataByte(int value) { return value >= 0 && value <= 0x7F; }

std::string invalidMessageText(int status, int data1, int data2)
{
    return QCoreApplication::translate("Midi_interface",
        "Invalid MIDI message (status %1, data %2, %3): a status must be 128 to 255 "
        "and data 0 to 127. Nothing was sent.")
        .arg(status)
        .arg(data1)
        .arg(data2)
        .toStdString();
}

struct FailedOperation {
    const char *operation; // as ReportMidiError() is called
    const char *named; // %1: the device's name
    const char *unnamed;
};

// The macro only marks these texts; failedText() translates them when needed, so the context name
// must be the same in both places.
constexpr FailedOperation failedOperations[] = {
    {"Open", QT_TRANSLATE_NOOP("Midi_interface", "The MIDI output \"%1\" could not be opened."),
        QT_TRANSLATE_NOOP("Midi_interface", "The MIDI output could not be opened.")},
    {"Close", QT_TRANSLATE_NOOP("Midi_interface", "The MIDI output \"%1\" could not be closed."),
        QT_TRANSLATE_NOOP("Midi_interface", "The MIDI output could not be closed.")},
    {"ShortMsg", QT_TRANSLATE_NOOP("Midi_interface", "A note could not be sent to the MIDI output \"%1\"."),
        QT_TRANSLATE_NOOP("Midi_interface", "A note could not be sent to the MIDI output.")},
    {"Thru",
        QT_TRANSLATE_NOOP(
            "Midi_interface", "A note played on the MIDI keyboard could not be passed on to the MIDI output \"%1\"."),
        QT_TRANSLATE_NOOP(
            "Midi_interface", "A note played on the MIDI keyboard could not be passed on to the MIDI output.")},
};

// What failed, in the user's words: the operation's name is the program's.
std::string failedText(const std::string &operation, const std::string &device)
{
    for (const FailedOperation &failed : failedOperations) {
        if (operation != failed.operation)
            continue;
        if (device.empty())
            return QCoreApplication::translate("Midi_interface", failed.unnamed).toStdString();
        return QCoreApplication::translate("Midi_interface", failed.named)
            .arg(QString::fromStdString(device))
            .toStdString();
    }
    return QCoreApplication::translate("Midi_interface", "The MIDI output failed.").toStdString();
}

} // namespace

Midi_interface::Midi_interface(MidiService &service, MessageBoxes &boxes) : service_(service), boxes_(boxes)
{
    // News may come on any thread, so the call is queued to the thread news_ lives in and no box
    // opens inside the service's callback.
    service_.onNews([this] {
        QMetaObject::invokeMethod(
            &news_, [this] { showNotice(); }, Qt::QueuedConnection);
    });
}

// No news comes once this returns; news on its way goes with news_.
Midi_interface::~Midi_interface() { service_.onNews(nullptr); }

// News that comes while a box is open waits in the service until it closes.
void Midi_interface::showNotice()
{
    // Checked before takeNotice(), which gives a notice out once: show() would drop it while a box
    // is open.
    if (boxOpen_)
        return;
    if (const std::string notice = service_.takeNotice(); !notice.empty())
        show(notice);
}

std::int16_t Midi_interface::OpenMidiOut(std::int32_t deviceId)
{
    MidiService::Handle handle = 0;
    const int result = service_.open(deviceId, handle);
    if (result != 0) {
        ReportMidiError("Open", result);
        return -1;
    }
    MidiOutHandle = handle;
    // A newly opened device starts without an outage, so its first failed send is shown even if
    // the last device was failing.
    sendFailing_ = false;
    showNotice();
    return 1;
}

std::int16_t Midi_interface::CloseMidiOut()
{
    const int result = service_.close(MidiOutHandle);
    if (result != 0) {
        ReportMidiError("Close", result);
        return -1;
    }
    return 1;
}

void Midi_interface::ReportMidiError(const std::string &operation, int code)
{
    show(failedText(operation, service_.deviceName(MidiDeviceId)) + "\n" + service_.errorText(code));
}

void Midi_interface::ReportSendResult(int result, const std::string &operation)
{
    // The flag is set before the box opens, because sends go on in the box's event loop and must
    // already count as repeats. Results 0, 5, 5, 0, 5 report the second and the fifth.
    const bool failedBefore = std::exchange(sendFailing_, result != 0);
    if (result != 0 && !failedBefore)
        ReportMidiError(operation, result);
}

void Midi_interface::show(const std::string &text)
{
    if (boxOpen_)
        return;
    boxOpen_ = true;
    boxes_.show(text);
    boxOpen_ = false;
    // Shows a notice held back meanwhile; showNotice() calls show() again, so waiting notices
    // follow one another until none is left. Failure texts are not kept.
    showNotice();
}

void Midi_interface::SendShortMessage(int status, int data1, int data2)
{
    if (!MidiIsOpen) {
        show(QCoreApplication::translate("Midi_interface", notOpenText).toStdString());
        return;
    }
    // A data byte with its top bit set would read as a status byte and
    // corrupt the stream, so nothing outside the MIDI ranges goes out.
    if (!isStatusByte(status) || !isDataByte(data1) || !isDataByte(data2)) {
        show(invalidMessageText(status, data1, data2));
        return;
    }
    ReportSendResult(service_.sendShortMessage(MidiOutHandle, ShortMessage::fromBytes(status, data1, data2).packed()));
}

void Midi_interface::NoteOn(int channel, int note, int velocity)
{
    // Channels count from 1 to 16 here but from 0 in the status byte: channel 1 gives 144, channel
    // 16 gives 159.
    SendShortMessage(ShortMessage::NoteOn + channel - 1, note, velocity);
}

void Midi_interface::SelectInstrument(int channel, int program, int bankMsb, int bankLsb)
{
    // The bank goes first, as it takes effect with the next program change. That message has one
    // data byte, so its last 0 is filler.
    SendShortMessage(ShortMessage::ControlChange + channel - 1, ShortMessage::BankSelectMsb, bankMsb);
    SendShortMessage(ShortMessage::ControlChange + channel - 1, ShortMessage::BankSelectLsb, bankLsb);
    SendShortMessage(ShortMessage::ProgramChange + channel - 1, program, 0);
}

void Midi_interface::ToggleMidiOut()
{
    // MidiIsOpen changes only on success: after a failed close, messages still go to the same
    // handle and the next call tries closing again.
    if (MidiIsOpen) {
        if (CloseMidiOut() > 0)
            MidiIsOpen = false;
    } else {
        if (OpenMidiOut(MidiDeviceId) > 0)
            MidiIsOpen = true;
    }
}
