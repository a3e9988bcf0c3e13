// The form as HTML: the pages the window shows, in its tab order, with the
// same controls as the text and JSON reports. One renderer writes the whole
// document (one self-contained file, see HtmlDocument.h), one page's
// section or one control's element, so that a page drawn live (a form run
// in the browser) can redraw a page or a control by itself.
//
// Every control's element has the control's window name as its id and
// carries its state so that a script reads back what the JSON report
// prints (docs/exports.md lists how):
// - an edit or a label: the element's text;
// - a check box: an <input type="checkbox"> (checked);
// - a combo box: a <select> whose options are the items, with data-index
//   and data-text (a typed text is an extra option of class "typed");
//   hidden while the box is;
// - a list box: an <ol> of the lines; a rich-text box the same with each
//   line's data-color;
// - a grid: a <table> of every row (header rows in <thead>, rows with
//   nothing in their data cells hidden);
// - a table: a <table> with data-sort-column, data-sort-ascending,
//   data-marked, data-flagged and data-selected;
// - the chart: a <figure> with data-min and data-max around the SVG, whose
//   line groups (id NAME-series-1 ..) carry data-title, data-legend and
//   data-points;
// - a picture: an <img> (PNG data: URI) with data-width, data-height and
//   data-digest;
// - a slider: data-position, data-count, hidden while it is.
// A static page leaves the buttons out (they act only in the window); the
// pages the window hides are left out, and the path field shows the save's
// file name only (the folders it lies in stay on the user's machine).
#pragma once

#include <string>

namespace tolvane::form {

class Control;
class Form;
class Page;

struct HtmlOptions {
  // The buttons too, as the window shows them (enabled or not), for a page
  // whose buttons act.
  bool buttons = false;
};

// The whole document: the file bar, the tabs of the visible pages, each
// page a section, the messages.
std::string FormHtml(const Form& form, const HtmlOptions& options = {});
// One page's <section> (id: the page's window name), whether it is visible
// or not.
std::string PageHtml(const Form& form, const Page& page, const HtmlOptions& options = {});
// One control's element, labelled as on its page.
std::string ControlHtml(const Form& form, const Control& control, const HtmlOptions& options = {});

}  // namespace tolvane::form
