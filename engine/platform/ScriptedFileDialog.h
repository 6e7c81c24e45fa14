/*
 * Stands in for a real dialog by pairing requests with answers prepared in advance. A test calls
 * script once per expected dialog, runs the code that asks, then looks at requests. All three
 * overrides funnel into ask, so answers are used up in calling order, whatever the kind of dialog.
 */
#pragma once

#include "engine/platform/FileDialog.h"

#include <deque>

// A file dialog for tests: each request takes the next scripted answer (none left: cancelled)
// and records what was asked.
class ScriptedFileDialog : public FileDialog {
  public:
    struct Request {
        enum Kind { Open, OpenMany, Save } kind;
        std::string title;
        std::string suggestedName;
        Filter filter;
    };

    // Scripting an empty list plays a cancel between two real answers.
    void script(std::vector<std::string> paths) { answers_.push_back(std::move(paths)); }
    const std::vector<Request>& requests() const { return requests_; }

    void openFile(const std::string& title, const Filter& filter, Callback done) override {
        ask({Request::Open, title, {}, filter}, done);
    }
    void openFiles(const std::string& title, const Filter& filter, Callback done) override {
        ask({Request::OpenMany, title, {}, filter}, done);
    }
    void saveFile(const std::string& title, const std::string& suggestedName, Callback done) override {
        ask({Request::Save, title, suggestedName, {}}, done);
    }

  private:
    void ask(Request r, Callback done);
    std::deque<std::vector<std::string>> answers_;
    std::vector<Request> requests_;
};
