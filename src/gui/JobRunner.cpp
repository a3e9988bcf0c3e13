/*
 * Runs each job's work on a pool thread and brings results back through queued calls that check
 * the ticket on arrival. Each kind has one Slot; Begin bumps its number and replaces its stop
 * source, making every older ticket stale. Progress is coalesced through a shared ProgressMail.
 * The end, or the failure, reaches ending_ after running is cleared.
 */
#include "gui/JobRunner.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

namespace tolvane::gui {

namespace {

// The latest progress of a job's work, posted to the window's thread one
// call at a time however often the work reports.
struct ProgressMail {
  std::atomic<size_t> done{0}, total{0};
  std::atomic<bool> posted{false};
};

}  // namespace

JobRunner::JobRunner(Ending ending, QObject* parent) : QObject(parent), ending_(std::move(ending)) {
  // A load replaced by a newer one still reads to its end: the newer one
  // must not wait for a thread.
  pool_.setMaxThreadCount(std::max(4, QThread::idealThreadCount()));
}

JobRunner::~JobRunner() { pool_.waitForDone(); }

JobRunner::Ticket JobRunner::Begin(form::JobKind kind) {
  Slot& slot = SlotOf(kind);
  // The old work is asked to stop before the slot gets a fresh source.
  slot.stop.request_stop();
  slot.stop = std::stop_source();
  slot.running = false;
  return {kind, ++slot.number};
}

bool JobRunner::Current(const Ticket& ticket) const { return SlotOf(ticket.kind).number == ticket.number; }

bool JobRunner::Running(form::JobKind kind) const { return SlotOf(kind).running; }

std::stop_token JobRunner::StopOf(form::JobKind kind) const { return SlotOf(kind).stop.get_token(); }

void JobRunner::Cancel(form::JobKind kind) {
  const bool running = Running(kind);
  Begin(kind);
  if (running) Q_EMIT RunningChanged(kind);
}

void JobRunner::Deliver(const Ticket& ticket, std::function<void()> f) {
  QMetaObject::invokeMethod(
      this,
      [this, ticket, f = std::move(f)] {
        // Checked when the call arrives, so a job replaced meanwhile is dropped.
        if (Current(ticket)) f();
      },
      Qt::QueuedConnection);
}

JobRunner::Ticket JobRunner::Run(form::Job job) {
  const Ticket ticket = Begin(job.kind);
  SlotOf(job.kind).running = true;
  Q_EMIT RunningChanged(job.kind);
  auto mail = std::make_shared<ProgressMail>();
  form::JobProgress progress = [this, ticket, mail](size_t done, size_t total) {
    mail->done = done;
    mail->total = total;
    // Only the first report since the last delivery posts; reports 1, 2, 3 before it runs give one
    // Progressed with 3.
    if (mail->posted.exchange(true)) return;
    Deliver(ticket, [this, ticket, mail] {
      // Cleared before reading, so a report after it posts again.
      mail->posted = false;
      Q_EMIT Progressed(ticket.kind, qint64(mail->done.load()), qint64(mail->total.load()));
    });
  };
  pool_.start(
      [this, ticket, stop = SlotOf(job.kind).stop.get_token(), job = std::move(job), progress = std::move(progress)] {
        form::JobEnd end;
        std::exception_ptr error;
        try {
          end = job.work(stop, progress);
        } catch (...) {
          error = std::current_exception();
        }
        if (error) {
          // A throw becomes an end that calls job.fail and returns false.
          end = [fail = job.fail, error] {
            fail(error);
            return false;
          };
        }
        Deliver(ticket, [this, ticket, end = std::move(end)] {
          SlotOf(ticket.kind).running = false;
          Q_EMIT RunningChanged(ticket.kind);
          ending_(ticket, end ? end : form::JobEnd([] { return false; }));
        });
      });
  return ticket;
}

}  // namespace tolvane::gui
