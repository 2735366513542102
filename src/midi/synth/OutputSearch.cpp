/*
 * One background thread looks for an audio output, at once after start() and then at intervals
 * until one answers, and leaves the connection in found. It calls wake, and the owner collects the
 * connection with take(), which starts the player on it; lost() gives up a failed output and
 * begins the search again. All shared state is guarded by one mutex, but connecting and closing
 * happen with it released, so that a slow server does not hold up the owner. Whatever has to be
 * closed is queued for the thread in closing or dropping.
 */
#include "midi/synth/OutputSearch.h"

#include "midi/audio/AudioWait.h"
#include "midi/audio/UserText.h"
#include "midi/synth/AudioConnection.h"
#include "midi/synth/AudioOutput.h"
#include "midi/synth/SynthPlayer.h"

#include <pthread.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// How often the synthesizer looks for an audio output while it has none.
constexpr std::chrono::seconds probeInterval {1};

} // namespace

// What the owner and the search's thread share. The thread holds it too, so
// that a thread left behind at the end (held by a server) touches nothing
// that has gone.
struct OutputSearch::Shared {
    void run();
    // With the lock held: the owner has something to take.
    void tell()
    {
        // Runs on the search's thread with the mutex held: wake must not call back into
        // OutputSearch, whose methods lock the same mutex, but only signal the owner.
        if (wake)
            wake();
        answered.notify_all();
    }
    // Without a wanted search there is nothing to wait for, so that counts as answered too.
    bool answeredNow() const { return found || failed || !wanted; }

    mutable std::mutex mutex;
    std::condition_variable work;
    mutable std::condition_variable answered;
    std::function<void()> wake;
    AudioConfig config;
    // A search started again drops whatever an earlier one brings back.
    unsigned generation = 0;
    // Set by start(), cleared when take() collects the connection.
    bool wanted = false;
    bool tryNow = false;
    bool failed = false; // every route tried once since the start, none answered
    bool stop = false;
    // Lets the destructor wait with a time limit, which a join does not have.
    bool finished = false;
    std::unique_ptr<AudioConnection> found;
    std::string error;
    // Closed on this thread: a server that does not answer may hold a close.
    std::vector<std::unique_ptr<AudioOutput>> closing;
    std::vector<std::unique_ptr<AudioConnection>> dropping;
    std::thread thread;
};

void OutputSearch::Shared::run()
{
    std::unique_lock<std::mutex> lock(mutex);
    Clock::time_point next = Clock::now();
    for (;;) {
        // A connection nobody will collect any more is queued here, so that it is closed before
        // the loop ends.
        if (stop && found)
            dropping.push_back(std::move(found));
        if (!closing.empty() || !dropping.empty()) {
            // The lists are emptied under the lock and their contents destroyed without it. More
            // may be queued meanwhile, hence the new round before stop is looked at.
            auto outputs = std::exchange(closing, {});
            auto connections = std::exchange(dropping, {});
            lock.unlock();
            outputs.clear();
            connections.clear();
            lock.lock();
            continue;
        }
        if (stop)
            break;
        const bool searching = wanted && !found;
        if (searching && (tryNow || Clock::now() >= next)) {
            tryNow = false;
            // Copies, since start() may change both while the lock is released.
            const AudioConfig tried = config;
            const unsigned of = generation;
            lock.unlock();
            auto connection = std::make_unique<AudioConnection>(AudioConnection::connect(tried));
            lock.lock();
            // Counted from the end of the attempt: one that begins at 0 s and takes 3 s is
            // followed by the next at 4 s, unless tryNow is set.
            next = Clock::now() + probeInterval;
            // If start() raised the generation from 1 to 2 during the attempt, the result belongs
            // to the old configuration and is dropped, even when connected.
            if (of == generation && wanted && connection->connected()) {
                found = std::move(connection);
                tell();
                continue;
            }
            if (of == generation && wanted) {
                error = connection->failureText();
                // The error text is renewed at each failure, but the owner is told of the first
                // only, not every second.
                if (!failed) {
                    failed = true;
                    tell();
                }
            }
            dropping.push_back(std::move(connection));
            continue;
        }
        // wanted need not be tested: a start() that changes it sets tryNow as well.
        const auto ready = [this] { return stop || tryNow || !closing.empty() || !dropping.empty(); };
        if (searching)
            work.wait_until(lock, next, ready);
        else
            work.wait(lock, ready);
    }
    finished = true;
    answered.notify_all();
}

