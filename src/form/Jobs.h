// The form's work that takes a while (a load, a comparison, a long write) as
// a job: its work runs apart from the form, on any thread, and returns what
// ends it on the form's thread. tolvane-report runs each job at once; the
// window runs the work on a worker thread while it takes input.
//
// Nothing a job's work throws ends the program: whatever it is, it becomes
// the message of the job's failure, naming the file.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

namespace tolvane::form {

enum class JobKind {
  Load,     // a save read for the pages
  Compare,  // two saves read for the Compare page
  Write,    // a file written (the timelapse)
  Rows      // the Saves page's rows, read by the window's own workers (SaveTableRun)
};

// How far a job has come: `done` of `total` steps (total 0 while it is not
// known). Called on the job's thread.
using JobProgress = std::function<void(size_t done, size_t total)>;
// What ends a job on the form's thread; true when the job did what it was
// for (the save shown, the file written).
using JobEnd = std::function<bool()>;

struct Job {
  JobKind kind = JobKind::Load;
  // The file the job reads or writes (UTF-8 path), as the window names it
  // while the job runs.
  std::string file;
  // The work, on any thread; it touches no form. Once `stop` is requested
  // it may stop early: its end is not run then.
  std::function<JobEnd(std::stop_token stop, const JobProgress& progress)> work;
  // Ends the job on the form's thread when its work threw: the failure's
  // message goes to the user.
  std::function<void(const std::exception_ptr& error)> fail;
};

// Runs a job at once on this thread: its work, then its end, or its
// failure. True when the job did what it was for.
bool RunAtOnce(const Job& job);

// What went wrong, for the user: the reason of a SaveError (without the
// file's name), "There is not enough memory." for a lack of memory, the text
// of any other std::exception, "An unexpected error occurred." for anything
// else that was thrown.
std::string FailureReason(const std::exception_ptr& error);
// The message of a failure: a SaveError's own message (written for the
// user, naming the file where it concerns one), else `head` ("Cannot load
// "x".") followed by the reason.
std::string FailureMessage(const std::exception_ptr& error, std::string_view head);

}  // namespace tolvane::form
