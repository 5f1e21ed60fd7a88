/*
 * Test helpers for files on disk. TempFolder makes a uniquely named folder when built and removes
 * it with everything in it when destroyed, and its write, read and path members address files by
 * names relative to that folder. CurrentFolder switches the working directory for its lifetime and
 * switches back on destruction.
 */
#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
public:
    TempFolder() {
        // The process id and a shared counter keep names distinct between objects and between test
        // processes running at once. remove_all clears anything left over from an earlier run with
        // the same name.
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("brodlin-datafiles-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempFolder() {
        std::error_code ignored;
        // Owner rights are added back first so a test that removed them cannot block the cleanup.
        // The error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string root() const { return root_.generic_string(); }
    std::string path(const std::string& name) const { return (root_ / name).generic_string(); }

    void write(const std::string& name, const std::string& bytes) const {
        // The parent folders are created, so a name may include subfolders.
        std::filesystem::create_directories((root_ / name).parent_path());
        std::ofstream out(root_ / name, std::ios::binary);
        out << bytes;
    }

    std::string read(const std::string& name) const {
        std::ifstream in(root_ / name, std::ios::binary);
        // A missing file gives an empty string.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path root_;
};

// Makes a folder the current one for a scope.
class CurrentFolder {
public:
    // The old folder is saved in the initializer, before the switch, so the destructor can return
    // to it.
    explicit CurrentFolder(const std::string& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() { std::filesystem::current_path(previous_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path previous_;
};
