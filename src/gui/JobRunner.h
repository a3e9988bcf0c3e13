// The window's runner of the form's jobs (a load, a comparison, a long
// write) and of the Saves page's reading: the work runs on a worker thread
// while the window takes input, and what it brings back comes to the
// window's thread by a queued call.
//
// One rule drops what is no longer wanted: every job holds a ticket of its
// kind, and a newer job of the same kind, or Cancel, makes the older ticket
// stale; nothing delivered under a stale ticket runs (the work is asked to
// stop as well). Nothing the work throws gets out: whatever it is, the job
// ends with its failure, the form's message naming the file.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>

#include "form/Jobs.h"

namespace tolvane::gui {

class JobRunner : public QObject {
  Q_OBJECT
 public:
  // A job's place in its kind.
  struct Ticket {
    form::JobKind kind = form::JobKind::Load;
    uint64_t number = 0;
  };
  // Runs a job's end on the window's thread, as an action of the program
  // on the form (now, or after the action under way: the ticket tells
  // whether it is still wanted then).
  using Ending = std::function<void(const Ticket& ticket, const form::JobEnd& end)>;

  explicit JobRunner(Ending ending, QObject* parent = nullptr);
  // Waits for the work under way.
  ~JobRunner() override;
  JobRunner(const JobRunner&) = delete;
  JobRunner& operator=(const JobRunner&) = delete;

  // Starts a job: its work on a worker thread, then its end (or, when the
  // work threw, its failure) through the ending, unless the ticket is stale
  // by then.
  Ticket Run(form::Job job);
  // A new ticket of a kind whose work runs on threads of its own (the
  // Saves page's rows): the older one of the kind is stale.
  Ticket Begin(form::JobKind kind);
  // From any thread: runs `f` on the window's thread unless the ticket is
  // stale by then.
  void Deliver(const Ticket& ticket, std::function<void()> f);
  // Drops the job of a kind: its end never runs, its work is asked to stop.
  void Cancel(form::JobKind kind);
  bool Current(const Ticket& ticket) const;
  // The work of the current job of a kind started by Run is under way.
  bool Running(form::JobKind kind) const;
  // The stop of the current job of a kind (requested by Cancel and by the
  // next job of the kind).
  std::stop_token StopOf(form::JobKind kind) const;
  // No work of a job started by Run is under way, a dropped one's included:
  // whatever it delivered is on its way to the window's thread.
  bool Idle() const { return pool_.waitForDone(0); }

 Q_SIGNALS:
  // How far the current job of a kind has come (total 0: not known).
  void Progressed(form::JobKind kind, qint64 done, qint64 total);
  // The current job of a kind started by Run started or its work ended.
  void RunningChanged(form::JobKind kind);

 private:
  struct Slot {
    uint64_t number = 0;
    bool running = false;
    std::stop_source stop;
  };
  Slot& SlotOf(form::JobKind kind) { return slots_[size_t(kind)]; }
  const Slot& SlotOf(form::JobKind kind) const { return slots_[size_t(kind)]; }

  Ending ending_;
  std::array<Slot, 4> slots_;
  mutable QThreadPool pool_;  // waitForDone is no change of the runner's
};

}  // namespace tolvane::gui
