/*
 * Derives the CLI11 relations between options from the modes they are declared with. Exclusions
 * are added from whichever side is declared second, so pickers and members may come in any order.
 * After the parse, the app's callback checks that every given option has one of its needs, and
 * Picked reads which picker was given.
 */
#include "cli/CommandLine.h"

#include <algorithm>

namespace tolvane::report {

namespace {

// The heading of each mode's options in --help.
constexpr std::array<const char*, 5> kHeadings = {"One save", "Many saves", "Many saves", "Two saves",
                                                  "A game's timelapse"};

size_t Index(Mode mode) { return size_t(mode); }

// --help without the lists of options each option excludes: the headings
// say which options go together.
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override {
    const std::string opts = CLI::Formatter::make_option_opts(option);
    // Cuts the text from " Excludes:" onward; when it is absent, find gives npos and substr keeps
    // the whole text.
    return opts.substr(0, opts.find(" " + get_label("Excludes") + ":"));
  }
};

// "A, B or C".
std::string OneOf(const std::vector<std::string>& names) {
  std::string text;
  // Three names give "A, B or C", two give "A or B", one is returned alone and none give an empty
  // string.
  for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
  return text;
}

}  // namespace

CommandLineModes::CommandLineModes(CLI::App& app) : app_(app) {
  app.formatter(std::make_shared<HelpFormatter>());
  app.failure_message([](const CLI::App* failed, const CLI::Error& e) {
    return "tolvane-report: " + CLI::FailureMessage::simple(failed, e);
  });
  // Runs once every option is parsed and CLI11's own requirements hold.
  app.callback([this] { CheckNeeds(); });
}

CLI::Option* CommandLineModes::Picks(Mode mode, CLI::Option* option) {
  const size_t m = Index(mode);
  pickers_[m] = option;
  option->group(kHeadings[m]);
  // Members declared earlier are tied to this picker here; members declared later are tied to it
  // in In through pickers_.
  for (const Member& member : members_)
    if (!member.modes[m]) member.option->excludes(option);  // CLI11 makes it mutual
  Member own{option, {}, {}};
  own.modes[m] = true;
  members_.push_back(std::move(own));
  return option;
}

CLI::Option* CommandLineModes::In(std::initializer_list<Mode> modes, CLI::Option* option,
                                  std::vector<std::string> needs) {
  Member member{option, {}, std::move(needs)};
  for (const Mode mode : modes) member.modes[Index(mode)] = true;
  // `modes` must not be empty: the heading is taken from its first mode.
  option->group(kHeadings[Index(*modes.begin())]);
  for (size_t m = 0; m < kModes; ++m)
    if (pickers_[m] && !member.modes[m]) option->excludes(pickers_[m]);
  members_.push_back(std::move(member));
  return option;
}

Mode CommandLineModes::Picked() const {
  for (size_t m = 0; m < kModes; ++m)
    if (pickers_[m] && pickers_[m]->count() > 0) return Mode(m);
  // No picker given means one save's report.
  return Mode::Save;
}

void CommandLineModes::CheckNeeds() const {
  for (const Member& member : members_) {
    if (member.option->count() == 0) continue;
    std::vector<std::string> needs = member.needs;
    // Default needs: an option outside one save's report needs the picker of one of its modes,
    // e.g. an option in Table and Games needs either of those two pickers. A picker's own entry
    // skips itself, so it needs nothing.
    if (needs.empty() && !member.modes[Index(Mode::Save)])
      for (size_t m = 0; m < kModes; ++m)
        if (member.modes[m] && pickers_[m] && pickers_[m] != member.option) needs.push_back(pickers_[m]->get_name());
    if (needs.empty()) continue;
    const bool met = std::any_of(needs.begin(), needs.end(), [&](const std::string& name) {
      // An unknown name gives nullptr and counts as not given.
      const CLI::Option* other = app_.get_option_no_throw(name);
      return other && other->count() > 0;
    });
    if (!met) throw CLI::ValidationError(member.option->get_name() + " needs " + OneOf(needs));
  }
}

}  // namespace tolvane::report