OutputSearch::OutputSearch() : shared_(std::make_shared<Shared>()) {}

OutputSearch::~OutputSearch()
{
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->stop = true;
    // After this the thread cannot call into an owner that is going away.
    shared_->wake = nullptr;
    shared_->work.notify_all();
    if (!shared_->thread.joinable())
        return;
    const bool ended
        = shared_->answered.wait_until(lock, Clock::now() + AudioWait::closeTime, [this] { return shared_->finished; });
    // Moved out of Shared, which a detached thread may be the last to hold: destroying a
    // std::thread that is still joinable ends the process.
    std::thread thread = std::move(shared_->thread);
    lock.unlock();
    if (ended)
        thread.join();
    else
        thread.detach();
}

void OutputSearch::setWake(std::function<void()> wake)
{
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->wake = std::move(wake);
}

void OutputSearch::start(const AudioConfig &config, bool again)
{
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        // Asking again for the search already under way keeps its connection, if found, and its
        // timing.
        if (!again && shared_->wanted && shared_->config == config)
            return;
        if (shared_->found)
            shared_->dropping.push_back(std::move(shared_->found));
        shared_->config = config;
        ++shared_->generation;
        shared_->wanted = true;
        shared_->tryNow = true;
        shared_->failed = false;
        startThread();
    }
    shared_->work.notify_all();
}

bool OutputSearch::take(SynthPlayer &player, const AudioConfig &config)
{
    std::unique_ptr<AudioConnection> connection;
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        if (!shared_->found) {
            if (shared_->wanted && shared_->failed) {
                error_ = shared_->error;
                // One notice per outage: noticeGiven_ is cleared only when an output has started.
                if (!noticeGiven_) {
                    notice_ = error_;
                    noticeGiven_ = true;
                }
            }
            return false;
        }
        connection = std::move(shared_->found);
        shared_->wanted = false;
    }
    // From here the lock is not held, so the search's thread need not wait while the player
    // starts.
    player.renderer().reset();
    const bool started = player.start(*connection, config);
    if (started)
        noticeGiven_ = false;
    else
        error_ = connection->failureText();
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->dropping.push_back(std::move(connection));
    }
    shared_->work.notify_all();
    // wanted was cleared above, so without a new start() nothing would look for an output any
    // more.
    if (!started)
        start(config, true);
    return started;
}

void OutputSearch::lost(SynthPlayer &player, const AudioConfig &config)
{
    // Said once; the output is looked for again, and meanwhile every
    // message is taken.
    error_ = UserText::arg(UserText::translate("OutputSearch",
                               "The audio output of the built-in synthesizer (%1) stopped: %2.\n%3: the built-in "
                               "synthesizer connects to it again by itself as soon as it answers (it tries every "
                               "second), and plays from there. To play through another device meanwhile, choose it "
                               "in Options."),
        {player.output()->name(), player.output()->failure(), AudioConnection::restartAdvice(player.backend())});
    // Only now, since the text above still reads the name and failure of the player's output.
    dispose(player.dropFailed());
    noticeGiven_ = true;
    start(config, true);
}

void OutputSearch::dispose(std::unique_ptr<AudioOutput> output)
{
    if (!output)
        return;
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->closing.push_back(std::move(output));
        // There may be no thread yet if nothing was searched for before.
        startThread();
    }
    shared_->work.notify_all();
}

bool OutputSearch::failed() const
{
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    // found is tested too because failed stays set when a later attempt succeeds.
    return shared_->wanted && shared_->failed && !shared_->found;
}

bool OutputSearch::waitForAnswer(Clock::time_point until) const
{
    std::unique_lock<std::mutex> lock(shared_->mutex);
    // True means only that there is an answer, which may be a failure; false means the time ran
    // out.
    return shared_->answered.wait_until(lock, until, [this] { return shared_->answeredNow(); });
}

std::string OutputSearch::takeNotice() { return std::exchange(notice_, std::string()); }

// With the lock held.
void OutputSearch::startThread()
{
    // The thread stays joinable until the destructor moves it out, so there is at most one.
    if (shared_->thread.joinable() || shared_->stop)
        return;
    shared_->thread = std::thread([shared = shared_] { shared->run(); });
    // Linux allows 15 characters in a thread's name; this one has 14.
    pthread_setname_np(shared_->thread.native_handle(), "tonvera-output");
}
