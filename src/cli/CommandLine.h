// The shape of tolvane-report's command line: the reports it prints (its
// modes, each picked by an option of its own, one save's report by none),
// and for every option the modes it works in. An option is declared once,
// with its modes; what it excludes and what it needs follows from them.
#pragma once

#include <CLI/CLI.hpp>
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace tolvane::report {

// The reports, each picked by its option; one save's report by none.
enum class Mode { Save, Table, Games, Compare, Timelapse };

class CommandLineModes {
 public:
  // Sets up `app` for the modes: its options are grouped by mode in --help,
  // every message begins with "tolvane-report: ", and once the parse is done
  // an option given without one it needs is a usage error.
  explicit CommandLineModes(CLI::App& app);

  // The option that picks `mode`: it excludes the options of no other mode.
  CLI::Option* Picks(Mode mode, CLI::Option* option);

  // An option that works in `modes` and is shown under the first one's
  // heading: it excludes the options that pick the other modes. Unless one
  // save's report is among the modes it needs one of them picked; `needs`
  // names the options of which it needs one instead.
  CLI::Option* In(std::initializer_list<Mode> modes, CLI::Option* option, std::vector<std::string> needs = {});

  // The mode the command line picks (after the parse).
  Mode Picked() const;

 private:
  static constexpr size_t kModes = 5;
  struct Member {
    CLI::Option* option;
    std::array<bool, kModes> modes;
    std::vector<std::string> needs;  // of which one must be given
  };
  // Throws CLI::ValidationError for an option given without one it needs.
  void CheckNeeds() const;

  CLI::App& app_;
  std::array<CLI::Option*, kModes> pickers_{};
  std::vector<Member> members_;
};

}  // namespace tolvane::report
