#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The operating system's file dialogs. Requests return at once; each answer (the chosen paths,
// empty when cancelled) reaches its callback on the main thread, from poll() in the frame loop.
class FileDialog {
  public:
    using Callback = std::function<void(const std::vector<std::string>& paths)>;
    // The kind of file a request asks for: the name the dialog shows and the name patterns it
    // lists. No patterns: every file.
    struct Filter {
        std::string name;
        std::vector<std::string> patterns;
        bool operator==(const Filter&) const = default;
    };
    static const Filter images, sounds, charts, atlases, imagesAndAtlases;
    virtual ~FileDialog() = default;

    virtual void openFile(const std::string& title, const Filter& filter, Callback done) = 0;
    virtual void openFiles(const std::string& title, const Filter& filter, Callback done) = 0;
    virtual void saveFile(const std::string& title, const std::string& suggestedName, Callback done) = 0;

    // Hands finished answers to their callbacks; main thread only.
    void poll();

    // The dialogs the game uses: zenity, or (headless) a scripted one that cancels everything.
    static FileDialog& instance();
    static void setInstance(std::unique_ptr<FileDialog> dialog);

  protected:
    // From any thread.
    void answer(Callback done, std::vector<std::string> paths);

  private:
    std::mutex mutex_;
    std::vector<std::pair<Callback, std::vector<std::string>>> ready_;
};
