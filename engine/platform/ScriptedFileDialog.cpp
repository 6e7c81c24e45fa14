/*
 * Records each request, then answers it with the oldest scripted paths or an empty list.
 */
#include "engine/platform/ScriptedFileDialog.h"

void ScriptedFileDialog::ask(Request r, Callback done) {
    requests_.push_back(std::move(r));
    std::vector<std::string> paths;
    if (!answers_.empty()) {
        paths = std::move(answers_.front());
        answers_.pop_front();
    }
    answer(std::move(done), std::move(paths));
}
